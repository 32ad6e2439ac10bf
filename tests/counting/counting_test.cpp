/*
 * Checks the character count of the two text panes, what it leaves of the maximum, and the length
 * limit it puts on the pane. A table of cases drives a new form through setText() and reads the
 * results back from the form's fields. The counters for pairs and end strings are also compared
 * with slower searches on random texts from fixed seeds. The later tests type and click as a user
 * would, and check that a recount changes the numbers and the limit but keeps the maxima and the
 * unsaved flags.
 */
#include "fixture.h"
#include "workspace/gamecount.h"

#include <random>

namespace trelvane {

namespace {

const QString CRLF = QStringLiteral("\r\n");

struct CountCase {
    const char* name;
    QString text;
    // When on, a CR LF counts as one character: "ab", a break and "cd" make 5, and 6 when it is
    // off.
    bool breakAsOne = true;
    // When on, a closed {...} group counts as one character, so "a{12}b" makes 3.
    bool separatedBytes = false;
    QString pairs;     // listadte; DTE handling on when not empty
    int pairCount = 0; // quantedte
    bool endStrings = false;
    // The text put into the pane's maximum field; "0" means no limit.
    const char* maximum = "0";
    qint64 count = 0;
    // The maximum less the count, or "error" once the count is above the maximum.
    const char* remaining = nullptr; // nullptr: the unlimited text
    // The pane's limit is in characters of text, not in counted ones, so it is the text's length
    // plus the maximum less the count. For "a{12}b" with maximum 5 that is 6 + 5 - 3 = 8. Without
    // a maximum it is 0.
    int maxLength = 0;
    // With -1 the stored pair count is not checked.
    int pairsFound = -1; // the stored pair count, when DTE handling is on
};

// Each pair found takes one off the count, and each listed pair is searched on its own: "the" with
// th and he gives 3 - 2 = 1, and ab listed twice brings "abab" down to 0. One pair does not
// overlap itself, so "aaa" holds aa once. A group runs from its first opening brace to the next
// closing one; a brace without a partner counts as a plain character. An end string takes its two
// line breaks off the count, so {END} with both breaks makes 5, or 1 as a group.
const CountCase kCountCases[] = {
    {"empty", QString(), true, false, {}, 0, false, "0", 0, nullptr, 0},
    {"break as one",
     QStringLiteral("ab") + CRLF + QStringLiteral("cd"),
     true,
     false,
     {},
     0,
     false,
     "10",
     5,
     "5",
     11},
    {"break as two",
     QStringLiteral("ab") + CRLF + QStringLiteral("cd"),
     false,
     false,
     {},
     0,
     false,
     "10",
     6,
     "4",
     10},
    {"too long", QStringLiteral("abcd"), true, false, {}, 0, false, "3", 4, "error", 3},
    {"group", QStringLiteral("a{12}b"), true, true, {}, 0, false, "5", 3, "2", 8},
    {"stray closing brace", QStringLiteral("{a}b}c"), true, true, {}, 0, false, "0", 4, nullptr, 0},
    {"nested opening brace",
     QStringLiteral("a{b{c}d"),
     true,
     true,
     {},
     0,
     false,
     "0",
     3,
     nullptr,
     0},
    {"unclosed group", QStringLiteral("ab{cd"), true, true, {}, 0, false, "9", 5, "4", 9},
    {"closing brace only", QStringLiteral("x}y"), true, true, {}, 0, false, "9", 3, "6", 9},
    {"overlapping pairs", QStringLiteral("the"), true, false, QStringLiteral("th|he|"), 2, false,
     "2", 1, "1", 4, 2},
    {"pair overlapping itself", QStringLiteral("aaaa"), true, false, QStringLiteral("aa|"), 1,
     false, "0", 2, nullptr, 0, 2},
    {"pair overlapping itself, odd run", QStringLiteral("aaa"), true, false, QStringLiteral("aa|"),
     1, false, "0", 2, nullptr, 0, 1},
    {"duplicated pair", QStringLiteral("abab"), true, false, QStringLiteral("ab|ab|"), 2, false,
     "0", 0, nullptr, 0, 4},
    {"pairs up to the maximum", QStringLiteral("abcdef"), true, false, QStringLiteral("ab|"), 1,
     false, "5", 5, "0", 6, 1},
    {"pairs set but none found", QStringLiteral("xyz"), true, false, QStringLiteral("ab|"), 1,
     false, "7", 3, "4", 7, 0},
    {"pairs off in separated-byte mode", QStringLiteral("the"), true, true,
     QStringLiteral("th|he|"), 2, false, "0", 3, nullptr, 0, 9},
    {"end string",
     QStringLiteral("{END}") + CRLF + CRLF,
     true,
     false,
     {},
     0,
     true,
     "0",
     5,
     nullptr,
     0},
    {"end string in small letters",
     QStringLiteral("{end}") + CRLF + CRLF,
     true,
     false,
     {},
     0,
     true,
     "20",
     5,
     "15",
     24},
    {"end string in separated-byte mode",
     QStringLiteral("{END}") + CRLF + CRLF,
     true,
     true,
     {},
     0,
     true,
     "0",
     1,
     nullptr,
     0},
    {"marker with one line break",
     QStringLiteral("{END}") + CRLF + QStringLiteral("x"),
     true,
     false,
     {},
     0,
     true,
     "0",
     7,
     nullptr,
     0},
    {"end strings off",
     QStringLiteral("{END}") + CRLF + CRLF,
     true,
     false,
     {},
     0,
     false,
     "0",
     7,
     nullptr,
     0},
};

} // namespace

// Each case runs in both panes, and in two orders: the maximum set before the text (when the
// text fits it), which counts in the pane's Change handling, and the maximum set after it.
TEST(Counting, EachCaseGivesCountRemainingAndLimitInBothPanes) {
    for (const CountCase& c : kCountCases) {
        // Runs 0 and 1 set the maximum first, 2 and 3 the text first; even runs use pane 1 and odd
        // ones pane 2.
        for (int run = 0; run < 4; ++run) {
            const int pane = run % 2 + 1;
            const bool maximumFirst = run < 2;
            const int maximum = QLatin1String(c.maximum).toInt();
            // The length compared is the raw one, as a maximum already in place limits what the
            // pane takes. "a{12}b" has 6 characters against a maximum of 5, so it runs only with
            // the text first, although it counts as 3.
            if (maximumFirst && maximum != 0 && c.text.size() > maximum) {
                continue;
            }
            SCOPED_TRACE(std::string(c.name) + " in pane " + std::to_string(pane) +
                         (maximumFirst ? ", maximum first" : ", text first"));
            TestPlatform platform;
            // The panes get different texts for "unlimited", so one that shows the other's text
            // fails. The file must be there before load().
            platform.writeLanguageFile("[Italiano]\r\nWIN_TEXT1_RESCHR_TEXT=infiniti\r\n"
                                       "WIN_TEXT2_RESCHR_TEXT=senza limite\r\n");
            Form1 form(platform);
            form.load();
            form.opz42.setChecked(c.breakAsOne);
            form.opz411.setChecked(!c.separatedBytes);
            form.opz412.setChecked(c.separatedBytes);
            form.opz43.setChecked(c.endStrings);
            if (!c.pairs.isEmpty()) {
                form.opz33.setChecked(true);
                form.listadte = c.pairs;
                form.quantedte = qint16(c.pairCount);
            }
            TextBox& box = pane == 1 ? form.boxtesto1 : form.boxtesto2;
            TextBox& num = pane == 1 ? form.num1 : form.num2;
            TextBox& rem = pane == 1 ? form.rem1 : form.rem2;
            TextBox& max = pane == 1 ? form.max1 : form.max2;
            qint16& found = pane == 1 ? form.dteusatetxt1 : form.dteusatetxt2;
            // A value that no counted case expects, to tell a stored 0 from nothing stored. In
            // separated-byte mode pairs are not counted and the 9 must still be there afterwards.
            found = 9;
            if (maximumFirst) {
                max.setText(QLatin1String(c.maximum));
            }
            // From a different text first, so the empty case also counts.
            box.setText(QStringLiteral("-"));
            box.setText(c.text);
            if (!maximumFirst) {
                max.setText(QLatin1String(c.maximum));
            }

            EXPECT_EQ(num.text(), QString::number(c.count));
            const QString unlimited =
                pane == 1 ? QStringLiteral("infiniti") : QStringLiteral("senza limite");
            EXPECT_EQ(rem.text(), c.remaining ? QLatin1String(c.remaining) : unlimited);
            EXPECT_EQ(box.maxLength(), c.maxLength);
            // A text above the maximum is reported as "error" but must not be cut.
            EXPECT_EQ(box.text(), c.text);
            if (c.pairsFound >= 0) {
                EXPECT_EQ(found, c.pairsFound);
            }
            EXPECT_EQ(form.ultimomodificato, pane);
            EXPECT_EQ(pane == 1 ? form.nonsalvato1 : form.nonsalvato2, QStringLiteral("True"));
        }
    }
}

TEST(Counting, OnePassMatchesPerPairRescansOnRandomTexts) {
    std::mt19937 rng(7);
    // Few letters, so pairs repeat and overlap a lot; one character outside the first 256.
    const QString alphabet = QStringLiteral("ab\r\n ") + QChar(u'\u3042') + QChar(u'\u00e9');
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    for (int round = 0; round < 300; ++round) {
        QString text;
        // Lengths run from 0 to 339, and round 0 tries an empty text with no pairs.
        const int length = round % 40 + (round % 7) * 50;
        for (int i = 0; i < length; ++i) {
            text += alphabet.at(pick(rng));
        }
        QStringList pairs;
        const int count = round % 12;
        for (int i = 0; i < count; ++i) {
            // The alphabet has 7 characters, so kind is 0 to 6 and the odd pieces come up in at
            // most 3 of 7 draws.
            const int kind = pick(rng);
            // Mostly pairs; now and then a piece of one or three characters, or an empty one.
            QString piece = QString(alphabet.at(pick(rng))) + alphabet.at(pick(rng));
            if (kind == 0) {
                piece.chop(1);
            } else if (kind == 1) {
                piece += alphabet.at(pick(rng));
            } else if (kind == 2 && i % 3 == 0) {
                piece.clear();
            }
            pairs.append(piece);
        }
        SCOPED_TRACE(round);
        // Pieces that are not two characters long stay in the list, so both ways of counting have
        // to treat them alike.
        EXPECT_EQ(DtePairCounter(pairs).count(text), countDtePairsByRescan(text, pairs));
    }
}

TEST(Counting, EndStringsAreFoundInAnyCaseWithoutOverlap) {
    // The reference: QString's own case-blind search, one occurrence after another.
    const auto reference = [](const QString& text) {
        const QString marker = QStringLiteral("{END}") + CRLF + CRLF;
        qint64 n = 0;
        // The search goes on behind the whole marker, so occurrences cannot overlap.
        for (qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(marker, at + marker.size(), Qt::CaseInsensitive)) {
            ++n;
        }
        return n;
    };
    const QString end = CRLF + CRLF;
    // Mostly near misses. In "{{END}" the second brace has to start a new match after the first
    // one fails, and in "{END}{END}" only the marker that the breaks follow counts.
    const struct {
        QString text;
        qint64 count;
    } cases[] = {
        {QStringLiteral("{END}") + end, 1},
        {QStringLiteral("{eNd}") + end + QStringLiteral("{End}") + end, 2},
        {QStringLiteral("{{END}") + end, 1},
        {QStringLiteral("{END}{END}") + end, 1},
        {QStringLiteral("{END}") + CRLF + QStringLiteral("\r"), 0},
        {QStringLiteral("{END}") + CRLF + CRLF.left(1), 0},
        {QStringLiteral("{EN}") + end, 0},
        {QStringLiteral("{END]") + end, 0},
        {QStringLiteral("x{END}") + end + QStringLiteral("{"), 1},
        // Letters outside ASCII are not the marker's letters, whatever their case.
        {QStringLiteral("{\u00c9ND}") + end, 0},
        {QStringLiteral("{E\u0143D}") + end, 0},
        {QString(), 0},
        {QStringLiteral("{"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(countEndStrings(c.text), c.count);
        // The reference is held to the same numbers, so an error in it shows here before the
        // random texts rely on it.
        EXPECT_EQ(countEndStrings(c.text), reference(c.text));
    }
    // Random texts of the marker's characters in both cases, with other braces among them.
    std::mt19937 rng(11);
    const QString alphabet = QStringLiteral("{}eEnNdD\r\n{x");
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    for (int round = 0; round < 200; ++round) {
        QString text;
        for (int i = 0; i < 400; ++i) {
            // Steps 0, 37, 74 and so on up to 370 put in a whole marker, so each text holds at
            // least 11; random characters alone would hardly ever form one.
            text += i % 37 == 0 ? QStringLiteral("{EnD}") + end : QString(alphabet.at(pick(rng)));
        }
        EXPECT_EQ(countEndStrings(text), reference(text)) << round;
    }
}

TEST(Counting, PairListIsCutIntoAtMostTheGivenNumberOfPieces) {
    EXPECT_EQ(dtePairsFromList(QStringLiteral("ab|cd|"), 2),
              (QStringList{QStringLiteral("ab"), QStringLiteral("cd")}));
    // The last piece keeps the rest, and loses its bars since it ends in one.
    EXPECT_EQ(dtePairsFromList(QStringLiteral("ab|cd|"), 1), QStringList{QStringLiteral("abcd")});
    // Two pieces are allowed, so the empty rest behind the last bar is kept as a piece of its own.
    EXPECT_EQ(dtePairsFromList(QStringLiteral("ab|"), 2),
              (QStringList{QStringLiteral("ab"), QString()}));
    // No pieces allowed, or an empty list, gives an empty result and not one empty piece.
    EXPECT_TRUE(dtePairsFromList(QStringLiteral("ab|"), 0).isEmpty());
    EXPECT_TRUE(dtePairsFromList(QString(), 3).isEmpty());
    // An empty piece counts nothing (it would match everywhere).
    EXPECT_EQ(DtePairCounter({QString(), QStringLiteral("ab")}).count(QStringLiteral("abab")), 2);
}

// The pair is listed twice, so the 20000 occurrences count as 40000 pairs, more than the qint16
// field can hold. The field stops at 32767, but the count must use the full number: 40000 - 40000
// = 0, where the stored value would leave 7233.
TEST(Counting, StoredPairCountSaturatesWhileTheCountStaysExact) {
    TestPlatform platform;
    Form1 form(platform);
    form.load();
    form.opz33.setChecked(true);
    form.listadte = QStringLiteral("ab|ab|");
    form.quantedte = 2;
    QString text;
    for (int i = 0; i < 20000; ++i) {
        text += QStringLiteral("ab");
    }
    form.boxtesto1.setText(text);
    EXPECT_EQ(form.dteusatetxt1, 32767);
    EXPECT_EQ(form.num1.text(), QString::number(40000 - 40000));
}

TEST_F(CountingTest, UndoItemFollowsWhatThePaneCanUndo) {
    // Typed as a user, unlike setText(), so the pane has something to undo and its remembered
    // caret moves to 2.
    type(form.boxtesto2, QStringLiteral("xy"));
    EXPECT_TRUE(form.edit2.enabled());
    EXPECT_EQ(form.edit2.caption(), QStringLiteral("Annulla testo 2"));
    EXPECT_EQ(form.edit3.caption(), QStringLiteral("Ripristina"));
    EXPECT_FALSE(form.edit3.enabled());
    EXPECT_EQ(form.boxtesto2selstart, 2);
    form.boxtesto1.setText(QStringLiteral("code"));
    // The item now goes by pane 1, the last one changed, whose text was set by the program and
    // cannot be undone.
    EXPECT_FALSE(form.edit2.enabled());
    EXPECT_EQ(form.ultimomodificato, 1);
    // Text 1's remembered caret moves only on its own focus and mouse events.
    EXPECT_EQ(form.boxtesto1selstart, 0);
}

TEST_F(CountingTest, RecountKeepsMaximaAndUnsavedFlags) {
    form.max1.setText(QStringLiteral("10"));
    form.boxtesto1.setText(QStringLiteral("ab") + CRLF + QStringLiteral("cd"));
    form.max2.setText(QStringLiteral("2"));
    type(form.boxtesto2, QStringLiteral("xy"));
    // Setting the text has turned the flag to "True". It is put back so that a recount that marks
    // the pane as unsaved would show.
    form.nonsalvato1 = QStringLiteral("False");
    ASSERT_EQ(form.num1.text(), QStringLiteral("5"));

    // The click turns the option off, so the line break in pane 1 now counts as two.
    user([&] { form.opz42.userClick(); });

    EXPECT_FALSE(form.opz42.checked());
    EXPECT_EQ(platform.settings().getSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                             QStringLiteral("countbreakas1")),
              QStringLiteral("False"));
    EXPECT_EQ(form.num1.text(), QStringLiteral("6"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("4"));
    // Was 6 + 5 = 11 before the recount; with 4 left it is 6 + 4 = 10.
    EXPECT_EQ(form.boxtesto1.maxLength(), 10);
    EXPECT_EQ(form.max1.text(), QStringLiteral("10"));
    EXPECT_EQ(form.max2.text(), QStringLiteral("2"));
    EXPECT_EQ(form.rem2.text(), QStringLiteral("0"));
    EXPECT_EQ(form.nonsalvato1, QStringLiteral("False"));
    EXPECT_EQ(form.nonsalvato2, QStringLiteral("True"));
    // Pane 2 is still the last one changed, but after the recount its typing can no longer be
    // undone.
    EXPECT_FALSE(form.edit2.enabled());
    EXPECT_EQ(form.ultimomodificato, 2);
}

TEST_F(CountingTest, RecountLeavesThePaneTheRoomTheGameCountGives) {
    form.max1.setText(QStringLiteral("6"));
    form.boxtesto1.setText(QStringLiteral("ab") + CRLF + QStringLiteral("cd"));
    ASSERT_EQ(form.rem1.text(), QStringLiteral("1"));
    user([&] { form.opz411.userClick(); });
    EXPECT_EQ(platform.settings().getSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                             QStringLiteral("countermode")),
              QStringLiteral("standard"));
    // The text has 6 characters and counts as 5, so the limit is 6 + 1. A limit equal to the
    // maximum of 6 would leave no room for the one character still allowed.
    EXPECT_EQ(form.boxtesto1.maxLength(), 7);
    user([&] { form.boxtesto1.setSelStart(6); });
    // Only the x fits; the y is dropped at the limit.
    type(form.boxtesto1, QStringLiteral("xy"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("ab") + CRLF + QStringLiteral("cdx"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("0"));
}

TEST_F(CountingTest, ModeItemsRecountBothPanes) {
    form.boxtesto1.setText(QStringLiteral("a{12}b"));
    form.boxtesto2.setText(QStringLiteral("{x}"));
    // One click recounts both panes, although neither text has changed since.
    user([&] { form.opz412.userClick(); });
    EXPECT_EQ(form.num1.text(), QStringLiteral("3"));
    EXPECT_EQ(form.num2.text(), QStringLiteral("1"));
    EXPECT_EQ(platform.settings().getSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                             QStringLiteral("countermode")),
              QStringLiteral("sbf"));
    form.boxtesto1.setText(QStringLiteral("{END}") + CRLF + CRLF);
    // Enabled by the test itself, so the click does not depend on what else enables the item.
    form.opz43.setEnabled(true);
    user([&] { form.opz43.userClick(); });
    EXPECT_TRUE(form.opz43.checked());
    // The group counts as one and the two breaks as two; the end string takes those two off again.
    EXPECT_EQ(form.num1.text(), QStringLiteral("1"));
}

// Values are brought into the range 0 to 65500, so a negative one becomes 0 and is not refused.
TEST_F(CountingTest, TextOneLimitIsClamped) {
    form.SetText1MaxLength(70000);
    EXPECT_EQ(form.boxtesto1.maxLength(), 65500);
    form.SetText1MaxLength(-4);
    EXPECT_EQ(form.boxtesto1.maxLength(), 0);
    form.SetText1MaxLength(300);
    EXPECT_EQ(form.boxtesto1.maxLength(), 300);
}

TEST_F(CountingTest, LimitAboveWhatATextBoxTakesIsCapped) {
    form.max1.setText(QStringLiteral("65535"));
    QString text;
    for (int i = 0; i < 50; ++i) {
        // Each round adds 4 characters that count as 3, so the text has 200 characters and a count
        // of 150.
        text += QStringLiteral("ab") + CRLF;
    }
    user([&] { form.boxtesto1.setText(text); });
    EXPECT_EQ(form.boxtesto1.text(), text);
    EXPECT_EQ(form.num1.text(), QStringLiteral("150"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("65385"));
    // Length plus remaining would be 200 + 65385 = 65585, so the limit stops at 65535, while the
    // remaining number is shown in full.
    EXPECT_EQ(form.boxtesto1.maxLength(), 65535);
}

} // namespace trelvane
