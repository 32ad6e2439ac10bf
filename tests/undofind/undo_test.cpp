/*
 * Changes the two text panes by typing and through their pop-up menus, and checks the texts,
 * counts, unsaved flags and the undo and redo items of the Edit menu. The form remembers which
 * pane changed last, and both items act on that pane and name it. Assigned text cannot be undone
 * while typed text can, so UndoTest assigns first and types afterwards. PopupEditTest queues an
 * item name through choose(), which then sends the right click that picks it.
 */
#include "fixture.h"

namespace trelvane::test {

namespace {

// Holds language keys rather than captions; expectMenu looks up their texts.
struct MenuState {
    const char* undoKey; // nullptr: the design caption
    bool undoEnabled;
    const char* redoKey;
    bool redoEnabled;
};

} // namespace

class UndoTest : public EditTest {
protected:
    // Checks both items together, because one action changes both: after an undo the undo item
    // goes neutral and disabled, while the redo item names the pane and is enabled.
    void expectMenu(const MenuState& s) {
        EXPECT_EQ(form.edit2.caption(),
                  s.undoKey ? text(s.undoKey) : QStringLiteral("Annulla Azione"));
        EXPECT_EQ(form.edit2.enabled(), s.undoEnabled);
        EXPECT_EQ(form.edit3.caption(),
                  s.redoKey ? text(s.redoKey) : QStringLiteral("Ripristina Azione"));
        EXPECT_EQ(form.edit3.enabled(), s.redoEnabled);
    }
    // Text "xy" assigned, then "abc" typed at its end.
    void typeAfterAssigned(int n) {
        // The assignment is the base that undo returns to: a later undo gives "xy", not an empty
        // pane.
        pane(n).setText(QStringLiteral("xy"));
        user([&] { pane(n).userSelect(2, 0); });
        // Each character is a user event of its own, yet one undo takes back all three.
        type(pane(n), QStringLiteral("abc"));
        // A failed assert leaves only this helper; the calling test goes on.
        ASSERT_EQ(pane(n).text(), QStringLiteral("xyabc"));
    }
    // The form keeps these flags as the strings "True" and "False". The reference lets a test
    // reset one before the action it checks.
    QString& unsaved(int n) { return n == 1 ? form.nonsalvato1 : form.nonsalvato2; }
    TextBox& count(int n) { return n == 1 ? form.num1 : form.num2; }
};

// Undo from the Edit menu or from the pane's own pop-up menu, then redo, in each pane: the
// texts, the counts, the unsaved flags and the two items' captions and states.
TEST_F(UndoTest, UndoAndRedoActOnThePaneChangedLastAndNameIt) {
    struct Case {
        int pane;
        bool fromPopup;
        const char* undoKey;
        const char* redoKey;
    } cases[] = {{1, false, "MEN_MOD_UNDO_F1", "MEN_MOD_REDO_F1"},
                 {2, false, "MEN_MOD_UNDO_F2", "MEN_MOD_REDO_F2"},
                 {1, true, "MEN_MOD_UNDO_F1", "MEN_MOD_REDO_F1"},
                 {2, true, "MEN_MOD_UNDO_F2", "MEN_MOD_REDO_F2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pane " << c.pane << (c.fromPopup ? " pop-up" : ""));
        typeAfterAssigned(c.pane);
        expectMenu({c.undoKey, true, "MEN_MOD_REDO", false});

        // Reset, so that the "True" below can only come from the undo.
        unsaved(c.pane) = QStringLiteral("False");
        if (c.fromPopup) {
            // The item names end in the pane's number, so each pane has its own.
            choose(c.pane, c.pane == 1 ? QStringLiteral("annulla1") : QStringLiteral("annulla2"));
        } else {
            user([&] { form.edit2.userClick(); });
        }
        EXPECT_EQ(pane(c.pane).text(), QStringLiteral("xy"));
        // The count follows the undo: 2 characters for "xy", and 5 again after the redo.
        EXPECT_EQ(count(c.pane).text(), QStringLiteral("2"));
        EXPECT_EQ(unsaved(c.pane), QStringLiteral("True"));
        expectMenu({"MEN_MOD_UNDO", false, c.redoKey, true});

        unsaved(c.pane) = QStringLiteral("False");
        user([&] { form.edit3.userClick(); });
        EXPECT_EQ(pane(c.pane).text(), QStringLiteral("xyabc"));
        EXPECT_EQ(count(c.pane).text(), QStringLiteral("5"));
        EXPECT_EQ(unsaved(c.pane), QStringLiteral("True"));
        expectMenu({c.undoKey, true, "MEN_MOD_REDO", false});

        // A second round works the same: the pane's one step flips each time.
        user([&] { form.edit2.userClick(); });
        EXPECT_EQ(pane(c.pane).text(), QStringLiteral("xy"));
        expectMenu({"MEN_MOD_UNDO", false, c.redoKey, true});
        user([&] { form.edit3.userClick(); });
        EXPECT_EQ(pane(c.pane).text(), QStringLiteral("xyabc"));
    }
}

TEST_F(UndoTest, UndoFollowsTheLastChangedPaneOnly) {
    typeAfterAssigned(1);
    typeAfterAssigned(2);
    // Both panes have typed text, but there is one undo target, and pane 2 took it over by
    // changing last.
    user([&] { form.edit2.userClick(); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("xyabc"));
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("xy"));
    // Text 1's pop-up offers no undo: text 2 changed last.
    platform.popupChoices.push_back(QStringLiteral(""));
    user([&] { form.boxtesto1.userMouseDown(MouseButton::Right, 0, 0, 0); });
    EXPECT_FALSE(form.contextmenu->annulla1.enabled());
}

TEST_F(UndoTest, AChangeThatCannotBeUndoneDisablesUndoOnly) {
    typeAfterAssigned(1);
    // The assignment drops the undo step, but pane 1 is still the last one changed, so the caption
    // goes on naming it while the item is disabled.
    form.boxtesto1.setText(QStringLiteral("loaded"));
    expectMenu({"MEN_MOD_UNDO_F1", false, "MEN_MOD_REDO", false});
    // Undo on a pane with nothing to undo changes no text, and sets the items all the same.
    form.edit2_Click();
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("loaded"));
    expectMenu({"MEN_MOD_UNDO", false, "MEN_MOD_REDO_F1", true});
}

// A locked pane may not change: the Edit menu's undo, still enabled from the change before the
// lock, leaves it and the menu as they are.
TEST_F(UndoTest, ALockedPaneIsNotUndone) {
    typeAfterAssigned(1);
    user([&] { form.Check3.userClick(); });
    // If the lock did not take hold, the checks below would say nothing about locked panes.
    ASSERT_TRUE(form.boxtesto1.locked());
    user([&] { form.edit2.userClick(); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("xyabc"));
    expectMenu({"MEN_MOD_UNDO_F1", true, "MEN_MOD_REDO", false});
    user([&] { form.Check3.userClick(); });
    // The refused undo did not use up the step: once the pane is unlocked, the same click brings
    // back "xy".
    user([&] { form.edit2.userClick(); });
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("xy"));
}

class PopupEditTest : public EditTest {};

// Cut, copy, paste, delete and select all from each pane's pop-up menu.
TEST_F(PopupEditTest, ItemsActOnTheirOwnPane) {
    struct Case {
        const char* item; // without the pane's number
        int selStart;
        int selLength;
        const char* clipboardBefore;
        const char* text;
        const char* clipboard;
        int selStartAfter;
        int selLengthAfter;
        // True for the items that alter the text; copying and selecting must not enable undo.
        bool changes;
    } cases[] = {
        {"taglia", 0, 6, "", "world", "hello ", 0, 0, true},
        {"copia", 6, 5, "", "hello world", "world", 6, 5, false},
        {"incolla", 5, 0, "XY", "helloXY world", "XY", 7, 0, true},
        {"incolla", 0, 5, "bye", "bye world", "bye", 3, 0, true},
        {"elimina", 5, 6, "keep", "hello", "keep", 5, 0, true},
        {"seleziona", 3, 2, "", "hello world", "", 0, 11, false},
    };
    for (int n : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.item << n << " at " << c.selStart);
            TextBox& p = pane(n);
            // 3 - n is the other pane: 2 for 1 and 1 for 2. It is filled first, so pane n is the
            // last one changed.
            pane(3 - n).setText(QStringLiteral("other"));
            p.setText(QStringLiteral("hello world"));
            // Switched off by hand, so that only a change made by the chosen item can enable it
            // again.
            form.edit2.setEnabled(false);
            platform.clipboard = QLatin1String(c.clipboardBefore);
            user([&] { p.userSelect(c.selStart, c.selLength); });
            choose(n, QLatin1String(c.item) + QString::number(n));
            EXPECT_EQ(p.text(), QLatin1String(c.text));
            EXPECT_EQ(platform.clipboard, QLatin1String(c.clipboard));
            EXPECT_EQ(p.selStart(), c.selStartAfter);
            EXPECT_EQ(p.selLength(), c.selLengthAfter);
            EXPECT_EQ(pane(3 - n).text(), QStringLiteral("other"));
            // The right click remembers the selection the action left.
            EXPECT_EQ(n == 1 ? form.boxtesto1selstart : form.boxtesto2selstart, c.selStartAfter);
            EXPECT_EQ(n == 1 ? form.boxtesto1sellength : form.boxtesto2sellength, c.selLengthAfter);
            // A change is counted and becomes the undo target.
            EXPECT_EQ((n == 1 ? form.num1 : form.num2).text(), QString::number(p.text().size()));
            EXPECT_EQ(form.edit2.enabled(), c.changes);
            if (c.changes) {
                EXPECT_EQ(form.ultimomodificato, n);
                EXPECT_EQ(form.edit2.caption(),
                          text(n == 1 ? "MEN_MOD_UNDO_F1" : "MEN_MOD_UNDO_F2"));
                // The whole pop-up action is one step, so a single undo restores the assigned
                // text.
                user([&] { form.edit2.userClick(); });
                EXPECT_EQ(p.text(), QStringLiteral("hello world"));
            }
        }
    }
}

TEST_F(PopupEditTest, PasteIsCutAtTheMaximumAndNotFilteredByATable) {
    form.max2.setText(QStringLiteral("6"));
    form.boxtesto2.setText(QStringLiteral("abc"));
    // Taken from the box's actual limit. If that were 6, the room would be 3 and the result
    // "abc123".
    const int room = form.boxtesto2.maxLength() - 3;
    ASSERT_GT(room, 0);
    // The pasted text has 9 characters, so the room must be smaller or nothing would be cut.
    ASSERT_LT(room, 9);
    platform.clipboard = QStringLiteral("123456789");
    user([&] { form.boxtesto2.userSelect(3, 0); });
    choose(2, QStringLiteral("incolla2"));
    EXPECT_EQ(form.boxtesto2.text(),
              QStringLiteral("abc") + QStringLiteral("123456789").left(room));

    // A table that allows only digits does not stop pasted letters.
    form.opz31.setChecked(true);
    form.onlythischars = QStringLiteral("0123456789");
    form.boxtesto1.setText(QStringLiteral("12"));
    platform.clipboard = QStringLiteral("letters");
    user([&] { form.boxtesto1.userSelect(2, 0); });
    choose(1, QStringLiteral("incolla1"));
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("12letters"));
}

// The limit is sharp: 65534 characters are all selected, while from 65535 on the selection ends up
// empty at 0.
TEST_F(PopupEditTest, SelectAllSelectsOnlyTextsShorterThan65535) {
    struct Case {
        int length;
        int selLength;
    } cases[] = {{65534, 65534}, {65535, 0}, {70000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        form.boxtesto2.setText(QString(c.length, QLatin1Char('a')));
        // Makes sure the box took the full length, or the row would test another size than it
        // states.
        ASSERT_EQ(form.boxtesto2.text().size(), c.length);
        // This selection differs from each expected result, so even the rows that end with length
        // 0 show that the item did something.
        user([&] { form.boxtesto2.userSelect(10, 5); });
        choose(2, QStringLiteral("seleziona2"));
        EXPECT_EQ(form.boxtesto2.selStart(), 0);
        EXPECT_EQ(form.boxtesto2.selLength(), c.selLength);
        EXPECT_EQ(form.boxtesto2.text().size(), c.length);
    }
}

} // namespace trelvane::test
