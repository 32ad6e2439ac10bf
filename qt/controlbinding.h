#pragma once

#include "model/control.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QStringList>

class QWidget;

namespace trelvane {

class FormView;

// The view of one model control: observes the control and shows every change on its widget.
// After detach() (the form is going away) it never touches the model again.
class ControlBinding : public ControlObserver {
public:
    virtual void detach() = 0;
    // The widget, or nullptr for a control without one (a timer).
    virtual QWidget* widget() = 0;
};

// Shows the properties every kind shares: geometry (15 twips a pixel), Visible, Enabled,
// ToolTipText, the font and BackColor.
void applyCommonProperty(const Control& control, QWidget& widget, Property property);
void applyAllCommonProperties(const Control& control, QWidget& widget);

// The closest installed font for a face name the model holds ("Courier New" fixed, "MS Sans
// Serif" proportional), at the model's size and weight.
QFont fontForControl(const Control& control);
// The installed family (as `installed` names it, foundry included: "Nimbus Sans [urw]") of the
// first of `choices` that is installed, compared without regard to case; empty when none is.
QString closestInstalledFamily(const QStringList& choices, const QStringList& installed);
// The colour of a model colour: a fixed 0x00BBGGRR colour, or a system colour (0x80000000 plus
// its index) taken from the palette role of the same part (active title bar: Highlight).
QColor colorFor(Color color, const QPalette& palette);

inline int twipsToPixels(int twips) {
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}

// A control's box in pixels, within its container (or the client area), as its widget stands.
QRect pixelBox(const Control& control);

} // namespace trelvane
