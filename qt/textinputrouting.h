#pragma once

#include <QtGlobal>

class QContextMenuEvent;
class QEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace trelvane {

class FormView;
class TextBox;

// What a text box's widget does with the user's input, the same for the multi-line and the
// one-line box (`Base`: the Qt widget): keys, input-method commits, mouse presses, clicks and
// the loss of the focus go to the model as the events a real control raises; the widget's own
// handling runs only where it moves the caret or the selection, which is then reported to the
// model (reportSelection); a menu shortcut goes before the widget's own use of a key; the
// widget's context menu never shows. Nothing reaches the model once the box is detached
// (`m_box` nullptr), also when a handler closes the form halfway through a key's characters.
template <typename Base> class TextInputRouting : public Base {
protected:
    TextInputRouting(FormView& view, TextBox& box, bool multiLine, QWidget* parent);

    // Gives the widget's caret and selection to the model.
    virtual void reportSelection() = 0;

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    FormView& m_view;
    TextBox* m_box;

private:
    const bool m_multiLine;
};

} // namespace trelvane
