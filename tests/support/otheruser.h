#pragma once

// Running a piece of a test as another user, where root's rights would hide what an ordinary
// user meets (another member of a group, a folder he may not write). The test process (root, as
// in CI) forks; the child takes the user's ids, which need no entry in the user database, runs
// the body and exits with its result, and the parent checks the files as root.

#include <QFile>
#include <QString>
#include <functional>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace trelvane::test {

// Ids no account of a test machine uses.
constexpr uid_t kAlice = 64001;
constexpr uid_t kBob = 64002;
constexpr gid_t kAliceGroup = 64001;
constexpr gid_t kBobGroup = 64002;
constexpr gid_t kTeam = 64010;

// The exit code of a child that could not become the user.
constexpr int kNoSuchUser = 125;

// The body's result (0 to 124) from a child running as `uid` with the primary group `gid` and the
// supplementary `groups`; kNoSuchUser when the ids cannot be taken (not root), 128 + the signal
// when the child was killed.
inline int runAsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                     const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0) {
            ::_exit(kNoSuchUser);
        }
        ::_exit(body());
    }
    if (pid < 0) {
        return kNoSuchUser;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Gives a file or folder to a user, with a mode; false when that is refused (not root).
inline bool giveTo(const QString& path, uid_t uid, gid_t gid, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
}

inline struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace trelvane::test
