/*
 * Implements the state changes shared by a form's controls. A setter stores the new value and then
 * notifies the observer, if one is set; an equal value returns early and notifies nobody. Focus
 * and tab order are not held here but passed on to the form, which must therefore outlive the
 * control.
 */
#include "model/control.h"

#include "model/form.h"
#include "model/windowsystem.h"

namespace trelvane {

Control::Control(Form& form, Control* container, ControlKind kind, QString name)
    : m_form(form), m_container(container), m_kind(kind), m_name(std::move(name)) {
    // Runs before a derived class's constructor body, so the form receives a reference to an
    // object that is still incomplete.
    form.registerControl(*this);
}

#define TRELVANE_SETTER(Name, member, prop)                                                        \
    void Control::Name(decltype(member) v) {                                                       \
        if (member == v) {                                                                         \
            return;                                                                                \
        }                                                                                          \
        member = v;                                                                                \
        notify(prop);                                                                              \
    }

// The four sides share one Property, as the font setters do, so an observer isn't told which value
// changed and has to read them back.
TRELVANE_SETTER(setLeft, m_left, Property::Geometry)
TRELVANE_SETTER(setTop, m_top, Property::Geometry)
TRELVANE_SETTER(setWidth, m_width, Property::Geometry)
TRELVANE_SETTER(setHeight, m_height, Property::Geometry)
TRELVANE_SETTER(setVisible, m_visible, Property::Visible)
TRELVANE_SETTER(setEnabled, m_enabled, Property::Enabled)
TRELVANE_SETTER(setFontSize, m_fontSize, Property::Font)
TRELVANE_SETTER(setFontBold, m_fontBold, Property::Font)
TRELVANE_SETTER(setFontUnderline, m_fontUnderline, Property::Font)
TRELVANE_SETTER(setBackColor, m_backColor, Property::BackColor)

#undef TRELVANE_SETTER

void Control::setToolTipText(const QString& v) {
    if (m_toolTipText == v) {
        return;
    }
    m_toolTipText = v;
    notify(Property::ToolTipText);
}

void Control::setFontName(const QString& v) {
    if (m_fontName == v) {
        return;
    }
    m_fontName = v;
    notify(Property::Font);
}

// Stores all four values before one notification; separate setters would show the observer up to
// three intermediate rectangles.
void Control::move(int left, int top, int width, int height) {
    if (m_left == left && m_top == top && m_width == width && m_height == height) {
        return;
    }
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    notify(Property::Geometry);
}

void Control::setFocus() {
    m_form.windowSystem().setFocus(*this);
}

int Control::tabIndex() const {
    return m_form.tabIndexOf(*this);
}

void Control::setTabIndex(int index) {
    m_form.moveInTabOrder(*this, index);
}

} // namespace trelvane
