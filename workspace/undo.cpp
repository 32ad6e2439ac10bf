#include "workspace/form1.h"

namespace trelvane {

namespace {

// The Edit menu's undo and redo items name the pane they act on.
struct UndoCaptions {
    const char* undo; // undo item while that pane's change can be undone
    const char* redo; // redo item while that pane's undone change can be redone
};
constexpr UndoCaptions kPaneCaptions[] = {{"MEN_MOD_UNDO_F1", "MEN_MOD_REDO_F1"},
                                          {"MEN_MOD_UNDO_F2", "MEN_MOD_REDO_F2"}};
// Captions while there is nothing to undo (after an undo) or to redo (after a change).
const QString kNothingToUndo = QStringLiteral("MEN_MOD_UNDO");
const QString kNothingToRedo = QStringLiteral("MEN_MOD_REDO");

} // namespace

int Form1::undoTargetNumber() const {
    return ultimomodificato == 1 ? 1 : 2;
}

TextBox& Form1::editPane(int number) {
    return number == 1 ? boxtesto1 : boxtesto2;
}

// Both undo and redo send the pane its own one-step undo: the second one restores what the first
// removed. The pane's Change handling runs inside it; the menu is set afterwards.
bool Form1::sendUndoToLastChanged(int& number) {
    number = undoTargetNumber();
    TextBox& pane = editPane(number);
    // A locked pane is read-only: the Edit menu may not change it either.
    if (pane.locked()) {
        return false;
    }
    pane.undo();
    return true;
}

void Form1::edit2_Click() {
    int n = 0;
    if (!sendUndoToLastChanged(n)) {
        return;
    }
    edit2.setCaption(InterfaceText(kNothingToUndo));
    edit3.setCaption(InterfaceText(QLatin1String(kPaneCaptions[n - 1].redo)));
    edit2.setEnabled(false);
    edit3.setEnabled(true);
}

void Form1::edit3_Click() {
    int n = 0;
    if (!sendUndoToLastChanged(n)) {
        return;
    }
    edit3.setCaption(InterfaceText(kNothingToRedo));
    edit3.setEnabled(false);
    edit2.setCaption(InterfaceText(QLatin1String(kPaneCaptions[n - 1].undo)));
    edit2.setEnabled(true);
}

// The pop-up undo is the Edit menu's undo: the right click enabled it only for the pane that
// changed last.
void Form1::annulla1_Click() {
    edit2_Click();
}

void Form1::annulla2_Click() {
    edit2_Click();
}

void Form1::cutFrom(TextBox& pane) {
    platform().windows().setClipboardText(pane.selText());
    pane.setSelText(QString());
}

void Form1::copyFrom(TextBox& pane) {
    platform().windows().setClipboardText(pane.selText());
}

// Pasted text is not filtered by a loaded table; MaxLength cuts it.
void Form1::pasteInto(TextBox& pane) {
    pane.setSelText(platform().windows().clipboardText());
}

void Form1::deleteIn(TextBox& pane) {
    pane.setSelText(QString());
}

// A selection is only made of a text shorter than 65535 characters; a longer one only gets the
// caret at its start.
void Form1::selectAllIn(TextBox& pane) {
    pane.setSelStart(0);
    if (pane.text().size() < 65535) {
        pane.setSelLength(static_cast<int>(pane.text().size()));
    }
}

void Form1::taglia1_Click() {
    cutFrom(boxtesto1);
}

void Form1::taglia2_Click() {
    cutFrom(boxtesto2);
}

void Form1::copia1_Click() {
    copyFrom(boxtesto1);
}

void Form1::copia2_Click() {
    copyFrom(boxtesto2);
}

void Form1::incolla1_Click() {
    pasteInto(boxtesto1);
}

void Form1::incolla2_Click() {
    pasteInto(boxtesto2);
}

void Form1::elimina1_Click() {
    deleteIn(boxtesto1);
}

void Form1::elimina2_Click() {
    deleteIn(boxtesto2);
}

void Form1::seleziona1_Click() {
    selectAllIn(boxtesto1);
}

void Form1::seleziona2_Click() {
    selectAllIn(boxtesto2);
}

void Form1::connectEditPopupItems(trelvane::ContextMenu& menus) {
    menus.annulla1.onClick = [this] { annulla1_Click(); };
    menus.taglia1.onClick = [this] { taglia1_Click(); };
    menus.copia1.onClick = [this] { copia1_Click(); };
    menus.incolla1.onClick = [this] { incolla1_Click(); };
    menus.elimina1.onClick = [this] { elimina1_Click(); };
    menus.seleziona1.onClick = [this] { seleziona1_Click(); };
    menus.annulla2.onClick = [this] { annulla2_Click(); };
    menus.taglia2.onClick = [this] { taglia2_Click(); };
    menus.copia2.onClick = [this] { copia2_Click(); };
    menus.incolla2.onClick = [this] { incolla2_Click(); };
    menus.elimina2.onClick = [this] { elimina2_Click(); };
    menus.seleziona2.onClick = [this] { seleziona2_Click(); };
}

void Form1::connectEditHandlers() {
    edit2.onClick = [this] { edit2_Click(); };
    edit3.onClick = [this] { edit3_Click(); };
    edit4.onClick = [this] { edit4_Click(); };
    edit5.onClick = [this] { edit5_Click(); };
}

} // namespace trelvane
