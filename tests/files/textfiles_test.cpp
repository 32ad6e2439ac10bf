/*
 * Runs the form's open and save menu items against a fake platform and checks pane text, captions,
 * messages, stored folders and bytes on disk. A test queues the dialog's answer first, fires the
 * menu item, then reads the results, because the dialog takes its answer while the click is being
 * handled. The platform also logs the dialog requests and message boxes, and these logs grow until
 * a test clears them. Each fixture test gets its own platform, form and temporary folder, so
 * nothing carries over between tests.
 */
#include "fixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace trelvane;
using namespace trelvane::test;

namespace {

class TextFiles : public ::testing::Test {
protected:
    // The language file is written before the form loads, and the box log is emptied last, so that
    // tests counting message boxes see only those raised by their own actions.
    void SetUp() override {
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
    }
    QString tempFile(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        writeBytes(path, bytes);
        return path;
    }
    // Reads one key of the "Last Folders" group. The tests take an empty result to mean that no
    // folder has been stored under that key yet.
    QString setting(const char* key) {
        return form.getSetting(QStringLiteral("Last Folders"), QString::fromUtf8(key));
    }
    // Declaration order matters: the form is constructed from the platform, so the platform has to
    // come first, and it is destroyed after the form.
    TestPlatform platform;
    Form1 form{platform};
    QTemporaryDir dir;
};

TEST_F(TextFiles, OpenPutsTheFileInItsPaneWithNameTitleMessageAndFolder) {
    struct Case {
        const char* fixture;
        MenuItem Form1::*item; // nullptr: "Apri File" of pane 2's pop-up menu
        int pane;
        const char* folderKey;
        QString expected;
    };
    // The last two rows both open into pane 2 with the same folder key, one from the main menu and
    // one from the pop-up menu. The third request can therefore show the folder stored by the
    // second.
    const Case cases[] = {
        {"text_crlf.txt", &Form1::filemenu1, 1, "load-last1",
         text("prima riga\r\nseconda riga é\r\n")},
        {"text_lf.txt", &Form1::filemenu2, 2, "load-last2", text("first\nsecond\n")},
        {"text_lf.txt", nullptr, 2, "load-last2", text("first\nsecond\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString path = dataPath(c.fixture);
        (c.pane == 1 ? form.max1 : form.max2).setText(QStringLiteral("12"));
        platform.openAnswers.push_back(TestPlatform::chosen(path));
        if (c.item) {
            (form.*c.item).userClick();
        } else {
            // The pop-up choice is queued before the right click for the same reason as the dialog
            // answer: the menu is answered inside the mouse event.
            platform.popupChoices.push_back(QStringLiteral("apri2"));
            form.boxtesto2.userMouseDown(MouseButton::Right, 0, 0, 0);
        }
        const TextBox& pane = c.pane == 1 ? form.boxtesto1 : form.boxtesto2;
        EXPECT_EQ(pane.text(), c.expected);
        // The box was set to 12 before the open, so 0 here proves that opening a file resets it.
        EXPECT_EQ((c.pane == 1 ? form.max1 : form.max2).text(), QStringLiteral("0"));
        const QString name = QString::fromUtf8(c.fixture);
        EXPECT_EQ(c.pane == 1 ? form.nomefile1 : form.nomefile2, name);
        const QString title = c.pane == 1 ? text("Testo originale (testo 1 - \"")
                                          : text("Testo tradotto (testo 2 - \"");
        EXPECT_EQ((c.pane == 1 ? form.Label1 : form.Label10).caption(),
                  title + name + QStringLiteral("\"):"));
        EXPECT_EQ(form.Text1.text(), QStringLiteral("Aperto:") + name + QStringLiteral(":ok"));
        // The stored folder keeps its trailing separator: opening /data/text_lf.txt would store
        // /data/.
        EXPECT_EQ(setting(c.folderKey), QStringLiteral(TRELVANE_TEST_DATA) + QDir::separator());

        // The request log is not cleared between rows, so the last entry is the one made by this
        // row.
        const FileDialogOptions& o = platform.openRequests.back();
        EXPECT_EQ(o.title, QStringLiteral("Apri"));
        // An assertion that ends the test on failure, because the next lines index into the filter
        // list.
        ASSERT_EQ(o.filters.size(), 2);
        EXPECT_EQ(o.filters[0].description, QStringLiteral("Testo"));
        EXPECT_EQ(o.filters[0].pattern, QStringLiteral("*.TXT"));
        EXPECT_EQ(o.filters[1].pattern, QStringLiteral("*.*"));
        EXPECT_EQ(o.filterIndex, 1);
        EXPECT_EQ(o.defaultExtension, QStringLiteral("txt"));
        EXPECT_TRUE(o.fileMustExist);
        EXPECT_TRUE(o.noReadOnlyReturn);
        EXPECT_FALSE(o.overwritePrompt);
    }
    // The first open of a pane has no start folder; the next one starts where the last ended,
    // and each item keeps its own folder.
    EXPECT_TRUE(platform.openRequests[0].initialFolder.isEmpty());
    // Request 1 is the first open into pane 2. It has no start folder even though pane 1 has
    // already stored one.
    EXPECT_TRUE(platform.openRequests[1].initialFolder.isEmpty());
    EXPECT_EQ(platform.openRequests[2].initialFolder, setting("load-last2"));
    // Only the request matters here, so the answer names no file. The item that opens both panes
    // has a key of its own, still unset after three single-pane opens.
    platform.openAnswers.push_back({});
    form.filemenu3_Click();
    EXPECT_TRUE(platform.openRequests.back().initialFolder.isEmpty());
}

TEST_F(TextFiles, OpenBothPanesReadsTheFileIntoEach) {
    const QString path = dataPath("text_crlf.txt");
    platform.openAnswers.push_back(TestPlatform::chosen(path));
    form.filemenu3.userClick();
    EXPECT_EQ(form.boxtesto1.text(), form.boxtesto2.text());
    EXPECT_EQ(form.boxtesto1.text(), text("prima riga\r\nseconda riga é\r\n"));
    EXPECT_EQ(form.Label1.caption(), text("Testo originale (testo 1 - \"text_crlf.txt\"):"));
    EXPECT_EQ(form.Label10.caption(), text("Testo tradotto (testo 2 - \"text_crlf.txt\"):"));
    EXPECT_EQ(form.nomefile2, QStringLiteral("text_crlf.txt"));
    // One dialog fills both panes but stores its folder only under the joint key; the keys of the
    // single-pane items stay empty.
    EXPECT_FALSE(setting("load-last1e2").isEmpty());
    EXPECT_TRUE(setting("load-last1").isEmpty());
    EXPECT_TRUE(setting("load-last2").isEmpty());
}

// No answers are queued, so each dialog returns without a chosen file. The pane and the box are
// filled with recognisable values first, so that an unwanted reset would show.
TEST_F(TextFiles, CancelledDialogsChangeNothing) {
    form.boxtesto1.setText(QStringLiteral("keep"));
    form.max1.setText(QStringLiteral("30"));
    const QString title = form.Label1.caption();
    const QString message = form.Text1.text();
    for (MenuItem* item : {&form.filemenu1, &form.filemenu3, &form.filemenu4, &form.opz31}) {
        item->userClick();
    }
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("keep"));
    EXPECT_EQ(form.max1.text(), QStringLiteral("30"));
    EXPECT_EQ(form.Label1.caption(), title);
    EXPECT_EQ(form.Text1.text(), message);
    EXPECT_TRUE(form.nomefile1.isEmpty());
    EXPECT_FALSE(form.opz31.checked());
    EXPECT_TRUE(setting("load-last1").isEmpty());
    EXPECT_TRUE(setting("save-last1").isEmpty());
}

// The path lies in the temporary folder but is never created. Opening it clears the old text,
// still records the name, and raises one box with the full path, such as "Manca:/tmp/x/gone.txt!".
TEST_F(TextFiles, AMissingChosenFileEmptiesThePaneAndStillNamesIt) {
    form.boxtesto1.setText(QStringLiteral("old"));
    const QString path = dir.filePath(QStringLiteral("gone.txt"));
    platform.openAnswers.push_back(TestPlatform::chosen(path));
    form.filemenu1_Click();
    EXPECT_TRUE(form.boxtesto1.text().isEmpty());
    EXPECT_EQ(form.nomefile1, QStringLiteral("gone.txt"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Manca:") + path + QStringLiteral("!"));
}

TEST_F(TextFiles, SaveLeavesExactlyThePaneTextAndChangesNothingElse) {
    struct Case {
        const char* name;
        QString paneText;
        QByteArray before; // empty: no file yet
        QByteArray after;
    };
    // The first row writes 6 bytes over a file of 10, so "6789" would remain at the end if the old
    // content were not cut off; é becomes the single byte E9. The second row must leave a file of
    // zero bytes, and the third shows that a lone LF is not turned into CR LF.
    const Case cases[] = {
        {"longer.txt", text("abc\r\né"), QByteArrayLiteral("0123456789"),
         QByteArrayLiteral("abc\r\n\xe9")},
        {"empty.txt", QString(), QByteArrayLiteral("old content"), QByteArray()},
        {"new.txt", text("one\ntwo"), QByteArray(), QByteArrayLiteral("one\ntwo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        if (!c.before.isEmpty()) {
            writeBytes(path, c.before);
        }
        form.boxtesto2.setText(c.paneText);
        const QString title = form.Label10.caption();
        const QString unsaved = form.nonsalvato2;
        platform.saveAnswers.push_back(TestPlatform::chosen(path));
        form.filemenu5.userClick();
        // Existence is checked apart from the content because the expected content of empty.txt is
        // itself empty.
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(readBytes(path), c.after);
        EXPECT_EQ(form.Label10.caption(), title);
        EXPECT_EQ(form.nonsalvato2, unsaved);
        // Saving does not give the pane a file name; in these tests only opening does.
        EXPECT_TRUE(form.nomefile2.isEmpty());
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(setting("save-last2"), dir.path() + QDir::separator());
    }
    const FileDialogOptions& o = platform.saveRequests.front();
    EXPECT_EQ(o.title, QStringLiteral("Salva"));
    ASSERT_EQ(o.filters.size(), 1);
    EXPECT_EQ(o.filters[0].pattern, QStringLiteral("*.TXT"));
    EXPECT_EQ(o.defaultExtension, QStringLiteral("txt"));
    EXPECT_TRUE(o.overwritePrompt);
    EXPECT_TRUE(o.pathMustExist);
    EXPECT_FALSE(o.fileMustExist);
    EXPECT_TRUE(o.initialFolder.isEmpty());
    // The first save had no start folder, while the last starts in the folder stored by the saves
    // before it.
    EXPECT_EQ(platform.saveRequests.back().initialFolder, dir.path() + QDir::separator());
    // Leaves no temporary file beside the saved one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(TextFiles, SaveToAReadOnlyFileShowsTheWriteErrorAndKeepsTheFile) {
    const QString path = tempFile("locked.txt", QByteArrayLiteral("precious"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    form.boxtesto1.setText(QStringLiteral("new"));
    platform.saveAnswers.push_back(TestPlatform::chosen(path));
    form.filemenu4.userClick();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Non scrivibile"));
    EXPECT_EQ(platform.boxes[0].style, MsgBox::Critical);
    EXPECT_EQ(readBytes(path), QByteArrayLiteral("precious"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(TextFiles, SaveIntoAFolderThatCannotTakeANewFileRewritesTheFileInPlace) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not stop root";
    }
    const QString path = tempFile("inplace.txt", QByteArrayLiteral("precious"));
    // Without write permission on the folder no file can be created or renamed in it, yet the
    // existing file stays writable. Only writing into that file directly can succeed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    form.boxtesto1.setText(QStringLiteral("new"));
    platform.saveAnswers.push_back(TestPlatform::chosen(path));
    form.filemenu4_Click();
    // The permissions are given back before the test ends, since the temporary folder could not be
    // emptied without them.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(path), QByteArrayLiteral("new"));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(TextFiles, EveryFailedSaveShowsTheWriteErrorAndMovesNothing) {
    const QString folder = dir.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString locked = tempFile("locked.txt", QByteArrayLiteral("precious"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    // Mode 0600 lets the owner read and write, so permissions are not what makes this save fail.
    // Nothing reads from the pipe, so an ordinary blocking open for writing would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString cases[] = {
        folder,                                     // the path names a folder
        dir.filePath(QStringLiteral("none/x.txt")), // the folder does not exist
        locked,                                     // a read-only file
        fifo,                                       // a named pipe: not replaced by a file
    };
    form.boxtesto1.setText(QStringLiteral("new"));
    const QString title = form.Label1.caption();
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        // Cleared on every pass so that the count of one below belongs to this save alone.
        platform.boxes.clear();
        platform.saveAnswers.push_back(TestPlatform::chosen(path));
        form.filemenu4.userClick();
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Non scrivibile"));
        EXPECT_EQ(setting("save-last1"), QString()) << "only a completed save moves the key";
        EXPECT_EQ(form.Label1.caption(), title);
    }
    // After all the failures each target is as it was: the folder is still a folder, the absent
    // folder was not created, the locked file keeps its bytes and the pipe has not become a
    // regular file.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
    EXPECT_EQ(readBytes(locked), QByteArrayLiteral("precious"));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Reading /dev/zero to its end would never finish, and a blocking open of a pipe with no writer
// would wait forever. Both must give an empty pane without a message box, unlike a missing file,
// which raises one.
TEST_F(TextFiles, OpeningADeviceOrAPipeGivesAnEmptyPane) {
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo}) {
        SCOPED_TRACE(path.toStdString());
        form.boxtesto1.setText(QStringLiteral("before"));
        platform.openAnswers.push_back(TestPlatform::chosen(path));
        form.filemenu1.userClick();
        EXPECT_EQ(form.boxtesto1.text(), QString());
        EXPECT_TRUE(platform.boxes.empty());
    }
}

TEST_F(TextFiles, AFileOpenedAndSavedUnchangedKeepsEveryByte) {
    struct Case {
        int codePage;
        QByteArray bytes;
        int characters; // as the count box shows them
    };
    // In the second row 82 A0 is one character, 80 and A0 count one each, and CR LF counts as one:
    // 6 bytes, 4 characters. In the other rows each byte counts as one, including those with no
    // meaning in the code page.
    const Case cases[] = {
        {932, QByteArray("abc\x82"), 4},              // a lead byte at the end
        {932, QByteArray("\x82\xa0\x80\xa0\r\n"), 4}, // a pair, two undefined bytes, CR LF as one
        {1253, QByteArray("x\xd2y\xff"), 4},          // bytes Windows-1253 leaves undefined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        // The code page is chosen before the open, so that reading, counting and saving all work
        // under the same one.
        platform.useCodePage(c.codePage);
        const QString path = tempFile("script.txt", c.bytes);
        platform.openAnswers.push_back(TestPlatform::chosen(path));
        form.filemenu1.userClick();
        EXPECT_EQ(form.num1.text(), QString::number(c.characters));
        // The same copy is written on every pass, so later rows also replace an existing file; the
        // third puts 4 bytes where 6 were.
        const QString copy = dir.filePath(QStringLiteral("copy.txt"));
        platform.saveAnswers.push_back(TestPlatform::chosen(copy));
        form.filemenu4.userClick();
        EXPECT_EQ(readBytes(copy), c.bytes);
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(FileNames, GetFileNameFromPathTakesThePartAfterTheLastSeparator) {
    const QString sep = QDir::separator();
    struct Case {
        QString path, name;
    };
    // With no separator the whole string is the name; with a separator at the very end, or an
    // empty path, the name is empty.
    const Case cases[] = {
        {sep + QStringLiteral("a") + sep + QStringLiteral("b.txt"), QStringLiteral("b.txt")},
        {QStringLiteral("b.txt"), QStringLiteral("b.txt")},
        {QStringLiteral("folder") + sep, QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Form1::GetFileNameFromPath(c.path), c.name) << c.path.toStdString();
    }
}

} // namespace
