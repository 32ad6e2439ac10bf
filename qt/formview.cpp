#include "qt/formview.h"

#include "model/dispatcher.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"
#include "qt/controlbinding.h"
#include "qt/qtplatform.h"
#include "qt/simplewidgets.h"
#include "qt/textboxwidgets.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace trelvane {

namespace {

// Enabled as the user meets it: the item and every menu above it enabled and visible.
bool effectivelyEnabled(const MenuItem& item) {
    if (!item.enabled()) {
        return false;
    }
    for (const MenuItem* m = item.parent(); m; m = m->parent()) {
        if (!m->enabled() || !m->visible()) {
            return false;
        }
    }
    return true;
}

void showItemState(QAction& action, const MenuItem& item) {
    action.setSeparator(item.isSeparator());
    if (!item.isSeparator()) {
        action.setText(item.caption());
        action.setCheckable(item.checked());
        action.setChecked(item.checked());
        if (!item.shortcut().isEmpty()) {
            action.setShortcut(
                QKeySequence::fromString(item.shortcut(), QKeySequence::PortableText));
        }
    }
    action.setVisible(item.visible());
    action.setEnabled(effectivelyEnabled(item));
}

} // namespace

FormView::FormView(QtPlatform& platform, Form& form)
    : QMainWindow(nullptr), m_platform(platform), m_form(&form), m_client(new QWidget(this)) {
    setObjectName(form.name());
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client->setObjectName(form.name() + QStringLiteral("_client"));
    setCentralWidget(m_client);
    m_client->setMouseTracking(true);
    m_client->installEventFilter(this);
    buildMenus();

    std::map<const Control*, QWidget*> made;
    for (Control* control : form.controls()) {
        createBinding(*control, made);
    }
    for (Control* control : form.controls()) {
        if (ControlBinding* b = m_byControl[control]) {
            control->setObserver(b);
        }
    }
    form.setObserver(this);
    setWindowTitle(form.caption());
    applyGeometry();
    applyWindowState();
    setVisible(form.visible());
}

FormView::~FormView() = default;

QWidget* FormView::containerWidget(Control& control, std::map<const Control*, QWidget*>& made) {
    Control* container = control.container();
    if (!container) {
        return m_client;
    }
    if (!made.count(container)) {
        createBinding(*container, made);
    }
    QWidget* w = made[container];
    return w ? w : m_client;
}

ControlBinding* FormView::createBinding(Control& control,
                                        std::map<const Control*, QWidget*>& made) {
    if (m_byControl.count(&control)) {
        return m_byControl[&control];
    }
    m_byControl[&control] = nullptr; // guards against a container loop
    ControlBinding* binding = nullptr;
    if (control.kind() == ControlKind::Timer) {
        binding = new TimerBinding(static_cast<Timer&>(control), this);
    } else {
        QWidget* parent = containerWidget(control, made);
        switch (control.kind()) {
        case ControlKind::Frame:
            binding = new FrameWidget(static_cast<Frame&>(control), parent);
            break;
        case ControlKind::Label:
            binding = new LabelWidget(static_cast<Label&>(control), parent);
            break;
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control);
            if (box.multiLine()) {
                binding = new PaneEdit(*this, box, parent);
            } else {
                binding = new LineEditBox(*this, box, parent);
            }
            break;
        }
        case ControlKind::CommandButton:
            binding = new ButtonWidget(static_cast<CommandButton&>(control), parent);
            break;
        case ControlKind::CheckBox:
            binding = new CheckBoxWidget(static_cast<CheckBox&>(control), parent);
            break;
        case ControlKind::OptionButton:
            binding = new OptionWidget(static_cast<OptionButton&>(control), parent);
            break;
        case ControlKind::ListBox:
            binding = new ListWidget(static_cast<ListBox&>(control), parent);
            break;
        case ControlKind::Timer:
            break;
        }
    }
    m_byControl[&control] = binding;
    m_bindings.push_back(binding);
    if (QWidget* w = binding ? binding->widget() : nullptr) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
        m_controlOfWidget[w] = &control;
    }
    made[&control] = binding ? binding->widget() : nullptr;
    return binding;
}

void FormView::detach() {
    if (!m_form) {
        return;
    }
    m_controlOfWidget.clear();
    for (Control* control : m_form->controls()) {
        control->setObserver(nullptr);
    }
    for (MenuItem* item : m_form->allMenuItems()) {
        item->setObserver(nullptr);
    }
    m_form->setObserver(nullptr);
    for (ControlBinding* b : m_bindings) {
        if (b) {
            b->detach();
        }
    }
    m_form = nullptr;
}

QWidget* FormView::widgetFor(const Control& control) const {
    const auto it = m_byControl.find(&control);
    return it != m_byControl.end() && it->second ? it->second->widget() : nullptr;
}

QAction* FormView::actionFor(const MenuItem& item) const {
    const auto it = m_actions.find(&item);
    return it != m_actions.end() ? it->second.data() : nullptr;
}

// ---------------------------------------------------------------- menus

void FormView::buildMenus() {
    if (m_form->menus().empty()) {
        return;
    }
    QMenuBar* bar = menuBar();
    for (MenuItem* item : m_form->menus()) {
        addMenuItem(*bar, *item);
    }
}

QAction* FormView::addMenuItem(QWidget& owner, MenuItem& item) {
    QAction* action = nullptr;
    if (!item.children().empty()) {
        auto* sub = new QMenu(&owner);
        sub->setObjectName(item.name());
        for (MenuItem* child : item.children()) {
            addMenuItem(*sub, *child);
        }
        action = sub->menuAction();
    } else {
        action = new QAction(&owner);
        MenuItem* target = &item;
        connect(action, &QAction::triggered, this, [this, target] {
            if (!m_form) {
                return;
            }
            dispatchUserEvent([target] { target->userClick(); });
            if (m_form) {
                refreshItemTree(*target); // a tick the model did not change comes back
            }
        });
    }
    action->setObjectName(item.name());
    showItemState(*action, item);
    owner.addAction(action);
    m_actions[&item] = action;
    item.setObserver(this);
    return action;
}

void FormView::refreshItemTree(MenuItem& item) {
    if (QAction* action = actionFor(item)) {
        showItemState(*action, item);
    }
    for (MenuItem* child : item.children()) {
        refreshItemTree(*child);
    }
}

void FormView::menuChanged(MenuItem& item) {
    if (m_form) {
        refreshItemTree(item);
    }
}

bool FormView::menuOwnsKey(const QKeyEvent& event) const {
    if (!m_form || event.key() == 0 || event.key() == Qt::Key_unknown) {
        return false;
    }
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (const auto& [item, action] : m_actions) {
        if (action && !item->shortcut().isEmpty() && action->shortcut() == pressed) {
            return action->isEnabled() && action->isVisible() && item->reachable();
        }
    }
    return false;
}

void FormView::fillMenu(QMenu& menu, MenuItem& parent, std::map<QAction*, MenuItem*>& chosen) {
    for (MenuItem* item : parent.children()) {
        QAction* action = nullptr;
        if (!item->children().empty()) {
            auto* sub = new QMenu(&menu);
            fillMenu(*sub, *item, chosen);
            action = sub->menuAction();
        } else {
            action = new QAction(&menu);
            chosen[action] = item;
        }
        action->setObjectName(item->name());
        showItemState(*action, *item);
        // The shortcut is only shown here: the form's own menu handles the key.
        action->setShortcutContext(Qt::WidgetShortcut);
        menu.addAction(action);
    }
}

// ---------------------------------------------------------------- the window

void FormView::applyGeometry() {
    const int width = twipsToPixels(m_form->width());
    const int height = twipsToPixels(m_form->height());
    int menuHeight = 0;
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) {
        menuHeight = bar->heightForWidth(width);
        if (menuHeight <= 0) {
            menuHeight = bar->sizeHint().height();
        }
    }
    if (m_form->fixedSize()) {
        setFixedSize(width, height + menuHeight);
    } else if (m_form->windowState() == WindowState::Normal) {
        resize(width, height + menuHeight);
    }
    move(twipsToPixels(m_form->left()), twipsToPixels(m_form->top()));
}

void FormView::applyWindowState() {
    m_applyingState = true;
    switch (m_form->windowState()) {
    case WindowState::Normal:
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        break;
    case WindowState::Minimized:
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
        break;
    case WindowState::Maximized:
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    }
    m_applyingState = false;
}

void FormView::formChanged(Form& form, Property property) {
    if (!m_form) {
        return;
    }
    switch (property) {
    case Property::Caption:
        setWindowTitle(form.caption());
        break;
    case Property::Geometry:
        applyGeometry();
        break;
    case Property::WindowState:
        applyWindowState();
        break;
    case Property::Visible:
        setVisible(form.visible());
        if (!form.visible() && form.isClosed()) {
            m_platform.formClosed(form);
        }
        break;
    default:
        break;
    }
}

void FormView::closeEvent(QCloseEvent* e) {
    if (!m_form || m_form->isClosed()) {
        e->accept();
        return;
    }
    // The model decides: QueryUnload may cancel; a close that goes through hides the window.
    e->ignore();
    Form* form = m_form;
    dispatchUserEvent([form] { form->close(); });
}

void FormView::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !m_form || m_applyingState) {
        return;
    }
    const Qt::WindowStates s = windowState();
    const WindowState state = (s & Qt::WindowMinimized)   ? WindowState::Minimized
                              : (s & Qt::WindowMaximized) ? WindowState::Maximized
                                                          : WindowState::Normal;
    Form* form = m_form;
    m_applyingState = true;
    dispatchUserEvent([form, state] { form->setWindowState(state); });
    m_applyingState = false;
}

void FormView::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool escape = e->key() == Qt::Key_Escape;
    if (m_form && (enter || escape) && e->modifiers() == Qt::NoModifier) {
        for (Control* control : m_form->controls()) {
            if (control->kind() != ControlKind::CommandButton) {
                continue;
            }
            auto* button = static_cast<CommandButton*>(control);
            if ((enter && button->isDefault()) || (escape && button->isCancel())) {
                if (button->visible() && button->enabled()) {
                    dispatchUserEvent([button] { button->userClick(); });
                    e->accept();
                    return;
                }
            }
        }
    }
    QMainWindow::keyPressEvent(e);
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove && m_form &&
        static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton) {
        if (watched == m_client) {
            Form* form = m_form;
            dispatchUserEvent([form] { form->userMouseMove(); });
            return true;
        }
        const auto it = m_controlOfWidget.find(watched);
        if (it != m_controlOfWidget.end()) {
            Control* control = it->second;
            if (control->onMouseMove) {
                dispatchUserEvent([control] { control->userMouseMove(); });
            }
            // Over a control the form's own MouseMove does not run.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

} // namespace trelvane
