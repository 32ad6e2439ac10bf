// The interface language: the first-start choice, the language items, the texts they apply to
// every window, the read-me item and the about box.

#include "fixture.h"
#include "language/helpwindows.h"
#include "locales.h"
#include "platform/systemnames.h"
#include "states/statesession.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace trelvane;
using trelvane::test::readBytes;
using trelvane::test::shippedLanguageFile;
using trelvane::test::text;
using trelvane::test::writeBytes;

namespace {

// Runs the main window on a simulated platform and checks which language it ends up in, judged by
// captions, menu ticks, the saved code, files and message boxes. A start takes the code saved
// under "lingua", or picks one from the locale abbreviation when nothing is saved, and records the
// section name in linguaselez. The four language items change that choice later, and the texts of
// the main, context, read-me and load windows follow at once. Most tests share a fixture that puts
// the shipped language file in place before the form loads. The last test builds its own platform
// for each compiled locale, because there the code page matters.
const QString kHost = QString::fromUtf8(TRELVANE_HOME_PAGE_HOST);

// A few texts of each section of the shipped language file.
struct SectionTexts {
    // Both the section heading in the language file and the value linguaselez takes. Two of the
    // names hold non-ASCII letters in UTF-8, so they go through text() and not through
    // QLatin1String, which would turn each byte into a letter of its own.
    const char* section;
    // The value stored under "lingua". It is plain ASCII, so comparing it as Latin-1 is exact.
    const char* code;
    const char* text1Title; // WIN_TEXT1_LAB followed by "):"
    const char* noneText;   // MEN_FILE_RECENT_NONE
    const char* unlimited;  // WIN_TEXT2_RESCHR_TEXT
    const char* deleteItem; // WIN_CONT_DEL
    const char* readmeLab;  // README_LAB
};
// Serves as both the file's Italiano section and the design texts of the form, which agree on
// these entries. A test that has to tell the two apart must therefore edit the file first.
constexpr SectionTexts kItalian{
    "Italiano", "ita",        "Testo originale (testo 1):", "nessuno", "infiniti",
    "Elimina",  "LEGGIMI.txt"};
constexpr SectionTexts kEnglish{
    "English", "eng", "Original text (text 1):", "none", "unlimited", "Delete", "readme.txt"};
constexpr SectionTexts kFrench{
    "Français", "fra", "Texte original (texte 1):", "aucun", "illimités", "Supprimer", "Lisez-moi"};
constexpr SectionTexts kSpanish{
    "Español",  "esp",      "Texto original (texto 1):", "ninguno", "ilimitados",
    "Eliminar", "Leeme.txt"};

// The platform is declared before the form, so the form is destroyed first and the platform it was
// built on outlives it. Settings and files belong to the platform and carry over from one start()
// to the next within a test.
struct LanguageFixture : ::testing::Test {
    TestPlatform platform;
    std::unique_ptr<Form1> form;

    LanguageFixture() {
        platform.writeLanguageFile(shippedLanguageFile());
        // A screen that picks no size preset, so start-up keeps the design layout and ticks.
        platform.screenWidth = 1000;
        platform.screenHeight = 700;
    }
    // Reads the stored setting and not the form, so it shows what the next start would find.
    QString lingua() {
        return platform.settings().getSetting(
            applicationTitle(), QStringLiteral("Default Settings"), QStringLiteral("lingua"));
    }
    // Takes effect only at a later start(), since a form already loaded has made its choice.
    void saveLingua(const char* code) {
        platform.settings().saveSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                        QStringLiteral("lingua"), QString::fromUtf8(code));
    }
    // Can be called repeatedly to imitate restarting the program. References and pointers into the
    // earlier form dangle after the second call.
    Form1& start() {
        // The new form is constructed before the assignment destroys the old one, so two forms
        // exist on the same platform for a moment.
        form = std::make_unique<Form1>(platform);
        form->load();
        return *form;
    }
    // Which of the four language items are ticked, as "1000".
    QString ticks() const {
        // One digit per item in the order opz21, opz22, opz23, opz24, that is Italian, English,
        // French, Spanish. "0100" means English alone is ticked, so comparing the whole string
        // also catches a second tick left behind.
        QString t;
        for (const MenuItem* item : {&form->opz21, &form->opz22, &form->opz23, &form->opz24}) {
            t += item->checked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return t;
    }
};

// ---------------------------------------------------------------- first start and saved code

using FirstStart = LanguageFixture;

// The match is on exact abbreviations, not on a language: ITA and ITS give Italian, FRC and FRA
// French, ESN and ESM Spanish. Everything else tried here falls to English, including ESP, an
// empty abbreviation and lower-case "ita".
TEST_F(FirstStart, TheLocaleAbbreviationChoosesTheLanguage) {
    struct Case {
        const char* locale;
        const SectionTexts* language;
        const char* ticks;
    } const cases[] = {
        {"ITA", &kItalian, "1000"}, {"ITS", &kItalian, "1000"}, {"FRC", &kFrench, "0010"},
        {"FRA", &kFrench, "0010"},  {"ESN", &kSpanish, "0001"}, {"ESM", &kSpanish, "0001"},
        {"ESP", &kEnglish, "0100"}, {"ENU", &kEnglish, "0100"}, {"", &kEnglish, "0100"},
        {"ita", &kEnglish, "0100"}, {"DEU", &kEnglish, "0100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // A new platform for each case, because the first start saves a code. On a shared platform
        // the second case would follow that code and ignore its locale.
        TestPlatform fresh;
        fresh.writeLanguageFile(shippedLanguageFile());
        fresh.locale = QString::fromUtf8(c.locale);
        Form1 f(fresh);
        f.load();
        EXPECT_EQ(f.linguaselez, text(c.language->section));
        // The choice is stored during load, without a click on a language item.
        EXPECT_EQ(fresh.settings().getSetting(applicationTitle(),
                                              QStringLiteral("Default Settings"),
                                              QStringLiteral("lingua")),
                  QLatin1String(c.language->code));
        QString t;
        for (const MenuItem* item : {&f.opz21, &f.opz22, &f.opz23, &f.opz24}) {
            t += item->checked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        EXPECT_EQ(t, QLatin1String(c.ticks));
        // Italian keeps the design texts; the others show their section's.
        EXPECT_EQ(f.Label1.caption(), text(c.language->text1Title));
        EXPECT_EQ(f.rem2.text(), text(c.language->unlimited));
        EXPECT_TRUE(fresh.boxes.empty());
    }
}

TEST_F(FirstStart, ItalianKeepsTheDesignTextsEvenWhereTheFileDiffers) {
    QByteArray file = shippedLanguageFile();
    // Edits the key in every section. Had the file been applied, the caption below would start
    // with "EDITED".
    file.replace("MEN_FILE_OP1=", "MEN_FILE_OP1=EDITED ");
    platform.writeLanguageFile(file);
    platform.locale = QStringLiteral("ITA");
    Form1& f = start();
    EXPECT_EQ(f.filemenu1.caption(), QStringLiteral("&Apri file testo 1"));
    // Applying texts creates the secondary windows, so a window that was not created shows that
    // the step was skipped. The dot asks the holder; going through the arrow would create the
    // window and spoil the check.
    EXPECT_FALSE(f.contextmenu.isLoaded()) << "no texts were applied";
    EXPECT_FALSE(f.helpWindows().ReadmeWin.isLoaded());
}

// One platform serves all cases because each saves its own code before starting. Saved "eng" with
// locale ITA gives English, so the setting outranks the locale.
TEST_F(FirstStart, ASavedCodeDecidesAndTheLocaleIsNotAsked) {
    struct Case {
        const char* saved;
        const char* locale;
        const SectionTexts* language;
        const char* ticks;
    } const cases[] = {
        {"eng", "ITA", &kEnglish, "0100"},
        {"fra", "ENU", &kFrench, "0010"},
        {"esp", "ENU", &kSpanish, "0001"},
        {"ita", "ENU", &kItalian, "1000"},
        // Not one of the four codes: the design texts, and the value stays as it is.
        {"ITA", "ENU", &kItalian, "1000"},
        {"english", "FRA", &kItalian, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        platform.locale = QString::fromUtf8(c.locale);
        // Must come before start(), which reads the setting while loading. It also overwrites the
        // code left by the previous case.
        saveLingua(c.saved);
        Form1& f = start();
        EXPECT_EQ(f.linguaselez, text(c.language->section));
        EXPECT_EQ(ticks(), QLatin1String(c.ticks));
        EXPECT_EQ(f.Label1.caption(), text(c.language->text1Title));
        // An unknown code is not normalised: "ITA" still reads "ITA" after a start that showed
        // Italian.
        EXPECT_EQ(lingua(), QLatin1String(c.saved));
    }
}

// ---------------------------------------------------------------- the language items

using LanguageItems = LanguageFixture;

// The clicks run on one form without a restart, so each case also proves that the previous
// language's tick and texts are replaced.
TEST_F(LanguageItems, EachItemTicksAppliesAndSaves) {
    Form1& f = start();
    struct Case {
        MenuItem* item;
        const SectionTexts* language;
        const char* ticks;
    } const cases[] = {
        {&f.opz23, &kFrench, "0010"},
        {&f.opz22, &kEnglish, "0100"},
        {&f.opz24, &kSpanish, "0001"},
        // Italian from the menu shows the file's Italiano section.
        {&f.opz21, &kItalian, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language->section);
        c.item->userClick();
        EXPECT_EQ(ticks(), QLatin1String(c.ticks));
        EXPECT_EQ(f.linguaselez, text(c.language->section));
        EXPECT_EQ(lingua(), QLatin1String(c.language->code));
        EXPECT_EQ(f.Label1.caption(), text(c.language->text1Title));
        EXPECT_EQ(f.contextmenu->elimina2.caption(), text(c.language->deleteItem));
        EXPECT_EQ(f.helpWindows().ReadmeWin->Frame1.caption(), text(c.language->readmeLab));
        // Message boxes and dialogs use the language in force from now on.
        EXPECT_EQ(f.InterfaceText(QStringLiteral("WIN_TEXT1_LAB")) + QStringLiteral("):"),
                  text(c.language->text1Title));
    }
}

TEST_F(LanguageItems, ChoosingTheLanguageInForceReadsTheFileAgain) {
    Form1& f = start();
    f.opz22.userClick();
    QByteArray file = shippedLanguageFile();
    file.replace("MEN_HLP_ABOUT=", "MEN_HLP_ABOUT=EDITED ");
    platform.writeLanguageFile(file);
    // The item is already ticked here. The click must neither be ignored, or the edited text would
    // not appear, nor toggle the tick off.
    f.opz22.userClick();
    EXPECT_TRUE(f.help2.caption().startsWith(QStringLiteral("EDITED ")));
    EXPECT_EQ(ticks(), QStringLiteral("0100"));
}

// Choosing Italian from the menu reads the file, while starting with "ita" saved does not. The
// edited caption therefore shows "&Leggi" after the click and "&Apri" after the restart.
TEST_F(LanguageItems, TheNextStartAfterChoosingItalianShowsTheDesignTextsAgain) {
    QByteArray file = shippedLanguageFile();
    file.replace("MEN_FILE_OP1=&Apri", "MEN_FILE_OP1=&Leggi");
    platform.writeLanguageFile(file);
    start().opz21.userClick();
    EXPECT_EQ(form->filemenu1.caption(), QStringLiteral("&Leggi file testo 1"));
    Form1& again = start();
    EXPECT_EQ(again.filemenu1.caption(), QStringLiteral("&Apri file testo 1"));
}

// ---------------------------------------------------------------- texts applied

using AppliedTexts = LanguageFixture;

TEST_F(AppliedTexts, AnEnglishStartSetsEveryKindOfText) {
    platform.locale = QStringLiteral("ENU");
    Form1& f = start();
    struct Case {
        // A copy taken while the table is built, after load() has finished. For the secondary
        // windows, one created only by this access would hold Italian design texts, so an English
        // value proves the texts were applied earlier.
        QString actual;
        const char* expected;
    } const cases[] = {
        {f.filemenu.caption(), "&File"},
        {f.edit2.caption(), "Undo"},
        {f.edit5.caption(), "Find &Next"}, // the find dialog's find-next key
        {f.help2.caption(), "&About..."},
        {f.opz22.caption(), "&English"},
        {f.Label10.caption(), "Translated text (text 2):"},
        {f.Label2.toolTipText(),
         "Shows how many characters the text block holds, counted as the game "
         "counts them"},
        {f.max2.toolTipText(), "Sets the maximum number of characters that can be typed"},
        {f.Check1.toolTipText(), "Shrinks text 1 and enlarges text 2"},
        {f.Frame3.caption(), "Text 2 options"},
        {f.Command2.caption(), "Set as max"},
        {f.Label5.caption(), "<-Notes->"},
        {f.Text1.text(), "Welcome to Trelvane, a program by Ossiran"},
        {f.contextmenu->annulla1.caption(), "Undo"},
        {f.contextmenu->apri2.caption(), "Open File"},
        {f.helpWindows().ReadmeWin->Frame1.caption(), "readme.txt"},
        {f.states().LoadDialog->caption(), "Loading..."},
        {f.states().LoadDialog->Command1.caption(), "Cancel"},
        // Never translated.
        {f.caption(), "Tr3lv4n3 - Versione 1.1.1"},
        {f.opz23.caption(), "&Français"},
        {f.opz18.caption(), "&Line Mode"},
        {f.fileopzstate11.caption(), "&1"},
        {f.Frame4.caption(), "Note"},
        {f.dteok1.caption(), "1"},
        {f.Check3.caption(), "Check3"},
        {f.num1.toolTipText(), "Restituisce il numero di caratteri di cui è costituito il blocco "
                               "di testo"},
        {f.contextmenu->root1.caption(), "Modifica per testo 1"},
        {f.helpWindows().ReadmeWin->Command1.caption(), "&OK"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, text(c.expected));
    }
    // The windows exist hidden; no state but texts changed.
    EXPECT_FALSE(f.contextmenu->visible());
    EXPECT_FALSE(f.helpWindows().ReadmeWin->visible());
    EXPECT_FALSE(f.states().LoadDialog->visible());
    EXPECT_FALSE(f.edit2.enabled());
    EXPECT_FALSE(f.filerecenti11.enabled());
    EXPECT_FALSE(f.filerecenti17.visible());
    EXPECT_TRUE(f.opz11.checked());
}

TEST_F(AppliedTexts, AnEnglishStartShowsNoMissingText) {
    platform.locale = QStringLiteral("ENU");
    Form1& f = start();
    // A key that cannot be found reads as "0", so a caption or tooltip equal to it points to a
    // wrong or absent key.
    const QString missing = QStringLiteral("0");
    // These boxes hold counts and limits, for which "0" can be a real value, so their text is left
    // out of the check. Their tooltips are still checked.
    const std::vector<const TextBox*> numbers = {&f.num1, &f.num2, &f.max1, &f.max2};
    for (const Control* c : f.controls()) {
        SCOPED_TRACE(c->name().toStdString());
        EXPECT_NE(c->toolTipText(), missing);
        // The kind decides which static_cast is valid. A new control kind that shows text needs
        // its own case here, or only its tooltip is checked.
        switch (c->kind()) {
        case ControlKind::Label:
            EXPECT_NE(static_cast<const Label*>(c)->caption(), missing);
            break;
        case ControlKind::Frame:
            EXPECT_NE(static_cast<const Frame*>(c)->caption(), missing);
            break;
        case ControlKind::CommandButton:
            EXPECT_NE(static_cast<const CommandButton*>(c)->caption(), missing);
            break;
        case ControlKind::TextBox:
            if (std::find(numbers.begin(), numbers.end(), c) == numbers.end()) {
                EXPECT_NE(static_cast<const TextBox*>(c)->text(), missing);
            }
            break;
        default:
            break;
        }
    }
    // Menu captions are checked through their own list, after the controls.
    for (const MenuItem* item : f.allMenuItems()) {
        EXPECT_NE(item->caption(), missing) << item->name().toStdString();
    }
}

TEST_F(AppliedTexts, WithoutTheLanguageFileEveryPlaceShowsZeroAndTheFileIsCreated) {
    // The file must exist during the start and vanish afterwards, so that the click is what meets
    // the missing file and creates it anew.
    Form1& f = start();
    const QString ini = platform.pathInProgramFolder(QStringLiteral("lang_file.ini"));
    ASSERT_TRUE(QFile::remove(ini));
    f.opz23.userClick();
    for (const QString& shown :
         {f.filemenu.caption(), f.help2.caption(), f.Label1.caption(), f.Label2.toolTipText(),
          f.rem1.text(), f.Text1.text(), f.contextmenu->seleziona1.caption(),
          f.helpWindows().ReadmeWin->Frame1.caption(), f.states().LoadDialog->Label3.caption()}) {
        // Pane titles append "):" to the text they read, so a missing title shows as "0):" and not
        // as "0".
        EXPECT_TRUE(shown == QStringLiteral("0") || shown == QStringLiteral("0):"))
            << shown.toStdString();
    }
    // "nessuno" is no section's none-text now, so entry 1 keeps it as if it were a path.
    EXPECT_EQ(f.filerecenti11.caption(), QStringLiteral("nessuno"));
    const QByteArray bytes = readBytes(ini);
    // A new language file is the program's own: UTF-8 whatever the code page (windows-1252
    // here).
    EXPECT_TRUE(bytes.contains("[Fran\xc3\xa7"
                               "ais]"));
    // Reading a missing key also writes it with the value 0, so the new file lists the keys that
    // were asked for.
    EXPECT_TRUE(bytes.contains("MEN_HLP_ABOUT=0"));
    EXPECT_TRUE(bytes.contains("DIAL_SSTATE_LDIAL_CAN=0"));
    // To recognise a none-text in any language, the swap asks all four sections for this key. Each
    // miss writes one line, which gives four.
    EXPECT_EQ(bytes.count("MEN_FILE_RECENT_NONE=0"), 4) << "every section was read for the swap";
}

// A recent entry holds either a file path or a none-text, told apart by the caption alone.
// None-texts are swapped even when they come from a language other than the one in force.
TEST_F(AppliedTexts, RecentEntryOneSwapsOnlyANoneText) {
    Form1& f = start();
    const QString path = QStringLiteral("/home/user/script.txt");
    f.filerecenti21.setCaption(path);
    f.filerecenti31.setCaption(QStringLiteral("aucun")); // the French none-text
    // An enabled entry with a none-text is set up on purpose: the swap must change the caption and
    // leave the enabled state as it was.
    f.filerecenti11.setEnabled(true);
    f.opz24.userClick();
    EXPECT_EQ(f.filerecenti11.caption(), text(kSpanish.noneText));
    EXPECT_EQ(f.filerecenti21.caption(), path);
    EXPECT_EQ(f.filerecenti31.caption(), text(kSpanish.noneText));
    EXPECT_TRUE(f.filerecenti11.enabled());
    EXPECT_FALSE(f.filerecenti31.enabled());
    // A caption that only differs in letter case is a path, not a none-text.
    f.filerecenti11.setCaption(QStringLiteral("Ninguno"));
    f.opz22.userClick();
    EXPECT_EQ(f.filerecenti11.caption(), QStringLiteral("Ninguno"));
}

TEST_F(AppliedTexts, WorkingStateShownInTheWindowStays) {
    Form1& f = start();
    f.nomefile1 = QStringLiteral("script.txt");
    f.Label1.setCaption(f.PaneTitle(1, f.nomefile1));
    // A limit on pane 1 makes rem1 show a remaining count instead of the unlimited text. Pane 2
    // gets no limit, so one click covers both outcomes: rem1 is kept and rem2 is translated.
    f.max1.setText(QStringLiteral("40"));
    const QString remaining = f.rem1.text();
    // If rem1 still held the unlimited text, the later comparison would test the wrong branch, so
    // the test stops here.
    ASSERT_NE(remaining, QStringLiteral("infiniti"));
    f.opz31.setChecked(true); // a table is loaded
    f.Text1.setText(QStringLiteral("Tabella: game.tbl"));
    f.edit2.setCaption(QStringLiteral("Annulla (testo 1)"));
    f.edit2.setEnabled(true);

    f.opz22.userClick();
    // A language change drops the file name from the title, although nomefile1 below still holds
    // it.
    EXPECT_EQ(f.Label1.caption(), text(kEnglish.text1Title)) << "the plain title";
    EXPECT_EQ(f.nomefile1, QStringLiteral("script.txt"));
    EXPECT_EQ(f.rem1.text(), remaining);
    EXPECT_EQ(f.rem2.text(), text(kEnglish.unlimited));
    // With a table loaded this box keeps its table line. Without one it shows the translated
    // welcome text.
    EXPECT_EQ(f.Text1.text(), QStringLiteral("Tabella: game.tbl"));
    // The suffix "(testo 1)" is lost because the plain caption is applied, yet the item stays
    // enabled.
    EXPECT_EQ(f.edit2.caption(), QStringLiteral("Undo"));
    EXPECT_TRUE(f.edit2.enabled());
    EXPECT_TRUE(f.opz31.checked());
}

TEST_F(AppliedTexts, ARecreatedWindowComesBackWithItsDesignTexts) {
    Form1& f = start();
    f.opz22.userClick();
    // Closing destroys the window, and the next access through the arrow builds a new one. The new
    // one knows nothing of the language in force until its texts are applied again.
    f.states().LoadDialog->close();
    EXPECT_EQ(f.states().LoadDialog->caption(), QStringLiteral("Caricamento in corso.."));
    f.ApplyLoadDialogTexts(f.linguaselez);
    EXPECT_EQ(f.states().LoadDialog->caption(), QStringLiteral("Loading..."));
}

// ---------------------------------------------------------------- read-me window

struct ReadmeWindow : LanguageFixture {
    // Runs after the base constructor, so the language file is already in place. Lisezmoi.txt is
    // written as well, so that the French case can show it is left unread.
    ReadmeWindow() {
        for (const char* name : {"LEGGIMI.txt", "readme.txt", "Leeme.txt", "Lisezmoi.txt"}) {
            // Each file names itself, which reveals which one was opened. The lone byte e8 is not
            // valid UTF-8 but is è in windows-1252, so the expected è also checks the fallback to
            // the code page.
            writeBytes(platform.pathInProgramFolder(QLatin1String(name)),
                       QByteArray("read-me ") + name + "\r\nsecond line \xe8");
        }
    }
};

TEST_F(ReadmeWindow, ShowsTheReadmeOfTheTickedLanguage) {
    Form1& f = start();
    struct Case {
        MenuItem* item;
        QString shown;
        const char* frame;
    } const cases[] = {
        {&f.opz21, text("read-me LEGGIMI.txt\r\nsecond line è"), "LEGGIMI.txt"},
        {&f.opz22, text("read-me readme.txt\r\nsecond line è"), "readme.txt"},
        {&f.opz24, text("read-me Leeme.txt\r\nsecond line è"), "Leeme.txt"},
        // No file is read for French, even where one exists.
        {&f.opz23,
         QStringLiteral("French ReadMe file as not been realized. I hope it will be ready for "
                        "next version!"),
         "Lisez-moi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        c.item->userClick();
        f.help1.userClick();
        ASSERT_TRUE(f.helpWindows().ReadmeWin.isLoaded());
        EXPECT_TRUE(f.helpWindows().ReadmeWin->visible());
        EXPECT_EQ(f.helpWindows().ReadmeWin->Text1.text(), c.shown);
        EXPECT_EQ(f.helpWindows().ReadmeWin->Frame1.caption(), text(c.frame));
        // Closing unloads the window, so no text from this pass can satisfy the checks of the next
        // one.
        f.helpWindows().ReadmeWin->Command1.userClick();
        EXPECT_FALSE(f.helpWindows().ReadmeWin.isLoaded());
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ReadmeWindow, AMissingFileIsReportedAndTheWindowOpensEmpty) {
    Form1& f = start();
    f.opz22.userClick();
    const QString path = platform.pathInProgramFolder(QStringLiteral("readme.txt"));
    // Removed only after English is chosen, so the failure belongs to opening the read-me and not
    // to the language change.
    ASSERT_TRUE(QFile::remove(path));
    f.help1.userClick();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.contains(path));
    EXPECT_EQ(platform.boxes[0].style, MsgBox::Critical);
    // The error does not stop the command: the window still opens, with an empty text.
    EXPECT_TRUE(f.helpWindows().ReadmeWin->visible());
    EXPECT_TRUE(f.helpWindows().ReadmeWin->Text1.text().isEmpty());
}

TEST_F(ReadmeWindow, TheFrameNamesTheReadmeAfterTheTableViewOrARecreation) {
    Form1& f = start();
    f.opz24.userClick();
    // The table view empties the caption; a closed window comes back with its design caption.
    f.helpWindows().ReadmeWin->Frame1.setCaption(QString());
    f.help1.userClick();
    EXPECT_EQ(f.helpWindows().ReadmeWin->Frame1.caption(), text(kSpanish.readmeLab));
    f.helpWindows().ReadmeWin->close();
    // No language item is clicked between closing and reopening, so opening the read-me has to set
    // the frame caption itself.
    f.help1.userClick();
    EXPECT_EQ(f.helpWindows().ReadmeWin->Frame1.caption(), text(kSpanish.readmeLab));
}

// ---------------------------------------------------------------- about box

using AboutBox = LanguageFixture;

// Only Italian links to the base path; the other three share the "en/" path. The window caption
// and the version frame stay the same in every language, while the description and disclaimer
// change.
TEST_F(AboutBox, OpensWithTheTextsOfTheLanguageInForceAndItsLink) {
    Form1& f = start();
    struct Case {
        MenuItem* item;
        const char* path;
        const char* disclaimer;
    } const cases[] = {
        {&f.opz21, "/it/TLV/",
         "Questo programma è fornito così com'è, senza alcuna garanzia. Usalo a tuo rischio."},
        {&f.opz22, "/it/TLV/en/",
         "This program is provided as is, without any warranty. Use it at your own risk."},
        {&f.opz23, "/it/TLV/en/",
         "Ce programme est fourni tel quel, sans aucune garantie. Vous l'utilisez à vos risques."},
        {&f.opz24, "/it/TLV/en/",
         "Este programa se ofrece tal cual, sin ninguna garantía. Úselo bajo su responsabilidad."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.item->userClick();
        f.help2.userClick();
        // Checked before the dereference, because going through the holder could create the box
        // and hide that the click failed to open it.
        ASSERT_TRUE(f.helpWindows().frmAbout.isLoaded());
        AboutForm& about = *f.helpWindows().frmAbout;
        EXPECT_TRUE(about.visible());
        EXPECT_EQ(about.caption(), QStringLiteral("Info su Trelvane"));
        EXPECT_EQ(about.Frame1.caption(), QStringLiteral("Trelvane - Versione 1.1.1"));
        const QChar cr(u'\r');
        // The label starts with a carriage return and has another between its two rows, so the
        // expected value is CR, row 1, CR, row 2.
        EXPECT_EQ(about.Label1.caption(),
                  cr + f.InterfaceText(QStringLiteral("ABOUT_DESC_LAB_R1")) + cr +
                      f.InterfaceText(QStringLiteral("ABOUT_DESC_LAB_R2")));
        EXPECT_EQ(about.Label2.caption(),
                  QStringLiteral("Homepage: ") + kHost + QLatin1String(c.path));
        EXPECT_EQ(about.lblDisclaimer.caption(), text(c.disclaimer));
        EXPECT_NE(about.Label3.caption(), QStringLiteral("0"));
        // The log of opened addresses grows over the cases. Clearing it lets the size check below
        // count this click alone.
        platform.openedUrls.clear();
        about.Label2.userClick();
        ASSERT_EQ(platform.openedUrls.size(), 1u);
        EXPECT_EQ(platform.openedUrls[0], kHost + QLatin1String(c.path));
        about.cmdOK.userClick();
        // The reference about is dead once the button has closed the box, so the question goes to
        // the holder.
        EXPECT_FALSE(f.helpWindows().frmAbout.isLoaded());
    }
}

// The box opens in Italian and the language changes behind it. The caption keeps "/it/TLV/", while
// the click opens "/it/TLV/en/", because the address is worked out at click time.
TEST_F(AboutBox, TheLinkFollowsTheLanguageChosenWhileTheBoxIsOpen) {
    Form1& f = start();
    f.help2.userClick();
    f.opz22.userClick();
    EXPECT_EQ(f.helpWindows().frmAbout->Label2.caption(),
              QStringLiteral("Homepage: ") + kHost + QStringLiteral("/it/TLV/"))
        << "the texts are set once, when the box opens";
    f.helpWindows().frmAbout->Label2.userClick();
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    EXPECT_EQ(platform.openedUrls[0], kHost + QStringLiteral("/it/TLV/en/"));
}

TEST_F(AboutBox, TheLinkUnderlinesWhileThePointerIsOnIt) {
    Form1& f = start();
    f.help2.userClick();
    AboutForm& about = *f.helpWindows().frmAbout;
    about.Label2.userMouseMove();
    EXPECT_TRUE(about.Label2.fontUnderline());
    // Leaving the link directly onto the other labels, the logo or the button keeps it.
    for (Control* c : std::initializer_list<Control*>{&about.Label1, &about.Label3, &about.Picture1,
                                                      &about.cmdOK}) {
        c->userMouseMove();
        EXPECT_TRUE(about.Label2.fontUnderline()) << c->name().toStdString();
    }
    for (Control* c : std::initializer_list<Control*>{&about.Frame1, &about.Frame2, &about.Frame3,
                                                      &about.lblDisclaimer}) {
        // The control from the previous pass removed the underline, so the pointer must return to
        // the link first. Otherwise the check would pass without the next control doing anything.
        about.Label2.userMouseMove();
        c->userMouseMove();
        EXPECT_FALSE(about.Label2.fontUnderline()) << c->name().toStdString();
    }
    about.Label2.userMouseMove();
    // Moving over the bare form must clear the underline too, not just moving over the frames and
    // the disclaimer.
    about.userMouseMove();
    EXPECT_FALSE(about.Label2.fontUnderline());
}

TEST_F(AboutBox, EnterAndEscCloseItAndExitClosesItInOrder) {
    Form1& f = start();
    f.help2.userClick();
    // One button is both default and cancel, which is how Enter and Esc both reach it.
    EXPECT_TRUE(f.helpWindows().frmAbout->cmdOK.isDefault());
    EXPECT_TRUE(f.helpWindows().frmAbout->cmdOK.isCancel());
    // Deactivate gives the focus back to the box.
    f.helpWindows().frmAbout->userDeactivate();
    EXPECT_EQ(platform.focused, &f.helpWindows().frmAbout->cmdOK);

    f.help1.userClick();
    // Emptied so that the log holds only what the exit destroys. The whole list is compared, so an
    // extra form or a different order fails.
    platform.destroyedForms.clear();
    f.filemenu7.userClick();
    const std::vector<QString> order = {QStringLiteral("frmAbout"), QStringLiteral("ReadmeWin")};
    EXPECT_EQ(platform.destroyedForms, order);
}

// ---------------------------------------------------------------- the locale's code page

// The language file and the read-me files ship in UTF-8: their accents show right under a UTF-8
// locale and under a legacy one, and a write-back leaves the file UTF-8.
TEST(LocaleTexts, EveryLanguageShowsItsAccentsUnderUtf8AndLegacyLocales) {
    test::PrivateLocales locales;
    const struct {
        const char* source;
        const char* charmap;
        const char* name;
    } compiled[] = {{"fr_FR", "UTF-8", "fr_FR.UTF-8"},
                    {"es_ES", "UTF-8", "es_ES.UTF-8"},
                    {"it_IT", "ISO-8859-15", "it_IT.ISO-8859-15"}};
    for (const auto& c : compiled) {
        if (!locales.add(QString::fromUtf8(c.source), QString::fromUtf8(c.charmap),
                         QString::fromUtf8(c.name))) {
            // A machine that cannot build a locale skips the test instead of failing it. The check
            // comes before any case runs, so a skip does not leave a half-run test.
            GTEST_SKIP() << "localedef is missing or cannot build " << c.name;
        }
    }
    const QString source = QString::fromUtf8(TRELVANE_SOURCE_DIR) + QStringLiteral("/resources/");
    for (const auto& c : compiled) {
        SCOPED_TRACE(c.name);
        // Must come before localeCharset() is asked below, and it lasts to the end of this pass.
        const test::ScopedLocale running(locales, c.name);
        TestPlatform platform;
        // The codec has to be in place before the form is built and reads its files.
        platform.useCodec(AnsiCodec::forCharset(localeCharset()));
        EXPECT_EQ(platform.codec().isUtf8(), QByteArray(c.charmap) == "UTF-8");
        platform.writeLanguageFile(shippedLanguageFile());
        // Only these two read-me files are opened in this test, so the others are not copied.
        for (const char* readme : {"LEGGIMI.txt", "Leeme.txt"}) {
            ASSERT_TRUE(QFile::copy(source + QString::fromUtf8(readme),
                                    platform.pathInProgramFolder(QString::fromUtf8(readme))));
        }
        platform.screenWidth = 1000;
        platform.screenHeight = 700;
        Form1 f(platform);
        f.load();
        f.opz23.userClick();
        EXPECT_EQ(f.editmnu.caption(), text("&Édition"));
        // In UTF-8 the é is the two bytes c3 a9. Decoded as ISO-8859-15 they would show as "Ã©",
        // so this fails if the locale's code page were used for the file.
        EXPECT_EQ(f.rem2.text(), text("illimités"));
        f.opz24.userClick();
        EXPECT_EQ(f.editmnu.caption(), text("&Edición"));
        f.help1.userClick();
        EXPECT_TRUE(f.helpWindows().ReadmeWin->Text1.text().contains(text("ñ")));
        f.helpWindows().ReadmeWin->Command1.userClick();
        f.opz21.userClick();
        EXPECT_EQ(f.opz41.caption(), text("&Modalità"));
        f.help1.userClick();
        // The whole text is compared with the shipped bytes decoded as UTF-8, under the
        // ISO-8859-15 locale as well.
        EXPECT_EQ(f.helpWindows().ReadmeWin->Text1.text(),
                  QString::fromUtf8(readBytes(source + QStringLiteral("LEGGIMI.txt"))));
        f.helpWindows().ReadmeWin->Command1.userClick();
        f.opz22.userClick();
        EXPECT_EQ(f.editmnu.caption(), text("&Edit"));
        // A key the file lacks is written back, in the file's UTF-8.
        const QString missing = f.InterfaceText(text("Español"), QStringLiteral("NO_SUCH_KEY"));
        EXPECT_EQ(missing, QStringLiteral("0"));
        const QByteArray after = readBytes(f.langFilePath());
        // Checks the complete file after the write-back. Rewriting it in ISO-8859-15 would turn é
        // into the single byte e9 and break the sequence.
        EXPECT_TRUE(AnsiCodec::isValidUtf8(after));
        EXPECT_TRUE(after.contains("NO_SUCH_KEY=0"));
        EXPECT_TRUE(platform.boxes.empty());
    }
}

} // namespace
