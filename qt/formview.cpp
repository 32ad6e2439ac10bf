#include "qt/formview.h"

#include "model/dispatcher.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"
#include "qt/controlbinding.h"
#include "qt/qtplatform.h"
#include "qt/simplewidgets.h"
#include "qt/textboxwidgets.h"
#include "qt/windowhints.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <optional>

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

// The window manager's view of a window kind: its type (an owned fixed window is a dialog, a
// tool window a utility window) and exactly the buttons and caption the kind asks for.
Qt::WindowFlags windowFlagsFor(const WindowKind& kind, bool owned) {
    if (kind.border == FormBorder::Sizable && !owned && kind.captionShown && kind.controlBox &&
        kind.minButton && kind.maxButton) {
        return Qt::Window;
    }
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    if (kind.border == FormBorder::FixedToolWindow) {
        flags |= Qt::Tool;
    } else if (owned) {
        flags |= Qt::Dialog;
    } else {
        flags |= Qt::Window;
    }
    if (kind.border == FormBorder::None) {
        flags |= Qt::FramelessWindowHint;
    }
    if (kind.captionShown) {
        flags |= Qt::WindowTitleHint;
    }
    if (kind.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (kind.minButton) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (kind.maxButton) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    return flags;
}

// A frame at the client's corner is the form's backdrop: the design cuts it at the client's
// edges, and it never cuts a control of its own.
bool isBackdrop(const Control& control) {
    return control.kind() == ControlKind::Frame && !control.container() && control.left() == 0 &&
           control.top() == 0;
}

// Where a control's widget stands inside `inside` (nullptr: the client area), in pixels, as
// the widgets are placed: each level rounded on its own. None when it does not lie inside.
std::optional<QRect> pixelRect(const Control& control, const Control* inside) {
    QRect box = pixelBox(control);
    const Control* c = control.container();
    for (; c && c != inside; c = c->container()) {
        box.translate(pixelBox(*c).topLeft());
    }
    if (c != inside) {
        return std::nullopt;
    }
    return box;
}

// Whether a control stands on the form: it and every container above it visible.
bool shownOnForm(const Control& control) {
    for (const Control* c = &control; c; c = c->container()) {
        if (!c->visible()) {
            return false;
        }
    }
    return true;
}

// `size` grown to hold each control shown on `form` that stands inside `inside` (nullptr: the
// client area, where the backdrops are left out: they are cut at the client's edges).
QSize grownToHold(QSize size, const Form& form, const Control* inside) {
    for (const Control* control : form.controls()) {
        if (control == inside || control->kind() == ControlKind::Timer ||
            (!inside && isBackdrop(*control)) || !shownOnForm(*control)) {
            continue;
        }
        if (const std::optional<QRect> r = pixelRect(*control, inside)) {
            size = size.expandedTo(QSize(r->right() + 1, r->bottom() + 1));
        }
    }
    return size;
}

// `place` moved up and left as far as a window of `size` needs to fit in `area`, never past the
// area's top-left corner.
QPoint placedWithin(const QRect& area, QPoint place, const QSize& size) {
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height())));
    return place;
}

} // namespace

FormView::FormView(QtPlatform& platform, Form& form, FormView* owner)
    : QMainWindow(owner, windowFlagsFor(form.windowKind(), owner != nullptr)), m_platform(platform),
      m_form(&form), m_client(new QWidget(this)) {
    setObjectName(form.name());
    if (form.windowKind().modal) {
        setWindowModality(Qt::ApplicationModal);
    }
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
    applyTabOrder();
    form.setObserver(this);
    showCaption();
    applyWindow();
    showForm(form.visible());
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

QSize FormView::clientSizeFor() const {
    return grownToHold(
        QSize(twipsToPixels(m_form->clientWidth()), twipsToPixels(m_form->clientHeight())), *m_form,
        nullptr);
}

QSize FormView::outerClientSize() const {
    const QSize client = clientSizeFor();
    int menuHeight = 0;
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) {
        bar->ensurePolished(); // its font and style decide its height
        menuHeight = bar->heightForWidth(client.width());
        if (menuHeight <= 0) {
            menuHeight = bar->sizeHint().height();
        }
    }
    return {client.width(), client.height() + menuHeight};
}

void FormView::controlsMoved() {
    if (m_form) {
        scheduleWindowUpdate(false);
    }
}

void FormView::scheduleWindowUpdate(bool formChanged) {
    m_formChangePending = m_formChangePending || formChanged;
    if (m_updatePending) {
        return;
    }
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_updatePending) {
                applyWindow();
            }
        },
        Qt::QueuedConnection);
}

void FormView::setQtWindowState(Qt::WindowStates states) {
    if (windowState() == states) {
        return;
    }
    m_applyingState = true;
    setWindowState(states);
    m_applyingState = false;
}

void FormView::fitBackdrops() {
    for (const Control* backdrop : m_form->controls()) {
        QWidget* widget = isBackdrop(*backdrop) ? widgetFor(*backdrop) : nullptr;
        if (!widget) {
            continue;
        }
        const QSize size = grownToHold(pixelBox(*backdrop).size(), *m_form, backdrop);
        if (widget->size() != size) {
            widget->resize(size);
        }
    }
}

void FormView::applyWindow() {
    const bool formChanged = m_formChangePending || !m_shownOnce;
    m_updatePending = false;
    m_formChangePending = false;
    if (!m_form) {
        return;
    }
    // The controls stand where the model put them: each label takes the room they leave it.
    for (LabelWidget* label : m_client->findChildren<LabelWidget*>()) {
        label->applyGeometry();
    }
    fitBackdrops();
    const QSize size = outerClientSize();
    if (!formChanged && size == m_appliedSize) {
        return; // the controls still fit as they did: a size the user gave stands
    }
    const Qt::WindowStates others =
        windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    const auto applySize = [&] {
        if (m_form->fixedSize()) {
            setFixedSize(size);
        } else {
            resize(size);
        }
        m_appliedSize = size;
        m_normalSizePending = false;
    };
    switch (m_form->windowState()) {
    case WindowState::Normal: {
        const bool leavingScreen =
            isVisible() && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        setQtWindowState(others);
        applySize();
        if (leavingScreen) {
            // The size set at once would keep the maximised window's place, the screen's
            // corner: the window goes back to its normal place.
            returnToNormalPlace();
        }
        // Once the window manager has given the window its new size, it is kept on the screen.
        m_keepOnScreenPending = isVisible();
        keepOnScreen();
        break;
    }
    case WindowState::Maximized:
        if (!isVisible() || !(windowState() & Qt::WindowMaximized)) {
            // The normal size first, while the window is normal: it is what a restore gives.
            if (windowState() & Qt::WindowMinimized) {
                setQtWindowState(others);
            }
            applySize();
            setQtWindowState(others | Qt::WindowMaximized);
        } else {
            // Staying maximised: the window keeps the whole screen, and takes the new normal
            // size when the user restores it.
            m_normalSizePending = m_normalSizePending || m_appliedSize != size;
        }
        break;
    case WindowState::Minimized:
        if (!(windowState() & Qt::WindowMinimized)) {
            applySize();
            setQtWindowState(others | Qt::WindowMinimized);
        } else {
            m_normalSizePending = m_normalSizePending || m_appliedSize != size;
        }
        break;
    }
    if (m_form->windowKind().startUpPosition == StartUpPosition::Manual) {
        const QPoint place(twipsToPixels(m_form->left()), twipsToPixels(m_form->top()));
        // Only a place the form changed moves the window: the user's own moves stand.
        if (place != m_appliedPosition && !(windowState() & Qt::WindowMaximized)) {
            m_appliedPosition = place;
            move(place);
        }
    }
}

// A window the program sizes stays on the screen where it fits: its frame is moved up and left
// as far as the new size needs, never past the screen's top-left corner.
void FormView::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!m_keepOnScreenPending || !screen || !isVisible() || size() != m_appliedSize ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        return;
    }
    m_keepOnScreenPending = false;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint place = placedWithin(area, frame.topLeft(), frame.size());
    if (place != frame.topLeft()) {
        move(place);
    }
}

void FormView::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (isVisible() && size() == m_appliedSize &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        m_normalPlace = geometry().topLeft();
    }
    keepOnScreen();
}

void FormView::returnToNormalPlace() {
    if (m_normalPlace) {
        setGeometry(QRect(*m_normalPlace, size()));
    } else {
        // Never shown in its normal state: placed as it would have been at its first showing.
        placeForFirstShow();
    }
}

void FormView::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    keepOnScreen();
}

// The first placement, before the window exists on the screen: the position is then the
// frame's, as every later move is.
void FormView::placeForFirstShow() {
    const StartUpPosition position = m_form->windowKind().startUpPosition;
    if (position == StartUpPosition::Manual) {
        return;
    }
    // Centred with the frame the window manager gives it, title bar included.
    const QMargins frame = frameExtentsBeforeMapping(winId());
    const QSize size = outerClientSize().grownBy(frame);
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(0, 0, size.width(), size.height());
    QRect around = area;
    if (position == StartUpPosition::CenterOwner && owner && owner->isVisible()) {
        around = owner->frameGeometry();
    }
    // The title bar stays on the screen.
    const QPoint place =
        placedWithin(area, around.center() - QPoint(size.width() / 2, size.height() / 2), size);
    if (frame.isNull()) {
        move(place);
    } else {
        // The window inside the frame the window manager puts round it there.
        setGeometry(QRect(place + QPoint(frame.left(), frame.top()), outerClientSize()));
    }
}

void FormView::showForm(bool visible) {
    if (visible && !isVisible()) {
        if (m_updatePending || !m_shownOnce) {
            applyWindow();
        }
        const WindowKind& kind = m_form->windowKind();
        if (!kind.showInTaskbar || !kind.movable) {
            // On the unmapped window: the window manager reads them as it maps it.
            applyWindowManagerHints(winId(), kind);
        }
        if (!m_shownOnce) {
            placeForFirstShow();
        }
        m_shownOnce = true;
    }
    const bool opening = visible && !isVisible();
    setVisible(visible);
    if (opening) {
        // A window the program shows takes the activation, so the first key goes to it (the
        // window manager would leave a tool window inactive).
        activateWindow();
    }
}

void FormView::bringToFront() {
    if (!isVisible()) {
        return;
    }
    if (windowState() & Qt::WindowMinimized) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void FormView::formChanged(Form& form, Property property) {
    if (!m_form) {
        return;
    }
    switch (property) {
    case Property::Caption:
        showCaption();
        break;
    case Property::TabIndex:
        applyTabOrder();
        break;
    case Property::Geometry:
    case Property::WindowState:
        scheduleWindowUpdate();
        break;
    case Property::Activation:
        bringToFront();
        break;
    case Property::Visible:
        showForm(form.visible());
        if (!form.visible() && form.isClosed()) {
            m_platform.formClosed(form);
        }
        break;
    default:
        break;
    }
}

void FormView::batchEnded(Form&) {
    // Boxes that showed the model's text once a frame during the batch show it now.
    if (m_form) {
        for (LineEditBox* box : findChildren<LineEditBox*>()) {
            box->flushPendingText();
        }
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
    const WindowKind& kind = m_form->windowKind();
    if ((s & Qt::WindowMinimized) && (kind.modal || !kind.minButton)) {
        // A window without a minimise button is iconified only with its owner: alone it would
        // be lost. A modal window holds the whole program: iconified, the user could reach
        // nothing.
        const bool modal = kind.modal;
        QMetaObject::invokeMethod(
            this,
            [this, modal] {
                const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
                if (modal || !owner || !owner->isMinimized()) {
                    bringToFront();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    const WindowState state = (s & Qt::WindowMinimized)   ? WindowState::Minimized
                              : (s & Qt::WindowMaximized) ? WindowState::Maximized
                                                          : WindowState::Normal;
    Form* form = m_form;
    m_applyingState = true;
    dispatchUserEvent([form, state] { form->setWindowState(state); });
    m_applyingState = false;
    if (state == WindowState::Normal && m_normalSizePending) {
        applyWindow();
    }
}

void FormView::showCaption() {
    // Without a caption the title bar shows nothing: an empty title would show the desktop's
    // stand-in, the program's name.
    setWindowTitle(m_form->caption().isEmpty() ? QStringLiteral(" ") : m_form->caption());
}

void FormView::applyTabOrder() {
    QWidget* previous = nullptr;
    for (const Control* control : m_form->tabOrder()) {
        QWidget* widget = widgetFor(*control);
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (previous) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

bool FormView::pressFormButton(QKeyEvent& e, const Control* focused) {
    const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
    const bool escape = e.key() == Qt::Key_Escape;
    if (!m_form || !(enter || escape) || (e.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    if (enter && focused && focused->kind() == ControlKind::CommandButton) {
        return false; // a focused button takes Enter itself
    }
    for (Control* control : m_form->controls()) {
        if (control->kind() != ControlKind::CommandButton) {
            continue;
        }
        auto* button = static_cast<CommandButton*>(control);
        if (((enter && button->isDefault()) || (escape && button->isCancel())) &&
            shownOnForm(*button) && button->enabled()) {
            dispatchUserEvent([button] { button->userClick(); });
            e.accept();
            return true;
        }
    }
    return false;
}

void FormView::keyPressEvent(QKeyEvent* e) {
    if (!pressFormButton(*e, nullptr)) {
        QMainWindow::keyPressEvent(e);
    }
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && m_form) {
        // A default or cancel button takes Enter or Esc before the control with the focus.
        const auto it = m_controlOfWidget.find(watched);
        if (it != m_controlOfWidget.end() &&
            pressFormButton(*static_cast<QKeyEvent*>(e), it->second)) {
            return true;
        }
    }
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
