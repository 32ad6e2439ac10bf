#pragma once

#include <QString>
#include <QStringView>
#include <array>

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

    // Forgets every anchor but the start and the end (after the whole text was replaced).
    void reset();

    // `text` is the model text the document shows, `widgetLength` the document's length.
    int toWidget(const QString& text, int widgetLength, int modelPos);
    int toModel(const QString& text, int widgetLength, int widgetPos);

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
    Edit prepareEdit(const QString& newText, int oldWidgetLength, int position, int removed,
                     int inserted);
    // Moves the anchors past the change; `insertedWidgetLength` is what the document received.
    void commitEdit(const Edit& edit, int insertedWidgetLength);

private:
    struct Anchor {
        int model = -1; // -1: unused
        int widget = 0;
    };
    void remember(int model, int widget);
    static bool isClean(const QString& text, int pos);

    std::array<Anchor, 4> m_anchors{};
    int m_next = 0;
};

} // namespace trelvane
