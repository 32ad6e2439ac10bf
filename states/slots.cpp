/*
 * Handles the menu items for the five state slots and opens the two dialogs that configure them. A
 * click on a slot item ends in chooseSlot, which updates the check marks and stores the choice.
 */
#include "states/statesession.h"
#include "workspace/form1.h"

#include <algorithm>

namespace trelvane {

MenuItem& Form1::slotItem(int slot) {
    MenuItem* const items[] = {&fileopzstate11, &fileopzstate12, &fileopzstate13, &fileopzstate14,
                               &fileopzstate15};
    // Numbers outside 1 to 5 are pulled to the nearest slot: 0 gives the first item, 9 the fifth.
    return *items[std::clamp(slot, 1, 5) - 1];
}

QString Form1::slotCaption(int slot, const QString& name) {
    // The ampersand makes the digit the menu's access key. Slot 2 named "Boss" becomes "&2
    // (Boss)".
    const QString plain = QStringLiteral("&%1").arg(slot);
    return name.isEmpty() ? plain : plain + QStringLiteral(" (") + name + QLatin1Char(')');
}

// The names dialog loads and saves under this key, so changing it would orphan stored names.
QString Form1::slotNameKey(int slot) {
    return QStringLiteral("slot%1name").arg(slot);
}

void Form1::chooseSlot(int slot) {
    for (int i = 1; i <= 5; ++i) {
        slotItem(i).setChecked(i == slot);
    }
    saveSetting(QStringLiteral("Options"), QStringLiteral("slotused"), QString::number(slot));
}

void Form1::fileopzstate11_Click() {
    chooseSlot(1);
}
void Form1::fileopzstate12_Click() {
    chooseSlot(2);
}
void Form1::fileopzstate13_Click() {
    chooseSlot(3);
}
void Form1::fileopzstate14_Click() {
    chooseSlot(4);
}
void Form1::fileopzstate15_Click() {
    chooseSlot(5);
}

void Form1::fileopzstate2_Click() {
    // The texts are applied at each opening, before the dialog is shown.
    ApplyStateFolderTexts(linguaselez);
    states().StateFolder->show();
}

void Form1::fileopzstate3_Click() {
    ApplyStateNamesTexts(linguaselez);
    states().StateNames->show();
}

void Form1::connectSlotHandlers() {
    fileopzstate11.onClick = [this] { fileopzstate11_Click(); };
    fileopzstate12.onClick = [this] { fileopzstate12_Click(); };
    fileopzstate13.onClick = [this] { fileopzstate13_Click(); };
    fileopzstate14.onClick = [this] { fileopzstate14_Click(); };
    fileopzstate15.onClick = [this] { fileopzstate15_Click(); };
    fileopzstate2.onClick = [this] { fileopzstate2_Click(); };
    fileopzstate3.onClick = [this] { fileopzstate3_Click(); };
}

} // namespace trelvane
