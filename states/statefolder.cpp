#include "states/statefolder.h"

#include "common/fileservices.h"
#include "states/statesession.h"
#include "workspace/form1.h"

namespace trelvane {

StateFolderForm::StateFolderForm(Form1& main)
    : Form(main.windowSystem(), QStringLiteral("StateFolder")),
      Frame1(*this, nullptr, QStringLiteral("Frame1")),
      Text1(*this, &Frame1, QStringLiteral("Text1"), false),
      Command1(*this, &Frame1, QStringLiteral("Command1")),
      Frame2(*this, nullptr, QStringLiteral("Frame2")),
      Label1(*this, &Frame2, QStringLiteral("Label1")),
      OKButton(*this, nullptr, QStringLiteral("OKButton")),
      CancelButton(*this, nullptr, QStringLiteral("CancelButton")), m_main(main) {
    setCaption(QStringLiteral("Scegli Cartella dei Save State"));
    setLeft(2760);
    setTop(3750);
    setWidth(7620);
    setHeight(2280);
    setWindowKind(WindowKind::dialog(StartUpPosition::Manual));
    setOwner(&main);

    Frame1.move(120, 120, 7380, 735);
    Frame1.setCaption(QStringLiteral("Cartella dei Salvataggi:"));
    Text1.move(120, 300, 6135, 315);
    Command1.move(6360, 270, 900, 375);
    Command1.setCaption(QStringLiteral("&Esplora"));
    Frame2.move(120, 960, 6135, 1200);
    Label1.move(120, 240, 5895, 855);
    OKButton.move(6360, 1020, 1140, 375);
    OKButton.setCaption(QStringLiteral("&OK"));
    CancelButton.move(6360, 1500, 1140, 375);
    CancelButton.setCaption(QStringLiteral("&Annulla"));

    Command1.onClick = [this] { Command1_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
    CancelButton.onClick = [this] { CancelButton_Click(); };
}

QString StateFolderForm::browserTitle() {
    return QStringLiteral("Scegli cartella per i Salvataggi di Stato");
}

void StateFolderForm::Load() {
    const QString folder =
        m_main.getSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"));
    if (!folder.isEmpty()) {
        Text1.setText(folder);
    }
}

void StateFolderForm::Command1_Click() {
    // A cancelled browser leaves the box as it was; nothing is saved before OK. The chosen
    // folder is taken whole, however long its path.
    const QString chosen = FileServices::pathBeforeNul(
        m_main.platform().fileDialogs().browseForFolder(browserTitle()));
    if (!chosen.isEmpty()) {
        Text1.setText(chosen);
    }
}

void StateFolderForm::OKButton_Click() {
    // Saved as typed (empty means the program folder), except that NUL characters are dropped:
    // the file services end a path at its first NUL, which would put the slot files, or a file
    // named like the folder, beside the folder the user typed instead of in it.
    QString folder = Text1.text();
    folder.remove(QChar(u'\0'));
    m_main.saveSetting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"), folder);
    close();
}

void StateFolderForm::CancelButton_Click() {
    close();
}

void StateFolderForm::Deactivate() {
    // Holds the user until it is closed; the two slot dialogs open together do not take the
    // focus from each other, which would pass it back and forth without end.
    if (const StateNamesForm* names = m_main.states().StateNames.ifLoaded();
        names && names->visible()) {
        return;
    }
    Text1.setFocus();
}

} // namespace trelvane
