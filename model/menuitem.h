#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace trelvane {

class Form;
class MenuItem;

class MenuObserver {
public:
    virtual ~MenuObserver() = default;
    virtual void menuChanged(MenuItem& item) = 0;
};

// A menu item of a form's menu tree. Its Caption reads back exactly as assigned, "&" included;
// the caption "-" makes a separator. Setting Checked or Enabled raises nothing.
class MenuItem final {
public:
    MenuItem(Form& form, MenuItem* parent, QString name, QString caption,
             QString shortcut = QString());
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& name() const { return m_name; }
    Form& form() const { return m_form; }
    MenuItem* parent() const { return m_parent; }
    const std::vector<MenuItem*>& children() const { return m_children; }
    bool isSeparator() const { return m_caption == QStringLiteral("-"); }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);
    // The key that runs the item: "F1", "Shift+F1", "Ctrl+Z"; empty for none.
    const QString& shortcut() const { return m_shortcut; }
    bool checked() const { return m_checked; }
    void setChecked(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    bool visible() const { return m_visible; }
    void setVisible(bool v);

    // The user chose the item (by menu or shortcut); runs Click when the item and every menu
    // above it are enabled and visible.
    void userClick();
    // True when the user could reach the item now.
    bool reachable() const;

    std::function<void()> onClick;

    void setObserver(MenuObserver* o) { m_observer = o; }

private:
    void notify() {
        if (m_observer) {
            m_observer->menuChanged(*this);
        }
    }
    Form& m_form;
    MenuItem* m_parent;
    QString m_name;
    QString m_caption;
    QString m_shortcut;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    std::vector<MenuItem*> m_children;
    MenuObserver* m_observer = nullptr;
};

} // namespace trelvane
