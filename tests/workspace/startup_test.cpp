/*
 * Checks what a Form1 shows and stores right after load(), how it asks before closing, which boxes
 * its file routines raise and how its windows are set up. Every test runs against a TestPlatform,
 * which supplies the settings, a program folder, the answers queued for message boxes and the list
 * of boxes shown. Files and settings must be in place before load(), because the form picks them
 * up there. The exit and error fixtures clear the box list after the start, so their tests count
 * only boxes they cause themselves. An answer has to be queued before the action that raises the
 * question.
 */
#include "model/dispatcher.h"
#include "model/runtimeerror.h"
#include "states/statesession.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace trelvane;

namespace {

QByteArray shippedLanguageFile() {
    // The path comes from a build-time macro, so the test reads the source tree's copy. If the
    // file can't be opened the result is an empty array, which the form treats like an empty
    // language file: a wrong path shows up as an unexpected bilingual box.
    QFile f(QString::fromUtf8(TRELVANE_SOURCE_DIR) + QStringLiteral("/resources/lang_file.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compared as a whole, so the wording and the bare \r between lines both count. fromUtf8 is needed
// because è takes two bytes here and a Latin-1 conversion would turn it into two characters.
QString bilingualBoxText() {
    return QString::fromUtf8("ITALIANO: Il file lang_file.ini è necessario per il corretto "
                             "funzionamento del programma.\rCopia il suddetto file nella cartella "
                             "di TLV e riavvialo.\r\rENGLISH: lang_file.ini is required to make "
                             "the program run correctly.\rCopy this file into TLV's folder, the "
                             "restart the program.");
}

struct StartFixture : ::testing::Test {
    TestPlatform platform;
    // Declared after platform, so it is destroyed first, while the platform it was constructed
    // with still exists.
    std::unique_ptr<Form1> form;
    // Has to run before start() to affect what load() reads. The value is taken as UTF-8, section
    // and key as Latin-1.
    void setting(const char* section, const char* key, const char* value) {
        platform.settings().saveSetting(applicationTitle(), QLatin1String(section),
                                        QLatin1String(key), QString::fromUtf8(value));
    }
    // May be called again in one test. The new form is built before the assignment destroys the
    // old one, so both exist for a moment on the same platform, and references returned by an
    // earlier call dangle afterwards.
    Form1& start() {
        form = std::make_unique<Form1>(platform);
        form->load();
        return *form;
    }
};

using StartUp = StartFixture;

// No setting is saved here, so the expectations are the defaults: Italian, no maximum, nothing
// changed in either pane.
TEST_F(StartUp, FirstItalianStartWithTheLanguageFile) {
    platform.writeLanguageFile(shippedLanguageFile());
    Form1& f = start();
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(f.caption(), QStringLiteral("Tr3lv4n3 - Versione 1.1.1"));
    EXPECT_EQ(f.linguaselez, QStringLiteral("Italiano"));
    EXPECT_TRUE(f.opz21.checked());
    // With a maximum of 0 there is no limit, and the remaining count is a word looked up in the
    // language file instead of a number.
    EXPECT_EQ(f.rem1.text(), QStringLiteral("infiniti"));
    EXPECT_EQ(f.rem2.text(), QStringLiteral("infiniti"));
    EXPECT_EQ(f.num1.text(), QStringLiteral("0"));
    EXPECT_EQ(f.max2.text(), QStringLiteral("0"));
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("Testo originale (testo 1):"));
    EXPECT_EQ(f.nonsalvato1, QStringLiteral("False"));
    EXPECT_EQ(f.nonsalvato2, QStringLiteral("False"));
    // The trailing blanks belong to the caption in the language file; a lookup that trimmed its
    // values would fail here.
    EXPECT_EQ(f.filemenu3.caption(), QStringLiteral("Apri stesso file per entrambi       "));
}

TEST_F(StartUp, MissingLanguageFileShowsBothBoxesAndCreatesTheFile) {
    Form1& f = start();
    const QString ini = platform.pathInProgramFolder(QStringLiteral("lang_file.ini"));
    ASSERT_EQ(platform.boxes.size(), 2u);
    // The path stands between two looked-up phrases. With no file to look them up in, each falls
    // back to "0", so the text reads 0, the full path, 0.
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("0") + ini + QStringLiteral("0"));
    EXPECT_EQ(platform.boxes[0].style, MsgBox::Critical);
    EXPECT_EQ(platform.boxes[1].text, bilingualBoxText());
    EXPECT_EQ(platform.boxes[1].style, MsgBox::Critical);
    EXPECT_EQ(platform.boxes[1].title, QStringLiteral("Trelvane"));
    EXPECT_EQ(f.rem1.text(), QStringLiteral("0"));
    ASSERT_TRUE(QFile::exists(ini)) << "the lookups wrote their keys back";

    // Only the bytes of the created file move to the second platform, so nothing else from the
    // first start can influence this one. If the file could not be read, the empty content would
    // bring up the bilingual box and fail the check below.
    TestPlatform second;
    second.writeLanguageFile([&] {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    Form1 again(second);
    again.load();
    EXPECT_TRUE(second.boxes.empty()) << "the next start finds the file";
}

// The file exists, so the box that names the missing path does not appear, but there is nothing in
// it to look up and the bilingual box remains.
TEST_F(StartUp, EmptyLanguageFileShowsOnlyTheBilingualBox) {
    platform.writeLanguageFile(QByteArray());
    start();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, bilingualBoxText());
}

TEST_F(StartUp, ALanguageFileThatIsAPipeOrADeviceCountsAsUnreadable) {
    // Read as a stream, a pipe with no writer waits for ever and /dev/zero never ends.
    const QString ini = platform.pathInProgramFolder(QStringLiteral("lang_file.ini"));
    const QString fifo = platform.pathInProgramFolder(QStringLiteral("pipe"));
    // mkfifo takes a path in the file system's encoding, hence encodeName. Nothing in the test
    // opens the pipe for writing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(target.toStdString());
        // QFile::link does not replace an existing name, so the link of the previous pass has to
        // go first. remove() takes away the link, not its target; on the first pass there is
        // nothing to remove and the result is ignored.
        QFile::remove(ini);
        ASSERT_TRUE(QFile::link(target, ini));
        // Both passes share one platform, so the box from the first pass would otherwise be
        // counted in the second.
        platform.boxes.clear();
        Form1& f = start();
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, bilingualBoxText());
        EXPECT_EQ(f.rem1.text(), QStringLiteral("0")) << "the lookups give their default";
        // If the form had replaced the link with a regular file holding its defaults,
        // symLinkTarget() would return an empty string.
        EXPECT_EQ(QFileInfo(ini).symLinkTarget(), target) << "no default is written over it";
    }
}

TEST_F(StartUp, SettingsThatSetAndThatDoNotSetEachOption) {
    platform.writeLanguageFile(shippedLanguageFile());
    struct Case {
        const char* key;
        const char* value;
        std::function<bool(Form1&)> expectation;
    };
    // Values are compared exactly, letter case included: "False" switches scrolling off while
    // "false" leaves it on, and "SBF" leaves the counter in the mode of opz411. An empty askonexit
    // also keeps the question on, and the unknown "ENG" leaves Italian selected.
    const Case cases[] = {
        {"scroll", "False", [](Form1& f) { return !f.opz6.checked(); }},
        {"scroll", "false", [](Form1& f) { return f.opz6.checked(); }},
        {"askonexit", "False", [](Form1& f) { return !f.opz7.checked(); }},
        {"askonexit", "", [](Form1& f) { return f.opz7.checked(); }},
        {"countbreakas1", "False", [](Form1& f) { return !f.opz42.checked(); }},
        {"countermode", "sbf", [](Form1& f) { return f.opz412.checked() && !f.opz411.checked(); }},
        {"countermode", "SBF", [](Form1& f) { return f.opz411.checked() && !f.opz412.checked(); }},
        {"chartype", "prop",
         [](Form1& f) {
             // The proportional choice has to reach both panes, not only the menu ticks. 8.25 is
             // exact in binary floating point, so comparing with == is sound.
             return f.opz52.checked() && !f.opz51.checked() &&
                    f.boxtesto1.fontName() == QStringLiteral("MS Sans Serif") &&
                    f.boxtesto2.fontName() == QStringLiteral("MS Sans Serif") &&
                    f.boxtesto1.fontSize() == 8.25;
         }},
        {"chartype", "fix",
         [](Form1& f) {
             return f.opz51.checked() && f.boxtesto2.fontName() == QStringLiteral("Courier New");
         }},
        {"lingua", "ENG",
         [](Form1& f) { return f.linguaselez == QStringLiteral("Italiano") && f.opz21.checked(); }},
    };
    for (const Case& c : cases) {
        // A platform for each case keeps the setting of one case from leaking into the next, which
        // matters because several cases use the same key.
        TestPlatform p;
        p.writeLanguageFile(shippedLanguageFile());
        p.settings().saveSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                 QLatin1String(c.key), QLatin1String(c.value));
        Form1 f(p);
        f.load();
        EXPECT_TRUE(c.expectation(f)) << c.key << "=" << c.value;
    }
}

TEST_F(StartUp, SavedLanguageTicksItsItem) {
    platform.writeLanguageFile(shippedLanguageFile());
    setting("Default Settings", "lingua", "fra");
    Form1& f = start();
    EXPECT_EQ(f.linguaselez, QString::fromUtf8("Français"));
    EXPECT_TRUE(f.opz23.checked());
    EXPECT_FALSE(f.opz21.checked());
    // These two checks together prove that the word came from another language's section: it is
    // neither the Italian word nor the "0" a failed lookup gives. The French wording itself is
    // left open.
    EXPECT_NE(f.rem1.text(), QStringLiteral("infiniti"));
    EXPECT_NE(f.rem1.text(), QStringLiteral("0"));
}

TEST_F(StartUp, SlotNamesAndCurrentSlot) {
    platform.writeLanguageFile(shippedLanguageFile());
    setting("Options", "slot1name", "Intro");
    // An empty name counts as no name: the caption stays "&3" and gets no empty parentheses.
    setting("Options", "slot3name", "");
    setting("Options", "slotused", "3");
    Form1& f = start();
    EXPECT_EQ(f.fileopzstate11.caption(), QStringLiteral("&1 (Intro)"));
    EXPECT_EQ(f.fileopzstate13.caption(), QStringLiteral("&3"));
    MenuItem* items[] = {&f.fileopzstate11, &f.fileopzstate12, &f.fileopzstate13, &f.fileopzstate14,
                         &f.fileopzstate15};
    // Slot numbers start at 1 and the array at 0, so the saved "3" is index 2. The loop also
    // proves that the other four items, slot 1 included, are unticked.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->checked(), i == 2) << "slot " << i + 1;
    }
}

TEST_F(StartUp, UnknownCurrentSlotKeepsSlotOne) {
    // One number above the range of five slots, one that is no number, one below the range, and an
    // empty value. No language file is written, so load() shows its boxes, but this test does not
    // look at them.
    for (const char* value : {"6", "x", "0", ""}) {
        TestPlatform p;
        p.settings().saveSetting(applicationTitle(), QStringLiteral("Options"),
                                 QStringLiteral("slotused"), QLatin1String(value));
        Form1 f(p);
        f.load();
        EXPECT_TRUE(f.fileopzstate11.checked()) << value;
        EXPECT_FALSE(f.fileopzstate12.checked()) << value;
    }
}

struct ExitFixture : StartFixture {
    void SetUp() override {
        // Each question has two lines, R1 and R2, in three versions: text 1 changed, text 2
        // changed, or both. The section is Italian because that is the language of a start without
        // saved settings.
        platform.writeLanguageFile("[Italiano]\r\nDIAL_ASKONEXIT_T1_R1=one1\r\n"
                                   "DIAL_ASKONEXIT_T1_R2=one2\r\nDIAL_ASKONEXIT_T2_R1=two1\r\n"
                                   "DIAL_ASKONEXIT_T2_R2=two2\r\nDIAL_ASKONEXIT_T12_R1=both1\r\n"
                                   "DIAL_ASKONEXIT_T12_R2=both2\r\n");
        start();
        platform.boxes.clear();
    }
};

using ExitQuestion = ExitFixture;

TEST_F(ExitQuestion, TextsByChangedPanes) {
    struct Case {
        const char* t1;
        const char* t2;
        const char* question;
    };
    const Case cases[] = {{"True", "False", "one1\rone2"},
                          {"False", "True", "two1\rtwo2"},
                          {"True", "True", "both1\rboth2"}};
    for (const Case& c : cases) {
        platform.boxes.clear();
        form->nonsalvato1 = QLatin1String(c.t1);
        form->nonsalvato2 = QLatin1String(c.t2);
        // Answering No is what lets the loop go on with the same form; a Yes would close it in the
        // first case.
        platform.boxAnswers.push_back(MsgBox::AnswerNo);
        EXPECT_FALSE(form->close());
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QLatin1String(c.question));
        EXPECT_EQ(platform.boxes[0].style, MsgBox::YesNo | MsgBox::Information);
    }
}

TEST_F(ExitQuestion, NoKeepsEverythingAndTheTimerRunning) {
    form->nonsalvato2 = QStringLiteral("True");
    form->boxtesto2.setText(QStringLiteral("work"));
    platform.boxAnswers.push_back(MsgBox::AnswerNo);
    // The exit menu item leads to the same question as close(), here through the event dispatcher
    // as for a real click.
    dispatchUserEvent([&] { form->filemenu7.userClick(); });
    EXPECT_FALSE(form->isClosed());
    EXPECT_TRUE(form->Timer1.enabled());
    EXPECT_EQ(form->boxtesto2.text(), QStringLiteral("work"));
    platform.boxAnswers.push_back(MsgBox::AnswerYes);
    // The first No left nonsalvato2 at "True", so the question comes up again and uses the queued
    // Yes. Only now does the form close and its timer stop.
    dispatchUserEvent([&] { form->filemenu7.userClick(); });
    EXPECT_TRUE(form->isClosed());
    EXPECT_FALSE(form->Timer1.enabled());
}

TEST_F(ExitQuestion, NoQuestionWhenNothingChangedOrTheOptionIsOff) {
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(platform.boxes.empty());

    // The fixture's form has just been closed, so the second half needs another one. This platform
    // has no language file, and the boxes of that start are cleared before the exit is tested.
    TestPlatform p;
    Form1 f(p);
    f.load();
    p.boxes.clear();
    f.nonsalvato1 = QStringLiteral("True");
    // With the option off, a pane marked as changed must not bring up the question.
    f.opz7.setChecked(false);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(p.boxes.empty());
}

struct ErrorBoxFixture : StartFixture {
    void SetUp() override {
        platform.writeLanguageFile("[English]\r\nERR53MSG-1=Missing \"\r\nERR53MSG-2=\".\r\n"
                                   "ERR380MSG=Bad value\r\nERR75MSG-ONSAVE=Cannot write\r\n"
                                   "ERR_SSTATE_FORMAT=Not a state\r\n");
        start();
        // The switch happens after load() on purpose. The file has no Italian section, so the
        // expected texts can appear only if each lookup takes place when its box is shown.
        form->linguaselez = QStringLiteral("English");
        platform.boxes.clear();
    }
};

using ErrorBoxes = ErrorBoxFixture;

TEST_F(ErrorBoxes, TextsAreLookedUpWhenShownInTheLanguageInForce) {
    form->ShowFileNotFoundError(QStringLiteral("/x/y.txt"));
    form->ShowInvalidValueError();
    form->ShowWriteError();
    form->ShowStateFormatError();
    // The first text is joined from ERR53MSG-1, the path and ERR53MSG-2, whose quotation marks
    // enclose the path.
    const char* expected[] = {"Missing \"/x/y.txt\".", "Bad value", "Cannot write", "Not a state"};
    ASSERT_EQ(platform.boxes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(platform.boxes[static_cast<std::size_t>(i)].text, QLatin1String(expected[i]));
        EXPECT_EQ(platform.boxes[static_cast<std::size_t>(i)].style, MsgBox::Critical);
        EXPECT_EQ(platform.boxes[static_cast<std::size_t>(i)].title, QStringLiteral("Trelvane"));
    }
}

TEST_F(ErrorBoxes, LeggiFileReportsOnlyAMissingFile) {
    EXPECT_EQ(form->LeggiFile(platform.programFolder() + QStringLiteral("/none.txt")), QString());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Missing \"") + platform.programFolder() +
                                          QStringLiteral("/none.txt\"."));
    // QString() equals every empty string, so these checks ask only that no text comes back. A
    // folder in place of a file and a file in a folder that does not exist both fail without a
    // box.
    EXPECT_EQ(form->LeggiFile(platform.programFolder()), QString()) << "a folder";
    EXPECT_EQ(form->LeggiFile(platform.programFolder() + QStringLiteral("/no/x.txt")), QString());
    EXPECT_EQ(platform.boxes.size(), 1u) << "other failures show no box";
}

TEST_F(ErrorBoxes, LeggiFileRecenteLeavesTheErrorToItsCaller) {
    try {
        form->LeggiFileRecente(platform.programFolder() + QStringLiteral("/none.txt"));
        // Reached only if the call returns normally; without it a missing exception would let the
        // test pass.
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::FileNotFound);
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ErrorBoxes, ScriviFileFreesThePathOfNulsAndReportsAccessErrors) {
    // ScriviFile shortens this variable itself: the four NULs at the end are gone from the
    // caller's string after the call, as the comparison below shows.
    QString path = platform.programFolder() + QStringLiteral("/out.txt") + QString(4, QChar(0));
    form->ScriviFile(path, QStringLiteral("abc"));
    EXPECT_EQ(path, platform.programFolder() + QStringLiteral("/out.txt"));
    EXPECT_EQ(form->LeggiFile(path), QStringLiteral("abc"));
    EXPECT_TRUE(platform.boxes.empty());

    // This depends on an account bound by file permissions; root can usually write to a read-only
    // file.
    QFile::setPermissions(path, QFile::ReadOwner);
    form->ScriviFile(path, QStringLiteral("xyz"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Cannot write"));
    // The refused write must leave the earlier content in place, neither emptied nor partly
    // overwritten.
    EXPECT_EQ(form->LeggiFile(path), QStringLiteral("abc"));
}

} // namespace

// ---------------------------------------------------------------- window kinds

// What each window asks of the desktop: the main window a sizable window of its own, centred on
// the screen; every other one a fixed window owned by the main window, without minimise and
// maximise buttons and not in the taskbar, at the place its design gives.
TEST_F(StartFixture, EachWindowCarriesTheKindOfItsDesign) {
    Form1& f = start();
    struct Case {
        Form* form;
        FormBorder border;
        bool caption;
        bool movable;
        StartUpPosition position;
        bool modal;
    };
    const Case cases[] = {
        // The pop-up: a tool window's title bar with its close box, no caption text, fixed.
        {&*f.Popup, FormBorder::FixedToolWindow, true, false, StartUpPosition::CenterOwner, false},
        {&*f.Find, FormBorder::FixedDialog, true, true, StartUpPosition::CenterOwner, false},
        {&*f.states().LoadDialog, FormBorder::FixedDialog, true, true, StartUpPosition::Manual,
         true},
        {&*f.states().StateFolder, FormBorder::FixedDialog, true, true, StartUpPosition::Manual,
         false},
        {&*f.states().StateNames, FormBorder::FixedDialog, true, true, StartUpPosition::CenterOwner,
         false},
        {&*f.ReadmeWin, FormBorder::FixedDialog, true, true, StartUpPosition::CenterScreen, false},
        {&*f.frmAbout, FormBorder::FixedDialog, true, true, StartUpPosition::CenterOwner, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->name().toStdString());
        const WindowKind& k = c.form->windowKind();
        EXPECT_EQ(c.form->owner(), &f);
        EXPECT_EQ(k.border, c.border);
        EXPECT_TRUE(c.form->fixedSize());
        EXPECT_EQ(k.captionShown, c.caption);
        // The caption column serves for the control box as well, since the two agree for every
        // window in the table.
        EXPECT_EQ(k.controlBox, c.caption);
        EXPECT_FALSE(k.minButton);
        EXPECT_FALSE(k.maxButton);
        EXPECT_FALSE(k.showInTaskbar);
        EXPECT_EQ(k.movable, c.movable);
        EXPECT_EQ(k.startUpPosition, c.position);
        EXPECT_EQ(k.modal, c.modal);
    }
    // The two windows at their design place on the screen.
    for (Form* placed :
         std::initializer_list<Form*>{&*f.states().LoadDialog, &*f.states().StateFolder}) {
        EXPECT_EQ(placed->left(), 2760);
        EXPECT_EQ(placed->top(), 3750);
    }
    const WindowKind& main = f.windowKind();
    EXPECT_EQ(f.owner(), nullptr);
    EXPECT_FALSE(f.fixedSize());
    EXPECT_TRUE(main.minButton && main.maxButton && main.showInTaskbar && main.movable);
    EXPECT_EQ(main.startUpPosition, StartUpPosition::CenterScreen);
    // The recorded outer size is the design's client area plus the design frame.
    EXPECT_EQ(f.Form1_Width - f.frameWidth(), 11880);
    EXPECT_EQ(f.Form1_Height - f.frameHeight(), 7875);
    // The same relation must hold for the live window, not only for the recorded outer size.
    EXPECT_EQ(f.width() - f.clientWidth(), f.frameWidth());
}

// A state load holds the main window's input until it ends, also when it ends early.
TEST_F(StartFixture, AStateLoadHoldsTheMainWindowsInputWhileItRuns) {
    Form1& f = start();
    std::vector<bool> enabledInPauses;
    // Set before the save as well as the load, so a pause in either of them records whether the
    // main window takes input.
    platform.onPendingEvents = [&] { enabledInPauses.push_back(f.enabled()); };
    f.boxtesto2.setText(QString(3000, QLatin1Char('a')));
    f.filesstate.userClick();
    f.filelstate.userClick();
    // Without at least one recorded pause the count of zero below would prove nothing.
    ASSERT_FALSE(enabledInPauses.empty());
    EXPECT_EQ(std::count(enabledInPauses.begin(), enabledInPauses.end(), true), 0);
    EXPECT_TRUE(f.enabled());
    EXPECT_EQ(f.boxtesto2.text().size(), 3000);
    // A missing slot file: the format error, and the input back.
    platform.settings().saveSetting(applicationTitle(), QStringLiteral("Options"),
                                    QStringLiteral("slotused"), QStringLiteral("4"));
    f.filelstate.userClick();
    EXPECT_TRUE(f.enabled());
}
