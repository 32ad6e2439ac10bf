// The four saves (a pane, a state, the language file's write-back, a setting) where the file is
// not one a plain write-then-rename would keep: a folder the user may not write, a name too long
// for a suffix, files of the user's beside it with names a save might take for its own.
#include "common/inivalue.h"
#include "fixture.h"
#include "otheruser.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trelvane;
using namespace trelvane::test;

namespace {

class FourSaves : public ::testing::Test {
protected:
    // The language file has to exist before load() runs, and the boxes are cleared after it, so
    // that the number saveAll() returns holds no box shown while the form was loading.
    void SetUp() override {
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
        folder = dir.filePath(QStringLiteral("work"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QString at(const QString& name) const { return folder + QDir::separator() + name; }

    struct Names {
        QString pane = QStringLiteral("script.txt");
        QString slot = QStringLiteral("1"); // "slotused": the state goes to slot<slot>.tsf
        QString language = QStringLiteral("lang_file.ini");
        QString settings = QStringLiteral("Trelvane.ini");
        QString slotFile() const { return QStringLiteral("slot") + slot + QStringLiteral(".tsf"); }
        QStringList all() const {
            QStringList names{pane, slotFile(), language, settings};
            names.sort();
            return names;
        }
    };
    // The old contents make each save visible. The language file has KEY but not MISSING, so
    // reading MISSING has to add a line, and the settings file starts with slotused=9, which the
    // save turns into 2.
    void writeOldFiles(const Names& n) {
        writeBytes(at(n.pane), "old pane text");
        writeBytes(at(n.slotFile()), "old state");
        writeBytes(at(n.language), "[English]\r\nKEY=old\r\n");
        writeBytes(at(n.settings), "[Options]\nslotused=9\n");
    }
    // Runs the four saves; the number of boxes shown.
    int saveAll(const Names& n) {
        // These two go to the form's own settings, not to the file n.settings. They tell the state
        // save its folder and slot, so they must come before the filesstate click: slot "1" gives
        // slot1.tsf.
        form.saveSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"), folder);
        form.saveSetting(QStringLiteral("Options"), QStringLiteral("slotused"), n.slot);
        form.boxtesto1.setText(QStringLiteral("new pane text"));
        // The dialog's answer is queued before the click that asks for it.
        platform.saveAnswers.push_back(TestPlatform::chosen(at(n.pane)));
        form.filemenu4.userClick();
        form.filesstate.userClick();
        ReadIniValue(platform.codec(), QStringLiteral("English"), QStringLiteral("MISSING"),
                     QStringLiteral("0"), at(n.language));
        FileSettingsStore(at(n.settings))
            .saveSetting(applicationTitle(), QStringLiteral("Options"), QStringLiteral("slotused"),
                         QStringLiteral("2"));
        // Counts the boxes since the list was last cleared, so a test that calls this more than
        // once clears it in between.
        return static_cast<int>(platform.boxes.size());
    }
    void expectSaved(const Names& n) {
        EXPECT_EQ(readBytes(at(n.pane)), QByteArray("new pane text")) << "pane save";
        // The 13 is the length of "new pane text". Only the size of the state file is checked
        // here, not its bytes.
        EXPECT_EQ(readBytes(at(n.slotFile())).size(), 34 + 13) << "state save";
        EXPECT_EQ(readBytes(at(n.language)), QByteArray("[English]\r\nKEY=old\r\nMISSING=0\r\n"))
            << "language write-back";
        // A second store object reads the file, so the value does not come from the object that
        // saved it.
        EXPECT_EQ(FileSettingsStore(at(n.settings))
                      .getSetting(applicationTitle(), QStringLiteral("Options"),
                                  QStringLiteral("slotused")),
                  QStringLiteral("2"))
            << "settings save";
    }
    QStringList entries() const {
        QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // QDir sorts without regard to case by default, which would put Trelvane.ini last; this
        // sort puts it first, as Names::all() does, so the two lists can be compared.
        names.sort();
        return names;
    }

    QTemporaryDir dir;
    QString folder;
    // Must stay declared before form, which is built with a reference to it and is destroyed
    // first.
    TestPlatform platform;
    Form1 form{platform};
};

TEST_F(FourSaves, AWritableFileInAFolderTheUserMayNotWriteIsSaved) {
    const Names names;
    writeOldFiles(names);
    // QTemporaryDir makes its folder open to the owner alone, so the outer one is opened for
    // passing through. In the inner one kBob can then neither create nor rename a file.
    const bool given = giveTo(dir.path(), 0, 0, 0755) && giveTo(folder, kAlice, kAliceGroup, 0755);
    for (const QString& name : names.all()) {
        // Mode 0666 lets kBob write into the files themselves, the only way left to save them.
        if (!given || !giveTo(at(name), kAlice, kAliceGroup, 0666)) {
            GTEST_SKIP() << "giving files to other users needs root (CI runs as root)";
        }
    }
    const int boxes = runAsUser(kBob, kBobGroup, {}, [&] { return saveAll(names); });
    if (boxes == kNoSuchUser) {
        GTEST_SKIP() << "cannot run as another user here";
    }
    EXPECT_EQ(boxes, 0);
    expectSaved(names);
    EXPECT_EQ(entries(), names.all()) << "nothing beside";
    // The owner must still be kAlice, so the file was written in place and not swapped for one of
    // kBob's.
    for (const QString& name : names.all()) {
        EXPECT_EQ(statOf(at(name)).st_uid, kAlice) << name.toStdString();
    }
}

TEST_F(FourSaves, NamesThatLeaveNoRoomForASuffixAreSaved) {
    // The suffix ".trelvane-tmp" has 13 characters and common file systems allow 255 in a name, so
    // 243 is the shortest length that leaves no room for it: 243 + 13 = 256.
    for (const int length : {243, 250, 255}) {
        SCOPED_TRACE(length);
        platform.boxes.clear();
        for (const QString& name : entries()) {
            QFile::remove(at(name));
        }
        Names names;
        names.pane = QString(length - 4, u'p') + QStringLiteral(".txt");
        // "slot" and ".tsf" take 8 characters, so the state file's name also comes to exactly
        // length.
        names.slot = QString(length - 8, u'7');
        names.language = QString(length - 4, u'l') + QStringLiteral(".ini");
        names.settings = QString(length - 4, u's') + QStringLiteral(".ini");
        writeOldFiles(names);
        EXPECT_EQ(saveAll(names), 0);
        expectSaved(names);
        EXPECT_EQ(entries(), names.all()) << "nothing beside";
    }
}

TEST_F(FourSaves, FilesAndFoldersNamedLikeATemporaryBesideAreLeftAlone) {
    const Names names;
    writeOldFiles(names);
    const QString suffix = QStringLiteral(".trelvane-tmp");
    writeBytes(at(names.pane + suffix), "the user's own file");
    writeBytes(at(names.language + suffix), "the user's own file");
    // Folders stand in the way of the other two saves, since a folder cannot be opened and written
    // like a file.
    ASSERT_TRUE(QDir().mkpath(at(names.slotFile() + suffix)));
    ASSERT_TRUE(QDir().mkpath(at(names.settings + suffix)));

    EXPECT_EQ(saveAll(names), 0);
    expectSaved(names);
    EXPECT_EQ(readBytes(at(names.pane + suffix)), QByteArray("the user's own file"));
    EXPECT_EQ(readBytes(at(names.language + suffix)), QByteArray("the user's own file"));
    EXPECT_TRUE(QFileInfo(at(names.slotFile() + suffix)).isDir());
    EXPECT_TRUE(QFileInfo(at(names.settings + suffix)).isDir());
    // The four saved files and the four put beside them; a ninth entry would be a leftover of a
    // save.
    EXPECT_EQ(entries().size(), 8);
}

} // namespace
