#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace trelvane {

// Replacing a file's content the way careful editors do, so that a save keeps the file's identity
// and touches no other file:
//
// - The target is locked (an advisory lock on the file itself) for the whole save, so two saves
//   of one file, from two windows or two instances, take turns and each leaves a complete text.
// - Where a rename keeps the file what it was (one name, an owner, group, mode and extended
//   attributes that the new file can be given), the bytes go to a temporary of this save's own
//   beside the target, created exclusively under a name with a random part, written, given the
//   old file's owner, group, attributes and mode, synced, and renamed over the target in one
//   step: a reader, a crash or a full disk sees the old file or the new one, never a mix.
// - Where it does not (another user's or group's file that cannot be given back, a file with
//   more than one name, a folder that takes no new file), the target is rewritten where it stands:
//   the room for the new content is reserved first, so a full disk refuses the save before a
//   byte of the old file changes; then written, shortened to the new length and synced.
//
// Only the temporary this save created is ever removed. A save killed before its rename leaves
// that temporary, named ".<name>.trelvane-XXXXXX" (XXXXXX random), hidden beside the target.
namespace SafeSave {

// What every temporary name holds between the target's name and its random part.
inline QString temporaryMarker() {
    return QStringLiteral(".trelvane-");
}

enum class Result {
    Ok,
    CannotCreate, // the target cannot be written: not a regular file, no permission, a folder
                  // that takes no new file for a missing target, a missing folder
    WriteFailed,  // the bytes did not all reach the disk (full disk, I/O error), or the new
                  // content could not be made; the old file is as it was
};

// The file a path leads to: a symbolic link is followed, so a save through a link replaces the
// file it points to and keeps the link.
QString resolvedTarget(const QString& path);

// Writes `bytes` as the whole new content of `path`, creating a missing file.
Result replaceFile(const QString& path, const QByteArray& bytes);

// Makes the new content from the present one (empty for a missing file) while the file is
// locked, so that an edit by another save cannot fall between the read and the write. An edit
// that gives no content abandons the save (WriteFailed), leaving the file as it was.
using Edit = std::function<std::optional<QByteArray>(QByteArray current)>;
Result updateFile(const QString& path, const Edit& edit);

} // namespace SafeSave
} // namespace trelvane
