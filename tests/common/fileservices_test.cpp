/*
 * Tests the file helpers against real files in a temporary folder: INI lookups that write a
 * default back, whole-file reads, and writes that either overwrite from the start or replace the
 * content. The tests compare what a helper returns and, where it may write, the raw bytes it
 * leaves on disk. The three suite names are aliases of one fixture; gtest builds a new one for
 * each test, so no file passes from one test to another.
 */
#include "common/fileservices.h"
#include "common/inivalue.h"
#include "model/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace trelvane;

namespace {

struct FilesFixture : ::testing::Test {
    QTemporaryDir dir;
    // Code page 1252 stores the euro sign as the single byte 0x80, which one of the read cases
    // relies on.
    AnsiCodec codec = AnsiCodec::forCodePage(1252);
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // The file is opened without text translation, so line ends land exactly as given. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file that cannot be opened gives a marker instead of no bytes, so a missing file does not
    // compare equal to an empty one.
    QByteArray contents(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The number a whole-file read fails with, or 0 when it succeeds.
    int readFailure(const QString& p) const {
        // Only RuntimeError becomes a number; any other exception passes through and fails the
        // test.
        try {
            FileServices::readWholeFile(codec, p);
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    }
};

using IniValue = FilesFixture;

TEST_F(IniValue, MissingOrEmptyValueWritesTheDefaultBack) {
    const QString ini = path("lang_file.ini");
    write(ini, "[Italiano]\r\nEMPTY=\r\nKEY=testo\r\n");
    const QString zero = QStringLiteral("0");
    EXPECT_EQ(ReadIniValue(codec, QStringLiteral("Italiano"), QStringLiteral("KEY"), zero, ini),
              QStringLiteral("testo"));
    EXPECT_EQ(ReadIniValue(codec, QStringLiteral("Italiano"), QStringLiteral("EMPTY"), zero, ini),
              zero);
    // The default is filled in on the existing EMPTY line: no second key is added, and the order,
    // the CRLF ends and the neighbour KEY stay as they were.
    EXPECT_EQ(contents(ini), QByteArray("[Italiano]\r\nEMPTY=0\r\nKEY=testo\r\n"));
    // Neither the section nor the key exists yet, so this lookup has to add both at the end of the
    // file.
    EXPECT_EQ(ReadIniValue(codec, QStringLiteral("English"), QStringLiteral("NEW"), zero, ini),
              zero);
    EXPECT_EQ(ReadIniValue(codec, QStringLiteral("English"), QStringLiteral("NEW"), zero, ini),
              zero)
        << "the second lookup reads what the first wrote";
    EXPECT_TRUE(contents(ini).endsWith("[English]\r\nNEW=0\r\n"));
}

// An empty default gives nothing to store, so the lookup must not create the file. The same lookup
// with "0" does create it, with the section line and the key.
TEST_F(IniValue, EmptyDefaultWritesNothingAndNoFileIsCreatedForIt) {
    const QString ini = path("none.ini");
    EXPECT_EQ(ReadIniValue(codec, QStringLiteral("S"), QStringLiteral("K"), QString(), ini),
              QString());
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(
        ReadIniValue(codec, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("0"), ini),
        QStringLiteral("0"));
    EXPECT_EQ(contents(ini), QByteArray("[S]\r\nK=0\r\n"));
}

TEST_F(IniValue, AReadOnlyLanguageFileIsLeftAsItIsAndTheLookupStillGivesTheDefault) {
    // No write bit for anyone: read-only also for root, who could write it otherwise.
    const QString ini = path("lang_file.ini");
    const QByteArray before("[Italiano]\r\nKEY=testo\r\n");
    write(ini, before);
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString zero = QStringLiteral("0");
    EXPECT_EQ(ReadIniValue(codec, QStringLiteral("Italiano"), QStringLiteral("NEW"), zero, ini),
              zero);
    // The direct write reports its refusal as false, while the lookup above still returns its
    // default although it could not store it.
    EXPECT_FALSE(
        WriteIniValue(codec, QStringLiteral("Italiano"), QStringLiteral("KEY"), zero, ini));
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(contents(ini), before);
    // The folder is listed too, since a refused write could leave the file intact and still drop a
    // temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("lang_file.ini")});
}

using WholeFileRead = FilesFixture;

TEST_F(WholeFileRead, LineEndsAndBytesComeBackAsStored) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // CRLF and LF must both come back unconverted, and the byte 0x80 must decode to U+20AC, which
    // shows that the read goes through the codec and not through Latin-1 or UTF-8.
    const Case cases[] = {
        {"crlf.txt", "a\r\nb", QStringLiteral("a\r\nb")},
        {"lf.txt", "a\nb\n", QStringLiteral("a\nb\n")},
        {"empty.txt", "", QString()},
        {"euro.txt", "\x80", QString(QChar(0x20AC))},
    };
    for (const Case& c : cases) {
        write(path(c.name), c.bytes);
        EXPECT_EQ(FileServices::readWholeFile(codec, path(c.name)), c.text) << c.name;
    }
}

// The path is "a.txt" followed by three NUL characters. The read must cut it at the first one and
// open a.txt, not look for a longer name.
TEST_F(WholeFileRead, NameEndsAtTheFirstNul) {
    write(path("a.txt"), "abc");
    EXPECT_EQ(FileServices::readWholeFile(codec, path("a.txt") + QString(3, QChar(u'\0'))),
              QStringLiteral("abc"));
}

TEST_F(WholeFileRead, FailuresCarryTheirNumber) {
    const auto number = [&](const QString& p) { return readFailure(p); };
    EXPECT_EQ(number(path("missing.txt")), ErrorNumber::FileNotFound);
    EXPECT_NE(number(dir.path()), ErrorNumber::FileNotFound) << "a folder is another failure";
    // A missing folder in the path must fail, yet with another number than a missing file in an
    // existing folder. The first check alone would pass for either number, the second alone also
    // for a successful read.
    EXPECT_NE(number(path("nofolder/x.txt")), 0);
    EXPECT_NE(number(path("nofolder/x.txt")), ErrorNumber::FileNotFound);
}

TEST_F(WholeFileRead, OnlyRegularFilesAreRead) {
    // A device that never ends, a named pipe with no writer (an ordinary open waits for one)
    // and a socket: each is refused at once as an access failure, before a byte is read.
    const QString fifo = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = path("sock");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // sun_path is a small fixed array, and a long temporary folder path could exceed it. The
    // strict comparison leaves room for the final NUL, which the zeroed address supplies.
    ASSERT_LT(socketName.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
    std::memcpy(address.sun_path, socketName.constData(), static_cast<size_t>(socketName.size()));
    // bind creates the socket's entry in the folder, and the entry stays after the descriptor is
    // closed, so the read below meets a socket file that nobody serves.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(sock);
    // A regression here may show as a hang instead of a failed check: /dev/zero has no end, and
    // opening the pipe for reading would wait for a writer.
    for (const QString& p : {QStringLiteral("/dev/zero"), fifo, socketPath}) {
        EXPECT_EQ(readFailure(p), ErrorNumber::FileAccess) << p.toStdString();
    }
}

using WholeFileWrite = FilesFixture;

// Only the leading bytes change: "abc" over "0123456789" gives "abc3456789", still ten bytes long.
// A caller that needs the old tail gone has to use replaceWhole.
TEST_F(WholeFileWrite, WritesFromTheStartWithoutShortening) {
    const QString p = path("digits.txt");
    write(p, "0123456789");
    EXPECT_EQ(FileServices::writeFromStart(codec, p, QStringLiteral("abc")),
              FileServices::WriteResult::Ok);
    EXPECT_EQ(contents(p), QByteArray("abc3456789"));
    EXPECT_EQ(FileServices::writeFromStart(codec, p, QString()), FileServices::WriteResult::Ok);
    EXPECT_EQ(contents(p), QByteArray("abc3456789")) << "the empty text leaves it unchanged";
    const QString fresh = path("fresh.txt");
    EXPECT_EQ(FileServices::writeFromStart(codec, fresh, QString()), FileServices::WriteResult::Ok);
    EXPECT_EQ(contents(fresh), QByteArray()) << "a missing file is created";
}

// The counterpart of the test above: the same ten bytes and the same "abc" must end as three
// bytes, with no old tail.
TEST_F(WholeFileWrite, ReplaceWholeLeavesExactlyTheNewText) {
    const QString p = path("digits.txt");
    write(p, "0123456789");
    EXPECT_EQ(FileServices::replaceWhole(codec, p, QStringLiteral("abc")),
              FileServices::WriteResult::Ok);
    EXPECT_EQ(contents(p), QByteArray("abc"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("digits.txt")})
        << "no temporary file is left beside it";
}

TEST_F(WholeFileWrite, ReadOnlyTargetIsAnAccessErrorAndStaysUnchanged) {
    // Both ways of writing must refuse the file. A replacement by rename needs write permission on
    // the folder only, so replaceWhole has to respect the target's own mode for this to hold.
    const QString p = path("ro.txt");
    write(p, "keep");
    QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadUser);
    EXPECT_EQ(FileServices::writeFromStart(codec, p, QStringLiteral("x")),
              FileServices::WriteResult::AccessError);
    EXPECT_EQ(FileServices::replaceWhole(codec, p, QStringLiteral("x")),
              FileServices::WriteResult::AccessError);
    EXPECT_EQ(contents(p), QByteArray("keep"));
}

// A missing folder is reported apart from AccessError, and the write does not create the folder.
TEST_F(WholeFileWrite, MissingFolderIsAnotherFailure) {
    EXPECT_EQ(FileServices::writeFromStart(codec, path("no/x.txt"), QStringLiteral("x")),
              FileServices::WriteResult::OtherError);
}

} // namespace
