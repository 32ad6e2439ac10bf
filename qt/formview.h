#pragma once

#include "model/form.h"
#include "model/menuitem.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QKeyEvent;

namespace trelvane {

class ControlBinding;
class QtPlatform;

// The window of one model form: a top-level window whose client area holds a widget for each
// control at its twip position (no layouts), and a menu bar built from the form's menu tree.
// It follows every change of the form, its controls and its menu items.
class FormView final : public QMainWindow, public FormObserver, public MenuObserver {
public:
    FormView(QtPlatform& platform, Form& form);
    ~FormView() override;

    // The form, or nullptr once it is going away.
    Form* form() const { return m_form; }
    // Stops observing the model; from here on the window never touches it.
    void detach();

    QWidget* client() const { return m_client; }
    QWidget* widgetFor(const Control& control) const;
    QAction* actionFor(const MenuItem& item) const;

    // Whether the key is the shortcut of a menu item the user can reach now: the menu then
    // goes first, before a text box's own use of the key.
    bool menuOwnsKey(const QKeyEvent& event) const;

    void formChanged(Form& form, Property property) override;
    void menuChanged(MenuItem& item) override;

    // Fills a menu with the items below `parent`, as they are now; `chosen` learns which
    // action stands for which item. Used for pop-up menus.
    static void fillMenu(QMenu& menu, MenuItem& parent, std::map<QAction*, MenuItem*>& chosen);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Enter clicks the form's default button, Esc its cancel button.
    void keyPressEvent(QKeyEvent* e) override;
    // A pointer movement (no button held) over a control or the form's client area raises
    // MouseMove of that control or of the form, and goes no further.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ControlBinding* createBinding(Control& control, std::map<const Control*, QWidget*>& made);
    QWidget* containerWidget(Control& control, std::map<const Control*, QWidget*>& made);
    void buildMenus();
    QAction* addMenuItem(QWidget& owner, MenuItem& item);
    void refreshItemTree(MenuItem& item);
    void applyGeometry();
    void applyWindowState();

    QtPlatform& m_platform;
    Form* m_form;
    QWidget* m_client;
    std::vector<ControlBinding*> m_bindings;
    std::map<const Control*, ControlBinding*> m_byControl;
    std::map<const QObject*, Control*> m_controlOfWidget;
    std::map<const MenuItem*, QPointer<QAction>> m_actions;
    bool m_applyingState = false;
};

} // namespace trelvane
