#pragma once

#include "model/form.h"
#include "model/menuitem.h"

#include <QMainWindow>
#include <QPointer>
#include <climits>
#include <map>
#include <optional>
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
    // `owner`: the window of the form's owner, or nullptr. An owned window is a transient
    // window of its owner: the window manager keeps it above and never loses it behind.
    FormView(QtPlatform& platform, Form& form, FormView* owner = nullptr);
    ~FormView() override;

    // The form, or nullptr once it is going away.
    Form* form() const { return m_form; }
    // Stops observing the model; from here on the window never touches it.
    void detach();

    QWidget* client() const { return m_client; }
    // The client area (below the menu bar) the form's size asks for, in pixels: its Width and
    // Height less the design frame, grown where a visible control would stand past an edge.
    QSize clientSizeFor() const;
    // A control moved, was sized, shown or hidden: the client area grows or shrinks with the
    // room the controls need (after the current event), and is otherwise left as it is.
    void controlsMoved();
    QWidget* widgetFor(const Control& control) const;
    QAction* actionFor(const MenuItem& item) const;

    // Whether the key is the shortcut of a menu item the user can reach now: the menu then
    // goes first, before a text box's own use of the key.
    bool menuOwnsKey(const QKeyEvent& event) const;

    void formChanged(Form& form, Property property) override;
    void batchEnded(Form& form) override;
    void menuChanged(MenuItem& item) override;

    // Fills a menu with the items below `parent`, as they are now; `chosen` learns which
    // action stands for which item. Used for pop-up menus.
    static void fillMenu(QMenu& menu, MenuItem& parent, std::map<QAction*, MenuItem*>& chosen);

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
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
    // The window's title: the form's caption, nothing where it has none.
    void showCaption();
    // Tab and Shift+Tab follow the form's tab order through the controls that take the focus.
    void applyTabOrder();
    // Enter or Esc (no modifier) clicks the form's default or cancel button where it has one;
    // Enter on a focused button is that button's own. Returns whether a button took the key.
    bool pressFormButton(QKeyEvent& e, const Control* focused);
    QAction* addMenuItem(QWidget& owner, MenuItem& item);
    void refreshItemTree(MenuItem& item);
    // The window's size, place and state follow the form after the model's event has run, so a
    // layout that restores, resizes and maximises the window again reaches it as one change.
    void scheduleWindowUpdate(bool formChanged = true);
    void applyWindow();
    // The backdrop frame's widget grows to hold each control inside it whole.
    void fitBackdrops();
    void setQtWindowState(Qt::WindowStates states);
    QSize outerClientSize() const;
    void placeForFirstShow();
    // Where the window stood in its normal state, or its start-up place where it never did.
    void returnToNormalPlace();
    void keepOnScreen();
    void showForm(bool visible);
    void bringToFront();

    QtPlatform& m_platform;
    Form* m_form;
    QWidget* m_client;
    std::vector<ControlBinding*> m_bindings;
    std::map<const Control*, ControlBinding*> m_byControl;
    std::map<const QObject*, Control*> m_controlOfWidget;
    std::map<const MenuItem*, QPointer<QAction>> m_actions;
    bool m_applyingState = false;
    bool m_updatePending = false;
    bool m_formChangePending = false;
    bool m_shownOnce = false;
    // The form's place last given to the window (Manual start-up position only).
    QPoint m_appliedPosition{INT_MIN, INT_MIN};
    // The normal size was changed while the window stayed maximised or minimised: the window
    // takes it when it is restored.
    bool m_normalSizePending = false;
    QSize m_appliedSize;
    bool m_keepOnScreenPending = false;
    // Where the window (inside its frame) last stood in its normal state, at its normal size.
    std::optional<QPoint> m_normalPlace;
};

} // namespace trelvane
