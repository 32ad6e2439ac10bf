/*
 * Builds the read-me window with its frame, locked text box and OK button; whoever opens it puts
 * the text into Text1 before calling show().
 */
#include "language/readmewin.h"

namespace trelvane {

ReadmeWinForm::ReadmeWinForm(WindowSystem& windows)
    : Form(windows, QStringLiteral("ReadmeWin")), Frame1(*this, nullptr, QStringLiteral("Frame1")),
      Text1(*this, &Frame1, QStringLiteral("Text1"), true),
      Command1(*this, &Frame1, QStringLiteral("Command1")) {
    setCaption(QStringLiteral("Trelvane"));
    setWidth(9120);
    setHeight(6495);
    setWindowKind(WindowKind::dialog(StartUpPosition::CenterScreen));
    Frame1.move(0, 0, 9135, 6495);
    // Only a starting caption: help1_Click and ApplyInterfaceTexts overwrite it with the
    // README_LAB text.
    Frame1.setCaption(QStringLiteral("LEGGIMI.txt"));
    Text1.move(120, 240, 8895, 5655);
    // Locks the box against typing; setText from code is how the content gets in.
    Text1.setLocked(true);
    Text1.setScrollBars(2);
    Text1.setBackColor(SystemColor::ButtonFace);
    Command1.move(3480, 6000, 1335, 375);
    Command1.setCaption(QStringLiteral("&OK"));
    Command1.onClick = [this] { close(); };
}

void ReadmeWinForm::Deactivate() {
    // The window keeps the user until it is closed.
    Command1.setFocus();
}

} // namespace trelvane
