/*
 * Implements the setters and user actions of the plain controls. A setter checks its range where
 * it has one, stores the value, notifies the observer and then runs the click handler if there is
 * one. User actions test that the control is enabled and then go through the same setters, so code
 * and user follow one path.
 */
#include "model/simplecontrols.h"

#include "model/form.h"
#include "model/runtimeerror.h"

namespace trelvane {

namespace {
// Stores the value and returns true only when it differs, which lets callers skip the notification
// otherwise.
template <typename T> bool assign(T& member, const T& value) {
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}
} // namespace

void Frame::setCaption(const QString& v) {
    if (assign(m_caption, v)) {
        notify(Property::Caption);
    }
}

void Label::setCaption(const QString& v) {
    if (assign(m_caption, v)) {
        notify(Property::Caption);
    }
}

void Label::setAlignment(Alignment a) {
    if (assign(m_alignment, a)) {
        notify(Property::Alignment);
    }
}

void Label::setBorder(bool v) {
    if (assign(m_border, v)) {
        notify(Property::BorderStyle);
    }
}

void CommandButton::setCaption(const QString& v) {
    if (assign(m_caption, v)) {
        notify(Property::Caption);
    }
}

void CommandButton::userClick() {
    if (enabled() && onClick) {
        onClick();
    }
}

void CheckBox::setCaption(const QString& v) {
    if (assign(m_caption, v)) {
        notify(Property::Caption);
    }
}

void CheckBox::setValue(int v) {
    // 2 is accepted from code as well as 0 and 1.
    if (v < 0 || v > 2) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    if (!assign(m_value, v)) {
        return;
    }
    notify(Property::Value);
    if (onClick) {
        onClick();
    }
}

void CheckBox::userClick() {
    if (enabled()) {
        // A click turns 0 or 2 into 1, and 1 into 0.
        setValue(m_value == 1 ? 0 : 1);
    }
}

void OptionButton::setCaption(const QString& v) {
    if (assign(m_caption, v)) {
        notify(Property::Caption);
    }
}

void OptionButton::setValue(bool v) {
    // The others are cleared before this one is set, so the observer does not see two chosen in
    // one container. They are notified but their click handlers do not run.
    if (v) {
        for (Control* c : form().controls()) {
            if (c != this && c->kind() == ControlKind::OptionButton &&
                c->container() == container()) {
                auto* other = static_cast<OptionButton*>(c);
                if (other->m_value) {
                    other->m_value = false;
                    other->notify(Property::Value);
                }
            }
        }
    }
    const bool changed = assign(m_value, v);
    if (changed) {
        notify(Property::Value);
    }
    // Runs even when the button was already chosen; setting false raises no click.
    if (v && onClick) {
        onClick();
    }
}

QString ListBox::list(int index) const {
    if (index < 0 || index >= listCount()) {
        return QString();
    }
    return m_items.at(index);
}

void ListBox::addItem(const QString& text, int index) {
    if (index == -1) {
        index = listCount();
    }
    if (index < 0 || index > listCount()) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    m_items.insert(index, text);
    // Keeps the same entry selected: with entry 2 selected, an insertion at 1 makes it 3. No
    // selection (-1) stays -1, as index is at least 0 here.
    if (m_listIndex >= index) {
        ++m_listIndex;
    }
    notify(Property::Items);
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    m_items.removeAt(index);
    // Removing the selected entry leaves none selected; removing one before it moves the index
    // down, 3 to 2 for example. Neither runs the click handler.
    if (m_listIndex == index) {
        m_listIndex = -1;
    } else if (m_listIndex > index) {
        --m_listIndex;
    }
    notify(Property::Items);
}

void ListBox::clear() {
    m_items.clear();
    m_listIndex = -1;
    notify(Property::Items);
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    if (assign(m_listIndex, index)) {
        notify(Property::ListIndex);
        if (onClick) {
            onClick();
        }
    }
}

QString ListBox::text() const {
    // With nothing selected the index is -1, for which list() returns an empty string.
    return list(m_listIndex);
}

void ListBox::userSelect(int index) {
    // An index out of range is ignored here, where setListIndex() would throw.
    if (enabled() && index >= -1 && index < listCount()) {
        setListIndex(index);
    }
}

void ListBox::userDoubleClick(int index) {
    if (!enabled() || index < 0 || index >= listCount()) {
        return;
    }
    // Runs the click handler first if the selection changes, then the double-click handler
    // follows.
    setListIndex(index);
    if (onDblClick) {
        onDblClick();
    }
}

void Timer::setInterval(int ms) {
    if (ms < 0 || ms > 65535) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    if (assign(m_interval, ms)) {
        notify(Property::Interval);
    }
}

} // namespace trelvane
