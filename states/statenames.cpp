/*
 * Edits the names of the state slots, one text box for each slot. Load fills the boxes from the
 * settings, and OK writes them back and renames the main form's menu items. Slot numbers run from
 * 1 throughout, and nameBox maps them to the boxes.
 */
#include "states/statenames.h"

#include "states/statesession.h"
#include "workspace/form1.h"

#include <algorithm>

namespace trelvane {

StateNamesForm::StateNamesForm(Form1& main)
    : Form(main.windowSystem(), QStringLiteral("StateNames")),
      Frame1(*this, nullptr, QStringLiteral("Frame1")),
      Text1(*this, &Frame1, QStringLiteral("Text1"), false),
      Frame2(*this, nullptr, QStringLiteral("Frame2")),
      Text2(*this, &Frame2, QStringLiteral("Text2"), false),
      Frame3(*this, nullptr, QStringLiteral("Frame3")),
      Text3(*this, &Frame3, QStringLiteral("Text3"), false),
      Frame4(*this, nullptr, QStringLiteral("Frame4")),
      Text4(*this, &Frame4, QStringLiteral("Text4"), false),
      Frame5(*this, nullptr, QStringLiteral("Frame5")),
      Text5(*this, &Frame5, QStringLiteral("Text5"), false),
      Frame6(*this, nullptr, QStringLiteral("Frame6")),
      Label1(*this, &Frame6, QStringLiteral("Label1")),
      OKButton(*this, nullptr, QStringLiteral("OKButton")),
      CancelButton(*this, nullptr, QStringLiteral("CancelButton")), m_main(main) {
    setCaption(QStringLiteral("Nomi dei Salvataggi di Stato"));
    setWidth(6030);
    setHeight(5025);
    setWindowKind(WindowKind::dialog(StartUpPosition::CenterOwner));
    setOwner(&main);
    // Centring depends on the form's size, so the width and height are set before it.
    centreOn(main);

    Frame* const frames[SlotCount] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5};
    for (int i = 0; i < SlotCount; ++i) {
        // Frame tops run 120, 840, 1560, 2280, 3000. The last ends at 3615, just above the note
        // frame at 3720.
        frames[i]->move(120, 120 + 720 * i, 5790, 615);
        frames[i]->setCaption(QStringLiteral("Slot %1:").arg(i + 1));
        nameBox(i + 1).move(120, 240, 5550, 285);
    }
    Frame6.move(120, 3720, 4455, 1185);
    Frame6.setCaption(QStringLiteral("Nota:"));
    Label1.move(120, 240, 4215, 855);
    OKButton.move(4695, 3840, 1215, 375);
    OKButton.setCaption(QStringLiteral("&OK"));
    CancelButton.move(4695, 4320, 1215, 375);
    CancelButton.setCaption(QStringLiteral("&Annulla"));

    OKButton.onClick = [this] { OKButton_Click(); };
    CancelButton.onClick = [this] { CancelButton_Click(); };
}

TextBox& StateNamesForm::nameBox(int slot) {
    TextBox* const boxes[SlotCount] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    return *boxes[std::clamp(slot, 1, SlotCount) - 1];
}

void StateNamesForm::Load() {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString name = m_main.getSetting(QStringLiteral("Options"), Form1::slotNameKey(slot));
        // An empty stored name leaves the box as it is.
        if (!name.isEmpty()) {
            nameBox(slot).setText(name);
        }
    }
}

void StateNamesForm::OKButton_Click() {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString name = nameBox(slot).text();
        // Empty names are saved too; skipping them would bring the old name back at the next load.
        m_main.saveSetting(QStringLiteral("Options"), Form1::slotNameKey(slot), name);
        // An emptied name gives the item its plain caption at once, as the next start does.
        m_main.slotItem(slot).setCaption(Form1::slotCaption(slot, name));
    }
    close();
}

// Nothing is written before OK, so closing is enough to drop the edits; settings and menu captions
// stay as they were.
void StateNamesForm::CancelButton_Click() {
    close();
}

void StateNamesForm::Deactivate() {
    // Holds the user until it is closed (see the folder dialog for the two together).
    if (const StateFolderForm* folder = m_main.states().StateFolder.ifLoaded();
        folder && folder->visible()) {
        return;
    }
    Text1.setFocus();
}

} // namespace trelvane
