/*
 * Fills the captions of the find, slot-folder and slot-name dialogs from one section of the
 * language file. Each method binds its dialog, wraps InterfaceText in a small lambda tied to the
 * given section, and assigns the results control by control. ApplyInterfaceTexts runs all three
 * after the main window's texts, passing on its own section, so the dialogs and the window end up
 * in the same language.
 */
#include "states/statesession.h"
#include "workspace/form1.h"

namespace trelvane {

// The dialogs' texts in a language section. Each touches its window (creating it hidden when it
// is not open) and does not show it: the dialog's opener calls it right before showing.

void Form1::ApplyFindTexts(const QString& language) {
    // Inside Form1 the plain name Find means the member that holds the dialog, so the type needs
    // its namespace in front.
    trelvane::Find& dialog = *Find;
    const auto text = [&](const char* key) { return InterfaceText(language, QLatin1String(key)); };
    dialog.setCaption(text("DIAL_FIND_WINTIT"));
    dialog.Label1.setCaption(text("DIAL_FIND_FINDTXT"));
    dialog.Frame1.setCaption(text("DIAL_FIND_FINDIN"));
    dialog.Label2.setCaption(text("DIAL_FIND_FINDIN_OPZ1"));
    dialog.Label3.setCaption(text("DIAL_FIND_FINDIN_OPZ2"));
    dialog.Label4.setCaption(text("DIAL_FIND_FINDIN_OPZ3"));
    dialog.Frame2.setCaption(text("DIAL_FIND_ORIGIN"));
    dialog.Label5.setCaption(text("DIAL_FIND_ORIGIN_OPZ1"));
    dialog.Label6.setCaption(text("DIAL_FIND_ORIGIN_OPZ2"));
    dialog.Frame3.setCaption(text("DIAL_FIND_RESOPZ"));
    dialog.Label7.setCaption(text("DIAL_FIND_RESOPZ_OPZ1"));
    dialog.Command1.setCaption(text("DIAL_FIND_B1"));
    // Button and key numbers cross here: Command3 takes B2 and Command2 takes B3. The menu item
    // edit5 uses the B2 text too, so a change to that key shows in both places.
    dialog.Command3.setCaption(text("DIAL_FIND_B2"));
    dialog.Command2.setCaption(text("DIAL_FIND_B3"));
}

void Form1::ApplyStateFolderTexts(const QString& language) {
    StateFolderForm& dialog = *states().StateFolder;
    const auto text = [&](const char* key) { return InterfaceText(language, QLatin1String(key)); };
    dialog.setCaption(text("DIAL_SSTATE_FOLDER_WINTIT"));
    // The frame has a key of its own, separate from the window title.
    dialog.Frame1.setCaption(text("DIAL_SSTATE_FOLDER_CAPTION"));
    dialog.Command1.setCaption(text("DIAL_SSTATE_FOLDER_BUTT1"));
    dialog.OKButton.setCaption(text("DIAL_SSTATE_FOLDER_BUTT2"));
    dialog.CancelButton.setCaption(text("DIAL_SSTATE_FOLDER_BUTT3"));
    dialog.Frame2.setCaption(text("DIAL_SSTATE_FOLDER_NOTE"));
    dialog.Label1.setCaption(text("DIAL_SSTATE_FOLDER_NOTE_TEXT"));
}

void Form1::ApplyStateNamesTexts(const QString& language) {
    StateNamesForm& dialog = *states().StateNames;
    const auto text = [&](const char* key) { return InterfaceText(language, QLatin1String(key)); };
    dialog.setCaption(text("DIAL_SSTATE_RENAME_WINTIT"));
    dialog.OKButton.setCaption(text("DIAL_SSTATE_RENAME_BUTT1"));
    dialog.CancelButton.setCaption(text("DIAL_SSTATE_RENAME_BUTT2"));
    dialog.Frame6.setCaption(text("DIAL_SSTATE_RENAME_NOTE"));
    dialog.Label1.setCaption(text("DIAL_SSTATE_RENAME_NOTE_TEXT"));
}

} // namespace trelvane
