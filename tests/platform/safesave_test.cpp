/*
 * Checks that saving over a file puts in the new text while its mode, owner, links and neighbours
 * stay as they were. A test prepares a file in a temporary folder, saves over it, then compares
 * the contents, the stat data and the folder's full listing, where a stray temporary would show
 * up. Cases with other users give the files away first and are skipped where that isn't permitted.
 * Concurrent savers are forked child processes that report through their exit status, as they
 * share no memory with the test.
 */
#include "otheruser.h"
#include "platform/profilefile.h"
#include "platform/safesave.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace trelvane;
using namespace trelvane::test;

namespace {

struct SafeSaveFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }
    static void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The marker means that the file could not be opened, so another user also gets it for a file
    // he may not read.
    static QByteArray contents(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList entries() const { return entriesOf(dir.path()); }
    static QStringList entriesOf(const QString& folder) {
        // Hidden and system entries are listed because a save's temporary starts with a dot;
        // without them a leftover would go unseen.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                      QDir::System);
    }
    // Lets other users reach into the test's folder.
    void openToEveryone() const {
        // QTemporaryDir makes its folder for the owner alone (0700). With 0755 others can pass
        // through it, but still can't create anything in it.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    }
};

// Builds rows of 62 bytes, 60 letters and a line end, and cuts the result to the exact size. For
// 300 bytes it adds five rows, 310 bytes, and keeps 300, so the last row has 52 letters and no
// line end.
QByteArray text(char letter, int bytes) {
    QByteArray b;
    while (b.size() < bytes) {
        b += QByteArray(60, letter) + "\r\n";
    }
    return b.left(bytes);
}

using SafeSaveReplace = SafeSaveFixture;

TEST_F(SafeSaveReplace, KeepsThePermissionsAndSavesThroughALink) {
    const QString target = path("script.txt");
    write(target, "old");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, permissions));
    const QString link = path("link.txt");
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(SafeSave::replaceFile(link, "new text"), SafeSave::Result::Ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(contents(target), QByteArray("new text"));
    EXPECT_EQ(QFileInfo(target).permissions(), permissions);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("link.txt"), QStringLiteral("script.txt")}));
}

TEST_F(SafeSaveReplace, KeepsEveryModeBitEveryNameAndTheAttributes) {
    struct Case {
        mode_t mode;
        bool hardLink;
    };
    // Set-user-ID, set-group-ID (of the user's own group) and the sticky bit included; a second
    // name makes the save write in place.
    const Case cases[] = {{0600, false},  {0640, false},  {0755, false},
                          {04755, false}, {02750, false}, {06755, false},
                          {01644, false}, {0640, true},   {06750, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << (c.hardLink ? " linked" : ""));
        const QString target = path("tool.sh");
        const QString other = path("other name.sh");
        // Both names go first: a second name left by the case before would make link() fail, and a
        // reused target would bring its old mode and attributes along.
        QFile::remove(target);
        QFile::remove(other);
        write(target, text('o', 5000));
        const QByteArray name = QFile::encodeName(target);
        // The mode is set after the contents because on Linux a write by an ordinary user can
        // clear the set-user-ID and set-group-ID bits. A save meets the same effect and must still
        // end with the bits in place.
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        if (c.hardLink) {
            ASSERT_EQ(::link(name.constData(), QFile::encodeName(other).constData()), 0);
        }
        const bool tagged = ::setxattr(name.constData(), "user.trelvane.test", "kept", 4, 0) == 0;
        const struct stat before = statOf(target);

        ASSERT_EQ(SafeSave::replaceFile(target, text('n', 300)), SafeSave::Result::Ok);
        const struct stat after = statOf(target);
        EXPECT_EQ(contents(target), text('n', 300));
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        // Two for the linked cases, one otherwise. Renaming a new file over a linked name would
        // bring the count down to one and part the two names.
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        if (c.hardLink) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
            EXPECT_EQ(contents(other), text('n', 300)) << "the other name shows the new text";
        }
        if (tagged) {
            char value[8] = {};
            // Four bytes come back without a closing zero; the zeroed buffer supplies it for the
            // string comparison.
            EXPECT_EQ(::getxattr(name.constData(), "user.trelvane.test", value, sizeof value), 4);
            EXPECT_STREQ(value, "kept");
        }
        EXPECT_EQ(entries().size(), c.hardLink ? 2 : 1) << entries().join(u' ').toStdString();
    }
}

TEST_F(SafeSaveReplace, RootKeepsTheOwnerAndGroupOfAnotherUsersFile) {
    const QString target = path("private.txt");
    write(target, "old");
    openToEveryone();
    if (!giveTo(target, kAlice, kAliceGroup, 0600)) {
        GTEST_SKIP() << "giving a file to another user needs root (CI runs as root)";
    }
    // The saver is root, so a new file put in place would belong to root unless it is handed back.
    // With mode 0600 the owner would then be locked out of his own file.
    ASSERT_EQ(SafeSave::replaceFile(target, "root's new text"), SafeSave::Result::Ok);
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_uid, kAlice);
    EXPECT_EQ(st.st_gid, kAliceGroup);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(runAsUser(kAlice, kAliceGroup, {},
                        [&] { return contents(target) == "root's new text" ? 0 : 1; }),
              0)
        << "the owner still reads his file";
}

TEST_F(SafeSaveReplace, AGroupMembersSaveKeepsTheOwnersFileAndGroup) {
    // A shared team folder (no set-group-ID), and a shared folder with the sticky bit where only
    // the owner may replace a file.
    struct Case {
        const char* folder;
        gid_t group;
        mode_t mode;
    };
    // In the team folder, mode 0770 lets a member create and rename files, but a file he creates
    // would be his own. In the shared folder the sticky bit also stops him from renaming over
    // another user's file. An ordinary user can't give files away, so the owner stays the same
    // only if the existing file is written.
    const Case cases[] = {{"team", kTeam, 0770}, {"shared", 0, 01777}};
    openToEveryone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = path(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/plan.txt");
        write(target, text('o', 4000));
        if (!giveTo(folder, 0, c.group, c.mode) || !giveTo(target, kAlice, kTeam, 0660)) {
            GTEST_SKIP() << "giving files to other users needs root (CI runs as root)";
        }
        const int saved = runAsUser(kBob, kBobGroup, {kTeam}, [&] {
            return static_cast<int>(SafeSave::replaceFile(target, text('b', 6000)));
        });
        if (saved == kNoSuchUser) {
            GTEST_SKIP() << "cannot run as another user here";
        }
        EXPECT_EQ(saved, static_cast<int>(SafeSave::Result::Ok));
        const struct stat st = statOf(target);
        EXPECT_EQ(st.st_uid, kAlice);
        EXPECT_EQ(st.st_gid, kTeam);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
        EXPECT_EQ(runAsUser(kAlice, kAliceGroup, {kTeam},
                            [&] { return contents(target) == text('b', 6000) ? 0 : 1; }),
                  0)
            << "the owner reads the member's text";
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("plan.txt")});
    }
}

TEST_F(SafeSaveReplace, AWritableFileInAFolderTheUserMayNotWriteIsRewrittenInPlace) {
    const QString folder = path("alice");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/notes.txt");
    write(target, text('o', 9000));
    openToEveryone();
    // Others may write the file (0666) but not the folder (0755), so no temporary can be created
    // beside it and the save has to write the file itself.
    if (!giveTo(folder, kAlice, kAliceGroup, 0755) || !giveTo(target, kAlice, kAliceGroup, 0666)) {
        GTEST_SKIP() << "giving files to other users needs root (CI runs as root)";
    }
    const QString missing = folder + QStringLiteral("/new.txt");
    const int saved = runAsUser(kBob, kBobGroup, {}, [&] {
        const auto existing = SafeSave::replaceFile(target, text('s', 200));
        const auto created = SafeSave::replaceFile(missing, "x");
        // Two results share one number: 2 for the existing file and 3 for the new one would come
        // back as 23, split again by / 10 and % 10. This holds while the result values stay below
        // ten.
        return static_cast<int>(existing) * 10 + static_cast<int>(created);
    });
    if (saved == kNoSuchUser) {
        GTEST_SKIP() << "cannot run as another user here";
    }
    EXPECT_EQ(saved / 10, static_cast<int>(SafeSave::Result::Ok)) << "the writable file";
    EXPECT_EQ(saved % 10, static_cast<int>(SafeSave::Result::CannotCreate)) << "a new file";
    EXPECT_EQ(contents(target), text('s', 200)) << "shortened to the new content";
    EXPECT_EQ(statOf(target).st_uid, kAlice);
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("notes.txt")});
}

TEST_F(SafeSaveReplace, ANameOfUpTo255BytesIsSavedAndLeavesNothingBeside) {
    // "é" takes two bytes: the temporary's name is cut at the start of a character.
    const QString names[] = {QString(243, u'n'), QString(255, u'n'),
                             QString(127, QChar(0xE9)) + u'x'};
    // The names take 243, 255 and 127 * 2 + 1 = 255 bytes in UTF-8, and common Linux file systems
    // allow 255. A temporary shaped as in the killed-save test adds 17 bytes: a dot, ".trelvane-"
    // and six characters. Even 243 would grow to 260 without the cut.
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        const QString target = path(name);
        EXPECT_EQ(SafeSave::replaceFile(target, "first"), SafeSave::Result::Ok);
        EXPECT_EQ(SafeSave::replaceFile(target, "second"), SafeSave::Result::Ok);
        EXPECT_EQ(contents(target), QByteArray("second"));
        EXPECT_EQ(entries(), QStringList{name});
        QFile::remove(target);
    }
    const QString settingsFile = path(QString(251, u's') + QStringLiteral(".ini"));
    FileSettingsStore settings(settingsFile);
    settings.saveSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                         QStringLiteral("slotused"), QStringLiteral("4"));
    EXPECT_EQ(settings.getSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                                  QStringLiteral("slotused")),
              QStringLiteral("4"));
    EXPECT_EQ(entries(), QStringList{QFileInfo(settingsFile).fileName()});
}

TEST_F(SafeSaveReplace, AUsersFilesNamedLikeATemporaryAreNeverTaken) {
    // Names this program's saves once used or use now: a file and a folder of the old fixed
    // name, and a hidden file that looks like a temporary of a killed save.
    const QString lookalikes[] = {QStringLiteral("script.txt.trelvane-tmp"),
                                  QStringLiteral(".script.txt.trelvane-Ab12Cd"),
                                  QStringLiteral("Trelvane.ini.trelvane-tmp")};
    for (const QString& name : lookalikes) {
        write(path(name), "the user's own " + name.toUtf8());
    }
    ASSERT_TRUE(QDir().mkpath(path("lang_file.ini.trelvane-tmp")));
    write(path("lang_file.ini"), "[English]\r\n");

    EXPECT_EQ(SafeSave::replaceFile(path("script.txt"), "text"), SafeSave::Result::Ok);
    EXPECT_EQ(SafeSave::replaceFile(path("script.txt"), "again"), SafeSave::Result::Ok);
    EXPECT_TRUE(ProfileFile::writeString(AnsiCodec::forCodePage(1252), path("lang_file.ini"),
                                         QStringLiteral("English"), QStringLiteral("K"),
                                         QStringLiteral("0")));
    FileSettingsStore settings(path("Trelvane.ini"));
    settings.saveSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                         QStringLiteral("slotused"), QStringLiteral("3"));

    for (const QString& name : lookalikes) {
        EXPECT_EQ(contents(path(name)), "the user's own " + name.toUtf8());
    }
    EXPECT_TRUE(QFileInfo(path("lang_file.ini.trelvane-tmp")).isDir());
    EXPECT_EQ(contents(path("script.txt")), QByteArray("again"));
    EXPECT_EQ(contents(path("lang_file.ini")), QByteArray("[English]\r\nK=0\r\n"));
    EXPECT_EQ(settings.getSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                                  QStringLiteral("slotused")),
              QStringLiteral("3"));
    // The seven are the three lookalikes, the folder, and the saved files script.txt,
    // lang_file.ini and Trelvane.ini.
    EXPECT_EQ(entries().size(), 7) << entries().join(u' ').toStdString();
}

// Runs `body` in `count` child processes at once; the sum of their results.
int inProcesses(int count, const std::function<int(int)>& body,
                const std::function<void()>& whileRunning = {}) {
    // A child is a copy of this process, so what the body changes or expects there is lost to the
    // test. It can report only through its result, which becomes an exit status of eight bits: 256
    // failures would read as 0.
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        // The child must end here. If it returned, it would run the rest of the test, and the
        // fixture's cleanup would delete the folder the parent still uses.
        if (pid == 0) {
            ::_exit(body(i));
        }
        children.push_back(pid);
    }
    int sum = 0;
    for (const pid_t pid : children) {
        int status = 0;
        // WNOHANG gives 0 while the child runs, so the callback repeats in the parent until the
        // child ends. The last call has then collected the status already, and a child can be
        // collected only once, so the blocking wait is kept for runs without a callback.
        while (whileRunning && ::waitpid(pid, &status, WNOHANG) == 0) {
            whileRunning();
        }
        if (!whileRunning) {
            ::waitpid(pid, &status, 0);
        }
        // A child ended by a signal counts as 100, so a crash can't pass as success: 3 failures in
        // one child and a crash of the other give 103.
        sum += WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    }
    return sum;
}

TEST_F(SafeSaveReplace, TwoInstancesSavingOneFileLeaveOneCompleteTextAndNoFalseError) {
    // The three texts differ in letter and length, so a text cut short, left too long or mixed
    // from two saves equals none of them.
    const QByteArray texts[] = {text('a', 96000), text('b', 64000)};
    const QByteArray old = text('o', 80000);
    // Renamed into place (one name), and written in place (two names): both take turns.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "in place" : "renamed");
        const QString target = path("script.txt");
        QFile::remove(target);
        QFile::remove(path("second name.txt"));
        write(target, old);
        if (linked) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(path("second name.txt")).constData()),
                      0);
        }
        int partial = 0;
        const int failures = inProcesses(
            2,
            [&](int i) {
                int failed = 0;
                for (int n = 0; n < 100; ++n) {
                    failed += SafeSave::replaceFile(target, texts[i]) != SafeSave::Result::Ok;
                }
                return std::min(failed, 100);
            },
            [&] {
                // A reader of a renamed file sees the old text or a new one, never a mix.
                const QByteArray seen = contents(target);
                // Only the renamed file is held to this, since writing in place lets a reader see
                // an unfinished text. The marker for a missing file matches none of the texts, so
                // a moment without the file counts too.
                if (!linked && seen != old && seen != texts[0] && seen != texts[1]) {
                    ++partial;
                }
            });
        EXPECT_EQ(failures, 0) << "no save reports a failure";
        EXPECT_EQ(partial, 0) << "reads of a cut or mixed text";
        const QByteArray last = contents(target);
        EXPECT_TRUE(last == texts[0] || last == texts[1]) << last.size() << " bytes";
        if (linked) {
            EXPECT_EQ(contents(path("second name.txt")), last) << "one file under both names";
        }
        EXPECT_EQ(entries().size(), linked ? 2 : 1) << entries().join(u' ').toStdString();
    }
}

TEST_F(SafeSaveReplace, TwoInstancesSavingSettingsAtOnceKeepEveryKey) {
    const QString file = path("Trelvane.ini");
    // Each child opens its own store on the same file and adds 25 keys. Writing back a copy read
    // before the other's save would drop the other's keys, so each save has to build on the file's
    // current state.
    const int failures = inProcesses(2, [&](int i) {
        FileSettingsStore settings(file);
        for (int n = 0; n < 25; ++n) {
            settings.saveSetting(QStringLiteral("Trelvane"), QStringLiteral("Recent"),
                                 QStringLiteral("key%1-%2").arg(i).arg(n), QStringLiteral("v"));
        }
        return 0;
    });
    ASSERT_EQ(failures, 0);
    FileSettingsStore settings(file);
    for (int i = 0; i < 2; ++i) {
        for (int n = 0; n < 25; ++n) {
            EXPECT_EQ(settings.getSetting(QStringLiteral("Trelvane"), QStringLiteral("Recent"),
                                          QStringLiteral("key%1-%2").arg(i).arg(n)),
                      QStringLiteral("v"))
                << i << "-" << n;
        }
    }
}

TEST_F(SafeSaveReplace, AKilledSaveLeavesTheOldOrNewFileAndOnlyAHiddenTemporaryOfItsOwn) {
    const QString target = path("script.txt");
    const QByteArray old = text('o', 1 << 20);
    const QByteArray big = text('n', 24 << 20);
    write(target, old);
    const pid_t saver = ::fork();
    if (saver == 0) {
        for (;;) {
            SafeSave::replaceFile(target, big);
        }
    }
    // The kill can land before the first save, within one or between two, so the checks accept
    // either text and don't demand a leftover. SIGKILL can't be caught, which gives the saver no
    // chance to remove its temporary.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);

    const QByteArray after = contents(target);
    EXPECT_TRUE(after == old || after == big) << after.size() << " bytes";
    const QRegularExpression temporary(
        QStringLiteral("^\\.script\\.txt\\.trelvane-[A-Za-z0-9]{6}$"));
    QStringList left = entries();
    left.removeOne(QStringLiteral("script.txt"));
    for (const QString& name : left) {
        EXPECT_TRUE(temporary.match(name).hasMatch()) << name.toStdString();
    }
    // The next save takes nothing for a leftover of its own by its name.
    EXPECT_EQ(SafeSave::replaceFile(target, "after the kill"), SafeSave::Result::Ok);
    // The leftovers found before must still be there, with nothing added. Sorting puts the script
    // where the listing has it, since append() places it last.
    left.append(QStringLiteral("script.txt"));
    left.sort();
    EXPECT_EQ(entries(), left);
}

} // namespace
