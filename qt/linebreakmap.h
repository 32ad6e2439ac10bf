#pragma once

#include "model/textcontent.h"

#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <vector>

namespace trelvane {

// Maps positions between a text box's text as the model holds it and its display in a
// QTextDocument. Every line break of the model (CR LF, or a lone CR or LF) is one paragraph
// break in the document, so a CR LF counts 2 in the model and 1 in the widget.
//
// Positions are found by scanning the model text from the nearest known pair of positions (an
// anchor) to the target, so the cost of a mapping near the caret or near the end does not
// depend on the length of the text. Anchors sit only at clean positions (never between the CR
// and the LF of a pair); the start and the end of the text are always anchors.
class LineBreakMap {
public:
    // The document's text for a piece of model text.
    static QString display(QStringView text);
    // The number of document characters that model text [from, to) shows as; both ends clean.
    static int displayLength(QStringView text, int from, int to);
    static int displayLengthIn(const TextContent& text, int from, int to);

    // Forgets every anchor but the start and the end (after the whole text was replaced).
    void reset();

    // `text` is the model text the document shows, `widgetLength` the document's length.
    int toWidget(const TextContent& text, int widgetLength, int modelPos);
    int toModel(const TextContent& text, int widgetLength, int widgetPos);

    // A change of the model text: [position, position + removed) of the old text became
    // [position, position + inserted) of `newText`; the document still shows the old text.
    // The change is widened to clean ends; the document range [widgetStart, widgetEnd) must
    // be replaced by display(newText.mid(modelStart, newModelEnd - modelStart)).
    struct Edit {
        int modelStart = 0;
        int oldModelEnd = 0;
        int newModelEnd = 0;
        int widgetStart = 0;
        int widgetEnd = 0;
    };
    Edit prepareEdit(const TextContent& newText, int oldWidgetLength, int position, int removed,
                     int inserted);
    // Moves the anchors past the change; `insertedWidgetLength` is what the document received.
    void commitEdit(const Edit& edit, int insertedWidgetLength);

private:
    struct Anchor {
        int model = -1; // -1: unused
        int widget = 0;
    };
    void remember(int model, int widget);
    static bool isClean(const TextContent& text, int pos);
    // Of `ends` and the anchors in use that `usable` takes, the one whose position (`key`: its
    // model or its widget position) is nearest to `target`; the first found on a tie.
    template <typename Usable>
    Anchor nearestAnchor(int Anchor::*key, int target, std::initializer_list<Anchor> ends,
                         Usable usable) const;
    static constexpr bool anyAnchor(const Anchor&) { return true; }
    // The widget position of `model`, scanned from the anchor `from`.
    static int widgetAt(const TextContent& text, const Anchor& from, int model);

    std::array<Anchor, 4> m_anchors{};
    int m_next = 0;
};

// The rows a document shows a very long line in. A line of more than `longLine` characters
// would be laid out whole at every change (a text of one line of megabytes takes seconds), so
// it is cut into rows: soft breaks, paragraph breaks of the document with no character of the
// model. Rows are kept where they are as the text changes; only the rows an edit touches are cut
// again, so an edit costs the length of a row, not of the line. No row is longer than
// `longLine`; a line of at most `longLine` characters is one row, as without cutting.
//
// Positions: "plain" positions are those of the document without the soft breaks (what
// LineBreakMap maps); widget positions count the soft breaks too. A soft break sits before a
// model position s (inside a line): the end of the row before it and the start of the row after
// it are both s.
class RowBreaks {
public:
    explicit RowBreaks(int longLine = 1024, int row = 512) : m_longLine(longLine), m_row(row) {}

    // The document's text for the whole model text, cut into rows; forgets every earlier row.
    QString displayWhole(QStringView text);

    int count() const { return static_cast<int>(m_breaks.size()); }
    // The widget position of model position `model` whose plain position is `plain`: the start
    // of the row at a soft break.
    int toWidget(int model, int plain) const;
    // The plain position of a widget position.
    int toPlain(int widget) const;

    // The change LineBreakMap prepared, widened to whole rows: the document range
    // [widgetStart, widgetEnd) is to be replaced by `shown`.
    struct Span {
        int modelStart = 0;
        int oldModelEnd = 0;
        int newModelEnd = 0;
        int widgetStart = 0;
        int widgetEnd = 0;
        // Of the LineBreakMap edit: the plain length of its new text, and its plain shift.
        int insertedPlain = 0;
        int plainShift = 0;
        QString shown;
        // The soft breaks before the span that stay, and the first one after it.
        int keptBefore = 0;
        int firstAfter = 0;
        std::vector<std::pair<int, int>> breaks; // the span's new breaks: model, plain
    };
    Span prepare(const TextContent& newText, const LineBreakMap::Edit& edit) const;
    void commit(Span& span);

    // Each soft break: its model and plain positions (for tests).
    struct Break {
        int model = 0;
        int plain = 0;
    };
    const std::vector<Break>& breaks() const { return m_breaks; }

private:
    // Appends the display of new text [from, to) to `out`, cutting long line pieces; the
    // breaks it makes go to `breaks` with plain positions counted from `plainFrom`.
    void cut(QStringView text, int from, int to, int plainFrom, QString& out,
             std::vector<std::pair<int, int>>& breaks) const;

    int m_longLine;
    int m_row;
    std::vector<Break> m_breaks;
};

} // namespace trelvane
