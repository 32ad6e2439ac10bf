/*
 * Turns the Qt input events of a text widget into user actions on its TextBox model, run through
 * dispatchUserEvent. routeKey sorts key presses: text and deletion go to the model without Base
 * seeing them, while native keys run Base and then reportSelection. Left-button mouse handling
 * runs Base first, so the model knows the new caret before it hears of the press or the click. The
 * helpers take the box pointer by reference to the widget's `m_box`, so they notice when it is
 * cleared in the middle of an event.
 */
#include "qt/textinputrouting.h"

#include "model/dispatcher.h"
#include "model/textbox.h"
#include "qt/formview.h"
#include "qt/keyinput.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <functional>

namespace trelvane {

namespace {

// The model part of a key press in a text box. `box` is re-read after every step: a handler
// may close the form, which detaches the widget. Returns true when the widget itself should
// handle the key (navigation).
bool keyToModel(TextBox* const& box, QKeyEvent* e, bool multiLine) {
    const KeyRoute route = routeKey(*e, multiLine);
    switch (route.kind) {
    case KeyRoute::Native:
        return true;
    case KeyRoute::Press:
        dispatchUserEvent([&] {
            for (const QChar c : route.codes) {
                // One key can carry several characters. If the handler for the first clears
                // `m_box`, this test ends the loop before the second is sent.
                if (!box) {
                    return;
                }
                box->userKeyPress(c.unicode());
            }
        });
        e->accept();
        return false;
    case KeyRoute::Delete:
        dispatchUserEvent([&] { box->userDelete(); });
        e->accept();
        return false;
    // Applies the key through applyKey instead of userKeyPress, and only while the box is enabled.
    // The route must carry at least one code, because at(0) does not allow an empty string.
    case KeyRoute::EditOnly:
        dispatchUserEvent([&] {
            if (box->enabled()) {
                box->applyKey(route.codes.at(0).unicode());
            }
        });
        e->accept();
        return false;
    case KeyRoute::Ignore:
        break;
    }
    // An ignored key is offered by Qt to the parent widget; the accepted cases above stop here.
    e->ignore();
    return false;
}

void keyUpToModel(TextBox* const& box, QKeyEvent* e) {
    // A held key can deliver repeated release events; skipping them leaves one key-up, for the
    // real release.
    if (e->isAutoRepeat()) {
        return;
    }
    const int code = windowsKeyCode(*e);
    const int shift = shiftState(e->modifiers());
    dispatchUserEvent([&] { box->userKeyUp(code, shift); });
}

void commitToModel(TextBox* const& box, QInputMethodEvent* e) {
    const QString text = e->commitString();
    dispatchUserEvent([&] {
        for (const QChar c : text) {
            if (!box) {
                return;
            }
            // Control characters are dropped. The loop runs over UTF-16 units, so a character
            // outside the BMP arrives as two key presses, one for each surrogate.
            if (c.unicode() >= 32) {
                box->userKeyPress(c.unicode());
            }
        }
    });
    e->accept();
}

// The menu's shortcut goes first, as on Windows; otherwise the text widget may claim the key
// (the standard edit keys) so that it arrives as a key press and goes to the model.
bool menuTakesKey(FormView& view, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride) {
        return false;
    }
    if (view.menuOwnsKey(*static_cast<QKeyEvent*>(e))) {
        // Ignoring the override lets Qt go on to fire the shortcut. The true result keeps event()
        // from calling Base, which could accept the event and turn the key into an ordinary press.
        e->ignore();
        return true;
    }
    return false;
}

void mouseDownToModel(TextBox* const& box, QMouseEvent* e, const std::function<void()>& report) {
    const int button = mouseButtonCode(e->button());
    const int shift = shiftState(e->modifiers());
    const QPoint p = e->position().toPoint();
    dispatchUserEvent([&] {
        report();
        // Tested after report(), which may itself end with the box detached. Pixels are multiplied
        // by 15 for the model: a press at (10, 4) arrives as (150, 60).
        if (box) {
            box->userMouseDown(button, shift, p.x() * 15, p.y() * 15);
        }
    });
}

// A left press and release over the box is its Click.
void clickToModel(QWidget* widget, TextBox* const& box, QMouseEvent* e) {
    // A release outside the widget raises no click, so dragging off the box cancels it.
    if (box && widget->rect().contains(e->position().toPoint())) {
        dispatchUserEvent([&] { box->userClick(); });
    }
}

} // namespace

template <typename Base>
TextInputRouting<Base>::TextInputRouting(FormView& view, TextBox& box, bool multiLine,
                                         QWidget* parent)
    : Base(parent), m_view(view), m_box(&box), m_multiLine(multiLine) {}

template <typename Base> bool TextInputRouting<Base>::event(QEvent* e) {
    if (m_box && menuTakesKey(m_view, e)) {
        return true;
    }
    return Base::event(e);
}

template <typename Base> void TextInputRouting<Base>::keyPressEvent(QKeyEvent* e) {
    if (!m_box) {
        e->ignore();
        return;
    }
    if (keyToModel(m_box, e, m_multiLine)) {
        Base::keyPressEvent(e);
        reportSelection();
    }
}

template <typename Base> void TextInputRouting<Base>::keyReleaseEvent(QKeyEvent* e) {
    if (m_box) {
        keyUpToModel(m_box, e);
    }
}

// Base is not called, so the widget inserts nothing itself; only the committed text goes on, by
// way of the model.
template <typename Base> void TextInputRouting<Base>::inputMethodEvent(QInputMethodEvent* e) {
    if (m_box) {
        commitToModel(m_box, e);
    }
}

template <typename Base> void TextInputRouting<Base>::mousePressEvent(QMouseEvent* e) {
    if (!m_box) {
        return;
    }
    // Other buttons leave the caret and selection alone, but the model still gets their
    // mouse-down.
    if (e->button() == Qt::LeftButton) {
        Base::mousePressEvent(e);
    }
    mouseDownToModel(m_box, e, [this] { reportSelection(); });
}

template <typename Base> void TextInputRouting<Base>::mouseMoveEvent(QMouseEvent* e) {
    if (m_box && (e->buttons() & Qt::LeftButton)) {
        Base::mouseMoveEvent(e);
        reportSelection();
    }
}

template <typename Base> void TextInputRouting<Base>::mouseReleaseEvent(QMouseEvent* e) {
    if (m_box && e->button() == Qt::LeftButton) {
        Base::mouseReleaseEvent(e);
        reportSelection();
        clickToModel(this, m_box, e);
    }
}

template <typename Base> void TextInputRouting<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
    if (m_box && e->button() == Qt::LeftButton) {
        Base::mouseDoubleClickEvent(e);
        reportSelection();
    }
}

template <typename Base> void TextInputRouting<Base>::focusOutEvent(QFocusEvent* e) {
    Base::focusOutEvent(e);
    // A popup, such as an opened menu, takes the focus only for a while, so it does not count as
    // leaving the box.
    if (m_box && e->reason() != Qt::PopupFocusReason) {
        dispatchUserEvent([this] { m_box->userLostFocus(); });
    }
}

template <typename Base> void TextInputRouting<Base>::contextMenuEvent(QContextMenuEvent* e) {
    // Accepted without calling Base: no menu opens, and the event does not pass on to the parent.
    e->accept();
}

// The member definitions are in this source file, so each Base in use needs its instantiation
// here; a further one without it would fail to link.
template class TextInputRouting<QPlainTextEdit>;
template class TextInputRouting<QLineEdit>;

} // namespace trelvane
