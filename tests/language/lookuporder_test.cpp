// The order of the interface-text lookups. A lookup that finds nothing writes its key back with
// the value "0", so the language file left behind by a run shows which texts were looked up and
// in which order. These tests start from a missing language file, or delete the file before an
// action, and read back what was written.

#include "fixture.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trelvane;
using trelvane::test::dataPath;
using trelvane::test::readBytes;
using trelvane::test::shippedLanguageFile;
using trelvane::test::text;

namespace {

// The golden file's lines, without its comment lines.
QStringList goldenLines(const char* name) {
    // Skipping lines that start with # lets the golden file carry remarks without their counting
    // as expected lines.
    QStringList lines;
    // The golden file is UTF-8 text split at a bare line feed. Saved with CRLF it would keep a
    // carriage return on each line and no longer match the lines of languageFileLines, which
    // splits at CRLF.
    for (const QString& line : QString::fromUtf8(readBytes(dataPath(name))).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#')) {
            lines.append(line);
        }
    }
    return lines;
}

// The language file's lines as the program's code page reads them, blank lines left out.
QStringList languageFileLines(const TestPlatform& platform) {
    QStringList lines;
    const QByteArray bytes =
        readBytes(platform.pathInProgramFolder(QStringLiteral("lang_file.ini")));
    // The bytes go in twice: once to pick the codec, together with the platform's own, and once to
    // be decoded by it. Comparing decoded text keeps accented letters comparable with the UTF-8
    // golden files.
    const QString all = AnsiCodec::forProgramFile(platform.codec(), bytes).decode(bytes);
    for (const QString& line : all.split(QStringLiteral("\r\n"))) {
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines;
}

// One multi-line string per list, so that a failing EXPECT_EQ shows the lists line by line and a
// swapped pair of keys is easy to spot.
std::string joined(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

// The next open dialog chooses this file of the program folder.
void chooseFile(TestPlatform& platform, const char* name) {
    // The answer is queued, so this has to run before the action that opens the dialog. The test
    // must have written the file into the same platform's program folder.
    platform.openAnswers.push_back(
        TestPlatform::chosen(platform.pathInProgramFolder(QString::fromUtf8(name))));
}

// The form is built on the platform by reference, so platform is declared first: members are
// destroyed in reverse order and the form goes while its platform still exists.
struct LookupOrder : ::testing::Test {
    TestPlatform platform;
    std::unique_ptr<Form1> form;

    LookupOrder() {
        // A screen that picks no size preset.
        platform.screenWidth = 1000;
        platform.screenHeight = 700;
    }
    // Call this after the test has set the locale, because load() does the start-up lookups. The
    // fixture keeps the form, so a test can still read its fields afterwards.
    Form1& start() {
        form = std::make_unique<Form1>(platform);
        form->load();
        return *form;
    }
};

// ---------------------------------------------------------------- start-up

TEST_F(LookupOrder, AnItalianStartWithoutTheFileWritesTheKeysOfItsLookupsInOrder) {
    // A first start on an Italian system and a start with Italian saved look up the same texts:
    // the file-not-found box's two pieces, the two unlimited texts, then the none text once per
    // recent list (the first lookup writes it).
    for (const char* saved : {"", "ita"}) {
        SCOPED_TRACE(saved);
        TestPlatform fresh;
        fresh.locale = QStringLiteral("ITA");
        // The language has to be in the settings store before load(), which decides there what to
        // look up.
        fresh.settings().saveSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                     QStringLiteral("lingua"), QString::fromUtf8(saved));
        Form1 f(fresh);
        f.load();
        const QString ini = fresh.pathInProgramFolder(QStringLiteral("lang_file.ini"));
        // An ASSERT, because the next check indexes boxes[0] and must not run on an empty list.
        ASSERT_EQ(fresh.boxes.size(), 2u);
        // Both pieces of the message miss and read as "0", so the box shows 0, the path of the
        // language file, and 0 again.
        EXPECT_EQ(fresh.boxes[0].text, QStringLiteral("0") + ini + QStringLiteral("0"));
        // The whole file is compared as one string, so the single section header and the CRLF line
        // ends are checked along with the order of the keys.
        EXPECT_EQ(QString::fromLatin1(readBytes(ini)),
                  QStringLiteral("[Italiano]\r\n"
                                 "ERR53MSG-1=0\r\n"
                                 "ERR53MSG-2=0\r\n"
                                 "WIN_TEXT1_RESCHR_TEXT=0\r\n"
                                 "WIN_TEXT2_RESCHR_TEXT=0\r\n"
                                 "MEN_FILE_RECENT_NONE=0\r\n"));
    }
}

TEST_F(LookupOrder, AFrenchFirstStartWithoutTheFileWritesEveryAppliedKeyInOrder) {
    platform.locale = QStringLiteral("FRA");
    start();
    EXPECT_TRUE(platform.boxes.empty()) << "the applied texts created the file before the check";
    EXPECT_EQ(joined(languageFileLines(platform)),
              joined(goldenLines("langfile_french_first_start.txt")));
    // No language setting is saved here, so the locale FRA alone leads to this choice, even with
    // no language file to read.
    EXPECT_EQ(form->linguaselez, text("Français"));
}

// The none text's line is cut out of the shipped file, so a lookup betrays itself by writing
// MEN_FILE_RECENT_NONE=0. The cases show that the content of key 1 makes no difference, while a
// path in key 2 prevents the lookup.
TEST_F(LookupOrder, TheStartUpLoadOfTheRecentListsLooksUpTheNoneTextUnlessKeysTwoToFiveHoldOne) {
    QByteArray file = shippedLanguageFile();
    const qsizetype at = file.indexOf("MEN_FILE_RECENT_NONE=nessuno\r\n");
    ASSERT_GE(at, 0);
    // sizeof counts the literal's terminating zero byte, hence the - 1. The line is removed
    // together with its CRLF, so no blank line stays behind in the section.
    file.remove(at, qsizetype(sizeof("MEN_FILE_RECENT_NONE=nessuno\r\n") - 1));
    struct Case {
        const char* name;
        const char* key1;
        const char* key2;
        bool lookedUp;
    } const cases[] = {
        {"every key empty", "", "", true},
        {"key 1 holds a path", "/tmp/a.txt", "", true},
        {"key 1 holds the none text", "nessuno", "", true},
        {"key 2 holds a path", "/tmp/a.txt", "/tmp/b.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform fresh;
        fresh.writeLanguageFile(file);
        // The three lists get the same keys. In the last case a single list without key 2 would be
        // enough to write the line and spoil the result.
        for (const char* list : {"text1-", "text2-", "text12-"}) {
            fresh.settings().saveSetting(applicationTitle(), QStringLiteral("Recent"),
                                         QLatin1String(list) + QLatin1Char('1'),
                                         QString::fromUtf8(c.key1));
            fresh.settings().saveSetting(applicationTitle(), QStringLiteral("Recent"),
                                         QLatin1String(list) + QLatin1Char('2'),
                                         QString::fromUtf8(c.key2));
        }
        Form1 f(fresh);
        f.load();
        const QByteArray after =
            readBytes(fresh.pathInProgramFolder(QStringLiteral("lang_file.ini")));
        // The Italian section stands before [English] in the file, so a smaller offset proves
        // which section was written. Were [English] absent, its offset would be -1 and the
        // comparison below would fail.
        const qsizetype english = after.indexOf("[English]");
        const qsizetype none = after.indexOf("MEN_FILE_RECENT_NONE=0\r\n");
        EXPECT_EQ(none >= 0, c.lookedUp);
        if (c.lookedUp) {
            EXPECT_LT(none, english) << "written back to the Italian section";
            // Three lists ask for the text, but the first miss writes the line and the later
            // lookups find it, so it appears once.
            EXPECT_EQ(after.count("MEN_FILE_RECENT_NONE=0"), 1);
        }
        EXPECT_TRUE(fresh.boxes.empty());
    }
}

// ---------------------------------------------------------------- messages of several texts

TEST_F(LookupOrder, EveryMessageOfSeveralTextsLooksThemUpInItsOwnOrder) {
    // Each case starts with the complete shipped file, removes it and then runs one action. The
    // file that comes into being therefore holds just the keys of that action, in the order of
    // their first lookup; a key looked up again finds its "0" and adds no second line.
    struct Case {
        const char* name;
        std::function<void(TestPlatform&, Form1&)> action;
        std::vector<const char*> keys;
    };
    const std::vector<Case> cases = {
        {"file-not-found box",
         [](TestPlatform&, Form1& f) { f.ShowFileNotFoundError(QStringLiteral("x")); },
         {"ERR53MSG-1", "ERR53MSG-2"}},
        {"exit question",
         [](TestPlatform& p, Form1& f) {
             f.nonsalvato1 = QStringLiteral("True");
             f.nonsalvato2 = QStringLiteral("True");
             // The answer must be waiting before close() asks its question.
             p.boxAnswers.push_back(MsgBox::AnswerNo);
             f.close();
         },
         {"DIAL_ASKONEXIT_T12_R1", "DIAL_ASKONEXIT_T12_R2"}},
        {"exit question with the option off",
         [](TestPlatform&, Form1& f) {
             // With opz7 off and only the first flag set, the keys are the T1 pair instead of the
             // T12 pair of the case above.
             f.nonsalvato1 = QStringLiteral("True");
             f.opz7.setChecked(false);
             f.close();
         },
         {"DIAL_ASKONEXIT_T1_R1", "DIAL_ASKONEXIT_T1_R2"}},
        {"table-loaded message",
         [](TestPlatform&, Form1& f) { f.ParseTblContent(QStringLiteral("a.tbl")); },
         {"WIN_STATBAR_TBLOK_P1", "WIN_STATBAR_TBLOK_P2"}},
        {"DTE column refused in line mode",
         [](TestPlatform&, Form1& f) {
             f.opz18.setChecked(true);
             f.UpdateDteColumn();
         },
         {"ERR_DTEBAR_RES1", "ERR_DTEBAR_RES2"}},
        {"opening a text file",
         [](TestPlatform& p, Form1& f) {
             // The filter and title keys come first, because the dialog needs them before a file
             // can be chosen. The texts about the opened file follow.
             chooseFile(p, "a.txt");
             f.filemenu1_Click();
         },
         {"DIAL_OPEN_FILTER0", "DIAL_OPEN_FILTER1", "DIAL_OPEN_WINTIT", "MEN_FILE_RECENT_NONE",
          "WIN_TEXT1_LAB", "WIN_STATBAR_FILEOK_P1", "WIN_STATBAR_FILEOK_P2"}},
        {"the save dialog",
         [](TestPlatform&, Form1& f) { f.filemenu4_Click(); },
         {"DIAL_SAVE_FILTER0", "DIAL_SAVE_WINTIT"}},
        {"loading a table",
         [](TestPlatform& p, Form1& f) {
             chooseFile(p, "a.tbl");
             f.opz31_Click();
         },
         {"DIAL_OPEN_TBL_FILTER0", "DIAL_OPEN_TBL_WINTIT", "WIN_STATBAR_TBLOK_P1",
          "WIN_STATBAR_TBLOK_P2"}},
        {"the about box",
         [](TestPlatform&, Form1& f) { f.help2_Click(); },
         {"ABOUT_DESC_LAB_R1", "ABOUT_DESC_LAB_R2", "ABOUT_TRADBY", "ABOUT_DISCL_LAB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform fresh;
        fresh.writeLanguageFile(shippedLanguageFile());
        // Both input files are written for every case, though only some actions open one of them,
        // so the cases share one setup.
        trelvane::test::writeBytes(fresh.pathInProgramFolder(QStringLiteral("a.txt")), "abc");
        trelvane::test::writeBytes(fresh.pathInProgramFolder(QStringLiteral("a.tbl")), "41=A\r\n");
        Form1 f(fresh);
        f.load();
        // A start with the shipped file shows no box. One here would mean that the case did not
        // begin from a normal start.
        ASSERT_TRUE(fresh.boxes.empty());
        // From here on every lookup misses and writes its key back.
        QFile::remove(fresh.pathInProgramFolder(QStringLiteral("lang_file.ini")));
        c.action(fresh, f);
        // The first miss creates the file and its section, so the header precedes the keys.
        QStringList expected{QStringLiteral("[Italiano]")};
        for (const char* key : c.keys) {
            expected.append(QLatin1String(key) + QStringLiteral("=0"));
        }
        EXPECT_EQ(joined(languageFileLines(fresh)), joined(expected));
    }
}

} // namespace
