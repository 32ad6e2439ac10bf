/*
 * Keeps the state of a window and reports changes to one optional observer. Setters that notify
 * store the new value first, so the observer reads it, and stay quiet when nothing differs.
 * Controls and menu items are held as raw pointers, which the lookups search in registration
 * order.
 */
#include "model/form.h"

#include "model/runtimeerror.h"

#include <algorithm>

namespace trelvane {

Form::Form(WindowSystem& windows, QString name) : m_windows(windows), m_name(std::move(name)) {}

Control* Form::control(const QString& name) const {
    for (Control* c : m_controls) {
        if (c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

MenuItem* Form::menuItem(const QString& name) const {
    for (MenuItem* m : m_allMenuItems) {
        if (m->name() == name) {
            return m;
        }
    }
    return nullptr;
}

int Form::tabIndexOf(const Control& control) const {
    const auto it = std::find(m_tabOrder.begin(), m_tabOrder.end(), &control);
    return it == m_tabOrder.end() ? -1 : static_cast<int>(it - m_tabOrder.begin());
}

// The index is the final position: with A B C D, moving A to 2 erases it (B C D), then inserts it
// at 2 (B C A D). A control that is not in the list is ignored.
void Form::moveInTabOrder(Control& control, int index) {
    const int from = tabIndexOf(control);
    if (from < 0) {
        return;
    }
    const int to = std::clamp(index, 0, static_cast<int>(m_tabOrder.size()) - 1);
    if (to == from) {
        return;
    }
    m_tabOrder.erase(m_tabOrder.begin() + from);
    m_tabOrder.insert(m_tabOrder.begin() + to, &control);
    notify(Property::TabIndex);
}

void Form::registerMenuItem(MenuItem& m) {
    m_allMenuItems.push_back(&m);
    // Top-level items alone go here; the others are found through their parent's children.
    if (!m.parent()) {
        m_menus.push_back(&m);
    }
}

void Form::setCaption(const QString& v) {
    if (m_caption == v) {
        return;
    }
    m_caption = v;
    notify(Property::Caption);
}

void Form::setLeft(int v) {
    if (m_left != v) {
        m_left = v;
        notify(Property::Geometry);
    }
}

void Form::setTop(int v) {
    if (m_top != v) {
        m_top = v;
        notify(Property::Geometry);
    }
}

void Form::setWidth(int v) {
    // Checked before the comparison, so even assigning the present width raises the error.
    if (m_windowState != WindowState::Normal) {
        throw RuntimeError(ErrorNumber::CannotSizeWindow);
    }
    if (m_width != v) {
        m_width = v;
        notify(Property::Geometry);
    }
}

void Form::setHeight(int v) {
    if (m_windowState != WindowState::Normal) {
        throw RuntimeError(ErrorNumber::CannotSizeWindow);
    }
    if (m_height != v) {
        m_height = v;
        notify(Property::Geometry);
    }
}

void Form::setWindowState(WindowState s) {
    if (m_windowState != s) {
        m_windowState = s;
        notify(Property::WindowState);
    }
}

void Form::setVisible(bool v) {
    if (m_visible != v) {
        m_visible = v;
        notify(Property::Visible);
    }
}

void Form::show() {
    if (m_visible) {
        notify(Property::Activation);
    } else {
        setVisible(true);
    }
}

void Form::beginBatch() {
    if (++m_batches == 1 && m_observer) {
        m_observer->batchBegun(*this);
    }
}

void Form::endBatch() {
    // The first test keeps an unmatched end from taking the count below zero.
    if (m_batches > 0 && --m_batches == 0 && m_observer) {
        m_observer->batchEnded(*this);
    }
}

bool Form::close() {
    if (m_closed) {
        return true;
    }
    bool cancel = false;
    QueryUnload(cancel);
    if (cancel) {
        return false;
    }
    Unload();
    // Set before hiding, so a close() made while the observer hears of it returns at once.
    m_closed = true;
    setVisible(false);
    if (m_closedCallback) {
        // Comes last because the holder may give up the form here; nothing after it reads a
        // member.
        m_closedCallback();
    }
    return true;
}

} // namespace trelvane
