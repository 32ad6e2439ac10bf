#pragma once

#include "model/formslot.h"
#include "model/menuitem.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"
#include "states/loaddialog.h"
#include "states/statefolder.h"
#include "states/statenames.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace trelvane {

class Platform;

// Saving the working state into the current slot's file and loading it back, with the windows
// of the translation states: the load's progress window and the slot-folder and slot-name
// dialogs. It sees the main window only through the parts a state holds and the few steps of
// other subsystems a load runs.
class StateSession final {
public:
    // The parts of the main window a state holds, by their names there.
    struct Parts {
        // The main window: it owns the progress window, and takes no input while a load runs.
        Form& window;
        TextBox& boxtesto1;
        TextBox& boxtesto2;
        TextBox& max1;
        TextBox& max2;
        // The annotations.
        TextBox& Text2;
        TextBox& Text3;
        // The pane titles.
        Label& Label1;
        Label& Label10;
        QString& nomefile1;
        QString& nomefile2;
        QString& tblfilecontent;
        // The table items, the DTE item and the counting options.
        MenuItem& opz31;
        MenuItem& opz32;
        MenuItem& opz33;
        MenuItem& opz34;
        MenuItem& opz411;
        MenuItem& opz412;
        MenuItem& opz42;
        MenuItem& opz43;
        // Minimise text 1.
        CheckBox& Check1;
    };
    // What a save and a load ask of the rest of the program.
    struct Steps {
        std::function<QString(const QString& section, const QString& key)> setting;
        // The plain pane title, and the one that names a file.
        std::function<QString(int pane)> paneTitle;
        std::function<QString(int pane, const QString& fileName)> namedPaneTitle;
        std::function<void()> unloadTable;
        // Rebuilds the pairs and allowed characters from `tblfilecontent`.
        std::function<void()> parseTable;
        std::function<void()> updateDteColumn;
        std::function<void()> recountBothTexts;
        // The progress window's texts in the language in force.
        std::function<void()> applyLoadDialogTexts;
        std::function<void()> showStateFormatError;
        std::function<void()> showWriteError;
    };

    StateSession(Platform& platform, Parts parts, Steps steps,
                 FormSlot<StateFolderForm>::Factory makeStateFolder,
                 FormSlot<StateNamesForm>::Factory makeStateNames);
    StateSession(const StateSession&) = delete;
    StateSession& operator=(const StateSession&) = delete;

    // The current slot's file.
    QString SlotFilePath() const;
    void SaveTranslationState();
    // Lets pending events run between its steps; a cancel keeps what was read so far.
    void LoadTranslationState();
    // True while a load runs (inside its pauses).
    bool loadRunning() const { return m_loadRunning; }

    FormSlot<LoadDialogForm> LoadDialog;
    FormSlot<StateFolderForm> StateFolder;
    FormSlot<StateNamesForm> StateNames;
    // Set by Cancel of the load progress window; -1 True, 0 False.
    qint16 LoadCancelled = 0;

private:
    using DialogLabel = Label LoadDialogForm::*;
    // Runs the window's pending events, then tells whether Cancel was pressed meanwhile.
    bool pauseAndCancelled();
    bool loadTextPhase(TextBox& pane, const QString& text, DialogLabel track, DialogLabel bar);
    bool loadStringByCharacters(const QString& text, QString& target, double& accumulator,
                                double limit);
    void closeLoadDialog();

    Platform& m_platform;
    Parts m_parts;
    Steps m_steps;
    bool m_loadRunning = false;
};

} // namespace trelvane
