#pragma once

#include "platform/ansicodec.h"

#include <QString>

namespace trelvane {

// INI profile files with the behaviour of the Windows profile functions: section and key names
// compared without regard to case, blanks around key and value ignored, a value enclosed in
// matching quotes delivered without them, at most 254 characters read back. A file whose bytes
// are valid UTF-8 is read and written in UTF-8, any other in the given code page.
namespace ProfileFile {

constexpr int MaxValueLength = 254;

// The value, or "" when the file, the section or the key is missing (or the value is empty).
QString readString(const AnsiCodec& codec, const QString& file, const QString& section,
                   const QString& key);

// Sets the key, adding it, its section or the whole file when missing; every other byte of the
// file stays as it was. False when the file cannot be written.
bool writeString(const AnsiCodec& codec, const QString& file, const QString& section,
                 const QString& key, const QString& value);

} // namespace ProfileFile
} // namespace trelvane
