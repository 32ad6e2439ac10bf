#include "platform/safesave.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace trelvane::SafeSave {

namespace {

// A sync the file system does not offer is no failure; an I/O error reported at the sync (the
// deferred write of a network or delayed-allocation file system) is.
bool syncData(int fd) {
    if (::fdatasync(fd) == 0) {
        return true;
    }
    return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

// Writes every byte through an unbuffered file, so a short write shows at once, then syncs.
bool writeAllAndSync(QFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncData(file.handle())) {
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

// The target rewritten where it stands, for a folder that takes no new file. The space the new
// content needs is reserved first, so a full disk refuses the save before a byte is changed.
Result writeInPlace(const QString& target, const QByteArray& bytes) {
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return Result::CannotCreate;
    }
    const qint64 oldSize = file.size();
    if (bytes.size() > oldSize && ::posix_fallocate(file.handle(), 0, bytes.size()) != 0) {
        // A reservation that got part of the way may have lengthened the file with zeros.
        file.resize(oldSize);
        return Result::WriteFailed;
    }
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()) ||
        !syncData(file.handle())) {
        return Result::WriteFailed;
    }
    file.close();
    return file.error() == QFileDevice::NoError ? Result::Ok : Result::WriteFailed;
}

} // namespace

QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        return path;
    }
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString temporaryPathFor(const QString& target) {
    return target + temporarySuffix();
}

PendingFile::PendingFile(const QString& target)
    : m_target(resolvedTarget(target)), m_temporary(temporaryPathFor(m_target)) {}

PendingFile::~PendingFile() {
    if (m_written) {
        QFile::remove(m_temporary);
    }
}

Result PendingFile::write(const QByteArray& bytes) {
    // Only a regular file is replaced: a rename over a folder fails anyway, and one over a
    // device or a pipe (/dev/null, when the program runs as root) would put a plain file in its
    // place.
    const QFileInfo old(m_target);
    if (old.exists() && !old.isFile()) {
        return Result::CannotCreate;
    }
    // Whatever stands under our temporary name is what an interrupted save of this file left.
    QFile::remove(m_temporary);
    QFile file(m_temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return Result::CannotCreate;
    }
    m_written = true;
    if (old.exists()) {
        file.setPermissions(old.permissions());
    }
    return writeAllAndSync(file, bytes) ? Result::Ok : Result::WriteFailed;
}

Result PendingFile::keepCurrent() {
    QFile::remove(m_temporary);
    if (::link(QFile::encodeName(m_target).constData(),
               QFile::encodeName(m_temporary).constData()) == 0) {
        m_written = true;
        return Result::Ok;
    }
    QByteArray bytes;
    if (!readRegularFile(m_target, bytes)) {
        return Result::WriteFailed;
    }
    return write(bytes);
}

Result PendingFile::commit() {
    if (!m_written) {
        return Result::WriteFailed;
    }
    // rename() replaces the target in one step: a reader sees the old file or the new one.
    if (::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(m_target).constData()) != 0) {
        return Result::WriteFailed;
    }
    // Two names of one file (a kept link put back over an unchanged target) are left as they
    // were by rename(): the temporary name goes here.
    ::unlink(QFile::encodeName(m_temporary).constData());
    m_written = false;
    return Result::Ok;
}

Result replaceFile(const QString& path, const QByteArray& bytes, InPlace inPlace) {
    PendingFile pending(path);
    const Result written = pending.write(bytes);
    if (written == Result::CannotCreate && inPlace == InPlace::Allowed &&
        QFileInfo(pending.target()).isFile()) {
        return writeInPlace(pending.target(), bytes);
    }
    return written == Result::Ok ? pending.commit() : written;
}

} // namespace trelvane::SafeSave
