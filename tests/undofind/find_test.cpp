/*
 * Drives the find dialog and the F3 menu item of the main form on a test platform, then checks
 * selections, message boxes, enabled states and saved settings. One plain test covers findPosition
 * by itself; the others use FindTest, whose helpers send clicks and keys through user(). A typical
 * test fills both panes with setTexts, opens the dialog, chooses a scope, runs search and then
 * continues with findNext or pressF3. The form and platform last for a whole test, so table loops
 * must close the dialog, flush its deletion and empty the message list before the next row.
 */
#include "fixture.h"

#include <algorithm>

namespace trelvane::test {

namespace {
// The dialog's own choices live in this section under find-wichtxt, find-start and find-case; the
// tests both preset these keys and read them back.
const QString kSection = QStringLiteral("Default Settings");

// The values are the positions of the option buttons, not the saved settings: Both is 1 here but
// is saved as "3", Text1Only is 2 and saved as "1", Text2Only is 3 and saved as "2".
enum Scope { Both = 1, Text1Only = 2, Text2Only = 3 };
} // namespace

// Googletest builds a new fixture, and so a new form and platform, for each test; state carries
// over only between the rows of a table inside one test.
class FindTest : public EditTest {
protected:
    // Looks the dialog up on each call, because tests close it and open it again; a reference must
    // not be kept across a close.
    trelvane::Find& dialog() { return *form.Find; }
    // Goes through the menu item, so the presetting of the choices from the saved settings runs as
    // well.
    void openFind() {
        user([&] { form.edit4.userClick(); });
    }
    // The click also saves the choice, so the next opening and a later F3 start from it.
    void chooseScope(Scope scope) {
        OptionButton* options[] = {&dialog().Option1, &dialog().Option2, &dialog().Option3};
        // Scope counts from 1 and the array from 0: Text2Only is 3 and picks options[2], which is
        // Option3.
        user([&] { options[scope - 1]->userClick(); });
    }
    // Texts of both panes, with their remembered carets.
    void setTexts(const QString& t1, const QString& t2, int caret1 = 0, int caret2 = 0) {
        form.boxtesto1.setText(t1);
        form.boxtesto2.setText(t2);
        // The texts are in place before the carets are set, and each pane loses the focus only
        // after its selection, so the caret it is left with is the one the test asked for.
        user([&] { form.boxtesto1.userSelect(caret1, 0); });
        user([&] { form.boxtesto1.userLostFocus(); });
        user([&] { form.boxtesto2.userSelect(caret2, 0); });
        user([&] { form.boxtesto2.userLostFocus(); });
    }
    // Runs a first search, which starts at the chosen origin; findNext and pressF3 start after the
    // last hit instead.
    void search(const QString& what) {
        user([&] { dialog().Text1.setText(what); });
        user([&] { dialog().Command1.userClick(); });
    }
    void findNext() {
        user([&] { dialog().Command3.userClick(); });
    }
    // Clicks the menu item itself; no key is sent. It needs no open dialog.
    void pressF3() {
        user([&] { form.edit5.userClick(); });
    }
    // The messages shown since the last call, as their keys' texts.
    std::vector<QString> takeMessages() {
        // Style and title are checked here for each box, so callers compare the texts only.
        std::vector<QString> shown;
        for (const ShownBox& box : platform.boxes) {
            EXPECT_EQ(box.style, MsgBox::Information | MsgBox::OkOnly);
            EXPECT_EQ(box.title, QStringLiteral("Trelvane"));
            shown.push_back(box.text);
        }
        // Without this the next call would return the old messages again, and checks for an empty
        // list would fail.
        platform.boxes.clear();
        return shown;
    }
    // Turns keys into the texts of the loaded language file. The fixture gives each not-found key
    // its own wording, so a wrong key cannot pass as the right one. An empty list means that no
    // box is expected.
    std::vector<QString> messages(std::initializer_list<const char*> keys) {
        std::vector<QString> texts;
        for (const char* key : keys) {
            texts.push_back(text(key));
        }
        return texts;
    }
    // The start counts from 0 here, while the last-hit fields of the form count from 1.
    void expectSelection(TextBox& pane, int start, int length) {
        EXPECT_EQ(pane.selStart(), start);
        EXPECT_EQ(pane.selLength(), length);
    }
    // The dialog's button and the menu item must agree. This reads the button, so call it while
    // the dialog is open.
    void expectFindNext(bool enabled) {
        EXPECT_EQ(dialog().Command3.enabled(), enabled);
        EXPECT_EQ(form.edit5.enabled(), enabled);
    }
    int createdFinds() const {
        return static_cast<int>(std::count(platform.createdForms.begin(),
                                           platform.createdForms.end(), QStringLiteral("Find")));
    }
};

// Positions count from 1, and 0 means no hit. In "xAbyab" a search for "ab" from 1 gives 2 without
// case and 5 with it. An empty search text or a start past the end gives 0, and a start of 0 acts
// like 1.
TEST(FindPosition, FollowsTheSearchRules) {
    struct Case {
        const char* text;
        const char* what;
        int start;
        bool exact;
        int position;
    } cases[] = {
        {"xAbyab", "ab", 1, false, 2}, {"xAbyab", "ab", 1, true, 5}, {"xAbyab", "ab", 3, false, 5},
        {"aaaa", "aa", 2, true, 2},    {"aaaa", "aa", 4, true, 0},   {"abc", "c", 3, true, 3},
        {"abc", "c", 4, true, 0},      {"abc", "c", 100, true, 0},   {"abc", "", 1, true, 0},
        {"", "a", 1, false, 0},        {"abc", "abcd", 1, true, 0},  {"abc", "a", 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.what << " from " << c.start);
        EXPECT_EQ(findPosition(QLatin1String(c.text), QLatin1String(c.what), c.start, c.exact),
                  c.position);
    }
    // Letters beyond ASCII compare without case too.
    EXPECT_EQ(findPosition(QString::fromUtf8("UN CAFFÈ"), QString::fromUtf8("caffè"), 1, false), 4);
    // With exact case "caffè" does not match "CAFFÈ", so the result is 0. The texts need fromUtf8,
    // since QLatin1String would read each accented letter as two characters.
    EXPECT_EQ(findPosition(QString::fromUtf8("UN CAFFÈ"), QString::fromUtf8("caffè"), 1, true), 0);
}

// The first search: scope, origin and case, hits selected, messages and the find-next items.
TEST_F(FindTest, FirstSearch) {
    struct Sel {
        int start;
        int length;
    };
    // No real selection starts at -1, so it marks a pane without a hit: its selection must stay as
    // it was and its last hit must be 0.
    constexpr Sel kUntouched{-1, -1};
    struct Case {
        const char* name;
        Scope scope;
        // The rows expect a caret counted from 0 to serve as a start counted from 1, which takes
        // in the character before it. In "abcabc" with caret 3, "ca" is found at position 3, which
        // is selection start 2.
        bool fromCaret;
        bool exact;
        const char* text1;
        const char* text2;
        int caret1;
        int caret2;
        const char* what;
        Sel sel1;
        Sel sel2;
        // A null key means that no message may appear.
        const char* messageKey;
        // One hit in either pane is enough to keep find next enabled, even when a message reports
        // the other pane.
        bool findNext;
    } cases[] = {
        // clang-format off
        // name                                 scope      caret  exact  text 1    text 2      carets what  selection 1  selection 2  message                        find next
        {"text 1 without case",                 Text1Only, false, false, "xAbyab", "ab",       0, 0, "ab", {1, 2},      kUntouched,  nullptr,                       true},
        {"text 1 exact",                        Text1Only, false, true,  "xAbyab", "",         0, 0, "ab", {4, 2},      kUntouched,  nullptr,                       true},
        {"text 2",                              Text2Only, false, false, "ab",     "zzAB",     0, 0, "ab", kUntouched,  {2, 2},      nullptr,                       true},
        {"text 1 from the caret",               Text1Only, true,  false, "abcabc", "",         3, 0, "bc", {4, 2},      kUntouched,  nullptr,                       true},
        {"the caret's character before counts", Text1Only, true,  false, "abcabc", "",         3, 0, "ca", {2, 2},      kUntouched,  nullptr,                       true},
        {"caret 0 searches from the start",     Text2Only, true,  false, "",       "bcd",      0, 0, "bc", kUntouched,  {0, 2},      nullptr,                       true},
        {"caret past the last hit",             Text1Only, true,  false, "abxxx",  "",         4, 0, "ab", kUntouched,  kUntouched,  "DIAL_FIND_MSG_NOTFOUND",      false},
        {"empty pane",                          Text1Only, false, false, "",       "ab",       0, 0, "ab", kUntouched,  kUntouched,  "DIAL_FIND_MSG_NOTFOUND",      false},
        {"not in text 2",                       Text2Only, false, true,  "ab",     "AB",       0, 0, "ab", kUntouched,  kUntouched,  "DIAL_FIND_MSG_NOTFOUND",      false},
        {"nothing to search for",               Text1Only, false, false, "ab",     "",         0, 0, "",   kUntouched,  kUntouched,  "DIAL_FIND_MSG_NOTFOUND",      false},
        {"both, in both",                       Both,      false, false, "_ab",    "__ab",     0, 0, "ab", {1, 2},      {2, 2},      nullptr,                       true},
        {"both, only text 2",                   Both,      false, false, "zzz",    "__ab",     0, 0, "ab", kUntouched,  {2, 2},      "DIAL_FIND_MSG_NOTFOUND_T1",   true},
        {"both, only text 1",                   Both,      false, false, "ab",     "",         0, 0, "ab", {0, 2},      kUntouched,  "DIAL_FIND_MSG_NOTFOUND_T2",   true},
        {"both, neither",                       Both,      false, false, "zz",     "yy",       0, 0, "ab", kUntouched,  kUntouched,  "DIAL_FIND_MSG_NOTFOUND_T12",  false},
        {"both from the carets",                Both,      true,  false, "ab ab",  "ab ab ab", 2, 5, "ab", {3, 2},      {6, 2},      nullptr,                       true},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTexts(QLatin1String(c.text1), QLatin1String(c.text2), c.caret1, c.caret2);
        // A caret no search touches stays where the test put it.
        const Sel before1{form.boxtesto1.selStart(), form.boxtesto1.selLength()};
        const Sel before2{form.boxtesto2.selStart(), form.boxtesto2.selLength()};
        // The form outlives the row, so the last hits are cleared by hand; the checks below expect
        // 0 for a pane without a hit.
        form.trovatotxt1posiz = 0;
        form.trovatotxt2posiz = 0;
        openFind();
        chooseScope(c.scope);
        // The origin is clicked in each row, because the opening presets it from what the row
        // before saved.
        user([&] { (c.fromCaret ? dialog().Option5 : dialog().Option4).userClick(); });
        // A click toggles the box, and the opening may have preset it from an earlier row, so it
        // is clicked only when it differs from the wanted state.
        if ((dialog().Check1.value() == 1) != c.exact) {
            user([&] { dialog().Check1.userClick(); });
        }
        search(QLatin1String(c.what));

        const Sel sel1 = c.sel1.start < 0 ? before1 : c.sel1;
        const Sel sel2 = c.sel2.start < 0 ? before2 : c.sel2;
        expectSelection(form.boxtesto1, sel1.start, sel1.length);
        expectSelection(form.boxtesto2, sel2.start, sel2.length);
        // The last hit is the selection start plus 1: the exact search in "xAbyab" selects from 4
        // and stores 5.
        EXPECT_EQ(form.trovatotxt1posiz, c.sel1.start < 0 ? 0 : c.sel1.start + 1);
        EXPECT_EQ(form.trovatotxt2posiz, c.sel2.start < 0 ? 0 : c.sel2.start + 1);
        EXPECT_EQ(takeMessages(), c.messageKey ? messages({c.messageKey}) : messages({}));
        expectFindNext(c.findNext);
        // The search text is stored even when nothing was found.
        EXPECT_EQ(form.testocercato, QLatin1String(c.what));
        // Closing only schedules the deletion; the flush carries it out, so the next row opens a
        // new dialog.
        user([&] { dialog().Command2.userClick(); });
        flushDeferredDeletions();
    }
}

// In "xxab" the hit lies at offset 2, the same result a click on Command1 would give.
TEST_F(FindTest, EnterInTheSearchTextRunsTheFirstSearch) {
    setTexts(QStringLiteral("xxab"), QString());
    openFind();
    chooseScope(Text1Only);
    user([&] { dialog().Text1.setText(QStringLiteral("ab")); });
    user([&] { dialog().Text1.userKeyPress(KeyCode::Enter); });
    expectSelection(form.boxtesto1, 2, 2);
    // The key press runs the search and must leave no character of its own in the box.
    EXPECT_EQ(dialog().Text1.text(), QStringLiteral("ab"));
}

// Find next continues after the last hit and has no wrap-around.
TEST_F(FindTest, FindNextInOneTextRunsOut) {
    struct Case {
        Scope scope;
        bool exact;
        const char* text;
        const char* what;
        // Hits may overlap: the search goes on one character after the last hit, not after its
        // end, so "aa" in "aaaa" is found at 1, 2 and 3.
        std::vector<int> hits; // 1-based
        const char* runOutKey;
    } cases[] = {
        {Text1Only, false, "xAbyab", "ab", {2, 5}, "DIAL_FIND_MSG_NOTFOUND_T1"},
        {Text1Only, true, "aaaa", "aa", {1, 2, 3}, "DIAL_FIND_MSG_NOTFOUND_T1"},
        {Text2Only, false, "Ab aB ab", "ab", {1, 4, 7}, "DIAL_FIND_MSG_NOTFOUND_T2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextBox& pane = c.scope == Text1Only ? form.boxtesto1 : form.boxtesto2;
        // A reference to the form's field, so each later read sees the value the latest search
        // left.
        qint32& lastHit = c.scope == Text1Only ? form.trovatotxt1posiz : form.trovatotxt2posiz;
        setTexts(QLatin1String(c.text), QLatin1String(c.text));
        openFind();
        chooseScope(c.scope);
        if ((dialog().Check1.value() == 1) != c.exact) {
            user([&] { dialog().Check1.userClick(); });
        }
        search(QLatin1String(c.what));
        // The first search already made the first hit, so the loop starts at 1: for hits 2 and 5
        // it runs once.
        for (size_t i = 1; i < c.hits.size(); ++i) {
            findNext();
        }
        // The length is 2 because each row searches for two characters.
        expectSelection(pane, c.hits.back() - 1, 2);
        EXPECT_EQ(lastHit, c.hits.back());
        EXPECT_TRUE(takeMessages().empty());
        expectFindNext(true);
        // One step past the last hit. The message names the pane, unlike that of a first search in
        // one pane, which uses the key without a suffix.
        findNext();
        EXPECT_EQ(takeMessages(), messages({c.runOutKey}));
        expectFindNext(false);
        // A failed step keeps both the last hit and its selection.
        EXPECT_EQ(lastHit, c.hits.back());
        expectSelection(pane, c.hits.back() - 1, 2);
        user([&] { dialog().Command2.userClick(); });
        flushDeferredDeletions();
    }
}

TEST_F(FindTest, FindNextInBothTextsSearchesEachFromItsOwnLastHit) {
    // No scope is chosen, so the dialog's default applies and both texts are searched. Text 2 has
    // hits at 3 and 6.
    setTexts(QStringLiteral("zzz"), QStringLiteral("__ab_ab"));
    openFind();
    search(QStringLiteral("ab"));
    EXPECT_EQ(takeMessages(), messages({"DIAL_FIND_MSG_NOTFOUND_T1"}));
    // Text 1 never had a hit: it is searched from its start.
    form.boxtesto1.setText(QStringLiteral("ab"));
    // Text 1 has last hit 0 and is searched from 1, giving position 1; text 2 goes on after 3 and
    // gives position 6, which is selection start 5.
    findNext();
    EXPECT_TRUE(takeMessages().empty());
    expectSelection(form.boxtesto1, 0, 2);
    expectSelection(form.boxtesto2, 5, 2);
    // Now both run out at once, which gives one joint message instead of two.
    findNext();
    EXPECT_EQ(takeMessages(), messages({"DIAL_FIND_MSG_NOTFOUND_T12"}));
    expectFindNext(false);
    EXPECT_EQ(form.trovatotxt1posiz, 1);
    EXPECT_EQ(form.trovatotxt2posiz, 6);
}

TEST_F(FindTest, FindNextLooksForTheEditedSearchText) {
    setTexts(QStringLiteral("ab cd ab cd"), QString());
    openFind();
    chooseScope(Text1Only);
    search(QStringLiteral("ab"));
    user([&] { dialog().Text1.setText(QStringLiteral("cd")); });
    // The button reads the box as it is now: the last hit was 1, so "cd" is looked for after it
    // and found at position 4, selection start 3.
    findNext();
    expectSelection(form.boxtesto1, 3, 2);
    // F3 keeps the text of the last first search.
    pressF3();
    // F3 goes back to "ab" but starts after the "cd" hit at position 4, so it finds position 7.
    // The two ways of stepping share the last hit and differ only in the search text.
    expectSelection(form.boxtesto1, 6, 2);
}

// F3 with the dialog closed: the stored scope, the case choice and the last search text.
TEST_F(FindTest, F3AfterTheDialogClosed) {
    struct Case {
        Scope scope;
        bool exact;
        const char* text1;
        const char* text2;
        std::vector<int> hits1; // the selections' starts after the first search and each F3
        std::vector<int> hits2;
        const char* runOutKey;
        // With both texts in scope the focus ends on text 2.
        TextBox* focusedPane;
    } cases[] = {
        // clang-format off
        {Text1Only, false, "AB ab",       "ab",       {0, 3},    {},        "DIAL_FIND_MSG_NOTFOUND_T1",  &form.boxtesto1},
        {Text1Only, true,  "AB ab AB ab", "",         {3, 9},    {},        "DIAL_FIND_MSG_NOTFOUND_T1",  &form.boxtesto1},
        {Text2Only, false, "ab",          "ab ab ab", {},        {0, 3, 6}, "DIAL_FIND_MSG_NOTFOUND_T2",  &form.boxtesto2},
        {Both,      false, "ab ab",       "ab ab",    {0, 3},    {0, 3},    "DIAL_FIND_MSG_NOTFOUND_T12", &form.boxtesto2},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scope " << c.scope << (c.exact ? " exact" : ""));
        setTexts(QLatin1String(c.text1), QLatin1String(c.text2));
        form.trovatotxt1posiz = 0;
        form.trovatotxt2posiz = 0;
        openFind();
        chooseScope(c.scope);
        if ((dialog().Check1.value() == 1) != c.exact) {
            user([&] { dialog().Check1.userClick(); });
        }
        search(QStringLiteral("ab"));
        user([&] { dialog().Command2.userClick(); });
        flushDeferredDeletions();
        // The rest of the row is about F3 without a dialog, so it must not run if the dialog is
        // still there.
        ASSERT_FALSE(form.Find.isLoaded());
        ASSERT_TRUE(form.edit5.enabled());

        // A pane outside the scope has an empty list, so the longer list sets the number of steps.
        // Three hits mean two presses of F3 after the first search.
        const size_t steps = std::max(c.hits1.size(), c.hits2.size());
        for (size_t i = 1; i < steps; ++i) {
            // Cleared before each press, so the check below shows that this press set the focus.
            platform.focused = nullptr;
            pressF3();
            EXPECT_EQ(platform.focused, c.focusedPane);
            if (!c.hits1.empty()) {
                expectSelection(form.boxtesto1, c.hits1[i], 2);
            }
            if (!c.hits2.empty()) {
                expectSelection(form.boxtesto2, c.hits2[i], 2);
            }
        }
        EXPECT_TRUE(takeMessages().empty());
        // One press beyond the last hit: it shows the message for the scope and disables the menu
        // item.
        pressF3();
        EXPECT_EQ(takeMessages(), messages({c.runOutKey}));
        EXPECT_FALSE(form.edit5.enabled());
        // It ran on a dialog created hidden for it.
        ASSERT_TRUE(form.Find.isLoaded());
        EXPECT_FALSE(dialog().visible());
        EXPECT_TRUE(dialog().Text1.text().isEmpty());
        // The hidden dialog has to go before the next row, whose openFind should start with a new
        // one.
        form.Find->close();
        flushDeferredDeletions();
    }
}

// With no search made yet there is no text to look for: no message, no dialog and no changed
// selection.
TEST_F(FindTest, F3BeforeAnySearchDoesNothing) {
    setTexts(QStringLiteral("ab"), QStringLiteral("ab"));
    pressF3();
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(form.Find.isLoaded());
    expectSelection(form.boxtesto1, 0, 0);
}

// On a first run no scope is saved until an option is clicked: F3 then searches both texts,
// as the dialog did.
TEST_F(FindTest, F3WithoutASavedScopeSearchesBothTexts) {
    setTexts(QStringLiteral("ab ab"), QStringLiteral("ab ab"));
    openFind();
    ASSERT_TRUE(dialog().Option1.value());
    search(QStringLiteral("ab"));
    user([&] { dialog().Command2.userClick(); });
    // Searching and closing must not save the scope by themselves, or the F3 below would no longer
    // meet the missing setting.
    ASSERT_TRUE(form.getSetting(kSection, QStringLiteral("find-wichtxt")).isEmpty());
    pressF3();
    expectSelection(form.boxtesto1, 3, 2);
    expectSelection(form.boxtesto2, 3, 2);
    EXPECT_TRUE(platform.boxes.empty());
}

// Each choice is saved the moment it is made; the labels beside the options choose them too.
TEST_F(FindTest, ChoicesAreSaved) {
    openFind();
    // Keeping a reference is fine in this test, since the dialog stays open until its end; the
    // lambdas below use it too.
    trelvane::Find& d = dialog();
    struct Case {
        std::function<void()> click;
        OptionButton* selected;
        const char* key;
        const char* value;
    } cases[] = {
        {[&] { d.Option2.userClick(); }, &d.Option2, "find-wichtxt", "1"},
        {[&] { d.Option3.userClick(); }, &d.Option3, "find-wichtxt", "2"},
        {[&] { d.Option1.userClick(); }, &d.Option1, "find-wichtxt", "3"},
        {[&] { d.Label3.userClick(); }, &d.Option2, "find-wichtxt", "1"},
        {[&] { d.Label4.userClick(); }, &d.Option3, "find-wichtxt", "2"},
        {[&] { d.Label2.userClick(); }, &d.Option1, "find-wichtxt", "3"},
        {[&] { d.Option5.userClick(); }, &d.Option5, "find-start", "2"},
        {[&] { d.Option4.userClick(); }, &d.Option4, "find-start", "1"},
        {[&] { d.Label6.userClick(); }, &d.Option5, "find-start", "2"},
        {[&] { d.Label5.userClick(); }, &d.Option4, "find-start", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value);
        // Each row picks a button that was not selected just before, so a click without effect
        // would show up.
        user(c.click);
        EXPECT_TRUE(c.selected->value());
        EXPECT_EQ(form.getSetting(kSection, QLatin1String(c.key)), QLatin1String(c.value));
    }
    // Two clicks cover both directions. The setting and the form's casesearch flag must change
    // together, without a search in between.
    user([&] { d.Check1.userClick(); });
    EXPECT_EQ(form.getSetting(kSection, QStringLiteral("find-case")), QStringLiteral("1"));
    EXPECT_TRUE(form.casesearch);
    user([&] { d.Check1.userClick(); });
    EXPECT_EQ(form.getSetting(kSection, QStringLiteral("find-case")), QStringLiteral("0"));
    EXPECT_FALSE(form.casesearch);
}

TEST_F(FindTest, OpeningPresetsTheChoicesFromTheSettings) {
    struct Case {
        const char* scope;
        const char* origin;
        const char* exact;
        // The saved scope and the button differ in number: "1" selects Option2, "2" selects
        // Option3, and "3" selects Option1.
        int option; // 1..3 selected scope
        bool fromCaret;
        int check;
    } cases[] = {
        {"1", "2", "1", 2, true, 1},    {"2", "1", "0", 3, false, 0}, {"3", "2", "1", 1, true, 1},
        {"", "", "", 1, false, 0},      // nothing saved: the design choices
        {"7", "x", "yes", 1, false, 0}, // unknown values: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scope << "/" << c.origin << "/" << c.exact);
        form.saveSetting(kSection, QStringLiteral("find-wichtxt"), QLatin1String(c.scope));
        form.saveSetting(kSection, QStringLiteral("find-start"), QLatin1String(c.origin));
        form.saveSetting(kSection, QStringLiteral("find-case"), QLatin1String(c.exact));
        // Set to false first, so a row with "1" passes only if the opening itself turns the flag
        // on.
        form.casesearch = false;
        openFind();
        EXPECT_TRUE(dialog().visible());
        const OptionButton* scopes[] = {&dialog().Option1, &dialog().Option2, &dialog().Option3};
        for (int i = 0; i < 3; ++i) {
            // Exactly one of the three may be selected.
            EXPECT_EQ(scopes[i]->value(), i + 1 == c.option);
        }
        EXPECT_EQ(dialog().Option5.value(), c.fromCaret);
        EXPECT_EQ(dialog().Option4.value(), !c.fromCaret);
        EXPECT_EQ(dialog().Check1.value(), c.check);
        EXPECT_EQ(form.casesearch, c.check == 1);
        // The presets write what they read.
        EXPECT_EQ(form.getSetting(kSection, QStringLiteral("find-wichtxt")),
                  QLatin1String(c.scope));
        user([&] { dialog().Command2.userClick(); });
        flushDeferredDeletions();
    }
}

TEST_F(FindTest, ChoosingTextTwoCarriesOverToTheNextOpeningAndToF3) {
    setTexts(QStringLiteral("ab ab"), QStringLiteral("ab ab"));
    openFind();
    user([&] { dialog().Label4.userClick(); });
    user([&] { dialog().Text1.setText(QStringLiteral("ab")); });
    // Closed without a search: the scope is kept for the next opening, but the typed text is not.
    user([&] { dialog().Command2.userClick(); });
    flushDeferredDeletions();

    openFind();
    EXPECT_TRUE(dialog().Option3.value());
    // A new dialog starts empty, with find next disabled until it has a hit.
    EXPECT_TRUE(dialog().Text1.text().isEmpty());
    EXPECT_FALSE(dialog().Command3.enabled());
    search(QStringLiteral("ab"));
    expectSelection(form.boxtesto2, 0, 2);
    // Text 1 holds the same words, so its empty selection shows that only text 2 was searched.
    expectSelection(form.boxtesto1, 0, 0);
    user([&] { dialog().Command2.userClick(); });
    pressF3();
    expectSelection(form.boxtesto2, 3, 2);
    EXPECT_EQ(platform.focused, &form.boxtesto2);
}

TEST_F(FindTest, TheDialogHoldsTheFocusAndClosesWithTheMainWindow) {
    openFind();
    // Cleared so that the focus found below was set by the deactivation.
    platform.focused = nullptr;
    user([&] { dialog().userDeactivate(); });
    EXPECT_EQ(platform.focused, &dialog().Text1);

    // Both forms must be loaded when the main window closes, and the list is emptied next so that
    // it holds only forms destroyed from then on.
    user([&] { form.Popup->show(); });
    platform.destroyedForms.clear();
    user([&] { form.filemenu7.userClick(); });
    const auto& closed = platform.destroyedForms;
    const auto find = std::find(closed.begin(), closed.end(), QStringLiteral("Find"));
    const auto popup = std::find(closed.begin(), closed.end(), QStringLiteral("Popup"));
    ASSERT_NE(find, closed.end());
    ASSERT_NE(popup, closed.end());
    // Both iterators point into the same list, so the smaller one was destroyed first: the dialog
    // goes before the pop-up form. The asserts above rule out end(), which would make the
    // comparison meaningless.
    EXPECT_LT(find, popup);
}

} // namespace trelvane::test
