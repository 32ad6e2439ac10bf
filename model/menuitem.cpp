/*
 * Builds a form's menu tree and tells one optional observer when an item's state changes. Each
 * item links itself into its parent and its form on construction, so both must exist before it.
 */
#include "model/menuitem.h"

#include "model/form.h"

namespace trelvane {

MenuItem::MenuItem(Form& form, MenuItem* parent, QString name, QString caption, QString shortcut)
    : m_form(form), m_parent(parent), m_name(std::move(name)), m_caption(std::move(caption)),
      m_shortcut(std::move(shortcut)) {
    if (parent) {
        parent->m_children.push_back(this);
    }
    form.registerMenuItem(*this);
}

void MenuItem::setCaption(const QString& v) {
    if (m_caption == v) {
        return;
    }
    m_caption = v;
    notify();
}

void MenuItem::setChecked(bool v) {
    if (m_checked == v) {
        return;
    }
    m_checked = v;
    notify();
}

void MenuItem::setEnabled(bool v) {
    if (m_enabled == v) {
        return;
    }
    m_enabled = v;
    notify();
}

void MenuItem::setVisible(bool v) {
    if (m_visible == v) {
        return;
    }
    m_visible = v;
    notify();
}

bool MenuItem::reachable() const {
    // Walks from the item up to its top menu: one disabled or hidden ancestor makes an enabled
    // item unreachable, and so does a separator.
    for (const MenuItem* m = this; m; m = m->m_parent) {
        if (!m->m_enabled || !m->m_visible || m->isSeparator()) {
            return false;
        }
    }
    return true;
}

void MenuItem::userClick() {
    if (reachable() && onClick) {
        onClick();
    }
}

} // namespace trelvane
