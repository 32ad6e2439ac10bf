/*
 * Opens a path as a raw descriptor, checks what it leads to, then lets a QFile own and read it.
 */
#include "platform/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trelvane {

RegularOpen openRegularFile(QFile& file, const QString& name) {
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? RegularOpen::Missing : RegularOpen::Refused;
    }
    struct stat st {};
    // The type is taken from the open descriptor, so a path renamed meanwhile cannot change the
    // answer.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegularOpen::Refused;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularOpen::Refused;
    }
    return RegularOpen::Opened;
}

bool readRegularFile(const QString& name, QByteArray& bytes) {
    QFile file;
    if (openRegularFile(file, name) != RegularOpen::Opened) {
        return false;
    }
    QByteArray read = file.readAll();
    // readAll returns whatever arrived before a failure, so only the error state tells a partial
    // read from a whole one.
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    bytes = std::move(read);
    return true;
}

} // namespace trelvane
