#include "qt/simplewidgets.h"

#include "model/dispatcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>

#include <deque>
#include <limits>
#include <optional>

namespace trelvane {

// ---------------------------------------------------------------- FrameWidget

FrameWidget::FrameWidget(Frame& frame, QWidget* parent) : QGroupBox(parent), m_frame(&frame) {
    setObjectName(frame.name());
    setTitle(frame.caption());
    applyAllCommonProperties(frame, *this);
}

int FrameWidget::borderTop() const {
    // Without a caption there is no middle to keep: the border runs along the top edge.
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

QRect FrameWidget::captionRect() const {
    if (title().isEmpty()) {
        return {};
    }
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
    return {CaptionIndent, 0, text.width() + 2 * CaptionGap, fontMetrics().height()};
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();
    const int top = borderTop();
    painter.save();
    QRegion lines(rect());
    lines -= caption;
    painter.setClipRegion(lines);
    // An etched border: a shadow line with a light line inside it at the top and left, and
    // outside it at the bottom and right.
    const int w = width() - 2;
    const int h = height() - top - 2;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(QRect(1, top + 1, w, h));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(QRect(0, top, w, h));
    painter.restore();
    if (!caption.isEmpty()) {
        style()->drawItemText(&painter, caption.adjusted(CaptionGap, 0, -CaptionGap, 0),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
}

void FrameWidget::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    for (LabelWidget* label : findChildren<LabelWidget*>(Qt::FindDirectChildrenOnly)) {
        label->applyGeometry();
    }
}

void FrameWidget::propertyChanged(Control& control, Property property) {
    if (!m_frame) {
        return;
    }
    if (property == Property::Caption) {
        setTitle(m_frame->caption());
    } else {
        applyCommonProperty(control, *this, property);
    }
}

// ---------------------------------------------------------------- LabelWidget

namespace {
Qt::Alignment qtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}
} // namespace

LabelWidget::LabelWidget(Label& label, QWidget* parent) : QLabel(parent), m_label(&label) {
    setObjectName(label.name());
    setTextFormat(Qt::PlainText);
    // The caption starts at the border, as the design's labels are sized for.
    setIndent(0);
    setText(shownCaption());
    if (label.onClick) {
        setCursor(Qt::PointingHandCursor);
    }
    setAlignment(qtAlignment(label.alignment()));
    setFrameStyle(label.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    applyAllCommonProperties(label, *this);
    applyGeometry();
}

namespace {

// The narrowest a caption is drawn to stay within its room: about a narrow face's width.
constexpr int kNarrowestStretch = 80;

// The measures taken last, newest first. Labels are made alike but for what a measure holds:
// one made anew (a window opened again) finds what another measured.
constexpr std::size_t kMeasuresKept = 64;
std::deque<LabelWidget::Measured>& measuredLabels() {
    static std::deque<LabelWidget::Measured> known;
    return known;
}

std::optional<LabelWidget::Measured> knownMeasure(const LabelWidget::Measure& measure) {
    for (const LabelWidget::Measured& known : measuredLabels()) {
        if (known.measure == measure) {
            return known;
        }
    }
    return std::nullopt;
}

void rememberMeasure(const LabelWidget::Measured& measured) {
    std::deque<LabelWidget::Measured>& known = measuredLabels();
    known.push_front(measured);
    if (known.size() > kMeasuresKept) {
        known.pop_back();
    }
}

// The columns a label at `box` may reach within `parent` without passing its frame's border or
// running under a control beside it on its rows (other labels are left out: they fit likewise).
// A control beside it may stand in another container: a frame's label beside a box on the
// window itself.
std::pair<int, int> labelReach(const QWidget& label, const QRect& box) {
    const QWidget* parent = label.parentWidget();
    if (!parent) {
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    }
    const auto* frame = dynamic_cast<const FrameWidget*>(parent);
    int first = frame ? 2 : 0;
    int last = frame ? frame->innerRight() : parent->width() - 1;
    // The client area: every control lies in it or in a frame inside it.
    const QWidget* client = parent;
    while (dynamic_cast<const FrameWidget*>(client) && client->parentWidget()) {
        client = client->parentWidget();
    }
    for (const QWidget* other : client->findChildren<const QWidget*>()) {
        const QWidget* container = other->parentWidget();
        if (other == &label || other->isWindow() || qobject_cast<const QLabel*>(other) ||
            (container != client && !dynamic_cast<const FrameWidget*>(container)) ||
            other->isAncestorOf(&label) || !other->isVisibleTo(client)) {
            continue;
        }
        const QRect r(parent->mapFrom(client, container->mapTo(client, other->pos())),
                      other->size());
        if (r.bottom() < box.top() || r.top() > box.bottom()) {
            continue;
        }
        // A control on the label's rows to its right (or starting inside its box) ends the
        // room there; one to its left (or ending inside) starts it.
        if (r.left() > box.left()) {
            last = std::min(last, r.left() - 1);
        } else if (r.right() < box.right()) {
            first = std::max(first, r.right() + 1);
        }
    }
    return {first, last};
}

} // namespace

LabelWidget::Measured LabelWidget::measureCaption(const Measure& measure, QFont shownFont) {
    if (font().stretch() != QFont::AnyStretch) {
        setFont(shownFont);
    }
    // What the caption takes with this desktop's font: on one line its whole length, else its
    // longest word on a line and every line it wraps into at the width it has.
    const auto wantedSize = [&] {
        QSize size = sizeHint();
        if (!measure.oneLine) {
            size.setWidth(std::max(std::max(measure.room, 1), minimumSizeHint().width()));
            size.setHeight(heightForWidth(size.width()));
        }
        return size;
    };
    QSize wanted = wantedSize();
    const auto fits = [&] {
        return wanted.width() <= measure.room && wanted.height() <= measure.roomHeight;
    };
    if (measure.room > 0 && !fits()) {
        int stretch =
            measure.oneLine ? static_cast<int>(100LL * measure.room / wanted.width()) : 100;
        do {
            stretch = std::max(kNarrowestStretch, std::min(stretch, 100) - 1);
            shownFont.setStretch(stretch);
            setFont(shownFont);
            wanted = wantedSize();
        } while (!fits() && stretch > kNarrowestStretch);
        if (!fits()) {
            // Narrower helps only where it makes the caption fit.
            shownFont.setStretch(QFont::AnyStretch);
            setFont(shownFont);
            wanted = wantedSize();
        }
    }
    return Measured{measure, font(), wanted};
}

void LabelWidget::applyGeometry() {
    m_appliedBox = pixelBox(*m_label);
    const int left = m_appliedBox.left();
    const int top = m_appliedBox.top();
    const int designWidth = m_appliedBox.width();
    const int designHeight = m_appliedBox.height();
    QFont shownFont = font();
    shownFont.setStretch(QFont::AnyStretch);
    const int lineHeight = QFontMetrics(shownFont).height();
    // A label one line high shows its caption on one line: where this desktop's font is wider
    // than the design's, it grows rather than wrap into a clipped second line.
    const bool oneLine = m_label->autoSize() || designHeight < lineHeight * 3 / 2;
    // Grown the way its alignment lets it grow, the label may reach only so far (its frame's
    // border, a control beside it); up to that room its caption is drawn condensed.
    const QRect box(left, top, designWidth, std::max(designHeight, lineHeight));
    const auto [first, last] = labelReach(*this, box);
    // A right-aligned caption ends before a control its design box runs into.
    const int alignRight = m_label->alignment() == Alignment::Right
                               ? std::max(left, std::min(left + designWidth - 1, last))
                               : left + designWidth - 1;
    int room = 0;
    if (!oneLine) {
        room = std::min(designWidth, last + 1 - left);
    } else if (m_label->alignment() == Alignment::Left) {
        room = last + 1 - left;
    } else if (m_label->alignment() == Alignment::Right) {
        room = alignRight + 1 - first;
    } else {
        room = designWidth + 2 * std::min(left - first, last + 1 - left - designWidth);
    }
    const auto* frame = dynamic_cast<const FrameWidget*>(parentWidget());
    const int roomHeight =
        frame && !oneLine ? frame->height() - top : std::numeric_limits<int>::max();
    // Measuring a caption, at several widths of its font where it must be condensed, is slow:
    // the same caption in the same font and room (a progress bar that grows) measures as it
    // did last time.
    const Measure measure{text(), shownFont, frameStyle(), oneLine, room, roomHeight};
    if (wordWrap() == oneLine) {
        setWordWrap(!oneLine);
    }
    if (!m_measure || !(m_measure->measure == measure)) {
        m_measure = knownMeasure(measure);
    }
    if (!m_measure) {
        m_measure = measureCaption(measure, shownFont);
        rememberMeasure(*m_measure);
    }
    if (font() != m_measure->font) {
        setFont(m_measure->font);
    }
    const QSize wanted = m_measure->size;
    const bool grow = m_label->autoSize() || wanted.width() > designWidth;
    int x = left;
    int width = designWidth;
    if (m_label->alignment() == Alignment::Right) {
        width =
            m_label->autoSize() ? wanted.width() : std::max(alignRight + 1 - left, wanted.width());
        x = alignRight + 1 - width;
    } else if (grow) {
        if (m_label->alignment() == Alignment::Center) {
            x = left + (width - wanted.width()) / 2;
        }
        width = wanted.width();
    }
    setGeometry(x, top, width, std::max(designHeight, wanted.height()));
}

void LabelWidget::propertyChanged(Control& control, Property property) {
    if (!m_label) {
        return;
    }
    switch (property) {
    case Property::Caption:
        setText(shownCaption());
        applyGeometry();
        break;
    case Property::Alignment:
        setAlignment(qtAlignment(m_label->alignment()));
        applyGeometry();
        break;
    case Property::BorderStyle:
        setFrameStyle(m_label->border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
        applyGeometry();
        break;
    case Property::Geometry:
        // A box moved by less than a pixel (a progress bar grown by a few twips) shows as it
        // did; everything else the geometry depends on applies it anew when it changes.
        if (pixelBox(*m_label) != m_appliedBox) {
            applyGeometry();
        }
        break;
    case Property::Font:
        applyCommonProperty(control, *this, property);
        applyGeometry();
        break;
    default:
        applyCommonProperty(control, *this, property);
        break;
    }
}

QString LabelWidget::shownCaption() const {
    QString shown = m_label->caption();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (m_label && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        Label* label = m_label;
        dispatchUserEvent([label] { label->userClick(); });
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- ButtonWidget

ButtonWidget::ButtonWidget(CommandButton& button, QWidget* parent)
    : QPushButton(parent), m_button(&button) {
    setObjectName(button.name());
    setText(button.caption());
    setAutoDefault(false);
    applyAllCommonProperties(button, *this);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_button) {
            dispatchUserEvent([this] { m_button->userClick(); });
        }
    });
}

void ButtonWidget::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void ButtonWidget::propertyChanged(Control& control, Property property) {
    if (!m_button) {
        return;
    }
    if (property == Property::Caption) {
        setText(m_button->caption());
    } else {
        applyCommonProperty(control, *this, property);
    }
}

// ---------------------------------------------------------------- CheckBoxWidget

CheckBoxWidget::CheckBoxWidget(CheckBox& box, QWidget* parent) : QCheckBox(parent), m_box(&box) {
    setObjectName(box.name());
    setText(box.caption());
    setChecked(box.value() != 0);
    applyAllCommonProperties(box, *this);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (m_box) {
            dispatchUserEvent([this] { m_box->userClick(); });
        }
        if (m_box) {
            setChecked(m_box->value() != 0);
        }
    });
}

void CheckBoxWidget::propertyChanged(Control& control, Property property) {
    if (!m_box) {
        return;
    }
    if (property == Property::Caption) {
        setText(m_box->caption());
    } else if (property == Property::Value || property == Property::Checked) {
        setChecked(m_box->value() != 0);
    } else {
        applyCommonProperty(control, *this, property);
    }
}

// ---------------------------------------------------------------- OptionWidget

OptionWidget::OptionWidget(OptionButton& option, QWidget* parent)
    : QRadioButton(parent), m_option(&option) {
    setObjectName(option.name());
    setAutoExclusive(false); // the model clears the other buttons of the container
    setText(option.caption());
    setChecked(option.value());
    applyAllCommonProperties(option, *this);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (m_option) {
            dispatchUserEvent([this] { m_option->userClick(); });
        }
        if (m_option) {
            setChecked(m_option->value());
        }
    });
}

void OptionWidget::propertyChanged(Control& control, Property property) {
    if (!m_option) {
        return;
    }
    if (property == Property::Caption) {
        setText(m_option->caption());
    } else if (property == Property::Value || property == Property::Checked) {
        setChecked(m_option->value());
    } else {
        applyCommonProperty(control, *this, property);
    }
}

// ---------------------------------------------------------------- ListWidget

ListWidget::ListWidget(ListBox& list, QWidget* parent) : QListWidget(parent), m_list(&list) {
    setObjectName(list.name());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::PreventContextMenu);
    applyAllCommonProperties(list, *this);
    showItems();
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_list && !m_applying) {
            dispatchUserEvent([this, row] { m_list->userSelect(row); });
        }
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_list && !m_applying) {
            const int index = row(item);
            dispatchUserEvent([this, index] { m_list->userDoubleClick(index); });
        }
    });
}

void ListWidget::showItems() {
    m_applying = true;
    clear();
    addItems(m_list->items());
    m_applying = false;
    showIndex();
}

void ListWidget::showIndex() {
    m_applying = true;
    setCurrentRow(m_list->listIndex());
    if (m_list->listIndex() < 0) {
        clearSelection();
    }
    m_applying = false;
}

void ListWidget::propertyChanged(Control& control, Property property) {
    if (!m_list) {
        return;
    }
    if (property == Property::Items) {
        showItems();
    } else if (property == Property::ListIndex) {
        showIndex();
    } else {
        applyCommonProperty(control, *this, property);
    }
}

// ---------------------------------------------------------------- TimerBinding

TimerBinding::TimerBinding(Timer& timer, QObject* parent)
    : QObject(parent), m_timer(&timer), m_qtimer(this) {
    setObjectName(timer.name());
    m_qtimer.setObjectName(timer.name());
    connect(&m_qtimer, &QTimer::timeout, this, [this] {
        if (m_timer) {
            dispatchUserEvent([this] { m_timer->tick(); });
        }
    });
    apply();
}

void TimerBinding::apply() {
    if (m_timer && m_timer->enabled() && m_timer->interval() > 0) {
        m_qtimer.start(m_timer->interval());
    } else {
        m_qtimer.stop();
    }
}

void TimerBinding::propertyChanged(Control&, Property property) {
    if (property == Property::Enabled || property == Property::Interval) {
        apply();
    }
}

void TimerBinding::detach() {
    m_timer = nullptr;
    m_qtimer.stop();
}

} // namespace trelvane
