/*
 * Connects the main window to its StateSession: makeStateSession hands over references to the
 * controls and strings a state holds, and callbacks for the work that stays with the window. The
 * two menu handlers then save or load through m_states, unless a load is already running. The
 * close methods act only on session dialogs that are loaded at that moment.
 */
#include "states/statesession.h"
#include "workspace/form1.h"

namespace trelvane {

// StateSession is a complete type here through the include above, so the delete runs its
// destructor.
void Form1::StateSessionDeleter::operator()(StateSession* session) const {
    delete session;
}

std::unique_ptr<StateSession, Form1::StateSessionDeleter> Form1::makeStateSession() {
    // These are references, not copies: the session reads and writes the window's own controls, so
    // it must not outlive this form. Designated initializers have to follow the order in which
    // Parts declares its members.
    const StateSession::Parts parts{.window = *this,
                                    .boxtesto1 = boxtesto1,
                                    .boxtesto2 = boxtesto2,
                                    .max1 = max1,
                                    .max2 = max2,
                                    .Text2 = Text2,
                                    .Text3 = Text3,
                                    .Label1 = Label1,
                                    .Label10 = Label10,
                                    .nomefile1 = nomefile1,
                                    .nomefile2 = nomefile2,
                                    .tblfilecontent = tblfilecontent,
                                    .opz31 = opz31,
                                    .opz32 = opz32,
                                    .opz33 = opz33,
                                    .opz34 = opz34,
                                    .opz411 = opz411,
                                    .opz412 = opz412,
                                    .opz42 = opz42,
                                    .opz43 = opz43,
                                    .Check1 = Check1};
    StateSession::Steps steps;
    steps.setting = [this](const QString& section, const QString& key) {
        return getSetting(section, key);
    };
    steps.paneTitle = [this](int pane) { return PaneTitle(pane); };
    steps.namedPaneTitle = [this](int pane, const QString& fileName) {
        return PaneTitle(pane, fileName);
    };
    steps.unloadTable = [this] { unloadTable(); };
    steps.parseTable = [this] { ParseTblContent(QString()); };
    steps.updateDteColumn = [this] { UpdateDteColumn(); };
    steps.recountBothTexts = [this] { RecountBothTexts(); };
    // linguaselez is read when the step runs, not when the session is built, so a language change
    // in between reaches the next load's window.
    steps.applyLoadDialogTexts = [this] { ApplyLoadDialogTexts(linguaselez); };
    steps.showStateFormatError = [this] { ShowStateFormatError(); };
    steps.showWriteError = [this] { ShowWriteError(); };
    // make_unique cannot attach a custom deleter, hence the plain new, owned by the unique_ptr at
    // once.
    return std::unique_ptr<StateSession, StateSessionDeleter>(new StateSession(
        m_platform, parts, std::move(steps),
        [this] { return std::make_unique<StateFolderForm>(*this); },
        [this] { return std::make_unique<StateNamesForm>(*this); }));
}

void Form1::filesstate_Click() {
    // A save in a pause of a running load would store half a state.
    if (!m_states->loadRunning()) {
        m_states->SaveTranslationState();
    }
}

// The pauses of a load process events, so a click handled there would start a second load inside
// the first, clearing the panes and resetting LoadCancelled under it.
void Form1::filelstate_Click() {
    if (!m_states->loadRunning()) {
        m_states->LoadTranslationState();
    }
}

void Form1::closeLoadWindow() {
    if (LoadDialogForm* w = m_states->LoadDialog.ifLoaded()) {
        w->close();
    }
}

void Form1::closeSlotDialogs() {
    if (StateFolderForm* w = m_states->StateFolder.ifLoaded()) {
        w->close();
    }
    if (StateNamesForm* w = m_states->StateNames.ifLoaded()) {
        w->close();
    }
}

} // namespace trelvane
