#pragma once

#include <QString>

namespace trelvane {

class Form;
class Control;
class MenuItem;

// The services of the desktop that the window model itself needs: a view for each form, the
// focus, the clipboard behind a text box's cut/copy/paste, and pop-up menus. The desktop view
// implements it; tests use a headless stand-in.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // A form was created (hidden) or is about to be destroyed.
    virtual void formCreated(Form& form) = 0;
    virtual void formDestroyed(Form& form) = 0;
    virtual void setFocus(Control& control) = 0;
    virtual QString clipboardText() const = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Shows the submenu `menu` at the mouse and returns once it has closed, after the chosen
    // item's Click ran.
    virtual void showPopupMenu(MenuItem& menu) = 0;
};

} // namespace trelvane
