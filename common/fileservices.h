#pragma once

#include "platform/ansicodec.h"

#include <QString>

namespace trelvane {

// Whole-file reading and writing in the ANSI code page. A path may carry trailing NULs (a
// dialog's fixed buffer): the name ends at the first NUL.
namespace FileServices {

// Reads the whole of a regular file; throws RuntimeError 53 when it does not exist, and another
// number for any other failure (a folder, no permission, a device, a pipe or a socket).
QString readWholeFile(const AnsiCodec& codec, const QString& path);
// The same for one of the program's own files, in UTF-8 when it is valid UTF-8.
QString readProgramFile(const AnsiCodec& codec, const QString& path);

enum class WriteResult { Ok, AccessError, OtherError };

// Writes `text` from the file's first byte without shortening a longer file, creating a missing
// one. A file that cannot be opened for writing is left as it was; a write that does not reach
// the file in full (a full disk) is another failure.
WriteResult writeFromStart(const AnsiCodec& codec, const QString& path, const QString& text);

// Replaces the file's content with `text` by the checked whole-file save (SafeSave): the file
// keeps its owner, group, mode and links, and on any failure the old file is left byte for byte.
// Same results as writeFromStart; a read-only target is an access error and stays unchanged.
WriteResult replaceWhole(const AnsiCodec& codec, const QString& path, const QString& text);

// The same for bytes written as they are (the slot files).
WriteResult replaceWholeBytes(const QString& path, const QByteArray& bytes);

// The path up to its first NUL.
QString pathBeforeNul(const QString& path);
// The folder of a path (up to its first NUL) with its final separator ("" when it holds none).
QString folderOfPath(const QString& path);

} // namespace FileServices
} // namespace trelvane
