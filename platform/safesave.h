#pragma once

#include <QByteArray>
#include <QString>

namespace trelvane {

// Replacing a file so that the old content stays whole until the new one is completely on disk:
// the bytes go to a temporary file beside the target, every byte is checked to have reached the
// file (written, flushed and synced), and only then is it renamed over the target in one step.
// The temporary file has a fixed name, the target's name followed by temporarySuffix(), so a save
// recognises and removes what an interrupted save of the same file left behind.
namespace SafeSave {

inline QString temporarySuffix() {
    return QStringLiteral(".trelvane-tmp");
}

enum class Result {
    Ok,
    CannotCreate, // the folder took no new file (missing, no permission, read-only mount), or
                  // the target is not a regular file
    WriteFailed,  // the bytes did not all reach the disk (full disk, I/O error), or the rename
};

// What to do when the folder refuses a new file but the target itself may be written.
enum class InPlace {
    Refused, // the save fails and the target stays as it was
    Allowed, // the target is rewritten where it stands, after the space for it is reserved
};

// The file a path leads to: a symbolic link is followed, so a save through a link replaces the
// file it points to and keeps the link.
QString resolvedTarget(const QString& path);

// The name of the temporary file a save of `target` writes.
QString temporaryPathFor(const QString& target);

// A temporary file for one save of `target`: removed again unless commit() put it in place.
class PendingFile {
public:
    explicit PendingFile(const QString& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the temporary file afresh (after removing a leftover) with the target's
    // permissions, writes every byte and syncs it.
    Result write(const QByteArray& bytes);
    // Keeps the target's present content under the temporary name: a hard link to it (which
    // needs no space), or else a checked copy. commit() then puts the old content back.
    Result keepCurrent();
    // Renames the written (or kept) temporary file over the target.
    Result commit();
    QString temporaryPath() const { return m_temporary; }
    QString target() const { return m_target; }

private:
    QString m_target;
    QString m_temporary;
    bool m_written = false;
};

// Writes `bytes` as the whole new content of `path`. On any failure the target is unchanged and
// no temporary file is left.
Result replaceFile(const QString& path, const QByteArray& bytes,
                   InPlace inPlace = InPlace::Refused);

} // namespace SafeSave
} // namespace trelvane
