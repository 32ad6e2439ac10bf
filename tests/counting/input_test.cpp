/*
 * Drives the two text panes and the controls around them with simulated keys, clicks and timer
 * ticks, then checks text, caret, menu items and saved settings. User actions run through user(),
 * which hands them to the event dispatcher, while plain setText and setChecked calls mostly
 * prepare the starting state. Where a maximum is involved, the pane is usually filled first and
 * the maximum set afterwards, so the remaining box starts from a known count. Key states,
 * clipboard and focus live in the test platform, which is built anew with the form for each test.
 */
#include "fixture.h"

namespace trelvane {

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

class InputTest : public CountingTest {
protected:
    // Puts a table in force without parsing one, by setting the option, the permitted characters
    // and whether Enter may pass.
    void loadTable(const QString& chars, bool lineBreak) {
        form.opz31.setChecked(true);
        form.onlythischars = chars;
        form.returnok = lineBreak;
    }
    // The form learns of the key state at a timer tick, so setting the state alone is not enough.
    // INS in Text4 confirms that the tick took it over before a test starts typing.
    void overwriteOn() {
        platform.keyStates[VirtualKey::Insert] = 1;
        user([&] { form.Timer1.tick(); });
        ASSERT_EQ(form.Text4.text(), QStringLiteral("INS"));
    }
    // Length 0 gives a bare caret with nothing selected.
    void caretAt(TextBox& box, int start, int length = 0) {
        user([&] { box.userSelect(start, length); });
    }
};

TEST_F(InputTest, TableFilterPassesOnlyItsCharactersAndTheEditKeys) {
    loadTable(QStringLiteral("abc"), false);
    form.boxtesto1.setText(QStringLiteral("ab"));
    caretAt(form.boxtesto1, 1);
    type(form.boxtesto1, QStringLiteral("d"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("ab"));
    EXPECT_EQ(form.boxtesto1.selStart(), 1);
    // The refused d left the caret at 1, so c lands between a and b and ab becomes acb.
    type(form.boxtesto1, QStringLiteral("c"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("acb"));

    // The edit keys always pass, and pasted text is never tested.
    caretAt(form.boxtesto1, 0, 3);
    user([&] { form.boxtesto1.userKeyPress(KeyCode::CtrlC); });
    EXPECT_EQ(platform.clipboard, QStringLiteral("acb"));
    user([&] { form.boxtesto1.userKeyPress(KeyCode::CtrlX); });
    EXPECT_EQ(form.boxtesto1.text(), QString());
    // d is not in the table, so its arrival through the clipboard shows that pasting goes round
    // the filter.
    platform.clipboard = QStringLiteral("ddd");
    user([&] { form.boxtesto1.userKeyPress(KeyCode::CtrlV); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("ddd"));
    // Backspace turns ddd into dd and the undo brings back only that one character, not the state
    // before the paste.
    user([&] { form.boxtesto1.userKeyPress(KeyCode::Backspace); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("dd"));
    user([&] { form.boxtesto1.userKeyPress(KeyCode::CtrlZ); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("ddd"));
}

// Enter needs the table's permission, whatever the room left. With a maximum of 3 and the text ab
// one place remains, and the break fits because it counts as one although it is stored as CR and
// LF.
TEST_F(InputTest, EnterWithATable) {
    struct Case {
        bool lineBreak;
        const char* maximum;
        const char* expected;
    } cases[] = {{false, "0", "ab"}, {true, "0", "ab\r\n"}, {true, "3", "ab\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        loadTable(QStringLiteral("ab"), c.lineBreak);
        // Going back to 0 first lets each case fill the pane without the previous maximum.
        form.max2.setText(QStringLiteral("0"));
        form.boxtesto2.setText(QStringLiteral("ab"));
        form.max2.setText(QLatin1String(c.maximum));
        caretAt(form.boxtesto2, 2);
        user([&] { form.boxtesto2.userKeyPress(KeyCode::Enter); });
        EXPECT_EQ(form.boxtesto2.text(), QLatin1String(c.expected));
    }
}

// Count 3 of 4 leaves one place. The break raises the stored text from 3 to 5 characters but the
// count only from 3 to 4, so the limit on stored characters has to give way by one. The caret
// moves from 1 to 3, behind both characters of the break.
TEST_F(InputTest, EnterAtTheLastPlaceAddsExactlyOneLineBreak) {
    form.max1.setText(QStringLiteral("4"));
    form.boxtesto1.setText(QStringLiteral("abc"));
    ASSERT_EQ(form.rem1.text(), QStringLiteral("1"));
    caretAt(form.boxtesto1, 1);
    user([&] { form.boxtesto1.userKeyPress(KeyCode::Enter); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("a\r\nbc"));
    EXPECT_EQ(form.boxtesto1.selStart(), 3);
    EXPECT_EQ(form.num1.text(), QStringLiteral("4"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("0"));
    // The pane is full as the game counts: nothing more goes in.
    user([&] { form.boxtesto1.userKeyPress(KeyCode::Enter); });
    type(form.boxtesto1, QStringLiteral("z"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("a\r\nbc"));
}

// The text abc counts 3, so a maximum of 0 means no limit, 3 leaves nothing and 2 lies below the
// count. Only the first lets the break in.
TEST_F(InputTest, EnterWithOtherRemainingTextsIsLeftToThePane) {
    for (const char* maximum : {"0", "3", "2"}) {
        SCOPED_TRACE(maximum);
        form.max1.setText(QStringLiteral("0"));
        form.boxtesto1.setText(QStringLiteral("abc"));
        form.max1.setText(QLatin1String(maximum));
        caretAt(form.boxtesto1, 3);
        user([&] { form.boxtesto1.userKeyPress(KeyCode::Enter); });
        const bool unlimited = QLatin1String(maximum) == QLatin1String("0");
        EXPECT_EQ(form.boxtesto1.text(),
                  unlimited ? QStringLiteral("abc\r\n") : QStringLiteral("abc"));
    }
}

// Each row gives the text, the selection, and the text and caret after typing one x. In abc at 0
// the a is replaced. Before the break in ab, CR, LF, cd, and at the end of abc, x is inserted
// instead. With bc selected in abcd only the selection goes and d stays, giving axd.
TEST_F(InputTest, OverwriteReplacesButNeverALineBreak) {
    struct Case {
        const char* text;
        int start;
        int length;
        const char* expected;
        int caret;
    } cases[] = {
        {"abc", 0, 0, "xbc", 1},
        {"ab\r\ncd", 2, 0, "abx\r\ncd", 3},
        {"abc", 3, 0, "abcx", 4},
        {"abcd", 1, 2, "axd", 2},
    };
    overwriteOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        form.boxtesto2.setText(QLatin1String(c.text));
        caretAt(form.boxtesto2, c.start, c.length);
        type(form.boxtesto2, QStringLiteral("x"));
        EXPECT_EQ(form.boxtesto2.text(), QLatin1String(c.expected));
        EXPECT_EQ(form.boxtesto2.selStart(), c.caret);
    }
}

// The filter has to decide before overwrite removes the character at the caret. In the other order
// the refused z would still cost the a and leave bc.
TEST_F(InputTest, OverwriteDeletesNothingForACharacterTheTableRefuses) {
    overwriteOn();
    loadTable(QStringLiteral("abc"), false);
    form.boxtesto1.setText(QStringLiteral("abc"));
    caretAt(form.boxtesto1, 0);
    type(form.boxtesto1, QStringLiteral("z"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("abc"));
}

TEST_F(InputTest, CaretSyncBothWaysAndOff) {
    form.boxtesto1.setText(QString(60, u'a'));
    form.boxtesto2.setText(QString(30, u'b'));
    caretAt(form.boxtesto1, 40);
    // Pane 2 holds only 30 characters, so position 40 is cut to its end.
    user([&] { form.boxtesto1.userKeyUp(39, 0); });
    EXPECT_EQ(form.boxtesto2.selStart(), 30);
    // A keystroke syncs with the caret before the character goes in.
    caretAt(form.boxtesto2, 12);
    // Pane 1 receives 12, the place where q goes in, and not 13, the place behind it.
    type(form.boxtesto2, QStringLiteral("q"));
    EXPECT_EQ(form.boxtesto1.selStart(), 12);
    caretAt(form.boxtesto1, 20);
    // Syncing moves the other pane's caret but leaves the focus on the pane that was clicked.
    user([&] { form.boxtesto1.userMouseDown(MouseButton::Left, 0, 0, 0); });
    EXPECT_EQ(form.boxtesto2.selStart(), 20);
    EXPECT_EQ(platform.focused, &form.boxtesto1);

    // The click switches syncing off and saves that at once. Pane 2 then keeps 20 from the last
    // sync, although pane 1 moves to 5 and receives a key.
    user([&] { form.opz6.userClick(); });
    EXPECT_EQ(platform.settings().getSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                             QStringLiteral("scroll")),
              QStringLiteral("False"));
    caretAt(form.boxtesto1, 5);
    user([&] { form.boxtesto1.userKeyUp(39, 0); });
    type(form.boxtesto1, QStringLiteral("r"));
    EXPECT_EQ(form.boxtesto2.selStart(), 20);
}

// The first half has an empty pane and an empty clipboard, so every edit item is off while apri1
// stays on. The second half supplies what each item needs.
TEST_F(InputTest, RightClickEnablesWhatApplies) {
    platform.clipboard.clear();
    user([&] { form.boxtesto1.userMouseDown(MouseButton::Right, 0, 0, 0); });
    ASSERT_EQ(platform.shownPopups, std::vector<QString>{QStringLiteral("root1")});
    ContextMenu& menus = *form.contextmenu;
    for (MenuItem* item : {&menus.annulla1, &menus.taglia1, &menus.copia1, &menus.incolla1,
                           &menus.elimina1, &menus.seleziona1}) {
        EXPECT_FALSE(item->enabled()) << item->name().toStdString();
    }
    EXPECT_TRUE(menus.apri1.enabled());

    // Typing leaves something to undo, the selection gives cut, copy and delete something to work
    // on, and the filled clipboard enables paste.
    type(form.boxtesto2, QStringLiteral("hello"));
    caretAt(form.boxtesto2, 1, 3);
    platform.clipboard = QStringLiteral("clip");
    user([&] { form.boxtesto2.userMouseDown(MouseButton::Right, 0, 0, 0); });
    for (MenuItem* item : {&menus.annulla2, &menus.taglia2, &menus.copia2, &menus.incolla2,
                           &menus.elimina2, &menus.seleziona2}) {
        EXPECT_TRUE(item->enabled()) << item->name().toStdString();
    }
    // The right click also stores the pane's selection in the form, start 1 and length 3.
    EXPECT_EQ(form.boxtesto2selstart, 1);
    EXPECT_EQ(form.boxtesto2sellength, 3);
    // Undo belongs to the pane changed last only.
    form.boxtesto1.setText(QStringLiteral("x"));
    // Text set from code makes pane 1 the last one changed but gives it nothing to undo. Its item
    // is off, and the one of pane 2, enabled a moment ago, is off as well.
    user([&] { form.boxtesto1.userMouseDown(MouseButton::Right, 0, 0, 0); });
    EXPECT_FALSE(menus.annulla1.enabled());
    user([&] { form.boxtesto2.userMouseDown(MouseButton::Right, 0, 0, 0); });
    EXPECT_FALSE(menus.annulla2.enabled());
}

// Leaving the pane stores the selection, here cde, in the form's start and length fields for that
// pane.
TEST_F(InputTest, LostFocusRemembersTheSelection) {
    form.boxtesto1.setText(QStringLiteral("abcdef"));
    caretAt(form.boxtesto1, 2, 3);
    user([&] { form.boxtesto1.userLostFocus(); });
    EXPECT_EQ(form.boxtesto1selstart, 2);
    EXPECT_EQ(form.boxtesto1sellength, 3);
}

TEST_F(InputTest, LockBoxesToggleTheirPane) {
    // The maximum box supplies the background colour that a pane must return to when it is
    // unlocked.
    const Color unlocked = form.max1.backColor();
    // The numbering is crossed: Check3 locks pane 1 and Check2 locks pane 2.
    for (auto [check, pane] :
         {std::pair{&form.Check3, &form.boxtesto1}, std::pair{&form.Check2, &form.boxtesto2}}) {
        user([&] { check->userClick(); });
        EXPECT_TRUE(pane->locked());
        EXPECT_FALSE(pane->enabled());
        EXPECT_EQ(pane->backColor(), form.backColor());
        type(*pane, QStringLiteral("x"));
        EXPECT_EQ(pane->text(), QString());
        user([&] { check->userClick(); });
        EXPECT_FALSE(pane->locked());
        EXPECT_TRUE(pane->enabled());
        EXPECT_EQ(pane->backColor(), unlocked);
    }
}

// The value 0x8001 also has its lowest bit set but is not shown, so the display depends on
// equality with 1 and not on a test of that bit.
TEST_F(InputTest, TimerShowsAKeyOnlyWhenExactlyToggledOn) {
    struct Case {
        qint16 state;
        bool shown;
    } cases[] = {{1, true}, {0, false}, {qint16(0x8001), false}, {qint16(0x8000), false}};
    // The shown case runs first, so the later ones also prove that a tick empties the three boxes
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        for (int key : {VirtualKey::Capital, VirtualKey::NumLock, VirtualKey::Insert}) {
            platform.keyStates[key] = c.state;
        }
        user([&] { form.Timer1.tick(); });
        EXPECT_EQ(form.Text4.text(), c.shown ? QStringLiteral("INS") : QString());
        EXPECT_EQ(form.Text5.text(), c.shown ? QStringLiteral("BLOC NUM") : QString());
        EXPECT_EQ(form.Text6.text(), c.shown ? QStringLiteral("CAPS LOCK") : QString());
    }
}

TEST_F(InputTest, FontAndExitOptionsAreSaved) {
    // Reads the value back from the settings store, so the checks cover what was saved and not
    // just the state of the control.
    const auto setting = [&](const char* key) {
        return platform.settings().getSetting(
            applicationTitle(), QStringLiteral("Default Settings"), QLatin1String(key));
    };
    // opz51 and opz52 exclude each other, and either one changes the font of both panes.
    user([&] { form.opz52.userClick(); });
    EXPECT_TRUE(form.opz52.checked());
    EXPECT_FALSE(form.opz51.checked());
    EXPECT_EQ(form.boxtesto1.fontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.boxtesto2.fontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(setting("chartype"), QStringLiteral("prop"));
    user([&] { form.opz51.userClick(); });
    EXPECT_EQ(form.boxtesto2.fontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(setting("chartype"), QStringLiteral("fix"));
    // opz7 starts checked, so the first click clears it.
    user([&] { form.opz7.userClick(); });
    EXPECT_FALSE(form.opz7.checked());
    EXPECT_EQ(setting("askonexit"), QStringLiteral("False"));
    user([&] { form.opz7.userClick(); });
    EXPECT_EQ(setting("askonexit"), QStringLiteral("True"));
}

// One counted place is left, but CR and LF would make 65536 stored characters. The whole Enter is
// dropped, and text, limit and caret stay as they were.
TEST_F(InputTest, EnterAtTheLastPlaceInsertsNothingWhenTheLineBreakCannotFit) {
    // A limit of 65535 cannot rise for the second character: no lone CR is left in the pane.
    const QString text(65534, u'a');
    form.boxtesto2.setText(text);
    form.max2.setText(QStringLiteral("65535"));
    ASSERT_EQ(form.rem2.text(), QStringLiteral("1"));
    caretAt(form.boxtesto2, 65534);
    user([&] { form.boxtesto2.userKeyPress(KeyCode::Enter); });
    EXPECT_EQ(form.boxtesto2.text(), text);
    EXPECT_EQ(form.boxtesto2.maxLength(), 65535);
    EXPECT_EQ(form.boxtesto2.selStart(), 65534);
}

} // namespace trelvane
