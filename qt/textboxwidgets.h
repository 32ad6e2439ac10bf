#pragma once

#include "model/textbox.h"
#include "qt/controlbinding.h"
#include "qt/linebreakmap.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace trelvane {

class FormView;

// A multi-line text box. The widget only shows what the model holds: every key and mouse
// action goes to the model, and the model's changes come back as incremental edits of the
// document (textReplaced) and as selection changes that do not touch the text.
class PaneEdit final : public QPlainTextEdit, public ControlBinding {
public:
    PaneEdit(FormView& view, TextBox& box, QWidget* parent);

    void propertyChanged(Control& control, Property property) override;
    void textReplaced(Control& control, int position, int removed, int inserted) override;
    void selectionChanged(Control& control, bool scroll) override;
    void detach() override { m_box = nullptr; }
    QWidget* widget() override { return this; }

    // The document position of a model position, and back (for tests).
    int toWidgetPosition(int modelPos);
    int toModelPosition(int widgetPos);

protected:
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
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int widgetLength() const;
    void reportSelection();
    void showModelSelection(bool scroll);
    void showWholeText();
    void applyLocked();

    FormView& m_view;
    TextBox* m_box;
    LineBreakMap m_map;
    bool m_applying = false;
    bool m_resyncQueued = false;
};

// A one-line text box, with the same routing as PaneEdit. Positions are the model's own.
class LineEditBox final : public QLineEdit, public ControlBinding {
public:
    LineEditBox(FormView& view, TextBox& box, QWidget* parent);

    void propertyChanged(Control& control, Property property) override;
    void textReplaced(Control& control, int position, int removed, int inserted) override;
    void selectionChanged(Control& control, bool scroll) override;
    void detach() override { m_box = nullptr; }
    QWidget* widget() override { return this; }

protected:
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

private:
    void reportSelection();
    void showModelSelection();

    FormView& m_view;
    TextBox* m_box;
};

} // namespace trelvane
