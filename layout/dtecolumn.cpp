#include "workspace/form1.h"

namespace trelvane {

namespace {

// Moves the controls that make room for the DTE column and the column itself; `sign` -1 makes
// room and shows the column, +1 gives the room back. The two directions undo each other exactly.
void shiftDteColumn(Form1& f, int sign, bool show) {
    f.boxtesto1.setWidth(f.boxtesto1.width() + sign * 530);
    f.boxtesto2.setWidth(f.boxtesto2.width() + sign * 530);
    f.Frame2.setWidth(f.Frame2.width() + sign * 500);
    f.Frame3.setWidth(f.Frame3.width() + sign * 500);
    f.Text2.setWidth(f.Text2.width() + sign * 500);
    f.Text3.setWidth(f.Text3.width() + sign * 500);
    f.Text3.setLeft(f.Text3.left() + sign * 500);
    f.Label5.setLeft(f.Label5.left() + sign * 500);
    Control* const column[] = {&f.dtelist, &f.dteok1, &f.dteok2, &f.Label8, &f.Label14};
    for (Control* c : column) {
        c->setVisible(show);
    }
    for (Control* c : column) {
        c->setLeft(c->left() + sign * 550);
        c->setWidth(c->width() - sign * 500);
    }
}

} // namespace

void Form1::ShowDteColumn() {
    shiftDteColumn(*this, -1, true);
}

void Form1::HideDteColumn() {
    shiftDteColumn(*this, +1, false);
}

} // namespace trelvane
