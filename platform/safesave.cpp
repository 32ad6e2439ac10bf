#include "platform/safesave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace trelvane::SafeSave {

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset();
        m_fd = std::exchange(other.m_fd, -1);
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    int m_fd = -1;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A sync the file system does not offer is no failure; an I/O error reported at the sync (the
// deferred write of a network or delayed-allocation file system) is.
bool syncFile(int fd) {
    if (::fsync(fd) == 0) {
        return true;
    }
    return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

// The rename itself reaches the disk with the folder's sync; a folder that cannot be synced
// still holds the renamed file.
void syncFolder(const QByteArray& folder) {
    const Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

bool writeAll(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

bool readAll(int fd, QByteArray& bytes) {
    QByteArray read;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, read.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            bytes = std::move(read);
            return true;
        }
        read.append(buffer, n);
    }
}

QByteArray folderOf(const QByteArray& path) {
    const auto slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The target locked against every other save of it. The path is checked to still name the locked
// file once the lock is held: a save that renamed its new file over the target meanwhile has
// made the locked file a stale one, and the lock is taken again on the file now there.
struct LockedTarget {
    Descriptor fd;
    struct stat st {};
    bool readable = false;
};

enum class Locking { Held, Missing, Refused, Replaced, Busy };

// Waits for the lock, but not for ever: a save that holds it for half a minute (a hung network
// mount, another program that keeps the file locked) makes this one fail instead of freezing the
// window. A file system without locks (some network mounts) is saved without one.
bool takeLock(int fd) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
            return error != EWOULDBLOCK;
        }
        std::this_thread::sleep_for(2ms);
    }
}

Locking lockTarget(const QByteArray& name, LockedTarget& out) {
    // Opened without waiting: a named pipe would block an ordinary open until a writer comes.
    const int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    out.readable = true;
    out.fd = Descriptor(::open(name.constData(), O_RDONLY | flags));
    if (!out.fd.valid() && errno == EACCES) {
        out.readable = false;
        out.fd = Descriptor(::open(name.constData(), O_WRONLY | flags));
    }
    if (!out.fd.valid()) {
        return errno == ENOENT ? Locking::Missing : Locking::Refused;
    }
    // Only a regular file is replaced: a rename over a device or a pipe (/dev/null, when the
    // program runs as root) would put a plain file in its place.
    if (::fstat(out.fd.get(), &out.st) != 0 || !S_ISREG(out.st.st_mode)) {
        return Locking::Refused;
    }
    if (!takeLock(out.fd.get())) {
        return Locking::Busy;
    }
    struct stat now {};
    if (::stat(name.constData(), &now) != 0 || !sameFile(now, out.st)) {
        return Locking::Replaced;
    }
    out.st = now;
    return Locking::Held;
}

// A temporary of this save's own beside the target: created exclusively, so it is never a file
// that was there before, and removed again unless it was renamed into place. Its name is the
// target's (cut short so that it fits the folder's name limit), hidden, with a random part.
class Temporary {
public:
    ~Temporary() { remove(); }

    bool create(const QByteArray& target, mode_t mode) {
        const QByteArray folder = folderOf(target);
        const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
        const QByteArray marker = temporaryMarker().toLatin1();
        constexpr int randomLength = 6;
        long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
        if (nameMax <= 0) {
            nameMax = 255;
        }
        const qsizetype room = nameMax - 1 - marker.size() - randomLength;
        if (room < 1) {
            errno = ENAMETOOLONG;
            return false;
        }
        QByteArray stem = name.left(room);
        // Cut at the start of a character, so a name in UTF-8 stays readable.
        while (stem.size() < name.size() && !stem.isEmpty() &&
               (static_cast<unsigned char>(name[stem.size()]) & 0xC0) == 0x80) {
            stem.chop(1);
        }
        static const char letters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray path = folder + "/." + stem + marker;
            for (int i = 0; i < randomLength; ++i) {
                path += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
            }
            Descriptor fd(
                ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!fd.valid()) {
                if (errno == EEXIST) {
                    continue;
                }
                return false;
            }
            if (::fstat(fd.get(), &m_st) != 0) {
                const int error = errno;
                ::unlink(path.constData());
                errno = error;
                return false;
            }
            m_fd = std::move(fd);
            m_path = path;
            return true;
        }
        errno = EEXIST;
        return false;
    }

    // Gives the temporary what makes the target the file it is. False when any of it cannot be
    // given (another owner or group for a user who may not give files away, an attribute this
    // user may not set).
    bool takeIdentityOf(int from, const struct stat& old) {
        const int fd = m_fd.get();
        if ((m_st.st_uid != old.st_uid || m_st.st_gid != old.st_gid) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            return false;
        }
        // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
        if (!copyAttributes(from, fd) || ::fchmod(fd, old.st_mode & 07777) != 0) {
            return false;
        }
        struct stat now {};
        // An unprivileged user's set-group-ID bit for a group he is not in is dropped silently.
        return ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
               (now.st_mode & 07777) == (old.st_mode & 07777);
    }

    int fd() const { return m_fd.get(); }
    const QByteArray& path() const { return m_path; }
    // After the rename the name is the target's: nothing is left to remove.
    void renamed() {
        m_path.clear();
        m_fd.reset();
    }
    // Removes the temporary, only while its name still leads to the file this save created.
    void remove() {
        struct stat now {};
        if (!m_path.isEmpty() && ::lstat(m_path.constData(), &now) == 0 && sameFile(now, m_st)) {
            ::unlink(m_path.constData());
        }
        renamed();
    }

private:
    static bool listAttributes(int fd, QList<QByteArray>& names) {
        for (;;) {
            const ssize_t size = ::flistxattr(fd, nullptr, 0);
            if (size < 0) {
                return errno == ENOTSUP;
            }
            QByteArray list(size, '\0');
            const ssize_t got = ::flistxattr(fd, list.data(), static_cast<size_t>(list.size()));
            if (got < 0 && errno == ERANGE) {
                continue; // grown in between
            }
            if (got < 0) {
                return false;
            }
            list.truncate(got);
            names = list.split('\0');
            names.removeAll(QByteArray());
            return true;
        }
    }
    static std::optional<QByteArray> attribute(int fd, const QByteArray& name) {
        for (;;) {
            const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
            if (size < 0) {
                return std::nullopt;
            }
            QByteArray value(size, '\0');
            const ssize_t got =
                ::fgetxattr(fd, name.constData(), value.data(), static_cast<size_t>(value.size()));
            if (got >= 0) {
                value.truncate(got);
                return value;
            }
            if (errno != ERANGE) {
                return std::nullopt;
            }
        }
    }
    // The extended attributes (access control lists among them) made the same as the old file's:
    // the ones the new file got from its folder and the old one lacks go, the old ones are set.
    static bool copyAttributes(int from, int to) {
        QList<QByteArray> oldNames;
        QList<QByteArray> newNames;
        if (!listAttributes(from, oldNames) || !listAttributes(to, newNames)) {
            return false;
        }
        for (const QByteArray& name : newNames) {
            if (!oldNames.contains(name) && ::fremovexattr(to, name.constData()) != 0) {
                return false;
            }
        }
        for (const QByteArray& name : oldNames) {
            const auto value = attribute(from, name);
            if (!value) {
                return false;
            }
            if (attribute(to, name) != value &&
                ::fsetxattr(to, name.constData(), value->constData(),
                            static_cast<size_t>(value->size()), 0) != 0) {
                return false;
            }
        }
        return true;
    }

    Descriptor m_fd;
    QByteArray m_path;
    struct stat m_st {};
};

// The file rewritten where it stands. The room for the whole new content is reserved first (also
// where the old file has holes), so a full disk refuses the save before a byte is changed.
Result writeInPlace(int fd, const struct stat& old, const QByteArray& bytes) {
    if (!bytes.isEmpty()) {
        if (const int error = ::posix_fallocate(fd, 0, bytes.size()); error != 0) {
            // A reservation that got part of the way may have lengthened the file with zeros.
            struct stat now {};
            if (::fstat(fd, &now) == 0 && now.st_size > old.st_size) {
                (void)::ftruncate(fd, old.st_size);
            }
            return Result::WriteFailed;
        }
    }
    if (!writeAll(fd, bytes) ||
        (bytes.size() < old.st_size && ::ftruncate(fd, bytes.size()) != 0)) {
        return Result::WriteFailed;
    }
    // A write by an unprivileged user clears the set-user-ID and set-group-ID bits; the file's
    // owner may set them again (anyone else may not, and the file keeps them cleared).
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_mode & 07777) != (old.st_mode & 07777)) {
        (void)::fchmod(fd, old.st_mode & 07777);
    }
    return syncFile(fd) ? Result::Ok : Result::WriteFailed;
}

// An internal outcome besides the results: the file at the path changed under the save, which
// starts again.
enum class Step { Done, Again };

struct Outcome {
    Step step;
    Result result;
};

Outcome done(Result r) {
    return {Step::Done, r};
}

// A new file: written under a temporary name and renamed into place, so it appears whole.
Outcome createFile(const QByteArray& target, const QByteArray& bytes) {
    Temporary temporary;
    if (temporary.create(target, 0666)) {
        if (!writeAll(temporary.fd(), bytes) || !syncFile(temporary.fd())) {
            return done(Result::WriteFailed);
        }
        // Put in place only while the name is still free: a file another save created meanwhile
        // is locked and edited in turn (where the system cannot tell, the rename replaces it).
        if (::renameat2(AT_FDCWD, temporary.path().constData(), AT_FDCWD, target.constData(),
                        RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) {
                return {Step::Again, Result::Ok};
            }
            if ((errno != EINVAL && errno != ENOSYS) ||
                ::rename(temporary.path().constData(), target.constData()) != 0) {
                return done(Result::WriteFailed);
            }
        }
        temporary.renamed();
        syncFolder(folderOf(target));
        return done(Result::Ok);
    }
    if (errno != ENAMETOOLONG) {
        return done(Result::CannotCreate);
    }
    // No temporary name fits beside it: the file is created and written directly, and removed
    // again when its content does not reach the disk.
    const Descriptor fd(
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        return errno == EEXIST ? Outcome{Step::Again, Result::Ok} : done(Result::CannotCreate);
    }
    struct stat created {};
    if (::fstat(fd.get(), &created) != 0) {
        return done(Result::WriteFailed);
    }
    const Result written = writeInPlace(fd.get(), created, bytes);
    struct stat now {};
    if (written != Result::Ok && ::lstat(target.constData(), &now) == 0 && sameFile(now, created)) {
        ::unlink(target.constData());
    }
    return done(written);
}

Outcome rewriteInPlace(const QByteArray& target, const LockedTarget& locked,
                       const QByteArray& bytes) {
    const Descriptor fd(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        return done(Result::CannotCreate);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !sameFile(st, locked.st)) {
        return {Step::Again, Result::Ok};
    }
    return done(writeInPlace(fd.get(), st, bytes));
}

// An existing file, locked: replaced by a rename where the new file can be made the same file,
// else rewritten in place.
Outcome replaceExisting(const QByteArray& target, const LockedTarget& locked,
                        const QByteArray& bytes) {
    if (locked.st.st_nlink > 1) {
        return rewriteInPlace(target, locked, bytes); // a rename would split the names
    }
    Temporary temporary;
    if (!temporary.create(target, 0600)) {
        return rewriteInPlace(target, locked, bytes); // the folder takes no new file
    }
    if (!writeAll(temporary.fd(), bytes)) {
        return done(Result::WriteFailed);
    }
    // Owner, attributes and mode after the write: a write by an unprivileged user clears the
    // set-user-ID bit.
    if (!temporary.takeIdentityOf(locked.fd.get(), locked.st)) {
        temporary.remove();
        return rewriteInPlace(target, locked, bytes);
    }
    if (!syncFile(temporary.fd())) {
        return done(Result::WriteFailed);
    }
    if (::rename(temporary.path().constData(), target.constData()) != 0) {
        // A folder with the sticky bit lets only the owner replace a file.
        if (errno != EPERM && errno != EACCES) {
            return done(Result::WriteFailed);
        }
        temporary.remove();
        return rewriteInPlace(target, locked, bytes);
    }
    temporary.renamed();
    syncFolder(folderOf(target));
    return done(Result::Ok);
}

Result save(const QString& path, const Edit& edit, bool editsCurrent) {
    const QByteArray target = QFile::encodeName(resolvedTarget(path));
    if (target.isEmpty()) {
        return Result::CannotCreate;
    }
    // A path replaced again and again by other saves gives up in the end.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        LockedTarget locked;
        Outcome outcome{Step::Again, Result::Ok};
        switch (lockTarget(target, locked)) {
        case Locking::Refused:
            return Result::CannotCreate;
        case Locking::Busy:
            return Result::WriteFailed;
        case Locking::Replaced:
            continue;
        case Locking::Missing: {
            const auto bytes = edit(QByteArray());
            if (!bytes) {
                return Result::WriteFailed;
            }
            outcome = createFile(target, *bytes);
            break;
        }
        case Locking::Held: {
            QByteArray current;
            if (editsCurrent && (!locked.readable || !readAll(locked.fd.get(), current))) {
                return Result::CannotCreate;
            }
            const auto bytes = edit(std::move(current));
            if (!bytes) {
                return Result::WriteFailed;
            }
            outcome = replaceExisting(target, locked, *bytes);
            break;
        }
        }
        if (outcome.step == Step::Done) {
            return outcome.result;
        }
    }
    return Result::WriteFailed;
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

Result replaceFile(const QString& path, const QByteArray& bytes) {
    return save(
        path, [&bytes](const QByteArray&) { return std::optional<QByteArray>(bytes); }, false);
}

Result updateFile(const QString& path, const Edit& edit) {
    return save(path, edit, true);
}

} // namespace trelvane::SafeSave
