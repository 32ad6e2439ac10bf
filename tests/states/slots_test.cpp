/*
 * Drives the main window and its two state dialogs on a test platform. Clicks and pasted text go
 * in as user actions; the outcome is read from the settings, the menu ticks and captions, the slot
 * files on disk and the platform's records of boxes, focus and windows. The chosen slot and the
 * confirmed folder are kept as settings and together give the path that saving and loading use. A
 * dialog is created when it is first touched, so a test asks isLoaded() first where its absence
 * matters.
 */
#include "fixture.h"
#include "model/dispatcher.h"
#include "states/statesession.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace trelvane;
using namespace trelvane::test;

namespace {

const QString Options = QStringLiteral("Options");
const QString LastFolders = QStringLiteral("Last Folders");
const QString FolderKey = QStringLiteral("sstate-folder");

class Slots : public ::testing::Test {
public:
    void SetUp() override {
        // The language file is written first so that it is there when the form loads. Boxes shown
        // while loading are dropped, so later checks on boxes see only what the test caused.
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
    }
    // Runs a user action as the event loop does.
    template <typename F> void user(F&& f) { dispatchUserEvent(std::forward<F>(f)); }
    QString setting(const QString& section, const QString& key) {
        return form.getSetting(section, key);
    }
    // Slot numbers run from 1 and positions from 0: slot 3 is element 2.
    std::vector<bool> ticks() {
        std::vector<bool> t;
        for (int slot = 1; slot <= 5; ++slot) {
            t.push_back(form.slotItem(slot).checked());
        }
        return t;
    }
    QString inFolder(const QString& folder, const char* name) const {
        return folder + QDir::separator() + QString::fromUtf8(name);
    }
    // The platform comes before the form that is built on it: members are created in this order
    // and destroyed in reverse, so the platform outlives the form.
    TestPlatform platform;
    Form1 form{platform};
    QTemporaryDir slotDir;
};

TEST_F(Slots, EachSlotItemTicksItselfAloneAndBecomesTheSlotThatIsSaved) {
    form.saveSetting(LastFolders, FolderKey, slotDir.path());
    struct Case {
        int slot;
        const char* file;
    };
    // The already ticked slot is chosen again last: its digit is saved again.
    const Case cases[] = {{3, "slot3.tsf"}, {5, "slot5.tsf"}, {1, "slot1.tsf"},
                          {2, "slot2.tsf"}, {4, "slot4.tsf"}, {4, "slot4.tsf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Cleared first, so the digit found afterwards was written by this click. That matters for
        // the second click on slot 4, where the tick doesn't change but the digit must be written
        // again.
        form.saveSetting(Options, QStringLiteral("slotused"), QString());
        user([&] { form.slotItem(c.slot).userClick(); });
        std::vector<bool> expected(5, false);
        expected[c.slot - 1] = true;
        EXPECT_EQ(ticks(), expected);
        EXPECT_EQ(setting(Options, QStringLiteral("slotused")), QString::number(c.slot));
        EXPECT_EQ(form.states().SlotFilePath(), inFolder(slotDir.path(), c.file));
        user([&] { form.filesstate.userClick(); });
        EXPECT_TRUE(QFileInfo::exists(inFolder(slotDir.path(), c.file)));
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Slots, SlotItemsAnswerTheirShiftFunctionKeys) {
    const char* keys[] = {"Shift+F1", "Shift+F2", "Shift+F3", "Shift+F4", "Shift+F5"};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(form.slotItem(slot).shortcut(), QLatin1String(keys[slot - 1]));
    }
}

// Cancel and CloseBox must both leave the setting alone; only Ok stores the box.
enum class Ending { Ok, Cancel, CloseBox };

TEST_F(Slots, FolderDialogSavesOnlyWhatOkConfirms) {
    const QString stored = QStringLiteral("/stored/states");
    const QString browsed = slotDir.path();
    struct Case {
        const char* what;
        QString before;               // the setting when the dialog opens
        QString shownAtOpen;          // Text1 after the Load handling
        // Without a value the box is left untouched; an empty string means that the user clears
        // it, which OK then stores.
        std::optional<QString> typed; // typed over the box
        // Each answer is one click on the browse button. An empty one leaves the box as it was, so
        // browsed followed by empty ends with browsed.
        std::vector<QString> browses; // browser answers, "" cancels
        Ending ending;
        QString shownAtEnd;
        QString after; // the setting afterwards
    };
    const Case cases[] = {
        {"default empty, OK saves empty",
         QString(),
         QString(),
         {},
         {},
         Ending::Ok,
         QString(),
         QString()},
        {"stored folder shown, OK keeps it", stored, stored, {}, {}, Ending::Ok, stored, stored},
        {"typed, unchecked, with a trailing separator",
         stored,
         stored,
         QStringLiteral("/no/such/folder/"),
         {},
         Ending::Ok,
         QStringLiteral("/no/such/folder/"),
         QStringLiteral("/no/such/folder/")},
        {"typed then emptied", stored, stored, QString(), {}, Ending::Ok, QString(), QString()},
        {"browsed and confirmed", stored, stored, {}, {browsed}, Ending::Ok, browsed, browsed},
        {"browsed then cancelled", stored, stored, {}, {browsed}, Ending::Cancel, browsed, stored},
        {"browsed then closed by its box",
         stored,
         stored,
         {},
         {browsed},
         Ending::CloseBox,
         browsed,
         stored},
        {"browser cancelled keeps the box",
         stored,
         stored,
         {},
         {QString()},
         Ending::Ok,
         stored,
         stored},
        {"the last of two browses counts",
         QString(),
         QString(),
         {},
         {browsed, QString()},
         Ending::Ok,
         browsed,
         browsed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the opening click because the dialog fills its box while loading. Each round
        // ends with the dialog unloaded, so the next one starts from its own setting.
        form.saveSetting(LastFolders, FolderKey, c.before);
        user([&] { form.fileopzstate2.userClick(); });
        // Asked before the dialog is touched: using StateFolder loads it when it isn't there, so
        // the next line alone would hide a click that did nothing.
        ASSERT_TRUE(form.states().StateFolder.isLoaded());
        StateFolderForm& dialog = *form.states().StateFolder;
        EXPECT_TRUE(dialog.visible());
        EXPECT_EQ(dialog.Text1.text(), c.shownAtOpen);
        if (c.typed) {
            user([&] { dialog.Text1.setText(*c.typed); });
        }
        for (const QString& answer : c.browses) {
            platform.folderAnswers.push_back(answer);
            user([&] { dialog.Command1.userClick(); });
            // Browsing alone saves nothing.
            EXPECT_EQ(setting(LastFolders, FolderKey), c.before);
        }
        EXPECT_EQ(dialog.Text1.text(), c.shownAtEnd);
        switch (c.ending) {
        case Ending::Ok:
            user([&] { dialog.OKButton.userClick(); });
            break;
        case Ending::Cancel:
            user([&] { dialog.CancelButton.userClick(); });
            break;
        case Ending::CloseBox:
            user([&] { dialog.close(); });
            break;
        }
        EXPECT_FALSE(form.states().StateFolder.isLoaded());
        EXPECT_EQ(setting(LastFolders, FolderKey), c.after);
        // An answer left over would mean that a click didn't ask for a folder, and it would reach
        // the next case.
        EXPECT_TRUE(platform.folderAnswers.empty());
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Slots, TheSlotFileFollowsTheConfirmedFolder) {
    const QString sep = QDir::separator();
    struct Case {
        QString folder;
        QString expected;
    };
    const Case cases[] = {
        {QString(), platform.programFolder() + sep + QStringLiteral("slot2.tsf")},
        {slotDir.path(), slotDir.path() + sep + QStringLiteral("slot2.tsf")},
        // As typed: a closing separator gives a doubled one, which the file system accepts.
        {slotDir.path() + sep, slotDir.path() + sep + sep + QStringLiteral("slot2.tsf")},
    };
    // Slot 2 and not 1, the slot a new form uses, so the file name shows that the choice counts.
    user([&] { form.fileopzstate12.userClick(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        user([&] { form.fileopzstate2.userClick(); });
        user([&] { form.states().StateFolder->Text1.setText(c.folder); });
        user([&] { form.states().StateFolder->OKButton.userClick(); });
        EXPECT_EQ(form.states().SlotFilePath(), c.expected);
        // The second and third folder lead to the same file on disk, because a doubled separator
        // means the same place. Without the removal, the file of the case before would pass for a
        // new one.
        QFile::remove(c.expected);
        form.boxtesto1.setText(QStringLiteral("ciao"));
        user([&] { form.filesstate.userClick(); });
        EXPECT_TRUE(QFileInfo::exists(c.expected));
        // Emptied between save and load, so the word can only come back from the slot file.
        form.boxtesto1.setText(QString());
        user([&] { form.filelstate.userClick(); });
        EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("ciao"));
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Slots, TypedFolderNeverPutsTheSlotFileOutsideIt) {
    // A NUL pasted into the box would end the path early, where the slot file would be written
    // over a file named like the start of the folder.
    const QString victim = inFolder(slotDir.path(), "notes");
    writeBytes(victim, QByteArrayLiteral("keep me"));
    // The folder exists under the name without the NUL, so the save can succeed and land inside
    // it.
    ASSERT_TRUE(QDir(slotDir.path()).mkdir(QStringLiteral("notes-states")));
    // Cut at the NUL, this path would be "notes", the file that must survive; with the NUL dropped
    // it is "notes-states". It goes in by Ctrl+V because the case is about what a paste lets
    // through.
    platform.clipboard = victim + QChar(u'\0') + QStringLiteral("-states");
    user([&] { form.fileopzstate2.userClick(); });
    user([&] { form.states().StateFolder->Text1.userKeyPress(KeyCode::CtrlV); });
    user([&] { form.states().StateFolder->OKButton.userClick(); });
    EXPECT_EQ(setting(LastFolders, FolderKey), victim + QStringLiteral("-states"));
    form.boxtesto1.setText(QStringLiteral("testo"));
    user([&] { form.filesstate.userClick(); });
    EXPECT_EQ(readBytes(victim), QByteArrayLiteral("keep me"));
    // No slot was chosen, so the form uses slot 1.
    EXPECT_TRUE(QFileInfo::exists(inFolder(victim + QStringLiteral("-states"), "slot1.tsf")));

    // A folder that does not exist is kept as typed; the save creates nothing and the load
    // reports a slot file it cannot read, and neither ends the program.
    const QString missing = inFolder(slotDir.path(), "missing");
    user([&] { form.fileopzstate2.userClick(); });
    user([&] { form.states().StateFolder->Text1.setText(missing); });
    user([&] { form.states().StateFolder->OKButton.userClick(); });
    EXPECT_EQ(setting(LastFolders, FolderKey), missing);
    user([&] { form.filesstate.userClick(); });
    EXPECT_FALSE(QFileInfo::exists(missing));
    user([&] { form.filelstate.userClick(); });
    EXPECT_FALSE(platform.boxes.empty());
}

TEST_F(Slots, NamesDialogSavesAllFiveNamesAndTheCaptionsFollow) {
    struct Case {
        const char* what;
        std::array<const char*, 5> typed;
        std::array<const char*, 5> captions;
    };
    // The cases share one form and run in order: the third relies on the names stored by the
    // second, so slot 2 goes from "&2 (b)" to "&2".
    const Case cases[] = {
        {"one name among empty boxes",
         {"", "Capitolo 2", "", "", ""},
         {"&1", "&2 (Capitolo 2)", "&3", "&4", "&5"}},
        {"every slot named",
         {"a", "b", "c d", "(e)", "f"},
         {"&1 (a)", "&2 (b)", "&3 (c d)", "&4 ((e))", "&5 (f)"}},
        // Emptied names give the plain caption at once, as the next start shows it.
        {"names emptied again", {"", "", "c d", "", ""}, {"&1", "&2", "&3 (c d)", "&4", "&5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user([&] { form.fileopzstate3.userClick(); });
        StateNamesForm& dialog = *form.states().StateNames;
        EXPECT_TRUE(dialog.visible());
        for (int slot = 1; slot <= 5; ++slot) {
            user([&] { dialog.nameBox(slot).setText(text(c.typed[slot - 1])); });
        }
        user([&] { dialog.OKButton.userClick(); });
        EXPECT_FALSE(form.states().StateNames.isLoaded());
        for (int slot = 1; slot <= 5; ++slot) {
            const QString key = Form1::slotNameKey(slot);
            EXPECT_EQ(setting(Options, key), text(c.typed[slot - 1])) << slot;
            EXPECT_EQ(form.slotItem(slot).caption(), text(c.captions[slot - 1])) << slot;
        }
    }
}

TEST_F(Slots, NamesDialogShowsTheSavedNamesAndCancelKeepsThem) {
    // Written straight into the settings after the form has loaded, so the menu captions know
    // nothing of these names; the check for "&1" below depends on it.
    form.saveSetting(Options, QStringLiteral("slot1name"), QStringLiteral("Intro"));
    form.saveSetting(Options, QStringLiteral("slot4name"), QStringLiteral("Finale"));
    user([&] { form.fileopzstate3.userClick(); });
    const char* shown[] = {"Intro", "", "", "Finale", ""};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(form.states().StateNames->nameBox(slot).text(), text(shown[slot - 1]));
    }
    for (Ending ending : {Ending::Cancel, Ending::CloseBox}) {
        // In the first round the dialog is still open from the check above, so this click meets a
        // loaded one; in the second it is built anew.
        user([&] { form.fileopzstate3.userClick(); });
        user([&] { form.states().StateNames->Text1.setText(QStringLiteral("Altro")); });
        user([&] { form.states().StateNames->Text4.setText(QString()); });
        if (ending == Ending::Cancel) {
            user([&] { form.states().StateNames->CancelButton.userClick(); });
        } else {
            user([&] { form.states().StateNames->close(); });
        }
        EXPECT_FALSE(form.states().StateNames.isLoaded());
        EXPECT_EQ(setting(Options, QStringLiteral("slot1name")), QStringLiteral("Intro"));
        EXPECT_EQ(setting(Options, QStringLiteral("slot4name")), QStringLiteral("Finale"));
        // Start-up gave no caption here, and nothing was confirmed.
        EXPECT_EQ(form.fileopzstate11.caption(), QStringLiteral("&1"));
        // The next opening builds the dialog again from the settings.
        user([&] { form.fileopzstate3.userClick(); });
        EXPECT_EQ(form.states().StateNames->Text1.text(), QStringLiteral("Intro"));
        user([&] { form.states().StateNames->CancelButton.userClick(); });
    }
}

TEST_F(Slots, DialogsAreCreatedHiddenHoldTheFocusAndCloseWithTheMainWindow) {
    form.saveSetting(LastFolders, FolderKey, QStringLiteral("/x"));
    struct Case {
        const char* name;
        std::function<Form&()> touch;
        MenuItem* opener;
        // A function and not a reference, because naming the box touches the dialog and would
        // create it before the list of created windows is cleared.
        std::function<Control&()> focusTarget;
    };
    const Case cases[] = {
        {"StateFolder", [&]() -> Form& { return *form.states().StateFolder; }, &form.fileopzstate2,
         [&]() -> Control& { return form.states().StateFolder->Text1; }},
        {"StateNames", [&]() -> Form& { return *form.states().StateNames; }, &form.fileopzstate3,
         [&]() -> Control& { return form.states().StateNames->Text1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that the list holds only windows this case creates: exactly one after the
        // touch, and still one after the opening click, which has to show the window already made.
        platform.createdForms.clear();
        // A first touch creates the window hidden; its Load handling has run.
        Form& dialog = c.touch();
        EXPECT_FALSE(dialog.visible());
        EXPECT_EQ(platform.createdForms, std::vector<QString>{QString::fromUtf8(c.name)});
        user([&] { c.opener->userClick(); });
        EXPECT_TRUE(dialog.visible());
        EXPECT_EQ(platform.createdForms.size(), 1u);
        // The focus starts in the main window; deactivating the dialog has to bring it back to the
        // dialog's Text1.
        platform.focused = &form.boxtesto1;
        user([&] { dialog.userDeactivate(); });
        EXPECT_EQ(platform.focused, &c.focusTarget());
        // Closed before the next case, since with both dialogs open neither takes the focus back.
        user([&] { dialog.close(); });
    }
    // The dialog was closed above, so this touch loads it again and fills the box from the
    // setting.
    EXPECT_EQ(form.states().StateFolder->Text1.text(), QStringLiteral("/x"));

    // Both open: neither takes the focus from the other, so it cannot pass to and fro.
    user([&] { form.fileopzstate2.userClick(); });
    user([&] { form.fileopzstate3.userClick(); });
    platform.focused = &form.boxtesto1;
    user([&] { form.states().StateFolder->userDeactivate(); });
    user([&] { form.states().StateNames->userDeactivate(); });
    EXPECT_EQ(platform.focused, &form.boxtesto1);

    // The main window's exit closes them in their order, after the maximum pop-up.
    user([&] { form.max1.userClick(); });
    // Drops the closings recorded so far, such as those in the loop, so the order below covers the
    // main window's exit alone.
    platform.destroyedForms.clear();
    form.nonsalvato1 = QStringLiteral("False");
    form.nonsalvato2 = QStringLiteral("False");
    user([&] { form.close(); });
    EXPECT_FALSE(form.states().StateFolder.isLoaded());
    EXPECT_FALSE(form.states().StateNames.isLoaded());
    const std::vector<QString> order = {QStringLiteral("Popup"), QStringLiteral("StateFolder"),
                                        QStringLiteral("StateNames")};
    EXPECT_EQ(platform.destroyedForms, order);
}

} // namespace
