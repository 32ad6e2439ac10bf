/*
 * Builds the fixed layout of the load progress window and keeps the focus on its button. The
 * constructor only places the controls and sets their texts; nothing here advances the bars, which
 * other code does by widening the public labels.
 */
#include "states/loaddialog.h"

namespace trelvane {

LoadDialogForm::LoadDialogForm(WindowSystem& windows)
    : Form(windows, QStringLiteral("LoadDialog")), Label3(*this, nullptr, QStringLiteral("Label3")),
      Frame1(*this, nullptr, QStringLiteral("Frame1")),
      Label1(*this, &Frame1, QStringLiteral("Label1")),
      Label2(*this, &Frame1, QStringLiteral("Label2")),
      Frame2(*this, nullptr, QStringLiteral("Frame2")),
      Label4(*this, &Frame2, QStringLiteral("Label4")),
      Label5(*this, &Frame2, QStringLiteral("Label5")),
      Frame3(*this, nullptr, QStringLiteral("Frame3")),
      Label6(*this, &Frame3, QStringLiteral("Label6")),
      Label7(*this, &Frame3, QStringLiteral("Label7")),
      Command1(*this, nullptr, QStringLiteral("Command1")) {
    setCaption(QStringLiteral("Caricamento in corso.."));
    setLeft(2760);
    setTop(3750);
    setWidth(6030);
    setHeight(3075);
    // The kind is a local value, so `modal` has to be set before it is handed to setWindowKind.
    WindowKind kind = WindowKind::dialog(StartUpPosition::Manual);
    kind.modal = true;
    setWindowKind(kind);

    Label3.move(120, 120, 5775, 255);
    Label3.setCaption(QStringLiteral("Caricamento Stato in corso, attendere prego..."));
    // The bar gets the same left, top and height as its track, so the two widths compare directly:
    // from 15 at the start to 5535 when full. The frames are 615 high and 720 apart, which leaves
    // a gap of 105.
    const auto phase = [](Frame& frame, const QString& caption, int top, Label& track, Label& bar) {
        frame.move(120, top, 5775, 615);
        frame.setCaption(caption);
        track.move(120, 240, TrackWidth, 255);
        track.setBorder(true);
        bar.move(120, 240, BarStartWidth, 255);
        bar.setBorder(false);
        bar.setBackColor(ActiveTitleBarColor);
    };
    phase(Frame1, QStringLiteral("Fase 1:"), 480, Label1, Label2);
    phase(Frame2, QStringLiteral("Fase 2:"), 1200, Label4, Label5);
    phase(Frame3, QStringLiteral("Fase 3:"), 1920, Label6, Label7);
    Command1.move(2280, 2640, 1455, 375);
    Command1.setCaption(QStringLiteral("Annulla"));
}

void LoadDialogForm::Deactivate() {
    // While it is shown the window keeps the focus against the program's other windows.
    Command1.setFocus();
}

} // namespace trelvane
