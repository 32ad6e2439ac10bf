#include "qt/textboxwidgets.h"

#include "model/textdiff.h"
#include "qt/formview.h"
#include "qt/framepacer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>

namespace trelvane {

// ---------------------------------------------------------------- PaneEdit

namespace {
// The shortest time between two updates of the document: one frame.
constexpr int kFrameMs = FramePacer::kFrameMs;
// How often a pane takes appended text during a load.
constexpr qint64 kPausedUpdateMs = 500;
} // namespace

PaneEdit::PaneEdit(FormView& view, TextBox& box, QWidget* parent)
    : TextInputRouting(view, box, true, parent) {
    setObjectName(box.name());
    setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Tab moves the focus on; Ctrl+Tab types the tab character (keyinput).
    setTabChangesFocus(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const int bars = box.scrollBars();
    setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, [this] {
        // While a batch of changes runs (a load's pauses) the document takes the appended text
        // only now and then: each update also moves the scroll bars and repaints the pane.
        // Once the batch is over it takes the rest at once.
        if (m_box && m_box->form().inBatch() && m_sinceFlush.isValid() &&
            m_sinceFlush.elapsed() < kPausedUpdateMs) {
            forwardPendingUpdate();
            m_flushTimer.start(0);
            return;
        }
        flushPendingUpdate();
    });
    watchDocument();
    applyAllCommonProperties(box, *this);
    applyLocked();
    showWholeText();
    showModelSelection(false);
}

void PaneEdit::watchDocument() {
    // Anything that reaches the document without the model is a fault of the view: it is
    // logged, and undone by showing the model's text again.
    m_documentWatch =
        connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) {
            if (m_applying || m_resyncQueued || !m_box) {
                return;
            }
            qWarning("Text box %s: its document changed without the model; the model's text is "
                     "shown again",
                     qUtf8Printable(objectName()));
            m_resyncQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_resyncQueued = false;
                    if (m_box) {
                        dropPendingUpdate();
                        m_builder.reset();
                        showWholeText();
                        showModelSelection(false);
                    }
                },
                Qt::QueuedConnection);
        });
}

int PaneEdit::widgetLength() const {
    return m_builder ? m_builder->length() : document()->characterCount() - 1;
}

void PaneEdit::detach() {
    dropPendingUpdate();
    m_builder.reset();
    m_box = nullptr;
}

int PaneEdit::plainLength() const {
    return widgetLength() - m_rows.count();
}

int PaneEdit::toWidgetPosition(int modelPos) {
    flushPendingUpdate();
    if (!m_box) {
        return modelPos;
    }
    const int model = std::clamp(modelPos, 0, static_cast<int>(m_box->content().size()));
    return m_rows.toWidget(model, m_map.toWidget(m_box->content(), plainLength(), model));
}

int PaneEdit::toModelPosition(int widgetPos) {
    flushPendingUpdate();
    if (!m_box) {
        return widgetPos;
    }
    const int widget = std::clamp(widgetPos, 0, widgetLength());
    return m_map.toModel(m_box->content(), plainLength(), m_rows.toPlain(widget));
}

void PaneEdit::applyLocked() {
    setReadOnly(m_box->locked());
    if (m_box->locked()) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void PaneEdit::propertyChanged(Control& control, Property property) {
    if (!m_box) {
        return;
    }
    if (property == Property::Locked) {
        applyLocked();
        return;
    }
    applyCommonProperty(control, *this, property);
}

void PaneEdit::showWholeText(bool toBuilder) {
    m_map.reset();
    QString shown = m_rows.displayWhole(m_box->text());
    if (toBuilder) {
        // A document begun anew: what the one being built holds is of no use.
        startBuilder(std::move(shown));
        return;
    }
    m_applying = true;
    setPlainText(shown);
    m_applying = false;
}

void PaneEdit::textAboutToBeReplaced(Control&, int position, int removed) {
    if (!m_box) {
        return;
    }
    const TextContent& text = m_box->content();
    const int length = static_cast<int>(text.size());
    const int sameTail = length - position - removed;
    if (!m_pending) {
        m_shownLength = length;
        m_sameHead = position;
        m_sameTail = sameTail;
        // A whole text assigned anew hands its old string over unchanged, so taking all of it
        // costs nothing; a part is copied, as long as the edit.
        m_shownMiddle = text.mid(position, removed);
        return;
    }
    // Outside both changes the text is still what the document shows: what the new change
    // takes of it joins the middle.
    if (position < m_sameHead) {
        m_shownMiddle.prepend(text.view(position, m_sameHead - position));
        m_sameHead = position;
    }
    if (sameTail < m_sameTail) {
        m_shownMiddle.append(text.view(length - m_sameTail, m_sameTail - sameTail));
        m_sameTail = sameTail;
    }
}

void PaneEdit::textReplaced(Control&, int, int, int) {
    if (!m_box || m_pending) {
        return;
    }
    m_pending = true;
    scheduleFlush();
}

void PaneEdit::selectionChanged(Control&, bool scroll) {
    if (!m_box) {
        return;
    }
    if (m_pending || m_builder) {
        m_scrollPending = m_scrollPending || scroll;
        return;
    }
    showModelSelection(scroll);
}

void PaneEdit::scheduleFlush() {
    if (m_flushTimer.isActive()) {
        return;
    }
    // The first change after a quiet time shows at once; a stream of changes once a frame, or
    // once per the last update's cost when that is longer.
    const qint64 gap = std::max<qint64>(kFrameMs, m_updateCostMs);
    const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : gap;
    m_flushTimer.start(static_cast<int>(std::clamp<qint64>(gap - since, 0, 2000)));
}

void PaneEdit::dropPendingUpdate() {
    m_pending = false;
    m_shownMiddle = QString();
    m_scrollPending = false;
    m_flushTimer.stop();
}

void PaneEdit::flushPendingUpdate() {
    updateDocument(false);
}

namespace {
// Below this length a pane's text is laid into the worker's document from the start when a
// load's edits begin to go there: copying it costs the window's thread little, and the worker
// lays it out again well within the half second before the next update.
constexpr int kBuildSeedLimit = 1 << 22;
} // namespace

void PaneEdit::forwardPendingUpdate() {
    // Once a frame: each time the pane keeps a share of the model's text, the model's next
    // append copies it.
    if (!m_pending || (m_sinceForward.isValid() && m_sinceForward.elapsed() < kFrameMs) ||
        (!m_builder && widgetLength() > kBuildSeedLimit)) {
        return;
    }
    updateDocument(true);
    m_sinceForward.start();
}

void PaneEdit::updateDocument(bool toBuilder) {
    if (!m_pending && (toBuilder || !m_builder)) {
        return;
    }
    const bool scroll = m_scrollPending;
    m_scrollPending = false;
    QElapsedTimer cost;
    cost.start();
    if (m_pending) {
        int head = m_sameHead;
        int tail = m_sameTail;
        const int shownLength = m_shownLength;
        const QString middle = std::move(m_shownMiddle);
        dropPendingUpdate();
        if (!m_box) {
            m_builder.reset();
            return;
        }
        // Edits go where the text the maps describe is: the worker's document while one is
        // being built.
        const bool viaBuilder = toBuilder || m_builder;
        const TextContent& text = m_box->content();
        const int length = static_cast<int>(text.size());
        const bool known = middle.size() == shownLength - head - tail;
        if (viaBuilder && !m_builder && known) {
            // The worker's document begins as a copy of what the pane shows.
            m_map.reset();
            QString shown;
            shown.reserve(shownLength);
            shown.append(text.view(0, head)).append(middle).append(text.view(length - tail, tail));
            startBuilder(m_rows.displayWhole(shown));
        }
        // The changes may have given back part of what the document shows: narrow the edit
        // to what really differs.
        const int common = std::min(shownLength, length);
        if (known && head + tail <= common) {
            const int same = static_cast<int>(
                commonHead(middle.constData(), text.view(head, common - head - tail).data(),
                           common - head - tail));
            head += same;
            const int rest = common - head - tail;
            tail += static_cast<int>(commonTail(middle.constData() + middle.size(),
                                                text.view(length - tail - rest, rest).data() + rest,
                                                rest));
        }
        const int removed = shownLength - head - tail;
        const int inserted = length - head - tail;
        if (removed == 0 && inserted == 0) {
            // Nothing to show anew.
        } else if (head == 0 && removed == shownLength && shownLength > 0) {
            showWholeText(viaBuilder);
        } else {
            applyEdit(head, removed, inserted, viaBuilder);
        }
    }
    if (toBuilder) {
        // The selection is shown with the document that holds the text.
        m_scrollPending = scroll;
        return;
    }
    if (m_builder) {
        takeBuiltDocument();
    }
    // Every text change moves the model's caret; the document's cursor moved with the edit.
    showModelSelection(scroll);
    m_updateCostMs = cost.elapsed();
    m_timePaint = true;
    m_sinceFlush.start();
}

void PaneEdit::applyEdit(int position, int removed, int inserted, bool toBuilder) {
    const TextContent& text = m_box->content();
    if (toBuilder && !m_builder) {
        // What the pane showed is not known (it should not happen): the worker's document
        // begins with the model's text.
        showWholeText(true);
        return;
    }
    const LineBreakMap::Edit edit =
        m_map.prepareEdit(text, plainLength(), position, removed, inserted);
    RowBreaks::Span span = m_rows.prepare(text, edit);
    if (m_builder) {
        m_builder->replace(span.widgetStart, span.widgetEnd, span.shown);
    } else {
        m_applying = true;
        QTextCursor cursor(document());
        replaceRange(cursor, span.widgetStart, span.widgetEnd, span.shown);
        m_applying = false;
    }
    m_map.commitEdit(edit, span.insertedPlain);
    m_rows.commit(span);
}

void PaneEdit::startBuilder(QString shown) {
    m_builder.reset();
    m_builder = std::make_unique<DocumentBuilder>(std::move(shown));
}

void PaneEdit::takeBuiltDocument() {
    std::unique_ptr<QTextDocument> built = m_builder->take();
    m_builder.reset();
    if (!built) {
        // The worker could not build it (out of memory): the pane shows the text itself.
        showWholeText();
        return;
    }
    // The pane's settings are the widget's own, which it gives every document it shows: the font
    // here (set before the layout, so nothing is laid out twice), the wrap mode in setDocument.
    // The pane sets nothing on a document itself, so nothing is carried over from the old one.
    built->setDefaultFont(font());
    built->setDocumentLayout(new QPlainTextDocumentLayout(built.get()));
    built->setParent(this);
    const int horizontal = horizontalScrollBar()->value();
    const int vertical = verticalScrollBar()->value();
    disconnect(m_documentWatch);
    const QPointer<QTextDocument> previous(document());
    m_applying = true;
    setDocument(built.release());
    m_applying = false;
    // The first document belongs to the widget, which drops it itself; the pane's own go here.
    if (previous && previous != document()) {
        delete previous.data();
    }
    watchDocument();
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

void PaneEdit::showModelSelection(bool scroll) {
    const int start = toWidgetPosition(m_box->selStart());
    const int end =
        m_box->selLength() > 0 ? toWidgetPosition(m_box->selStart() + m_box->selLength()) : start;
    QTextCursor cursor = textCursor();
    if (cursor.selectionStart() != start || cursor.selectionEnd() != end) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    if (scroll) {
        ensureCursorVisible();
    }
}

void PaneEdit::reportSelection() {
    if (!m_box) {
        return;
    }
    const QTextCursor cursor = textCursor();
    const int start = toModelPosition(cursor.selectionStart());
    const int end = cursor.hasSelection() ? toModelPosition(cursor.selectionEnd()) : start;
    m_box->userSelect(start, end - start);
}

void PaneEdit::flushForInput(const QEvent* e) {
    if (!hasPendingUpdate()) {
        return;
    }
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        flushPendingUpdate();
        break;
    default:
        break;
    }
}

bool PaneEdit::event(QEvent* e) {
    flushForInput(e);
    return TextInputRouting::event(e);
}

bool PaneEdit::viewportEvent(QEvent* e) {
    flushForInput(e);
    if (e->type() != QEvent::Paint || !m_timePaint) {
        return QPlainTextEdit::viewportEvent(e);
    }
    // The paint after an update lays out what changed: part of the update's cost.
    m_timePaint = false;
    QElapsedTimer cost;
    cost.start();
    const bool handled = QPlainTextEdit::viewportEvent(e);
    m_updateCostMs += cost.elapsed();
    return handled;
}

void PaneEdit::mousePressEvent(QMouseEvent* e) {
    if (m_box && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) &&
        textCursor().hasSelection()) {
        // A press inside the selection would start dragging it out of the box.
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    TextInputRouting::mousePressEvent(e);
}

void PaneEdit::keyPressEvent(QKeyEvent* e) {
    const int from = textCursor().position();
    const int model = m_box ? toModelPosition(from) : 0;
    TextInputRouting::keyPressEvent(e);
    // A soft break between two rows is no character: Left or Right that only crossed it goes
    // on by one, so the caret moves by characters across a row edge as inside a row.
    if (m_box && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && m_rows.count() > 0 &&
        textCursor().position() != from && toModelPosition(textCursor().position()) == model) {
        QPlainTextEdit::keyPressEvent(e);
        reportSelection();
    }
}

void PaneEdit::mouseReleaseEvent(QMouseEvent* e) {
    TextInputRouting::mouseReleaseEvent(e);
    offerSelection();
}

void PaneEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    TextInputRouting::mouseDoubleClickEvent(e);
    offerSelection();
}

void PaneEdit::offerSelection() {
    // The document's selection holds the rows' soft breaks as line breaks: what a mouse
    // selection offers the desktop (X's primary selection) is the model's text.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (m_box && m_box->selLength() > 0 && clipboard && clipboard->supportsSelection()) {
        clipboard->setText(m_box->selText(), QClipboard::Selection);
    }
}

bool PaneEdit::canInsertFromMimeData(const QMimeData*) const {
    return false;
}

void PaneEdit::insertFromMimeData(const QMimeData*) {}

// ---------------------------------------------------------------- LineEditBox

LineEditBox::LineEditBox(FormView& view, TextBox& box, QWidget* parent)
    : TextInputRouting(view, box, false, parent) {
    setObjectName(box.name());
    setMaxLength(std::numeric_limits<int>::max());
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) {
        // Only the model edits the text; show its text again.
        if (m_box) {
            setText(m_box->text());
            showModelSelection();
        }
    });
    m_textTimer.setSingleShot(true);
    connect(&m_textTimer, &QTimer::timeout, this, [this] { flushPendingText(); });
    applyAllCommonProperties(box, *this);
    setReadOnly(box.locked());
    setText(box.text());
    showModelSelection();
}

void LineEditBox::showModelText() {
    setText(m_box->text());
    showModelSelection();
    m_sinceText.start();
}

void LineEditBox::flushPendingText() {
    if (!m_textPending) {
        return;
    }
    m_textPending = false;
    m_textTimer.stop();
    if (m_box) {
        showModelText();
    }
}

void LineEditBox::propertyChanged(Control& control, Property property) {
    if (!m_box) {
        return;
    }
    if (property == Property::Locked) {
        setReadOnly(m_box->locked());
        return;
    }
    applyCommonProperty(control, *this, property);
}

void LineEditBox::textReplaced(Control&, int, int, int) {
    if (!m_box) {
        return;
    }
    if (!m_box->form().inBatch()) {
        // One-line boxes hold short texts: showing the whole text again costs little.
        m_textPending = false;
        m_textTimer.stop();
        showModelText();
        return;
    }
    m_textPending = true;
    if (!m_textTimer.isActive()) {
        const qint64 since = m_sinceText.isValid() ? m_sinceText.elapsed() : kFrameMs;
        m_textTimer.start(static_cast<int>(std::clamp<qint64>(kFrameMs - since, 0, kFrameMs)));
    }
}

void LineEditBox::selectionChanged(Control&, bool) {
    if (m_box && !m_textPending) {
        showModelSelection();
    }
}

void LineEditBox::showModelSelection() {
    const int start = m_box->selStart();
    const int length = m_box->selLength();
    if (length > 0) {
        setSelection(start, length);
    } else {
        setCursorPosition(start);
        if (start == 0) {
            // Show the start of a long text, as an edit control does.
            home(false);
        }
    }
}

void LineEditBox::reportSelection() {
    if (!m_box) {
        return;
    }
    if (hasSelectedText()) {
        m_box->userSelect(selectionStart(), selectionLength());
    } else {
        m_box->userSelect(cursorPosition(), 0);
    }
}

bool LineEditBox::event(QEvent* e) {
    if (m_textPending && e->type() != QEvent::Paint && e->type() != QEvent::Timer) {
        flushPendingText();
    }
    return TextInputRouting::event(e);
}

} // namespace trelvane
