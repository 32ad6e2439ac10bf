// Saves onto a file system with too little room: a small tmpfs mounted for the test (only root
// may mount one; the test is skipped otherwise). Every save must leave the old file byte for
// byte and say that it failed.
#include "common/fileservices.h"
#include "common/inivalue.h"
#include "fixture.h"
#include "platform/safesave.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace trelvane;
using namespace trelvane::test;

namespace {

// A tmpfs of a fixed size mounted on a temporary folder for the fixture's lifetime.
class SmallFileSystem {
public:
    // A failed step leaves m_mounted false and the reason in m_error instead of throwing, so the
    // caller has to check mounted() before using the paths; otherwise the files would land on the
    // ordinary disk.
    explicit SmallFileSystem(const char* size) {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray options = QByteArray("size=") + size;
        // The return value is checked first and errno is read right after, before another call can
        // change it.
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    // The detach runs before m_dir is destroyed, so the temporary folder is an ordinary one again
    // when QTemporaryDir removes it. MNT_DETACH lets the unmount succeed even while a file on it
    // is still open.
    ~SmallFileSystem() {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QString folder() const { return m_dir.path(); }

    // f_bavail counts blocks of f_frsize bytes. The struct starts zeroed, so a failed statvfs
    // reads as no free room.
    qint64 freeBytes() const {
        struct statvfs v {};
        ::statvfs(QFile::encodeName(m_dir.path()).constData(), &v);
        return static_cast<qint64>(v.f_bavail) * static_cast<qint64>(v.f_frsize);
    }
    // Fills the file system, then frees `leave` bytes again.
    void fillLeaving(qint64 leave) {
        QFile filler(path("filler"));
        // Unbuffered, so each write reaches the file system at once and its return value shows
        // when the room runs out; a buffered write would report success too early.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.write(QByteArray(512, 'f')); // the last partial block
        // Cutting the filler's end gives back about `leave` bytes, and with 0 the disk stays full.
        // The max keeps the size from going negative when the filler is smaller than `leave`.
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - leave)));
        filler.close();
    }
    void makeRoom() { QFile::remove(path("filler")); }
    // Whatever the saves left in the folder besides the files they were given.
    QStringList leftovers() const {
        // Hidden entries are listed as well, since temporary files often have names that start
        // with a dot. The known files and their " link" names are taken out, so a result that is
        // not empty means a save left something behind.
        QStringList left =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const char* known :
             {"script.txt", "slot1.tsf", "lang_file.ini", "Trelvane.ini", "filler", "fresh.txt"}) {
            left.removeAll(QString::fromUtf8(known));
            left.removeAll(QString::fromUtf8(known) + QStringLiteral(" link"));
        }
        return left;
    }
    // A second name for each file, so that a save cannot rename a new file into place and writes
    // in place instead.
    void linkEveryFile() {
        // These are hard links: both names lead to the same bytes. A rename would give the new
        // content to one name only and leave the other with the old file. All four files must
        // exist before the call.
        for (const char* name : {"script.txt", "slot1.tsf", "lang_file.ini", "Trelvane.ini"}) {
            ASSERT_EQ(::link(QFile::encodeName(path(name)).constData(),
                             QFile::encodeName(path(name) + QStringLiteral(" link")).constData()),
                      0);
        }
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

// Full lines are 32 bytes, 30 letters and CRLF, and the result is cut to exactly `bytes`. So 12000
// is 375 whole lines, while 18000 ends 16 letters into its 563rd line.
QByteArray lines(char letter, int bytes) {
    QByteArray b;
    while (b.size() < bytes) {
        b += QByteArray(30, letter) + "\r\n";
    }
    return b.left(bytes);
}

// The text is plain ASCII, so its number of characters equals the number of bytes it takes when
// saved in an ANSI code page.
QString paneText(int bytes) {
    return QString::fromLatin1(lines('n', bytes));
}

class FullDisk : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running. The boxes are cleared after the form has
    // loaded, so the tests count only those shown by their own saves.
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a small file system needs root (CI runs as root)";
        }
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
    }
    // Mounts a file system with the old files on it, then leaves `free` bytes.
    std::unique_ptr<SmallFileSystem> diskWithOldFiles(qint64 free, int settingsKeys = 300) {
        auto disk = std::make_unique<SmallFileSystem>("256k");
        // The unmounted disk is returned as it is, so that the test can skip with its error text;
        // each caller checks mounted() first.
        if (!disk->mounted()) {
            return disk;
        }
        writeBytes(disk->path("script.txt"), oldPane);
        writeBytes(disk->path("slot1.tsf"), oldSlot);
        writeBytes(disk->path("lang_file.ini"), oldLanguage);
        FileSettingsStore settings(disk->path("Trelvane.ini"));
        for (int i = 0; i < settingsKeys; ++i) {
            settings.saveSetting(applicationTitle(), QStringLiteral("Recent"),
                                 QStringLiteral("key%1").arg(i), QString(30, QChar(u'v')));
        }
        // The settings bytes are read back because the store decides their layout, whereas the
        // other old contents are known beforehand. This and the writes above must come before the
        // filler takes the room.
        oldSettings = readBytes(disk->path("Trelvane.ini"));
        disk->fillLeaving(free);
        return disk;
    }
    // The save runs through the menu item, as for a user. The answer for the file dialog has to be
    // queued before the click that asks for it.
    void savePane(const SmallFileSystem& disk) {
        form.boxtesto1.setText(paneText(12000));
        platform.saveAnswers.push_back(TestPlatform::chosen(disk.path("script.txt")));
        form.filemenu4.userClick();
    }
    void saveState(const SmallFileSystem& disk) {
        // SlotFilePath takes its folder from this setting and falls back to slot 1 while no slot
        // is chosen, so the click writes slot1.tsf on the small disk.
        form.saveSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"),
                         disk.folder());
        form.boxtesto1.setText(paneText(12000));
        form.filesstate.userClick();
    }

    QByteArray oldPane = lines('o', 18000);
    QByteArray oldSlot = QByteArrayLiteral("TLVSSF1.0") + lines('s', 18000);
    QByteArray oldLanguage = "[English]\r\n" + lines('l', 12000) + "\r\nKEY=old\r\n";
    QByteArray oldSettings;
    // platform stands before form because the form is built with it; members are destroyed in
    // reverse order, so it also outlives the form.
    TestPlatform platform;
    Form1 form{platform};
};

TEST_F(FullDisk, EverySaveKeepsTheOldFileWholeAndReportsTheFailure) {
    // With 8192 bytes free, the new 12000 bytes would fit in the space of the old 18000 but not
    // beside them, so a save that emptied the old file first would be caught. With 0 free, not
    // even the start of a new file fits.
    for (const qint64 free : {qint64(8192), qint64(0)}) {
        SCOPED_TRACE(free);
        platform.boxes.clear();
        const auto disk = diskWithOldFiles(free);
        if (!disk->mounted()) {
            GTEST_SKIP() << "tmpfs cannot be mounted here: " << disk->error().toStdString();
        }
        ASSERT_LE(disk->freeBytes(), free);
        // 300 values of 30 characters make at least 9000 bytes, more than the larger of the two
        // free sizes, so a rewritten copy cannot fit beside the old file.
        ASSERT_GT(oldSettings.size(), free) << "the settings file must not fit in what is free";

        savePane(*disk);
        EXPECT_EQ(readBytes(disk->path("script.txt")), oldPane) << "pane save";
        EXPECT_EQ(platform.boxes.size(), 1u) << "pane save";
        EXPECT_EQ(form.getSetting(QStringLiteral("Last Folders"), QStringLiteral("save-last1")),
                  QString())
            << "the folder key names only a completed save";

        saveState(*disk);
        // The box count runs on from the pane save: one box for each of the two failed saves. Both
        // must carry the same text.
        EXPECT_EQ(readBytes(disk->path("slot1.tsf")), oldSlot) << "state save";
        EXPECT_EQ(platform.boxes.size(), 2u) << "state save";
        for (const ShownBox& box : platform.boxes) {
            EXPECT_EQ(box.text, QStringLiteral("Non scrivibile"));
        }

        // The key is missing, so the lookup tries to store its default. The full disk may stop
        // that write, but not the answer, and no box is expected for it.
        EXPECT_EQ(ReadIniValue(platform.codec(), QStringLiteral("English"),
                               QStringLiteral("MISSING"), QStringLiteral("0"),
                               disk->path("lang_file.ini")),
                  QStringLiteral("0"));
        EXPECT_EQ(readBytes(disk->path("lang_file.ini")), oldLanguage) << "language write-back";

        FileSettingsStore settings(disk->path("Trelvane.ini"));
        settings.saveSetting(applicationTitle(), QStringLiteral("Options"),
                             QStringLiteral("slotused"), QStringLiteral("2"));
        EXPECT_EQ(readBytes(disk->path("Trelvane.ini")), oldSettings) << "settings save";

        // Here no old content is at stake: the file is new and may stay behind partly written,
        // which is why fresh.txt is among the known names in leftovers. Only the reported result
        // counts.
        EXPECT_NE(FileServices::writeFromStart(platform.codec(), disk->path("fresh.txt"),
                                               paneText(12000)),
                  FileServices::WriteResult::Ok)
            << "a write from the start that ran out of room is no success";
        EXPECT_TRUE(disk->leftovers().isEmpty()) << disk->leftovers().join(u' ').toStdString();
    }
}

TEST_F(FullDisk, SavesWrittenInPlaceReserveTheRoomBeforeAByteChanges) {
    // Small old files with a second name each: every save writes in place, and each new content
    // needs a page more than the old one (the language file's ends just below a page).
    oldPane = lines('o', 3000);
    oldSlot = QByteArrayLiteral("TLVSSF1.0") + lines('s', 3000);
    // The old file is 11 + 4068 + 11 = 4090 bytes. The line "MISSING=0" with its CRLF adds 11,
    // which makes 4101 and crosses the 4096-byte page, so even this small write-back needs a page
    // the disk does not have.
    oldLanguage = "[English]\r\n" + lines('l', 4068) + "\r\nKEY=old\r\n";
    const auto disk = diskWithOldFiles(0, 120);
    if (!disk->mounted()) {
        GTEST_SKIP() << "tmpfs cannot be mounted here: " << disk->error().toStdString();
    }
    disk->linkEveryFile();

    savePane(*disk);
    saveState(*disk);
    EXPECT_EQ(platform.boxes.size(), 2u) << "pane and state saves";
    EXPECT_EQ(ReadIniValue(platform.codec(), QStringLiteral("English"), QStringLiteral("MISSING"),
                           QStringLiteral("0"), disk->path("lang_file.ini")),
              QStringLiteral("0"));
    FileSettingsStore settings(disk->path("Trelvane.ini"));
    // The value alone is 4096 characters long, so the new settings need at least one more page,
    // however full the last page of the old file is.
    settings.saveSetting(applicationTitle(), QStringLiteral("Options"), QStringLiteral("slotused"),
                         QString(4096, QChar(u'2')));

    // Both names are read: a change made in place would show under either, and a replacement by
    // rename under the first only.
    for (const char* name : {"script.txt", "script.txt link"}) {
        EXPECT_EQ(readBytes(disk->path(name)), oldPane) << name;
    }
    for (const char* name : {"slot1.tsf", "slot1.tsf link"}) {
        EXPECT_EQ(readBytes(disk->path(name)), oldSlot) << name;
    }
    EXPECT_EQ(readBytes(disk->path("lang_file.ini")), oldLanguage);
    EXPECT_EQ(readBytes(disk->path("Trelvane.ini")), oldSettings);
    EXPECT_EQ(QFileInfo(disk->path("Trelvane.ini")).size(),
              QFileInfo(disk->path("Trelvane.ini link")).size());
    EXPECT_TRUE(disk->leftovers().isEmpty()) << disk->leftovers().join(u' ').toStdString();

    disk->makeRoom();
    savePane(*disk);
    EXPECT_EQ(platform.boxes.size(), 2u) << "with room the save goes through";
    // Read through the second name on purpose: the new text appears there only if the save wrote
    // into the shared file instead of renaming a new one over script.txt.
    EXPECT_EQ(readBytes(disk->path("script.txt link")), lines('n', 12000));
}

TEST_F(FullDisk, WithRoomAgainTheSavesGoThroughAndLeaveNothingBeside) {
    const auto disk = diskWithOldFiles(0);
    if (!disk->mounted()) {
        GTEST_SKIP() << "tmpfs cannot be mounted here: " << disk->error().toStdString();
    }
    savePane(*disk);
    // The first save has to fail here; otherwise the later count of one box would not show that
    // the two saves after makeRoom were silent.
    ASSERT_EQ(platform.boxes.size(), 1u);
    disk->makeRoom();
    savePane(*disk);
    saveState(*disk);
    EXPECT_EQ(platform.boxes.size(), 1u) << "no further box";
    EXPECT_EQ(readBytes(disk->path("script.txt")), lines('n', 12000));
    // The pane's 12000 characters take 12000 bytes, and the slot file holds 34 bytes besides them.
    // The old file had 9 + 18000 = 18009 bytes, so the exact size also shows that no old tail is
    // left.
    EXPECT_EQ(readBytes(disk->path("slot1.tsf")).size(), 34 + 12000);
    // The folder is remembered with its closing separator, and only now, after a save that
    // completed.
    EXPECT_EQ(form.getSetting(QStringLiteral("Last Folders"), QStringLiteral("save-last1")),
              disk->folder() + QDir::separator());
    FileSettingsStore settings(disk->path("Trelvane.ini"));
    settings.saveSetting(applicationTitle(), QStringLiteral("Options"), QStringLiteral("slotused"),
                         QStringLiteral("2"));
    EXPECT_EQ(settings.getSetting(applicationTitle(), QStringLiteral("Options"),
                                  QStringLiteral("slotused")),
              QStringLiteral("2"));
    EXPECT_TRUE(disk->leftovers().isEmpty());
}

} // namespace

// Reading a setting must not depend on room for a temporary file. TMPDIR points to the full disk
// during the read, so a read that first made a copy there would lose the value.
TEST_F(FullDisk, SettingsReadWhereTheTemporaryFolderIsFull) {
    const auto disk = diskWithOldFiles(0, 3);
    if (!disk->mounted()) {
        GTEST_SKIP() << "tmpfs cannot be mounted here: " << disk->error().toStdString();
    }
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The restore below uses this to unset TMPDIR again instead of leaving it empty for
    // later tests in the process.
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk->folder()));
    const QString value =
        FileSettingsStore(disk->path("Trelvane.ini"))
            .getSetting(applicationTitle(), QStringLiteral("Recent"), QStringLiteral("key2"));
    before.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before);
    EXPECT_EQ(value, QString(30, QChar(u'v')));
}
