#pragma once

#include "model/textbox.h"
#include "qt/controlbinding.h"
#include "qt/documentbuilder.h"
#include "qt/linebreakmap.h"
#include "qt/textinputrouting.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace trelvane {

class FormView;

// A multi-line text box. The widget only shows what the model holds: every key and mouse
// action goes to the model, and the model's changes come back as incremental edits of the
// document (textReplaced) and as selection changes that do not touch the text.
//
// The model's edits reach the document at most once a frame: edits that come in between are
// merged into one replacement of the part that differs (a run of appends is one insert at the
// end), and the selection is shown after it. The document is brought up to date before the
// widget handles any key, mouse or input-method event, so positions it reports are the model's.
// A line longer than 1024 characters shows as rows (RowBreaks), so that no change
// lays out more than a row. An update that leaves the text as the document shows it (the text
// cleared and given back) changes nothing in the document.
//
// While its form is in a batch of changes (a state load's pauses) the document takes the
// model's text at most twice a second. The
// edits in between go to a document built on a worker thread (DocumentBuilder), which the pane
// takes in place of its own at the next update, so the paragraphs of a long text are made
// beside the window's thread while the load counts.
class PaneEdit final : public TextInputRouting<QPlainTextEdit>, public ControlBinding {
public:
    PaneEdit(FormView& view, TextBox& box, QWidget* parent);

    void propertyChanged(Control& control, Property property) override;
    void textAboutToBeReplaced(Control& control, int position, int removed) override;
    void textReplaced(Control& control, int position, int removed, int inserted) override;
    void selectionChanged(Control& control, bool scroll) override;
    void detach() override;
    QWidget* widget() override { return this; }

    // The document position of a model position, and back (for tests). Both bring the document
    // up to date first.
    int toWidgetPosition(int modelPos);
    int toModelPosition(int widgetPos);
    // True while model changes wait to reach the document.
    bool hasPendingUpdate() const { return m_pending || m_builder; }
    // Brings the document and the selection up to date with the model now.
    void flushPendingUpdate();

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Left and Right across a row edge; a mouse selection offered to the desktop.
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int widgetLength() const;
    // The document's length without the soft breaks of long lines.
    int plainLength() const;
    void reportSelection() override;
    // A mouse selection goes to the desktop's selection as the model's text.
    void offerSelection();
    void showModelSelection(bool scroll);
    // Shows the model's whole text, or hands it to the worker's document.
    void showWholeText(bool toBuilder = false);
    void applyEdit(int position, int removed, int inserted, bool toBuilder);
    // Brings the document (or, `toBuilder`, the worker's document) up to date with the model.
    void updateDocument(bool toBuilder);
    // The pending edits go to the worker's document, when one is worth building.
    void forwardPendingUpdate();
    // A worker's document begins with `shown`, in place of any being built.
    void startBuilder(QString shown);
    // The worker's document, with every edit handed to it, becomes the pane's.
    void takeBuiltDocument();
    void watchDocument();
    void applyLocked();
    void scheduleFlush();
    void dropPendingUpdate();
    void flushForInput(const QEvent* e);

    LineBreakMap m_map;
    RowBreaks m_rows;
    bool m_applying = false;
    bool m_resyncQueued = false;

    // Model edits not yet in the document: the model text and the text the document shows
    // (`m_shownLength` long) share their first `m_sameHead` and last `m_sameTail` characters.
    // The pane keeps no copy of the model's text, nor a share of it that the model's next edit
    // would have to copy: only what the document shows between the two, `m_shownMiddle`, taken
    // from the model's text before each edit changes it.
    bool m_pending = false;
    QString m_shownMiddle;
    int m_shownLength = 0;
    int m_sameHead = 0;
    int m_sameTail = 0;
    // The selection is shown after the edits; whether to scroll to it then.
    bool m_scrollPending = false;
    QTimer m_flushTimer;
    QElapsedTimer m_sinceFlush;
    // What the last update cost: applying it and the paint after it. The next update waits at
    // least as long, so a document that is slow to lay out (one very long line) takes at most
    // half of the time while changes stream in.
    qint64 m_updateCostMs = 0;
    bool m_timePaint = false;
    // The document being built on a worker thread while the pane's own shows older text; the
    // maps and the pending edits are that document's.
    std::unique_ptr<DocumentBuilder> m_builder;
    QElapsedTimer m_sinceForward;
    QMetaObject::Connection m_documentWatch;
};

// A one-line text box, with the same input routing as PaneEdit. Positions are the model's own.
//
// While its form is in a batch of changes (a state load runs), the box shows the model's text
// at most once a frame: a load sets the count boxes after every chunk it appends. The text is
// brought up to date before any event the widget handles other than its paint, and when the
// batch ends (flushPendingText).
class LineEditBox final : public TextInputRouting<QLineEdit>, public ControlBinding {
public:
    LineEditBox(FormView& view, TextBox& box, QWidget* parent);

    // Shows the model's text and selection now, if a change waits.
    void flushPendingText();

    void propertyChanged(Control& control, Property property) override;
    void textReplaced(Control& control, int position, int removed, int inserted) override;
    void selectionChanged(Control& control, bool scroll) override;
    void detach() override { m_box = nullptr; }
    QWidget* widget() override { return this; }

protected:
    bool event(QEvent* e) override;

private:
    void reportSelection() override;
    void showModelSelection();
    void showModelText();

    bool m_textPending = false;
    QTimer m_textTimer;
    QElapsedTimer m_sinceText;
};

} // namespace trelvane
