/*
 * Exercises the text box as program code and as a user would, checking text, caret, selection,
 * undo, length limit and Change events. Tests share a fixture holding one platform, form and box,
 * built anew for each test, with a counter raised by onChange. Assignments go through setText,
 * appendText or setSelText, while typed keys go through userKeyPress, and the two routes differ in
 * what they do to undo. Observers record edits as position, removed and inserted counts, to check
 * that a view is told the smallest change.
 */
#include "model/form.h"
#include "model/runtimeerror.h"
#include "model/textbox.h"
#include "testplatform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace trelvane;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Member order matters: the form takes the platform and the box takes the form, so each is built
// after what it refers to and destroyed before it. The aliases further down give one fixture
// several suite names. A test that replaces onChange also stops the changes counter.
struct BoxFixture : ::testing::Test {
    TestPlatform platform;
    Form form{platform, QStringLiteral("F")};
    TextBox box{form, nullptr, QStringLiteral("box"), true};
    int changes = 0;
    void SetUp() override {
        box.onChange = [this] { ++changes; };
    }
    // Sends one key press per character, so key handlers, the length limit and the grouping of
    // undo see them one by one.
    void type(const QString& s) {
        for (QChar c : s) {
            box.userKeyPress(c.unicode());
        }
    }
};

using TextAssignment = BoxFixture;

TEST_F(TextAssignment, RaisesChangeOnlyWhenTheTextDiffers) {
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1);
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1) << "the same text raises nothing";
    box.setText(QString());
    EXPECT_EQ(changes, 2);
}

TEST_F(TextAssignment, ChangeRunsBeforeTheAssignmentReturnsAndMayNest) {
    QStringList seen;
    // Assigning inside the handler calls it again. The inner run sees "second" and assigns
    // nothing, which ends the recursion; the outer assignment must not then put "first" back.
    box.onChange = [&] {
        seen << box.text();
        if (box.text() == QStringLiteral("first")) {
            box.setText(QStringLiteral("second"));
        }
    };
    box.setText(QStringLiteral("first"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(box.text(), QStringLiteral("second"));
}

TEST_F(TextAssignment, CutToMaxLengthAndCaretAtStart) {
    box.setMaxLength(3);
    // Six characters are cut to three, and the caret goes to the start, not after the new text.
    box.setText(QStringLiteral("abcdef"));
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_FALSE(box.canUndo());
}

TEST_F(TextAssignment, SameTextAfterCutRaisesNothing) {
    box.setText(QStringLiteral("abc"));
    box.setMaxLength(3);
    changes = 0;
    // The cut comes before the comparison: "abcdef" becomes "abc", equals the current text and so
    // raises nothing.
    box.setText(QStringLiteral("abcdef"));
    EXPECT_EQ(changes, 0);
}

TEST_F(TextAssignment, TellsTheViewOnlyWhatDiffers) {
    struct Recorder : ControlObserver {
        std::vector<std::tuple<int, int, int>> edits;
        void propertyChanged(Control&, Property) override {}
        void textReplaced(Control&, int position, int removed, int inserted) override {
            edits.emplace_back(position, removed, inserted);
        }
    } recorder;
    box.setObserver(&recorder);
    struct Case {
        QString from;
        QString to;
        std::tuple<int, int, int> edit;
    };
    // The expected edit is what remains between the common start and the common end. "abcdef" to
    // "abXYef" shares "ab" and "ef", leaving two out and two in at 2. For "aaaa" to "aa" the start
    // claims both letters first, so the removal is reported at 2, not 0.
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abcdef"), {3, 0, 3}},
        {QStringLiteral("abcdef"), QStringLiteral("abXYef"), {2, 2, 2}},
        {QStringLiteral("aaaa"), QStringLiteral("aa"), {2, 2, 0}},
        {QStringLiteral("abc"), QStringLiteral("xyz"), {0, 3, 3}},
        {QStringLiteral("abc"), QString(), {0, 3, 0}},
    };
    for (const Case& c : cases) {
        // Detached while the starting text is set, so the recorder holds the edit under test
        // alone.
        box.setObserver(nullptr);
        box.setText(c.from);
        box.setObserver(&recorder);
        recorder.edits.clear();
        box.setText(c.to);
        // Must be fatal: the next check reads edits[0], which does not exist if nothing was
        // recorded.
        ASSERT_EQ(recorder.edits.size(), 1u) << c.to.toStdString();
        EXPECT_EQ(recorder.edits[0], c.edit)
            << c.from.toStdString() << " -> " << c.to.toStdString();
    }
    // The recorder is a local and dies before the fixture's box, so the box must let go of it
    // first.
    box.setObserver(nullptr);
}

struct EditRecorder : ControlObserver {
    std::vector<std::tuple<int, int, int>> edits;
    void propertyChanged(Control&, Property) override {}
    void textReplaced(Control&, int position, int removed, int inserted) override {
        edits.emplace_back(position, removed, inserted);
    }
};

TEST_F(TextAssignment, FindsTheDifferenceInLongTexts) {
    // Long texts are compared a stretch at a time: differences at and around the stretch
    // edges, at both ends and in texts that only grow or shrink.
    QString base;
    // Repeats the letters a to w. The period of 23 does not divide 2048: index 0 holds "a" and
    // index 2048 holds "b", so comparing the wrong stretch shows up as a difference.
    for (int i = 0; i < 9000; ++i) {
        base += QChar(u'a' + i % 23);
    }
    EditRecorder recorder;
    for (const int at : {0, 1, 2047, 2048, 2049, 4095, 4096, 6000, 8998, 8999}) {
        for (const int removed : {0, 1, 3000}) {
            // Keeps the removal inside the text: at 8998, asking for 3000 leaves a cut of 2.
            const int cut = std::min(removed, 9000 - at);
            QString changed = base;
            changed.replace(at, cut, QStringLiteral("XY"));
            box.setObserver(nullptr);
            box.setText(base);
            box.setObserver(&recorder);
            recorder.edits.clear();
            box.setText(changed);
            ASSERT_EQ(recorder.edits.size(), 1u);
            // "XY" shares no character with the text, so the edit is exactly the replacement.
            EXPECT_EQ(recorder.edits[0], std::make_tuple(at, cut, 2))
                << "at " << at << " removed " << removed;
        }
    }
    box.setObserver(nullptr);
    box.setText(base);
    changes = 0;
    box.setText(QString(base));
    EXPECT_EQ(changes, 0) << "an equal long text raises nothing";
}

TEST_F(TextAssignment, AppendActsAsAssigningTheJoinedText) {
    struct Case {
        QString start;
        QString chunk;
        int maxLength;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("def"), 0},
        {QString(), QStringLiteral("line") + CRLF, 0},
        {QStringLiteral("abc"), QString(), 0},
        {QStringLiteral("abc"), QStringLiteral("defgh"), 5},
        {QStringLiteral("abcde"), QStringLiteral("f"), 5},
        // A text already beyond a lowered limit is cut with the chunk, as the assignment does.
        {QStringLiteral("abcdef"), QStringLiteral("g"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start + u'+' + c.chunk).toStdString());
        TextBox other{form, nullptr, QStringLiteral("other"), true};
        int otherChanges = 0;
        other.onChange = [&] { ++otherChanges; };
        EditRecorder appended;
        EditRecorder assigned;
        // Brings both boxes to the same state, with something to undo. The limit is lifted first
        // so that the "z" is accepted, then set for the case. Starting from "abc" gives "azbc";
        // adding "defgh" under a limit of 5 must leave "azbcd" in both.
        for (TextBox* b : {&box, &other}) {
            b->setMaxLength(0);
            b->setText(c.start);
            b->setSelStart(1);
            b->userKeyPress('z');
            b->setMaxLength(c.maxLength);
            ASSERT_TRUE(b->canUndo());
        }
        box.setObserver(&appended);
        other.setObserver(&assigned);
        changes = 0;
        otherChanges = 0;
        box.appendText(c.chunk);
        other.setText(other.text() + c.chunk);
        EXPECT_EQ(box.text(), other.text());
        EXPECT_EQ(changes, otherChanges);
        EXPECT_EQ(appended.edits, assigned.edits);
        // Holds for the empty chunk too: undo is dropped even when the text stays the same.
        EXPECT_FALSE(box.canUndo());
        EXPECT_EQ(box.selStart(), other.selStart());
        // The recorders last for one pass of the loop but box lives on, so it must be detached
        // before the pass ends.
        box.setObserver(nullptr);
        other.setObserver(nullptr);
    }
}

TEST_F(TextAssignment, TypingAfterAnAppendUndoesOnlyTheTyping) {
    box.setText(QStringLiteral("ab"));
    box.appendText(QStringLiteral("cd"));
    box.setSelStart(4);
    type(QStringLiteral("xy"));
    // Goes back to "abcd", not "ab", so the append is not joined to the typed run. The second undo
    // brings the typing back.
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("abcd"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("abcdxy"));
}

using MaxLength = BoxFixture;

TEST_F(MaxLength, AcceptsZeroTo65535AndRefusesOthersWith380) {
    struct Case {
        long long value;
        bool accepted;
    };
    // Takes both ends of the range and the values just outside them.
    const Case cases[] = {{0, true},      {1, true},   {65535, true},
                          {65536, false}, {-1, false}, {100000, false}};
    for (const Case& c : cases) {
        // None of the cases uses 7, so finding it afterwards proves a refused value was not
        // stored.
        box.setMaxLength(7);
        if (c.accepted) {
            box.setMaxLength(c.value);
            EXPECT_EQ(box.maxLength(), c.value);
        } else {
            try {
                box.setMaxLength(c.value);
                ADD_FAILURE() << "accepted " << c.value;
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), 380);
            }
            EXPECT_EQ(box.maxLength(), 7) << "unchanged after refusing " << c.value;
        }
    }
}

TEST_F(MaxLength, LoweringKeepsTheTextAndStopsTyping) {
    box.setText(QStringLiteral("abcdef"));
    box.setMaxLength(3);
    EXPECT_EQ(box.text(), QStringLiteral("abcdef"));
    box.setSelStart(6);
    type(QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("abcdef"));
    // Five characters are still over the limit of 3; the limit stops growth, not edits that
    // shorten the text.
    box.userKeyPress(KeyCode::Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("abcde")) << "deleting still works";
}

TEST_F(MaxLength, TypingStopsAtTheLimit) {
    box.setMaxLength(4);
    type(QStringLiteral("abcdef"));
    EXPECT_EQ(box.text(), QStringLiteral("abcd"));
}

TEST_F(MaxLength, SelTextTakesOnlyTheLeadingCharactersThatFit) {
    box.setText(QStringLiteral("ab"));
    box.setMaxLength(5);
    box.setSelStart(1);
    // Two characters under a limit of 5 leave room for three, so "WXY" goes in at 1 and the caret
    // lands at 1 + 3 = 4.
    box.setSelText(QStringLiteral("WXYZ"));
    EXPECT_EQ(box.text(), QStringLiteral("aWXYb"));
    EXPECT_EQ(box.selStart(), 4) << "caret after the inserted text";
}

TEST_F(MaxLength, EnterOnlyWhenBothCharactersFit) {
    struct Case {
        int maxLength;
        QString expected;
    };
    // A line break takes two characters. With "ab" present, a limit of 4 just fits it, while 3 has
    // room for one and must not leave half a break.
    const Case cases[] = {{0, QStringLiteral("ab") + CRLF},
                          {4, QStringLiteral("ab") + CRLF},
                          {3, QStringLiteral("ab")}};
    for (const Case& c : cases) {
        box.setMaxLength(0);
        box.setText(QStringLiteral("ab"));
        box.setMaxLength(c.maxLength);
        box.setSelStart(2);
        box.userKeyPress(KeyCode::Enter);
        EXPECT_EQ(box.text(), c.expected) << "MaxLength " << c.maxLength;
    }
}

TEST_F(MaxLength, PasteIsCutToTheRoomLeft) {
    platform.clipboard = QStringLiteral("12345");
    box.setText(QStringLiteral("ab"));
    box.setMaxLength(4);
    box.setSelStart(2);
    // The limit of 4 less the two characters present leaves room for "12".
    box.userKeyPress(KeyCode::CtrlV);
    EXPECT_EQ(box.text(), QStringLiteral("ab12"));
}

using Selection = BoxFixture;

TEST_F(Selection, SelStartClampsAndClearsTheSelection) {
    box.setText(QStringLiteral("hello"));
    box.setSelStart(1);
    box.setSelLength(3);
    EXPECT_EQ(box.selText(), QStringLiteral("ell"));
    // Clamped to the length, 5, and the earlier selection of three is dropped.
    box.setSelStart(99);
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(3);
    box.setSelLength(99);
    EXPECT_EQ(box.selLength(), 2) << "at most up to the end";
}

TEST_F(Selection, SelTextReplacesTheSelectionAndRaisesChange) {
    box.setText(QStringLiteral("hello"));
    changes = 0;
    box.setSelStart(1);
    box.setSelLength(3);
    box.setSelText(QStringLiteral("ipp"));
    EXPECT_EQ(box.text(), QStringLiteral("hippo"));
    EXPECT_EQ(box.selStart(), 4);
    // Removing "ell" and inserting "ipp" count as one edit, so Change is raised once.
    EXPECT_EQ(changes, 1);
    box.setSelText(QString());
    EXPECT_EQ(changes, 1) << "inserting nothing with nothing selected changes nothing";
}

using Undo = BoxFixture;

TEST_F(Undo, NothingToUndoAfterCodeAssignment) {
    type(QStringLiteral("ab"));
    EXPECT_TRUE(box.canUndo());
    box.setText(QStringLiteral("new"));
    EXPECT_FALSE(box.canUndo());
}

TEST_F(Undo, UndoThenSecondUndoRedoes) {
    box.setText(QStringLiteral("start "));
    // The assignment leaves the caret at the start, so it has to be moved for the typing to go at
    // the end.
    box.setSelStart(6);
    type(QStringLiteral("typed"));
    EXPECT_EQ(box.text(), QStringLiteral("start typed"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("start ")) << "a run of typing is one change";
    EXPECT_TRUE(box.canUndo());
    // The second undo reverses the first instead of stepping further back to before the
    // assignment.
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("start typed"));
}

TEST_F(Undo, UndoesACutAndCtrlZTypesUndo) {
    box.setText(QStringLiteral("abcdef"));
    box.setSelStart(2);
    box.setSelLength(2);
    box.userKeyPress(KeyCode::CtrlX);
    EXPECT_EQ(box.text(), QStringLiteral("abef"));
    // The cut must fill the clipboard as well as shorten the text; undo then restores the text.
    EXPECT_EQ(platform.clipboard, QStringLiteral("cd"));
    box.userKeyPress(KeyCode::CtrlZ);
    EXPECT_EQ(box.text(), QStringLiteral("abcdef"));
}

TEST_F(Undo, SelTextCanBeUndone) {
    box.setText(QStringLiteral("ab"));
    box.setSelStart(1);
    box.setSelText(QStringLiteral("X"));
    // Set from code like setText, yet replacing the selection leaves something to undo.
    ASSERT_TRUE(box.canUndo());
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
}

using Keys = BoxFixture;

TEST_F(Keys, KeyPressRunsFirstAndCanDiscardOrChangeTheKey) {
    // The key comes by reference, and what the handler leaves in it is what gets typed; 0 means no
    // key. So "axb" ends as "Ab".
    box.onKeyPress = [](int& k) {
        if (k == u'x') {
            k = 0;
        } else if (k == u'a') {
            k = u'A';
        }
    };
    type(QStringLiteral("axb"));
    EXPECT_EQ(box.text(), QStringLiteral("Ab"));
}

TEST_F(Keys, BackspaceAndDeleteTakeALineBreakWhole) {
    box.setText(QStringLiteral("ab") + CRLF + QStringLiteral("cd"));
    // Position 4 is just after the break and 2, used below, just before it. Either way both
    // characters go in one key press, never leaving a lone half.
    box.setSelStart(4);
    box.userKeyPress(KeyCode::Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("abcd"));
    box.setText(QStringLiteral("ab") + CRLF + QStringLiteral("cd"));
    box.setSelStart(2);
    box.userDelete();
    EXPECT_EQ(box.text(), QStringLiteral("abcd"));
}

TEST_F(Keys, LockedBoxTakesNoEditsButCopies) {
    box.setText(QStringLiteral("abc"));
    box.setLocked(true);
    box.setSelStart(0);
    box.setSelLength(2);
    box.userKeyPress(KeyCode::CtrlC);
    // With "ab" selected, an accepted "z" would give "zc", and Backspace would also remove the
    // selection. Locking still allows selecting and copying.
    type(QStringLiteral("z"));
    box.userKeyPress(KeyCode::Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
    EXPECT_EQ(platform.clipboard, QStringLiteral("ab"));
}

TEST_F(Keys, DisabledBoxTakesNoTyping) {
    box.setEnabled(false);
    type(QStringLiteral("abc"));
    EXPECT_TRUE(box.text().isEmpty());
}

} // namespace
