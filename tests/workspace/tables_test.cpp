/*
 * Checks how a character table is loaded, what it allows, and how its pairs are inserted into the
 * two panes, counted and limited. A load goes through the open dialog: loadTable() queues the path
 * as the dialog's answer and then clicks opz31. Pairs collect in listadte, each closed by '|',
 * with their number in quantedte, and switching opz33 on copies them into dtelist. PairInsertion
 * starts from that state, gives a pane a text and a remembered caret, and inserts by button or
 * double click. The order of table, text and maximum matters in these tests, because a text is
 * counted with the pairs known when it changes.
 */
#include "fixture.h"
#include "language/helpwindows.h"

#include <gtest/gtest.h>

#include <string>

using namespace trelvane;
using namespace trelvane::test;

namespace {

class Tables : public ::testing::Test {
protected:
    void SetUp() override {
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
    }
    void loadTable(const QString& path) {
        // The answer must be queued first, because the click opens the dialog and uses it at once.
        platform.openAnswers.push_back(TestPlatform::chosen(path));
        form.opz31.userClick();
    }
    // A string literal selects this overload and names a file in the test data folder; a QString
    // is taken as a complete path.
    void loadTable(const char* fixture) { loadTable(dataPath(fixture)); }
    TestPlatform platform;
    Form1 form{platform};
};

// The code letters of the generated tables: line i allows the letter 'A' + i % 26.
QString lettersOfLines(int count) {
    QString s;
    for (int i = 0; i < count; ++i) {
        // The letters start again after Z, so index 26 is A once more. 254 lines end in T (253 %
        // 26 = 19) and 255 lines in U, which is how the cases below tell whether the last line
        // counted.
        s += QChar(u'A' + i % 26);
    }
    return s;
}

TEST_F(Tables, PartsAreCutAtCarriageReturnsAndTestedByPositionAndLength) {
    struct Case {
        const char* fixture;
        QString allowed;
        bool lineBreak;
        bool endString;
        // Written in the form of listadte, with '|' after each pair, so the number of bars is also
        // the expected number of pairs.
        QString pairs;
    };
    const Case cases[] = {
        {"table_crlf.tbl", QStringLiteral("AB"), true, true, QStringLiteral("th|")},
        {"table_cr.tbl", QStringLiteral("AB"), true, true, QStringLiteral("th|")},
        {"table_lf.tbl", QString(), false, false, QString()},
        // "41=A " is a pair of A and a blank, not the character A.
        {"table_blank.tbl", QStringLiteral("B"), false, false, QStringLiteral("A |")},
        // A one-character code after a line end counts; a four-character code does not.
        {"table_codes.tbl", QStringLiteral("AB"), false, false, QString()},
        // The 255th piece is the whole rest: lines 255 to 300 count for nothing.
        {"table_300.tbl", lettersOfLines(254), false, false, QString()},
        // Exactly 255 lines: the last one counts only without a line end after it.
        {"table_255.tbl", lettersOfLines(255), false, false, QString()},
        {"table_255_end.tbl", lettersOfLines(254), false, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Pairs outlast a further load, so without this unload they would pile up from case to
        // case. Calling the handler directly works whatever the enabled state of the menu item.
        form.opz32_Click();
        loadTable(c.fixture);
        EXPECT_EQ(form.tblfilecontent, QString::fromLatin1(readBytes(dataPath(c.fixture))));
        EXPECT_EQ(form.onlythischars, c.allowed);
        EXPECT_EQ(form.returnok, c.lineBreak);
        EXPECT_EQ(form.opz43.enabled(), c.endString);
        EXPECT_EQ(form.listadte, c.pairs);
        EXPECT_EQ(form.quantedte, c.pairs.count(QLatin1Char('|')));
        EXPECT_EQ(form.opz33.enabled(), !c.pairs.isEmpty());
        // A table counts as loaded whatever it held.
        EXPECT_TRUE(form.opz31.checked());
        EXPECT_TRUE(form.opz32.enabled());
        EXPECT_TRUE(form.opz34.enabled());
        EXPECT_EQ(form.Text1.text(), QStringLiteral("Tabella:") + QString::fromUtf8(c.fixture) +
                                         QStringLiteral(":caricata"));
    }
    const FileDialogOptions& o = platform.openRequests.back();
    EXPECT_EQ(o.title, QStringLiteral("Apri tabella"));
    ASSERT_EQ(o.filters.size(), 1);
    EXPECT_EQ(o.filters[0].description, QStringLiteral("Tabelle"));
    EXPECT_EQ(o.filters[0].pattern, QStringLiteral("*.TBL"));
    EXPECT_EQ(o.defaultExtension, QStringLiteral("txt"));
    EXPECT_TRUE(o.fileMustExist);
    EXPECT_EQ(o.initialFolder, QStringLiteral(TRELVANE_TEST_DATA) + QDir::separator());
}

TEST_F(Tables, PairsOfEveryTableStayUntilTheUnload) {
    loadTable("table_crlf.tbl");
    loadTable("table_codes.tbl");
    // The second table has no pairs and no line break code. The pair of the first stays and so
    // does the enabled opz43, while returnok and the allowed characters follow the new table.
    EXPECT_EQ(form.listadte, QStringLiteral("th|"));
    EXPECT_EQ(form.quantedte, 1);
    EXPECT_TRUE(form.opz33.enabled());
    EXPECT_TRUE(form.opz43.enabled());
    EXPECT_FALSE(form.returnok);
    EXPECT_EQ(form.onlythischars, QStringLiteral("AB"));

    // Ticked before the unload to show that unloading disables the item but leaves its tick.
    form.opz43.setChecked(true);
    form.opz32.userClick();
    EXPECT_FALSE(form.opz31.checked());
    EXPECT_FALSE(form.opz32.enabled());
    EXPECT_FALSE(form.opz33.enabled());
    EXPECT_FALSE(form.opz34.enabled());
    EXPECT_FALSE(form.opz43.enabled());
    EXPECT_TRUE(form.opz43.checked());
    EXPECT_TRUE(form.listadte.isEmpty());
    EXPECT_EQ(form.quantedte, 0);
    EXPECT_EQ(form.Text1.text(), QStringLiteral("Pronto"));
    // The raw text of the table survives the unload; only what was derived from it is reset.
    EXPECT_FALSE(form.tblfilecontent.isEmpty());

    // Only the new pair appears. Had the unload kept the old one, this would read "th|A |".
    loadTable("table_blank.tbl");
    EXPECT_EQ(form.listadte, QStringLiteral("A |"));
}

TEST_F(Tables, DteHandlingFillsAndEmptiesTheColumnAndIsRefusedInLineModeAnd640) {
    loadTable("table_crlf.tbl");
    loadTable("table_blank.tbl");
    form.opz33.userClick();
    EXPECT_TRUE(form.opz33.checked());
    EXPECT_TRUE(form.dtelist.visible());
    EXPECT_EQ(form.dtelist.items(), (QStringList{QStringLiteral("th"), QStringLiteral("A ")}));

    // A load while DTE handling is on leaves the list as it was.
    loadTable("table_crlf.tbl");
    // The column is filled when handling is switched on. The load in between added a third pair to
    // listadte, which shows up only after switching off and on again.
    EXPECT_EQ(form.dtelist.listCount(), 2);
    form.opz33.userClick();
    EXPECT_FALSE(form.dtelist.visible());
    EXPECT_EQ(form.dtelist.listCount(), 0);
    form.opz33.userClick();
    // Duplicates are kept: "th" came from two loads of the same table and is listed twice, next to
    // "A ".
    EXPECT_EQ(form.dtelist.listCount(), 3);

    // Switched off so that each click in the loop is an attempt to switch on.
    form.opz33.userClick();
    for (MenuItem* mode : {&form.opz18, &form.opz17}) {
        mode->setChecked(true);
        form.opz33.userClick();
        EXPECT_FALSE(form.opz33.checked());
        EXPECT_FALSE(form.dtelist.visible());
        ASSERT_FALSE(platform.boxes.empty());
        EXPECT_EQ(platform.boxes.back().text, QStringLiteral("No DTE\rqui"));
        EXPECT_EQ(platform.boxes.back().style, MsgBox::Information);
        // Cleared so that the second pass tests its own mode alone.
        mode->setChecked(false);
    }
    EXPECT_EQ(platform.boxes.size(), 2u);

    // The unload switches DTE handling off and hides the column.
    form.opz33.userClick();
    form.opz32.userClick();
    EXPECT_FALSE(form.opz33.checked());
    EXPECT_FALSE(form.dtelist.visible());
    EXPECT_EQ(form.dtelist.listCount(), 0);
}

TEST_F(Tables, TheTableViewShowsTheRawText) {
    loadTable("table_cr.tbl");
    form.opz34.userClick();
    ASSERT_TRUE(form.helpWindows().ReadmeWin.isLoaded());
    EXPECT_TRUE(form.helpWindows().ReadmeWin->visible());
    EXPECT_EQ(form.helpWindows().ReadmeWin->Text1.text(), form.tblfilecontent);
    EXPECT_TRUE(form.helpWindows().ReadmeWin->Text1.locked());
    EXPECT_TRUE(form.helpWindows().ReadmeWin->Frame1.caption().isEmpty());
}

class PairInsertion : public Tables {
protected:
    void SetUp() override {
        Tables::SetUp();
        loadTable("table_crlf.tbl");
        form.opz33.userClick();
        // An insertion takes the selected entry, so the tests start with "th" selected.
        form.dtelist.setListIndex(0);
    }
    // Loads a table of the given text on top of the first one, recounting nothing.
    void loadSecondTable(const char* content) {
        const QString path = platform.pathInProgramFolder(QStringLiteral("second.tbl"));
        writeBytes(path, content);
        loadTable(path);
    }
    // Insertions go by the remembered caret fields, not by the pane's own selection, so both are
    // set. The text goes in first so that the caret lies within it.
    void prepare(TextBox& pane, const QString& text, int caret) {
        pane.setText(text);
        if (&pane == &form.boxtesto1) {
            form.boxtesto1selstart = caret;
            form.boxtesto1sellength = 0;
        } else {
            form.boxtesto2selstart = caret;
            form.boxtesto2sellength = 0;
        }
        pane.setSelStart(caret);
    }
};

TEST_F(PairInsertion, GoesToTheRememberedCaretWhileThereIsRoom) {
    struct Case {
        const char* name;
        const char* remaining;
        int maxLength;
        bool separated;
        int listIndex;
        const char* expected;
    };
    // A pair takes one place, so "th" fits with one left although it is two characters. In
    // separated mode the braces are inserted even with nothing selected, while standard mode then
    // leaves the text alone.
    const Case cases[] = {
        {"no limit", "infiniti", 0, false, 0, "abthcd"},
        {"one left", "1", 10, false, 0, "abthcd"},
        {"none left", "0", 10, false, 0, "abcd"},
        {"separated", "infiniti", 0, true, 0, "ab{th}cd"},
        {"separated, nothing selected", "infiniti", 0, true, -1, "ab{}cd"},
        {"standard, nothing selected", "infiniti", 0, false, -1, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.opz411.setChecked(!c.separated);
        form.opz412.setChecked(c.separated);
        form.dtelist.setListIndex(c.listIndex);
        // Lifts the limit of the previous case so that it can't interfere with setting the new
        // text.
        form.boxtesto2.setMaxLength(0);
        prepare(form.boxtesto2, QStringLiteral("abcd"), 2);
        form.max2.setText(QString::number(c.maxLength));
        form.boxtesto2.setMaxLength(c.maxLength);
        // Written over the computed figure, which for a maximum of 10 and the four characters of
        // "abcd" would be 6. It has to come after the maximum is set.
        form.rem2.setText(QString::fromUtf8(c.remaining));
        form.dteok2.userClick();
        EXPECT_EQ(form.boxtesto2.text(), QString::fromUtf8(c.expected));
        // A length of 0 means unlimited, and an insertion must not leave a real limit behind.
        if (c.maxLength == 0) {
            EXPECT_EQ(form.boxtesto2.maxLength(), 0);
        }
    }
}

TEST_F(PairInsertion, ButtonOneAndTheDoubleClickChooseThePane) {
    prepare(form.boxtesto1, QStringLiteral("xy"), 1);
    prepare(form.boxtesto2, QStringLiteral("uv"), 0);
    form.dteok1.userClick();
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("xthy"));
    // The caret moves past the inserted pair: from 1 by two characters to 3.
    EXPECT_EQ(form.boxtesto1.selStart(), 3);
    form.dtelist.userDoubleClick(0);
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("thuv"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("xthy"));
}

TEST_F(PairInsertion, OverwriteModeReplacesTheNextCharacterButNotALineBreak) {
    form.Text4.setText(QStringLiteral("INS"));
    prepare(form.boxtesto2, QStringLiteral("abcd"), 1);
    form.dteok2.userClick();
    // The pair takes the place of b alone: a, th, cd.
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("athcd"));

    prepare(form.boxtesto2, QStringLiteral("ab\r\ncd"), 2);
    form.dteok2.userClick();
    // In front of a line break nothing happens at all: the break is kept and the pair is not
    // inserted either.
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("ab\r\ncd"));
}

TEST_F(PairInsertion, ARememberedSelectionIsReplacedEvenWithNoRoomLeft) {
    prepare(form.boxtesto2, QStringLiteral("abcdef"), 1);
    form.boxtesto2sellength = 3;
    form.max2.setText(QStringLiteral("6"));
    form.boxtesto2.setMaxLength(6);
    form.rem2.setText(QStringLiteral("0"));
    form.dteok2.userClick();
    // The selection covers bcd, so the result is a, th, ef. All six places were taken, and the
    // replaced characters make the room.
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("athef"));
}

TEST_F(PairInsertion, TheHeadroomReadsTheMaximumAsANumber) {
    // A maximum box can hold a number that is not whole; the headroom takes its integer part.
    struct Case {
        const char* maximum;
        const char* text;
        int caret;
        const char* expected;
    } const cases[] = {
        {"12.7", "", 0, "th"},
        {"1e3", "", 0, "th"},
        {"12.7", "ab", 1, "athb"},
        {"4", "ab", 2, "abth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum + std::string(" / ") + c.text);
        form.max2.setText(QStringLiteral("0"));
        prepare(form.boxtesto2, QString::fromUtf8(c.text), c.caret);
        form.max2.setText(QString::fromUtf8(c.maximum));
        // A limit of 0 would mean no limit, and the insertion would then succeed without testing
        // the headroom.
        ASSERT_NE(form.boxtesto2.maxLength(), 0);
        form.dteok2.userClick();
        EXPECT_EQ(form.boxtesto2.text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(PairInsertion, OverwriteModeCountsThePairsAfterItsDeletion) {
    // "heheX" was counted before a second table brought the pair "he"; the overwrite step's
    // deletion counts the text again (two pairs), and the headroom must use that count.
    prepare(form.boxtesto2, QStringLiteral("heheX"), 4);
    loadSecondTable("80=he\r\n");
    form.max2.setText(QStringLiteral("4"));
    ASSERT_EQ(form.dteusatetxt2, 0);
    form.Text4.setText(QStringLiteral("INS"));
    form.dteok2.userClick();
    // Deleting X leaves "hehe", which now counts as two pairs and so two places. Two of the four
    // are free and "th" needs one. With the old count of no pairs, four characters would fill the
    // maximum and the insertion would be refused.
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("heheth"));
}

TEST_F(PairInsertion, TextOneTakesTheHeadroomBeyondItsMaximumsCap) {
    // Text 1's maximum is capped at 65500, the room for an insertion is not.
    struct Case {
        bool separated;
        const char* inserted;
    } const cases[] = {{false, "th"}, {true, "{th}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserted);
        form.opz411.setChecked(!c.separated);
        form.opz412.setChecked(c.separated);
        form.max1.setText(QStringLiteral("0"));
        const QString text(65500, u'a');
        // The text fills the cap exactly and the caret is at its end, so any insertion goes beyond
        // it; 65520 - 65500 leaves the 20 places checked below.
        prepare(form.boxtesto1, text, 65500);
        form.max1.setText(QStringLiteral("65520"));
        ASSERT_EQ(form.rem1.text(), QStringLiteral("20"));
        form.dteok1.userClick();
        EXPECT_EQ(form.boxtesto1.text(), text + QLatin1String(c.inserted));
    }
    // In separated-byte mode nothing lowers the limit below the text: typing goes on.
    EXPECT_GE(form.boxtesto1.maxLength(), form.boxtesto1.text().size() + 1);
}

TEST_F(PairInsertion, AMaximumChangeSetsOnlyTheLimitAndKeepsTheLastCount) {
    // A second table's pair "he" counts from the next change of the text, not from a maximum.
    prepare(form.boxtesto2, QStringLiteral("the"), 0);
    ASSERT_EQ(form.num2.text(), QStringLiteral("2"));
    loadSecondTable("80=he\r\n");
    ASSERT_EQ(form.quantedte, 2);
    form.max2.setText(QStringLiteral("10"));
    EXPECT_EQ(form.num2.text(), QStringLiteral("2"));
    EXPECT_EQ(form.rem2.text(), QStringLiteral("8"));
    EXPECT_EQ(form.dteusatetxt2, 1);
    // The limit is in characters, the maximum in places. The one pair counted so far saves one
    // character, hence 10 + 1.
    EXPECT_EQ(form.boxtesto2.maxLength(), 11);
    // The next change of the text counts both pairs.
    form.boxtesto2.setText(QStringLiteral("thex"));
    EXPECT_EQ(form.num2.text(), QStringLiteral("2"));
    // The pairs "th" and "he" share the h and both count, so four characters less two give the 2
    // above.
    EXPECT_EQ(form.dteusatetxt2, 2);
}

TEST_F(PairInsertion, AVeryNegativeMaximumHoldsThePaneAtItsLength) {
    // A number beyond 32 bits stays in the box after its error; the pair step then computes a
    // limit below 0, which must not lift the limit.
    for (const char* text : {"ab", "th"}) {
        SCOPED_TRACE(text);
        form.max2.setText(QStringLiteral("0"));
        form.boxtesto2.setText(QString());
        form.max2.setText(QStringLiteral("-99999999999"));
        ASSERT_EQ(form.max2.text(), QStringLiteral("-99999999999"));
        form.boxtesto2.setText(QString::fromUtf8(text));
        EXPECT_EQ(form.rem2.text(), QStringLiteral("error"));
        // The limit is held at the two characters already there, because 0 would mean unlimited.
        EXPECT_EQ(form.boxtesto2.maxLength(), 2);
        // The caret at the end with nothing selected means the key could only add a character, not
        // replace one.
        form.boxtesto2.userSelect(2, 0);
        dispatchUserEvent([&] { form.boxtesto2.userKeyPress(u'x'); });
        EXPECT_EQ(form.boxtesto2.text(), QString::fromUtf8(text));
    }
}

} // namespace
