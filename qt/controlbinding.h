#pragma once

#include "model/control.h"

#include <QFont>
#include <QPalette>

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
// The colour of a model colour; `base` says whether a system Window colour is the text
// background (a text box) or the window background.
QColor colorFor(Color color, const QPalette& palette);

inline int twipsToPixels(int twips) {
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}

} // namespace trelvane
