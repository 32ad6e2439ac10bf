/*
 * Drives the form's save and load of slot files in a temporary folder, then compares the bytes on
 * disk, the form's fields and the message boxes shown. The fixture joins a scripted TestPlatform
 * to the Form1 that runs on it. Saves are held against stored fixture files, a spelled-out header
 * or expected sizes. Loads start from fixture files, from SlotFile::compose() or from bytes that
 * are no slot file. A load runs to its end inside one click, so the progress tests watch or cancel
 * it from the platform's pending-events hook.
 */
#include "fixture.h"
#include "states/slotfile.h"
#include "states/statesession.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace trelvane;
using namespace trelvane::test;

namespace {

// Google Test builds a new fixture object for each test, so settings, slot files and scripted
// answers do not pass from one test to the next.
class States : public ::testing::Test {
public:
    // The language file is written before form.load() so that it is there when the form starts.
    // Boxes recorded during the start are dropped, because the tests count boxes from zero. The
    // folder setting then points the form at slotDir, and as the slot number is left unset, slot 1
    // is used.
    void SetUp() override {
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
        form.saveSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"),
                         slotDir.path());
    }
    // Has to give the same path as the form's SlotFilePath(): the tests write and read here while
    // the form works through its settings. The default of 1 matches the slot taken when the slot
    // setting is empty.
    QString slotPath(int n = 1) const {
        return slotDir.path() + QDir::separator() + QStringLiteral("slot%1.tsf").arg(n);
    }
    // The design state with the options of the plainest slot file.
    void plainOptions() { form.opz42.setChecked(false); }
    // The answer is queued before the click, because the click opens the file dialog and takes the
    // front answer at once. With an empty queue the dialog would count as cancelled.
    void loadTable(const char* fixture) {
        platform.openAnswers.push_back(TestPlatform::chosen(dataPath(fixture)));
        form.opz31.userClick();
    }
    void useSlotBytes(const QByteArray& bytes) { writeBytes(slotPath(), bytes); }
    // The order of these members matters: the form is constructed with a reference to the
    // platform, so the platform must come first. Members are destroyed in reverse, so it also
    // outlives the form.
    TestPlatform platform;
    Form1 form{platform};
    QTemporaryDir slotDir;
};

// The alphabet repeats after 26 letters, so letters(28) ends in "ab". A shorter result is a prefix
// of a longer one, which lets a test compare a partly loaded text with letters(2000). A lost,
// doubled or swapped chunk of 1000 shows too, since 1000 is not a multiple of 26.
QString letters(int count) {
    QString s;
    for (int i = 0; i < count; ++i) {
        s += QChar(u'a' + i % 26);
    }
    return s;
}

TEST_F(States, SlotFilePathFollowsTheFolderAndSlotSettings) {
    const QString sep = QDir::separator();
    struct Case {
        QString folder, slot, expected;
    };
    // An empty slot setting stands for slot 1, and an empty folder setting for the program folder.
    // The two defaults are tried apart from each other.
    const Case cases[] = {
        {QStringLiteral("/x/states"), QString(),
         QStringLiteral("/x/states") + sep + QStringLiteral("slot1.tsf")},
        {QStringLiteral("/x/states"), QStringLiteral("4"),
         QStringLiteral("/x/states") + sep + QStringLiteral("slot4.tsf")},
        {QString(), QStringLiteral("2"),
         platform.programFolder() + sep + QStringLiteral("slot2.tsf")},
    };
    for (const Case& c : cases) {
        form.saveSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"), c.folder);
        form.saveSetting(QStringLiteral("Options"), QStringLiteral("slotused"), c.slot);
        EXPECT_EQ(form.states().SlotFilePath(), c.expected);
    }
}

TEST_F(States, SaveWritesTheSlotFileByteForByte) {
    struct Case {
        const char* fixture;
        std::function<void(States&)> setUp;
    };
    const Case cases[] = {
        {"slot_empty.tsf", [](States&) {}},
        {"slot_text1000.tsf", [](States& t) { t.form.boxtesto1.setText(letters(1000)); }},
        {"slot_max65535.tsf", [](States& t) { t.form.max1.setText(QStringLiteral("65535")); }},
        {"slot_table_unloaded.tsf",
         [](States& t) {
             // The table is loaded and then unloaded, which must still match the fixture: such a
             // file keeps the table text at its end with the table flag at 0.
             t.loadTable("table_crlf.tbl");
             t.form.opz32.userClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The cases share one form, so what an earlier case changed is put back before setUp makes
        // this case's own change.
        form.boxtesto1.setText(QString());
        form.max1.setText(QStringLiteral("0"));
        form.tblfilecontent.clear();
        plainOptions();
        c.setUp(*this);
        form.filesstate.userClick();
        EXPECT_EQ(readBytes(slotPath()), readBytes(dataPath(c.fixture)));
        EXPECT_TRUE(platform.boxes.empty());
    }
}

// The fields get values of different lengths, so that a swapped or misplaced field changes the
// bytes. The steps build on each other: the second save must repeat the first, and the third must
// come out shorter.
TEST_F(States, SaveStoresEveryValueAndAShorterStateLeavesNoOldBytes) {
    form.boxtesto1.setText(letters(300));
    form.boxtesto2.setText(QStringLiteral("tr\r\nad"));
    // Position 4 lies just after the line break, as CR and LF count as one character each: t, r,
    // CR, LF.
    form.boxtesto2.setSelStart(4);
    form.nomefile1 = QStringLiteral("a.txt");
    form.nomefile2 = QStringLiteral("bb.txt");
    form.Text2.setText(QStringLiteral("n1"));
    form.Text3.setText(QStringLiteral("nota 2"));
    form.max2.setText(QStringLiteral("300"));
    form.opz411.setChecked(false);
    form.opz412.setChecked(true);
    form.opz43.setChecked(true); // ticked while disabled: stored as 0
    form.Check1.setValue(1);
    form.filesstate_Click();
    const QByteArray first = readBytes(slotPath());
    // The first 9 bytes are the magic, and the 25 header bytes after it end at offset 34, where
    // the texts begin.
    const QByteArray header = first.mid(9, 25);
    // High byte first: 00012c is 300 for text 1 and 000006 the length of text 2. Then 0002 and
    // 0006 are the note lengths, 000004 the cursor, 05 and 06 the name lengths, 0000 and 012c the
    // two maxima (0 and 300). The flags and options fill the last six bytes.
    EXPECT_EQ(header.toHex(),
              QByteArrayLiteral("00012c0000060002000600000405060000012c000002010001"));
    // Text 2, the two names and the two notes follow text 1 with no separator, so a reader can
    // split them only by the lengths in the header.
    EXPECT_EQ(first.mid(34 + 300), QByteArrayLiteral("tr\r\nada.txtbb.txtn1nota 2"));

    form.filesstate_Click();
    // Saving an unchanged form over an existing slot file must give the same bytes, with nothing
    // appended.
    EXPECT_EQ(readBytes(slotPath()), first);

    form.boxtesto1.setText(QString());
    form.filesstate_Click();
    // Only the 300 characters of text 1 may go. A save that wrote over the old file without
    // shortening it would leave the old size.
    EXPECT_EQ(readBytes(slotPath()).size(), first.size() - 300);
    // One file in the folder means that the three saves left no temporary file behind.
    EXPECT_EQ(QDir(slotDir.path()).entryList(QDir::Files).size(), 1);
}

// The length of a name is stored in one byte, so 255 is the most it can tell. The count and the
// name itself must be cut alike: 300 characters give a count of 255 and a file of 34 + 255 = 289
// bytes. If just one were cut, the fields after the name would be read from the wrong place.
TEST_F(States, ANameLongerThanItsFieldIsClippedConsistently) {
    form.nomefile1 = QString(300, QChar(u'n'));
    form.filesstate_Click();
    const QByteArray bytes = readBytes(slotPath());
    EXPECT_EQ(static_cast<quint8>(bytes[22]), 255);
    EXPECT_EQ(bytes.size(), 34 + 255);
}

TEST_F(States, SaveToAReadOnlySlotFileShowsTheWriteErrorAndKeepsIt) {
    useSlotBytes(QByteArrayLiteral("old state"));
    QFile::setPermissions(slotPath(), QFileDevice::ReadOwner);
    form.boxtesto1.setText(QStringLiteral("new"));
    form.filesstate_Click();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Non scrivibile"));
    EXPECT_EQ(readBytes(slotPath()), QByteArrayLiteral("old state"));
    QFile::setPermissions(slotPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(States, EveryFailedSaveShowsTheWriteError) {
    const QString missing = slotDir.filePath(QStringLiteral("none"));
    const QString folderAsSlot = slotDir.filePath(QStringLiteral("folder"));
    // mkpath() makes slot1.tsf itself a folder, so the slot path exists but cannot be written as a
    // file.
    ASSERT_TRUE(QDir().mkpath(folderAsSlot + QDir::separator() + QStringLiteral("slot1.tsf")));
    for (const QString& folder : {missing, folderAsSlot}) {
        SCOPED_TRACE(folder.toStdString());
        platform.boxes.clear();
        form.saveSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"), folder);
        form.filesstate.userClick();
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Non scrivibile"));
    }
    // The failed save must not create the missing folder, nor replace the folder that stands at
    // the slot path.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QFileInfo(form.states().SlotFilePath()).isDir());
}

TEST_F(States, SaveTakesNoFileBesideForATemporaryByItsName) {
    // Files of the user's that look like what a save writes beside the slot file stay as they are.
    const QString lookalikes[] = {slotPath() + QStringLiteral(".trelvane-tmp"),
                                  slotDir.filePath(QStringLiteral(".slot1.tsf.trelvane-x1Y2z3"))};
    for (const QString& name : lookalikes) {
        writeBytes(name, QByteArray(1 << 20, 'x'));
    }
    form.boxtesto1.setText(QStringLiteral("abc"));
    form.filesstate.userClick();
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(readBytes(slotPath()).size(), 34 + 3);
    for (const QString& name : lookalikes) {
        EXPECT_EQ(readBytes(name), QByteArray(1 << 20, 'x'));
    }
    // The two lookalikes and the slot file make three. QDir::Hidden is needed because one
    // lookalike begins with a dot and would otherwise not be listed.
    EXPECT_EQ(QDir(slotDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(States, LoadRestoresTheFixtures) {
    struct Case {
        const char* fixture;
        QString text1;
        const char* max1;
        bool tableLoaded;
    };
    const Case cases[] = {
        {"slot_empty.tsf", QString(), "0", false},
        {"slot_text1000.tsf", letters(1000), "0", false},
        {"slot_max65535.tsf", QString(), "65535", false},
        // Table flag 0: the table text at the end is not read.
        {"slot_table_unloaded.tsf", QString(), "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The old values must be gone after the load. Without them, an empty field could not tell
        // a load that clears it from one that leaves it alone.
        form.nomefile1 = QStringLiteral("before.txt");
        form.Text2.setText(QStringLiteral("before"));
        form.tblfilecontent = QStringLiteral("before");
        useSlotBytes(readBytes(dataPath(c.fixture)));
        form.filelstate.userClick();
        EXPECT_EQ(form.boxtesto1.text(), c.text1);
        EXPECT_TRUE(form.boxtesto2.text().isEmpty());
        EXPECT_EQ(form.max1.text(), QString::fromUtf8(c.max1));
        EXPECT_EQ(form.max2.text(), QStringLiteral("0"));
        EXPECT_TRUE(form.nomefile1.isEmpty());
        EXPECT_TRUE(form.Text2.text().isEmpty());
        EXPECT_TRUE(form.tblfilecontent.isEmpty());
        EXPECT_EQ(form.opz31.checked(), c.tableLoaded);
        EXPECT_EQ(form.Label1.caption(), QStringLiteral("Testo originale (testo 1):"));
        EXPECT_EQ(form.Label10.caption(), QStringLiteral("Testo tradotto (testo 2):"));
        EXPECT_TRUE(form.opz411.checked());
        EXPECT_FALSE(form.opz42.checked());
        EXPECT_FALSE(form.states().LoadDialog.isLoaded());
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(platform.focused, &form.boxtesto2);
    }
}

TEST_F(States, LowerCaseMagicLoadsAndAForeignFileGivesTheFormatError) {
    useSlotBytes(readBytes(dataPath("slot_lower_magic.tsf")));
    form.filelstate_Click();
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("abc"));
    EXPECT_EQ(form.nomefile1, QStringLiteral("a.txt"));
    EXPECT_EQ(form.Label1.caption(), QStringLiteral("Testo originale (testo 1 - \"a.txt\"):"));
    EXPECT_TRUE(platform.boxes.empty());

    // The three contents are too short for the 9-byte magic, empty, and long enough but with other
    // letters.
    for (const QByteArray& foreign :
         {QByteArrayLiteral("TLVSSF1"), QByteArray(), QByteArrayLiteral("NOTASLOT0 and more")}) {
        platform.boxes.clear();
        form.Text3.setText(QStringLiteral("kept"));
        form.boxtesto2.setText(QStringLiteral("cleared"));
        useSlotBytes(foreign);
        form.filelstate_Click();
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Formato errato"));
        EXPECT_EQ(platform.boxes[0].style, MsgBox::Critical);
        EXPECT_TRUE(form.boxtesto1.text().isEmpty());
        EXPECT_TRUE(form.boxtesto2.text().isEmpty());
        EXPECT_TRUE(form.nomefile1.isEmpty());
        EXPECT_EQ(form.Label1.caption(), QStringLiteral("Testo originale (testo 1):"));
        // A refused file clears the texts, the file name and the caption but leaves the notes, so
        // the check of the magic must come before the notes are touched.
        EXPECT_EQ(form.Text3.text(), QStringLiteral("kept"));
    }
    QFile::remove(slotPath());
    platform.boxes.clear();
    form.filelstate_Click();
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(States, APipeOrADeviceAsTheSlotFileGivesTheFormatError) {
    // A pipe with no writer would keep the load waiting at the open for ever.
    const QString fifo = slotDir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The pipe would block at the open, and /dev/zero would never come to an end of file. Both are
    // reached through a link at the slot path, so the load has to judge the target and not the
    // link.
    for (const QString& target : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(slotPath());
        ASSERT_TRUE(QFile::link(target, slotPath()));
        platform.boxes.clear();
        form.boxtesto1.setText(QStringLiteral("cleared"));
        form.nomefile1 = QStringLiteral("a.txt");
        form.filelstate_Click();
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Formato errato"));
        EXPECT_TRUE(form.boxtesto1.text().isEmpty());
        EXPECT_TRUE(form.nomefile1.isEmpty());
        EXPECT_EQ(form.Label1.caption(), QStringLiteral("Testo originale (testo 1):"));
    }
    // A link to a slot file is followed.
    QFile::remove(slotPath());
    ASSERT_TRUE(QFile::link(dataPath("slot_lower_magic.tsf"), slotPath()));
    platform.boxes.clear();
    form.filelstate_Click();
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("abc"));
}

// The load must take a missing part as empty and stop, without waiting for bytes that never come;
// the time limit catches a loop at the end of the file. The table option ends ticked although no
// table text could be read.
TEST_F(States, AFileShorterThanItsHeaderLoadsWhatItHolds) {
    useSlotBytes(readBytes(dataPath("slot_truncated.tsf")));
    QElapsedTimer timer;
    timer.start();
    form.filelstate_Click();
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("0123456789"));
    EXPECT_TRUE(form.boxtesto2.text().isEmpty());
    EXPECT_TRUE(form.nomefile1.isEmpty());
    EXPECT_TRUE(form.tblfilecontent.isEmpty());
    EXPECT_TRUE(form.opz31.checked());
    EXPECT_EQ(form.max1.text(), QStringLiteral("65535"));
    EXPECT_EQ(form.boxtesto2.selStart(), 0);
    EXPECT_FALSE(form.states().LoadDialog.isLoaded());
}

TEST_F(States, AHugeTableTailIsKeptWholeWithBoundedPauses) {
    SlotFile::Content content;
    content.tableFlag = 1;
    content.table = QByteArray(2 * 1024 * 1024, 'x');
    content.table[0] = 'A';
    useSlotBytes(SlotFile::compose(content));
    platform.pendingEventCalls = 0;
    form.filelstate_Click();
    EXPECT_EQ(form.tblfilecontent.size(), content.table.size());
    EXPECT_EQ(form.tblfilecontent.front(), QChar(u'A'));
    // One pause a character for the first 64 KB, then one per 4096 characters.
    EXPECT_LE(platform.pendingEventCalls, 65536 + content.table.size() / 4096 + 16);
    EXPECT_GE(platform.pendingEventCalls, 65536);
}

TEST_F(States, ChunkStagesAndTheProgressWindow) {
    struct Case {
        int length;
        int appends;
        bool shown;
    };
    // A length of 1249 arrives as 1000, then 200, then 49 single characters, so 51 appends.
    // Lengths of exactly 1000, 200 or 50 go one character at a time and show no progress window,
    // while 1001, 250 and 2000 take two appends each and do show it.
    const Case cases[] = {
        {1001, 2, true}, {1000, 1000, false}, {200, 200, false}, {50, 50, false},
        {250, 2, true},  {2000, 2, true},     {0, 0, false},     {1249, 1 + 1 + 49, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        SlotFile::Content content;
        content.text1 = letters(c.length).toLatin1();
        useSlotBytes(SlotFile::compose(content));
        int appends = 0;
        bool shown = false;
        form.boxtesto1.onChange = [&] { ++appends; };
        // The window is gone again once the load returns, so whether it was visible can be seen
        // only during a pause. One sighting is enough for the whole load.
        platform.onPendingEvents = [&] {
            shown = shown ||
                    (form.states().LoadDialog.isLoaded() && form.states().LoadDialog->visible());
        };
        form.filelstate_Click();
        form.boxtesto1.onChange = nullptr;
        // The recount at the end of the load assigns the text twice more.
        EXPECT_EQ(appends, c.appends + 2);
        EXPECT_EQ(form.boxtesto1.text(), letters(c.length));
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(form.states().LoadDialog.isLoaded());
        // Each later case starts from an empty box.
        form.boxtesto1.setText(QString());
    }
}

TEST_F(States, BarsAdvanceBeforeEachChunkAndEndFull) {
    SlotFile::Content content;
    content.text1 = letters(2000).toLatin1();
    content.name1 = QByteArrayLiteral("ab");
    useSlotBytes(SlotFile::compose(content));
    std::vector<int> bar1, bar3;
    platform.onPendingEvents = [&] {
        LoadDialogForm& d = *form.states().LoadDialog;
        bar1.push_back(d.Label2.width());
        bar3.push_back(d.Label7.width());
    };
    form.filelstate_Click();
    // Two pauses belong to the chunks of 1000 characters of text 1 and two to the letters of the
    // name "ab".
    ASSERT_EQ(bar1.size(), 4u);
    EXPECT_EQ(bar1[0], 2767);
    EXPECT_EQ(bar1[1], LoadDialogForm::TrackWidth);
    // Each name fills half of the phase-3 bar.
    EXPECT_EQ(bar3[2], 1383);
    EXPECT_EQ(bar3[3], 2767);
}

// Every pause of a load runs inside one batch of the main window, which has ended when the
// load returns: after a complete load, a cancel and a slot file that is none.
TEST_F(States, ALoadIsOneBatchOfTheMainWindow) {
    struct Recorder : FormObserver {
        int begun = 0;
        int ended = 0;
        void formChanged(Form&, Property) override {}
        void batchBegun(Form&) override { ++begun; }
        void batchEnded(Form&) override { ++ended; }
    } recorder;
    form.setObserver(&recorder);
    SlotFile::Content content;
    content.text1 = letters(3000).toLatin1();
    content.name1 = QByteArrayLiteral("a.txt");
    const struct Case {
        const char* name;
        QByteArray slot;
        bool cancel;
    } cases[] = {{"complete", SlotFile::compose(content), false},
                 {"cancelled", SlotFile::compose(content), true},
                 {"no slot file", QByteArrayLiteral("not a slot file"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useSlotBytes(c.slot);
        recorder.begun = recorder.ended = 0;
        platform.pendingEventCalls = 0;
        int pausesInBatch = 0;
        platform.onPendingEvents = [&] {
            // The progress window belongs to the main window: its batch covers it.
            pausesInBatch += form.inBatch() && form.states().LoadDialog->inBatch() &&
                             recorder.begun == 1 && recorder.ended == 0;
            if (c.cancel) {
                form.states().LoadDialog->Command1.userClick();
            }
        };
        form.filelstate_Click();
        EXPECT_EQ(pausesInBatch, platform.pendingEventCalls);
        EXPECT_EQ(recorder.begun, 1);
        EXPECT_EQ(recorder.ended, 1);
        EXPECT_FALSE(form.inBatch());
    }
    // The recorder is a local and the form a member of the fixture, so the form lives longer and
    // must let go of the observer first.
    form.setObserver(nullptr);
}

TEST_F(States, CancelDuringPhaseOneKeepsWhatWasRead) {
    SlotFile::Content content;
    content.text1 = letters(3000).toLatin1();
    content.text2 = QByteArrayLiteral("second");
    content.name1 = QByteArrayLiteral("new.txt");
    content.note1 = QByteArrayLiteral("new note");
    content.max1 = 4000;
    useSlotBytes(SlotFile::compose(content));
    form.nomefile1 = QStringLiteral("old.txt");
    form.Label1.setCaption(QStringLiteral("old title"));
    form.Text2.setText(QStringLiteral("old note"));
    form.max1.setText(QStringLiteral("77"));
    int pauses = 0;
    platform.onPendingEvents = [&] {
        // The text comes in chunks of 1000, so a cancel at the second pause leaves 2000 of the
        // 3000 characters.
        if (++pauses == 2) {
            form.states().LoadDialog->Command1.userClick();
        }
    };
    form.filelstate.userClick();
    // No further pause may follow the cancel: a load that went on to the later phases would count
    // more than two.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(form.states().LoadCancelled, -1);
    EXPECT_EQ(form.boxtesto1.text(), letters(2000));
    EXPECT_TRUE(form.boxtesto2.text().isEmpty());
    // Neither the old 77 nor the stored 4000: the maximum is already reset when the cancel comes.
    // Names, captions and notes belong to later steps and keep their old values.
    EXPECT_EQ(form.max1.text(), QStringLiteral("0"));
    EXPECT_EQ(form.nomefile1, QStringLiteral("old.txt"));
    EXPECT_EQ(form.Label1.caption(), QStringLiteral("old title"));
    EXPECT_EQ(form.Text2.text(), QStringLiteral("old note"));
    EXPECT_FALSE(form.states().LoadDialog.isLoaded());
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(States, RoundTripGivesBackEveryStoredValue) {
    platform.openAnswers.push_back(TestPlatform::chosen(dataPath("text_crlf.txt")));
    form.filemenu1.userClick();
    loadTable("table_crlf.tbl");
    form.opz33.userClick();
    form.dtelist.setListIndex(0);
    form.boxtesto2.setText(QStringLiteral("xy"));
    // With the selection at 1 and nothing selected, inserting the list entry "th" turns "xy" into
    // "xthy".
    form.boxtesto2selstart = 1;
    form.boxtesto2sellength = 0;
    form.dteok2.userClick();
    ASSERT_EQ(form.boxtesto2.text(), QStringLiteral("xthy"));
    form.nomefile2 = QStringLiteral("trad.txt");
    form.Text2.setText(QStringLiteral("nota uno"));
    form.Text3.setText(QStringLiteral("nota due"));
    // 40000 does not fit a signed 16-bit number, so it shows that the two-byte field is read back
    // as unsigned.
    form.max2.setText(QStringLiteral("40000"));
    form.boxtesto2.setSelStart(3);
    form.opz43.setChecked(true);
    form.Check1.setValue(1);
    form.filesstate_Click();
    const QByteArray saved = readBytes(slotPath());

    // Clear by loading an empty state, then load the saved one.
    useSlotBytes(readBytes(dataPath("slot_empty.tsf")));
    form.filelstate_Click();
    ASSERT_TRUE(form.boxtesto1.text().isEmpty());
    ASSERT_FALSE(form.opz33.checked());
    useSlotBytes(saved);
    form.filelstate_Click();

    EXPECT_EQ(form.boxtesto1.text(), text("prima riga\r\nseconda riga é\r\n"));
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("xthy"));
    EXPECT_EQ(form.boxtesto2.selStart(), 3);
    EXPECT_EQ(form.nomefile1, QStringLiteral("text_crlf.txt"));
    EXPECT_EQ(form.nomefile2, QStringLiteral("trad.txt"));
    EXPECT_EQ(form.Label10.caption(), QStringLiteral("Testo tradotto (testo 2 - \"trad.txt\"):"));
    EXPECT_EQ(form.Text2.text(), QStringLiteral("nota uno"));
    EXPECT_EQ(form.Text3.text(), QStringLiteral("nota due"));
    EXPECT_EQ(form.max1.text(), QStringLiteral("0"));
    EXPECT_EQ(form.max2.text(), QStringLiteral("40000"));
    EXPECT_EQ(form.tblfilecontent, QString::fromLatin1(readBytes(dataPath("table_crlf.tbl"))));
    EXPECT_TRUE(form.opz31.checked());
    EXPECT_TRUE(form.opz32.enabled());
    EXPECT_TRUE(form.opz34.enabled());
    EXPECT_TRUE(form.opz33.checked());
    EXPECT_EQ(form.dtelist.items(), QStringList{QStringLiteral("th")});
    EXPECT_EQ(form.onlythischars, QStringLiteral("AB"));
    // Here the option is enabled when the state is saved, so its tick is stored and comes back,
    // unlike a tick set while it is disabled.
    EXPECT_TRUE(form.opz43.enabled());
    EXPECT_TRUE(form.opz43.checked());
    EXPECT_TRUE(form.opz411.checked());
    EXPECT_TRUE(form.opz42.checked());
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_EQ(form.Text1.text(), QStringLiteral("Pronto"));
    // Saving the loaded state again gives the same file.
    form.filesstate_Click();
    EXPECT_EQ(readBytes(slotPath()), saved);
}

} // namespace
