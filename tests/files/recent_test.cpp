/*
 * Checks the recent-file menus of Form1: how entries are added, loaded at start, reopened, dropped
 * and cleared, and which settings keys are written on the way. Tests work through Program, which
 * owns the platform, a temporary folder and the current form. The usual order is to fill the keys,
 * start the form, overwrite the keys with a marker, act, and then compare menu entries and keys.
 * This works because the form takes its lists from the settings at start, so later changes to the
 * keys leave its menus alone. Most behaviour is laid out in case tables, with a trace naming the
 * failing row.
 */
#include "fixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace trelvane;
using namespace trelvane::test;

namespace {

using List = Form1::RecentList;

// Differs from the empty string on purpose: clearing a list saves empty keys, so an empty value
// could not show whether a key had been written.
const QString kUntouched = QStringLiteral("untouched");

// The fixture's language file with the empty-list texts of two languages.
void writeRecentLanguageFile(TestPlatform& platform, const char* italianNone) {
    // The order matters: the fixture's file must exist before it is read back and extended. The
    // first added line falls into the still open [Italiano] section, so "(vuota)" becomes the
    // Italian none text, and the [English] section follows with "none".
    writeTestLanguageFile(platform);
    const QString path = platform.pathInProgramFolder(QStringLiteral("lang_file.ini"));
    writeBytes(path, readBytes(path) + QByteArray("MEN_FILE_RECENT_NONE=") + italianNone +
                         QByteArray("\r\n[English]\r\nMEN_FILE_RECENT_NONE=none\r\n"));
}

// Gives the part of a settings key before the entry number, so entry 3 of RecentText1 is stored
// under "text1-3". RecentBoth leaves the switch and takes the last return, which gives the
// function a result on every path.
const char* prefixOf(List list) {
    switch (list) {
    case List::RecentText1:
        return "text1-";
    case List::RecentText2:
        return "text2-";
    case List::RecentBoth:
        break;
    }
    return "text12-";
}

const List kAllLists[] = {List::RecentText1, List::RecentText2, List::RecentBoth};

// One run of the program on its own platform; a restart keeps the settings.
struct Program {
    // The language file has to be in place before start() loads a form. The argument is the
    // Italian none text, which a few tests change to tell it from the design caption.
    explicit Program(const char* italianNone = "nessuno") {
        writeRecentLanguageFile(platform, italianNone);
    }
    Form1& start() {
        // Destroys the old form before the new one is built; assigning alone would let both live
        // on the same platform for a moment. References returned by an earlier start() are invalid
        // from here on.
        form.reset();
        form = std::make_unique<Form1>(platform);
        form->load();
        // Drops boxes shown by earlier steps or by loading, so a test counts only those raised by
        // its own actions.
        platform.boxes.clear();
        return *form;
    }
    // Entry numbers run from 1 to 5. A key that was never saved compares equal to one saved as
    // empty, because QString treats null and empty strings as equal; markKeys() is what separates
    // the two.
    QString key(List list, int n) {
        return platform.settings().getSetting(applicationTitle(), QStringLiteral("Recent"),
                                              QLatin1String(prefixOf(list)) + QString::number(n));
    }
    void setKey(List list, int n, const QString& value) {
        platform.settings().saveSetting(applicationTitle(), QStringLiteral("Recent"),
                                        QLatin1String(prefixOf(list)) + QString::number(n), value);
    }
    // Writes all five keys, with empty strings after the last value, so nothing from an earlier
    // setup remains. With two values, keys 3 to 5 become empty. Values beyond the fifth are
    // ignored.
    void setKeys(List list, const QStringList& values) {
        for (int n = 1; n <= 5; ++n) {
            setKey(list, n, n <= values.size() ? values[n - 1] : QString());
        }
    }
    // Every key reads "untouched" until an operation saves it.
    void markKeys() {
        // Call this after start(). Marked before it, the keys would be loaded as five paths named
        // "untouched" in each list.
        for (List list : kAllLists) {
            for (int n = 1; n <= 5; ++n) {
                setKey(list, n, kUntouched);
            }
        }
    }
    // Only builds the name and creates nothing, so it also serves for files that are meant to be
    // missing.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString file(const char* name, const QByteArray& bytes) const {
        writeBytes(path(name), bytes);
        return path(name);
    }

    // Members are destroyed in reverse order, so the form goes first, while the platform it was
    // built on still exists. Keep the form declared last.
    TestPlatform platform;
    QTemporaryDir dir;
    std::unique_ptr<Form1> form;
};

// The list shows exactly `paths` (most recent first), or is empty with `none` in entry 1.
void expectList(Form1& form, List list, const QStringList& paths,
                const QString& none = QStringLiteral("nessuno")) {
    SCOPED_TRACE(prefixOf(list));
    // Entries count from 1 in the menu and in the keys but from 0 in this array, hence the i - 1
    // below.
    const Form1::RecentListItems items = form.recentListItems(list);
    const int n = static_cast<int>(paths.size());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const MenuItem& entry = *items.entries[i - 1];
        // An empty string inside the paths still counts as a shown entry: everything up to the
        // last path must be visible and enabled, gaps included.
        if (i <= n) {
            EXPECT_EQ(entry.caption(), paths[i - 1]);
            EXPECT_TRUE(entry.visible());
            EXPECT_TRUE(entry.enabled());
        } else if (i == 1) {
            // With no paths, entry 1 stays visible as a disabled placeholder, while entries 2 to 5
            // are blank and hidden.
            EXPECT_EQ(entry.caption(), none);
            EXPECT_TRUE(entry.visible());
            EXPECT_FALSE(entry.enabled());
        } else {
            EXPECT_EQ(entry.caption(), QString());
            EXPECT_FALSE(entry.visible());
            EXPECT_FALSE(entry.enabled());
        }
    }
    // The separator and the clear item appear only together with at least one path.
    EXPECT_EQ(items.separator->visible(), n > 0);
    EXPECT_EQ(items.clearItem->visible(), n > 0);
    EXPECT_EQ(items.clearItem->enabled(), n > 0);
}

// Turns short names into paths, so {"a", "b"} gives "/w/a" and "/w/b". No such files are created;
// these paths suit tests that never open them.
QStringList w(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* name : names) {
        out.append(QStringLiteral("/w/") + QString::fromUtf8(name));
    }
    return out;
}

// Goes through the open dialog rather than calling the add methods directly, so it also covers
// which open command feeds which list.
TEST(RecentLists, EachOpenPutsItsFileInItsOwnListAndARestartShowsIt) {
    struct Case {
        // A pointer to a member lets the table name a menu item before a form exists; it is bound
        // to the current form at the click.
        MenuItem Form1::*item;
        List list;
    };
    const Case cases[] = {{&Form1::filemenu1, List::RecentText1},
                          {&Form1::filemenu2, List::RecentText2},
                          {&Form1::filemenu3, List::RecentBoth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(prefixOf(c.list));
        Program p;
        Form1& form = p.start();
        const QString path = p.file("a.txt", "abc");
        // The answer must be queued before the click, because the dialog is answered during it.
        p.platform.openAnswers.push_back(TestPlatform::chosen(path));
        (form.*c.item).userClick();
        for (List list : kAllLists) {
            expectList(form, list, list == c.list ? QStringList{path} : QStringList{});
            for (int n = 1; n <= 5; ++n) {
                // One open saves the path in key 1 of its own list; every other key must still
                // read empty.
                EXPECT_EQ(p.key(list, n), list == c.list && n == 1 ? path : QString());
            }
        }
        EXPECT_TRUE(form.filerecenti5.enabled());

        // The same file again keeps one entry.
        p.platform.openAnswers.push_back(TestPlatform::chosen(path));
        (form.*c.item).userClick();
        expectList(form, c.list, {path});

        // The restart destroys the form behind the earlier reference, so only the new one may be
        // used from here. Its list can come only from the saved keys.
        Form1& again = p.start();
        expectList(again, c.list, {path});
        EXPECT_TRUE(again.filerecenti5.enabled());
    }
}

// Also pins down how many keys an add saves: just the ones whose entries change, counted from the
// top. The other two lists must stay as they were.
TEST(RecentLists, AddInsertsAtTheTopOrMovesTheMatchingEntryThere) {
    struct Case {
        const char* what;
        QStringList before;
        QString added;
        QStringList after;
        int lastKeySaved; // keys 1 to this one are saved; 0: none
    };
    // A new path on three entries shifts them down and saves keys 1 to 4. A match at entry 4 moves
    // up and also saves 1 to 4, leaving a fifth entry alone. A match at entry 1 changes nothing
    // and saves nothing. On a full list a new path pushes out entry 5 and saves all five.
    const Case cases[] = {
        {"new path on three", w({"a", "b", "c"}), QStringLiteral("/w/d"), w({"d", "a", "b", "c"}),
         4},
        {"sixth path drops the fifth", w({"e", "d", "c", "b", "a"}), QStringLiteral("/w/f"),
         w({"f", "e", "d", "c", "b"}), 5},
        {"entry 1 again", w({"a", "b"}), QStringLiteral("/w/a"), w({"a", "b"}), 0},
        {"entry 4 moves up", w({"a", "b", "c", "d"}), QStringLiteral("/w/d"),
         w({"d", "a", "b", "c"}), 4},
        // Paths are compared as this file system compares them: letter case counts.
        {"entry 4 in other letters is another file", w({"a", "b", "c", "d"}),
         QStringLiteral("/W/D"), QStringList{QStringLiteral("/W/D")} + w({"a", "b", "c", "d"}), 5},
        {"entry 5 of five in other non-ASCII letters is another file",
         w({"a", "b", "c", "d", "\xc3\xa9t\xc3\xa9"}), text("/w/\xc3\x89T\xc3\x89"),
         w({"\xc3\x89T\xc3\x89", "a", "b", "c", "d"}), 5},
        {"entry 1 in other letters is another file", w({"A", "b"}), QStringLiteral("/w/a"),
         w({"a", "A", "b"}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        p.setKeys(List::RecentText2, c.before);
        Form1& form = p.start();
        p.markKeys();
        form.AddRecentFileText2(c.added);
        expectList(form, List::RecentText2, c.after);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            // For "new path on three", keys 1 to 4 must read d, a, b, c and key 5 must still hold
            // the marker. A key saved without need fails here even if its value is right.
            EXPECT_EQ(p.key(List::RecentText2, n),
                      n <= c.lastKeySaved ? c.after.value(n - 1) : kUntouched);
        }
        expectList(form, List::RecentText1, {});
        expectList(form, List::RecentBoth, {});
        EXPECT_TRUE(form.filerecenti5.enabled());
    }
}

// Loading keeps each key at its own position, without closing gaps or repairing the settings. The
// add at the end of each case shows how such a list behaves afterwards.
TEST(RecentLists, StartUpTakesTheKeysByPositionAndWritesNone) {
    struct Case {
        const char* what;
        QStringList keys;
        QStringList shown;
        QStringList afterAdd; // the list after "/w/z" is added to it
    };
    const QString none = QStringLiteral("nessuno");
    // Stands for a key without a value, to place gaps at chosen positions.
    const QString empty;
    // An add shifts entries down only as far as the first blank one after entry 1. So a, blank, c
    // becomes z, a, c, with c staying third. With key 5 alone, the blank entry 1 moves into entry
    // 2 and e stays fifth. A blank entry 1 followed by b is shifted like a path, giving z, blank,
    // b.
    const Case cases[] = {
        {"no keys", {}, {}, w({"z"})},
        {"key 1 holds the none text", {none}, {}, w({"z"})},
        {"key 1 holds the none text in other letters",
         {QStringLiteral("NESSUNO")},
         {QStringLiteral("NESSUNO")},
         w({"z"}) + QStringList{QStringLiteral("NESSUNO")}},
        {"key 1 holds another language's none text",
         {QStringLiteral("none")},
         {QStringLiteral("none")},
         w({"z"}) + QStringList{QStringLiteral("none")}},
        {"one path", w({"a"}), w({"a"}), w({"z", "a"})},
        {"five paths", w({"a", "b", "c", "d", "e"}), w({"a", "b", "c", "d", "e"}),
         w({"z", "a", "b", "c", "d"})},
        {"empty key 1 before a path", QStringList{empty} + w({"b"}), QStringList{empty} + w({"b"}),
         w({"z"}) + QStringList{empty} + w({"b"})},
        // Entry 1 shows the none text, so the add takes the list as empty.
        {"none text before paths", QStringList{none} + w({"b", "c"}),
         QStringList{none} + w({"b", "c"}), w({"z", "b", "c"})},
        {"a gap between paths", w({"a"}) + QStringList{empty} + w({"c"}),
         w({"a"}) + QStringList{empty} + w({"c"}), w({"z", "a", "c"})},
        {"key 5 alone", QStringList{empty, empty, empty, empty} + w({"e"}),
         QStringList{empty, empty, empty, empty} + w({"e"}),
         w({"z"}) + QStringList{empty, empty, empty} + w({"e"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        p.setKeys(List::RecentBoth, c.keys);
        Form1& form = p.start();
        expectList(form, List::RecentBoth, c.shown);
        expectList(form, List::RecentText1, {});
        // The clear-all item follows the loaded lists: one list with entries is enough to enable
        // it. The other lists have no keys here.
        EXPECT_EQ(form.filerecenti5.enabled(), !c.shown.isEmpty());
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            // Runs before the add, so it proves that loading wrote nothing back. value() yields an
            // empty string past the end of the case's keys.
            EXPECT_EQ(p.key(List::RecentBoth, n), c.keys.value(n - 1));
        }
        form.AddRecentFileBoth(QStringLiteral("/w/z"));
        expectList(form, List::RecentBoth, c.afterAdd);
    }
}

TEST(RecentLists, AnEmptyListIsKnownOnlyByTheNoneTextInForceInEntry1) {
    // An Italian start shows the design caption "nessuno" in entry 1 whatever the language
    // file's none text is; the list counts as empty only when that text reads "nessuno".
    // Otherwise "nessuno" counts as a path: it moves to entry 2, and entry 1, which only the
    // add to an empty list enables, takes the path but stays disabled.
    struct Case {
        const char* noneText;
        QStringList afterAdd;
        bool entry1Enabled;
    };
    const QString design = QStringLiteral("nessuno");
    const Case cases[] = {
        {"nessuno", w({"a"}), true},
        {"Nessuno", w({"a"}) + QStringList{design}, false},
        {"(vuota)", w({"a"}) + QStringList{design}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noneText);
        // The none text goes into the language file before the form loads, which is how each case
        // puts a different text in force.
        Program p(c.noneText);
        Form1& form = p.start();
        EXPECT_EQ(form.filerecenti11.caption(), design);
        EXPECT_FALSE(form.filerecenti11.enabled());
        p.markKeys();
        form.AddRecentFileText1(QStringLiteral("/w/a"));
        // Entries are compared one by one because expectList() demands that a filled entry 1 is
        // enabled, which two of these cases contradict.
        const Form1::RecentListItems items = form.recentListItems(List::RecentText1);
        const int n = static_cast<int>(c.afterAdd.size());
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items.entries[i - 1]->caption(), c.afterAdd.value(i - 1));
            EXPECT_EQ(items.entries[i - 1]->visible(), i <= n);
            // With "(vuota)" in force, "nessuno" is taken for a path and moves to entry 2, which
            // is enabled, while entry 1 shows "/w/a" but keeps its disabled state. Keys 1 and 2
            // are saved; 3 to 5 keep the marker.
            EXPECT_EQ(items.entries[i - 1]->enabled(), i == 1 ? c.entry1Enabled : i <= n);
            EXPECT_EQ(p.key(List::RecentText1, i), i <= n ? c.afterAdd.value(i - 1) : kUntouched);
        }
        EXPECT_TRUE(items.separator->visible());
        EXPECT_TRUE(items.clearItem->enabled());
        EXPECT_TRUE(form.filerecenti5.enabled());
    }

    // Once emptied, the list shows the none text in force, and the next add finds it empty.
    Program p("(vuota)");
    Form1& form = p.start();
    // The file is never created, so clicking its entry later takes the path for a missing file.
    const QString gone = p.path("gone.txt");
    // Clearing replaces the design caption with the text in force, so the next add recognises the
    // list as empty and enables entry 1. That is why expectList() can be used from here on.
    form.ClearRecentList(List::RecentText1);
    expectList(form, List::RecentText1, {}, QStringLiteral("(vuota)"));
    form.AddRecentFileText1(gone);
    expectList(form, List::RecentText1, {gone});

    form.filerecenti11.userClick();
    ASSERT_EQ(p.platform.boxes.size(), 1u);
    expectList(form, List::RecentText1, {}, QStringLiteral("(vuota)"));
    // Dropping the last entry saves the none text itself in key 1, unlike clearing a list, which
    // saves an empty key.
    EXPECT_EQ(p.key(List::RecentText1, 1), QStringLiteral("(vuota)"));
    form.AddRecentFileText1(gone);
    expectList(form, List::RecentText1, {gone});
}

// Each case opens an entry at another position, in another list, and checks that only the panes
// belonging to that list change.
TEST(RecentOpen, AnEntryReopensItsFileIntoItsPanesAndMovesToTheTop) {
    struct Case {
        MenuItem Form1::*item;
        List list;
        int position;
    };
    const Case cases[] = {{&Form1::filerecenti13, List::RecentText1, 3},
                          {&Form1::filerecenti21, List::RecentText2, 1},
                          {&Form1::filerecenti32, List::RecentBoth, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(prefixOf(c.list));
        Program p;
        const QStringList paths = {p.file("c.txt", "third"), p.file("b.txt", "second\r\nline"),
                                   p.file("a.txt", "first")};
        p.setKeys(c.list, paths);
        // Picks a list other than the one under test, whose single path must survive the click.
        const List other = c.list == List::RecentText1 ? List::RecentText2 : List::RecentText1;
        p.setKeys(other, w({"x"}));
        Form1& form = p.start();
        form.Text1.setText(QStringLiteral("Pronto"));
        // The combined list fills both panes; the other two fill one each.
        const bool pane1 = c.list != List::RecentText2;
        const bool pane2 = c.list != List::RecentText1;
        form.boxtesto1.setText(QStringLiteral("old 1"));
        form.boxtesto2.setText(QStringLiteral("old 2"));
        // Maxima shorter than the files: they go to "0" before the read, so no text is cut.
        for (TextBox* max : {&form.max1, &form.max2}) {
            max->setText(QStringLiteral("3"));
        }
        // Kept from before the click, since the title of a pane that is not loaded must stay the
        // same.
        const QString title1 = form.Label1.caption();
        const QString title2 = form.Label10.caption();

        (form.*c.item).userClick();

        const QString path = paths[c.position - 1];
        const QString name = Form1::GetFileNameFromPath(path);
        // The test files hold only ASCII, so decoding them as Latin-1 gives the expected text
        // exactly. The CRLF in one of them must survive the load.
        const QString content = QString::fromLatin1(readBytes(path));
        EXPECT_TRUE(p.platform.boxes.empty());
        EXPECT_EQ(form.boxtesto1.text(), pane1 ? content : QStringLiteral("old 1"));
        EXPECT_EQ(form.boxtesto2.text(), pane2 ? content : QStringLiteral("old 2"));
        EXPECT_EQ(form.max1.text(), pane1 ? QStringLiteral("0") : QStringLiteral("3"));
        EXPECT_EQ(form.max2.text(), pane2 ? QStringLiteral("0") : QStringLiteral("3"));
        EXPECT_EQ(form.nomefile1, pane1 ? name : QString());
        EXPECT_EQ(form.nomefile2, pane2 ? name : QString());
        // For the entry holding a.txt the title reads: Testo originale (testo 1 - "a.txt"):. The
        // language text supplies the opening parenthesis and the form adds the rest.
        EXPECT_EQ(form.Label1.caption(),
                  pane1 ? text("Testo originale (testo 1 - \"") + name + QStringLiteral("\"):")
                        : title1);
        EXPECT_EQ(form.Label10.caption(),
                  pane2 ? text("Testo tradotto (testo 2 - \"") + name + QStringLiteral("\"):")
                        : title2);

        QStringList order = paths;
        // Position 3 of c, b, a gives a, c, b: the opened file goes first and those above it move
        // down by one.
        order.move(c.position - 1, 0);
        expectList(form, c.list, order);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(p.key(c.list, n), order[n - 1]);
        }
        expectList(form, other, w({"x"}));
        EXPECT_EQ(form.Text1.text(), QStringLiteral("Pronto"));
        // Opening from a recent list leaves the remembered folders unset.
        for (const char* folderKey : {"load-last1", "load-last2", "load-last1e2"}) {
            EXPECT_EQ(form.getSetting(QStringLiteral("Last Folders"), QLatin1String(folderKey)),
                      QString());
        }
    }
}

// The message appears when the file itself is gone but its folder still exists. The entry is
// removed, later ones move up, and only keys from the removed position on are saved.
TEST(RecentOpen, AMissingFileIsReportedAndItsEntryDroppedWithNothingElseChanged) {
    struct Case {
        const char* what;
        List list;
        int entries;
        int position;
        int firstKeySaved;
    };
    const Case cases[] = {
        {"entry 2 of three", List::RecentText2, 3, 2, 2},
        {"the only entry", List::RecentBoth, 1, 1, 1},
        {"entry 5 of five", List::RecentText1, 5, 5, 5},
        {"entry 1 of three", List::RecentText1, 3, 1, 1},
        {"the last of three", List::RecentText2, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        QStringList paths;
        for (int i = 1; i <= c.entries; ++i) {
            // The byte array made here lives until the end of the full statement, so the pointer
            // from constData() stays valid during the call to file().
            paths.append(p.file(QByteArray("f" + QByteArray::number(i) + ".txt").constData(), "x"));
        }
        const QString gone = paths[c.position - 1];
        // All files are created first and one is then removed, so its folder and its neighbours
        // are really there.
        QFile::remove(gone);
        p.setKeys(c.list, paths);
        Form1& form = p.start();
        form.max1.setText(QStringLiteral("12"));
        form.max2.setText(QStringLiteral("12"));
        form.boxtesto1.setText(QStringLiteral("keep 1"));
        form.boxtesto2.setText(QStringLiteral("keep 2"));
        form.nomefile1 = QStringLiteral("old.txt");
        const QString title1 = form.Label1.caption();
        p.markKeys();

        form.recentListItems(c.list).entries[c.position - 1]->userClick();

        ASSERT_EQ(p.platform.boxes.size(), 1u);
        EXPECT_EQ(p.platform.boxes[0].text, QStringLiteral("Manca:") + gone + QStringLiteral("!"));
        EXPECT_EQ(p.platform.boxes[0].style, MsgBox::Critical);
        QStringList left = paths;
        left.removeAt(c.position - 1);
        expectList(form, c.list, left);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            QString expected = kUntouched;
            // For entry 2 of three, key 1 keeps the marker, key 2 gets the third path, and keys 3
            // to 5 are saved empty. When the only entry goes, key 1 gets "nessuno" and the other
            // keys become empty.
            if (n >= c.firstKeySaved) {
                expected = left.isEmpty() && n == 1 ? QStringLiteral("nessuno") : left.value(n - 1);
            }
            EXPECT_EQ(p.key(c.list, n), expected);
        }
        EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("keep 1"));
        EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("keep 2"));
        // The maxima of the list's panes were set before the read and stay "0".
        EXPECT_EQ(form.max1.text(),
                  c.list != List::RecentText2 ? QStringLiteral("0") : QStringLiteral("12"));
        EXPECT_EQ(form.max2.text(),
                  c.list != List::RecentText1 ? QStringLiteral("0") : QStringLiteral("12"));
        EXPECT_EQ(form.nomefile1, QStringLiteral("old.txt"));
        EXPECT_EQ(form.Label1.caption(), title1);
        // Stays enabled even in the case where the last path of all lists has just been dropped.
        EXPECT_TRUE(form.filerecenti5.enabled());
    }
}

TEST(RecentOpen, OtherReadFailuresEndTheOpenWithoutAMessage) {
    Program p;
    // Two ways to fail without a message: a file whose folder does not exist, and a path that is
    // itself a folder.
    const QString kinds[] = {p.path("gone/a.txt"), p.dir.path()};
    for (List list : {List::RecentText1, List::RecentBoth}) {
        for (const QString& path : kinds) {
            SCOPED_TRACE(prefixOf(list));
            SCOPED_TRACE(path.toStdString());
            // Only the tested list is reset. The marker left by the previous round is still in the
            // other lists' keys and is loaded as paths, so the checks below look at this list
            // alone.
            p.setKeys(list, {path});
            Form1& form = p.start();
            form.boxtesto1.setText(QStringLiteral("keep 1"));
            form.boxtesto2.setText(QStringLiteral("keep 2"));
            form.max1.setText(QStringLiteral("12"));
            form.max2.setText(QStringLiteral("12"));
            const QString title1 = form.Label1.caption();
            const QString title2 = form.Label10.caption();
            p.markKeys();
            form.recentListItems(list).entries[0]->userClick();
            EXPECT_TRUE(p.platform.boxes.empty());
            expectList(form, list, {path});
            EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("keep 1"));
            EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("keep 2"));
            EXPECT_EQ(form.max1.text(), QStringLiteral("0"));
            // For the combined list both maxima are set before the first read, so the second
            // becomes "0" although the open never gets as far as text 2.
            EXPECT_EQ(form.max2.text(),
                      list == List::RecentBoth ? QStringLiteral("0") : QStringLiteral("12"));
            EXPECT_EQ(form.nomefile1, QString());
            EXPECT_EQ(form.nomefile2, QString());
            EXPECT_EQ(form.Label1.caption(), title1);
            EXPECT_EQ(form.Label10.caption(), title2);
            // A silent failure keeps the entry, even at the top, and saves nothing.
            EXPECT_EQ(p.key(list, 1), kUntouched);
        }
    }
}

// Changes the file between the two reads to show that they are separate. If the second fails, text
// 1 keeps what it already received, but names, titles and order are left unset.
TEST(RecentOpen, TheBothListReadsTheFileAgainForText2) {
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        void (*betweenReads)(const QString& path);
        QString text2;  // "" : text 2 kept
        bool reported;  // the file-not-found box and the entry dropped
        bool completed; // names, titles and order set
    };
    const Case cases[] = {
        {"rewritten", [](const QString& path) { writeBytes(path, "new"); }, QStringLiteral("new"),
         false, true},
        {"deleted", [](const QString& path) { QFile::remove(path); }, QString(), true, false},
        {"replaced by a folder",
         [](const QString& path) {
             // The file has to go first, as a folder cannot be created while its name is taken.
             QFile::remove(path);
             QDir().mkdir(path);
         },
         QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        const QStringList paths = {p.file("a.txt", "first"), p.file("b.txt", "second")};
        p.setKeys(List::RecentBoth, paths);
        Form1& form = p.start();
        form.boxtesto1.setText(QStringLiteral("keep 1"));
        form.boxtesto2.setText(QStringLiteral("keep 2"));
        const QString title1 = form.Label1.caption();
        const QString title2 = form.Label10.caption();
        // Text 1 takes the file, then the file changes before text 2 reads it.
        const std::function<void()> change1 = form.boxtesto1.onChange;
        // Makes the change happen once, even if the handler runs again for the same box.
        bool done = false;
        form.boxtesto1.onChange = [&] {
            // The form's own handler still has to run, as this lambda replaces it; the file is
            // changed only afterwards.
            change1();
            if (!done) {
                done = true;
                c.betweenReads(paths[1]);
            }
        };

        form.filerecenti32.userClick();

        // Holds in all three cases, because the first read finishes before the file is touched.
        EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("second"));
        EXPECT_EQ(form.boxtesto2.text(), c.text2.isEmpty() ? QStringLiteral("keep 2") : c.text2);
        EXPECT_EQ(form.max1.text(), QStringLiteral("0"));
        EXPECT_EQ(form.max2.text(), QStringLiteral("0"));
        EXPECT_EQ(p.platform.boxes.size(), c.reported ? 1u : 0u);
        // A deleted file leaves only a.txt, a completed open puts b.txt first, and the silent
        // failure keeps the original order.
        expectList(form, List::RecentBoth,
                   c.reported    ? paths.mid(0, 1)
                   : c.completed ? QStringList{paths[1], paths[0]}
                                 : paths);
        // Both names stay empty after a failed second read, even though text 1 already shows the
        // new content.
        EXPECT_EQ(form.nomefile1, c.completed ? QStringLiteral("b.txt") : QString());
        EXPECT_EQ(form.nomefile2, form.nomefile1);
        // Compares two truth values: the title must differ from the old one exactly when the open
        // was completed.
        EXPECT_EQ(form.Label1.caption() == title1, !c.completed);
        EXPECT_EQ(form.Label10.caption() == title2, !c.completed);
    }
}

// Fills the lists with different lengths, so that clearing the wrong one would show at once.
TEST(RecentClear, ClearListEmptiesOneListAndClearAllEmptiesEveryList) {
    Program p;
    p.setKeys(List::RecentText1, w({"a", "b"}));
    p.setKeys(List::RecentText2, w({"c"}));
    p.setKeys(List::RecentBoth, w({"d", "e", "f"}));
    Form1& form = p.start();
    p.markKeys();

    form.filerecenti27.userClick();
    expectList(form, List::RecentText2, {});
    for (int n = 1; n <= 5; ++n) {
        // Clearing saves all five keys as empty, including those that had no entry, and does not
        // touch the keys of another list.
        EXPECT_EQ(p.key(List::RecentText2, n), QString());
        EXPECT_EQ(p.key(List::RecentText1, n), kUntouched);
    }
    expectList(form, List::RecentText1, w({"a", "b"}));
    expectList(form, List::RecentBoth, w({"d", "e", "f"}));
    EXPECT_TRUE(form.filerecenti5.enabled());

    form.filerecenti17.userClick();
    form.filerecenti37.userClick();
    // Emptying the lists one at a time does not disable the clear-all item, not even after the
    // third; its own click does.
    EXPECT_TRUE(form.filerecenti5.enabled());

    // Clear all on lists that are empty already still writes every key.
    p.markKeys();
    form.filerecenti5.userClick();
    EXPECT_FALSE(form.filerecenti5.enabled());
    for (List list : kAllLists) {
        expectList(form, list, {});
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(p.key(list, n), QString());
        }
    }

    // A restart from the emptied keys shows empty lists, and this time the clear-all item is
    // disabled from the beginning.
    Form1& again = p.start();
    for (List list : kAllLists) {
        expectList(again, list, {});
    }
    EXPECT_FALSE(again.filerecenti5.enabled());
}

TEST(RecentClear, ClearAllEmptiesFilledListsWithTheLanguagesNoneText) {
    Program p;
    // The language has to be saved before start(), since the form picks its texts while loading.
    p.platform.settings().saveSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                      QStringLiteral("lingua"), QStringLiteral("eng"));
    for (List list : kAllLists) {
        p.setKeys(list, w({"a", "b", "c", "d", "e"}));
    }
    Form1& form = p.start();
    form.filerecenti5.userClick();
    for (List list : kAllLists) {
        // The placeholder comes from the [English] section and not from the Italian design
        // caption.
        expectList(form, list, {}, QStringLiteral("none"));
        // The key is saved empty rather than as "none". A stored "none" would be taken for a path
        // by a later start in Italian, whose none text is different.
        EXPECT_EQ(p.key(list, 1), QString());
    }
}

} // namespace
