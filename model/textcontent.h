#pragma once

#include <QString>
#include <QStringView>

namespace trelvane {

// A text box's text, held with a gap where it was last changed: typing at one place moves no
// other character, and an edit elsewhere moves the gap there once, over the characters between.
//
// Reading does not close the gap: at(), mid(), indexOf() and lastIndexOf() read around it, and
// view() makes one stretch contiguous by moving the gap to its nearer end, which costs the
// characters between the gap and that end. whole() moves the gap to the end, where it is the
// string's spare capacity, and returns the text as one string.
class TextContent {
public:
    TextContent() = default;
    // A text held whole, with no gap (shares the string): converts so that code reading a
    // box's text can be handed a plain string.
    TextContent(QString text) { assign(std::move(text)); }

    qsizetype size() const { return m_buffer.size() - gapLength(); }
    bool isEmpty() const { return size() == 0; }
    QChar at(qsizetype i) const {
        return m_buffer.constData()[i < m_gapStart ? i : i + gapLength()];
    }
    // [position, position + length) as a copy.
    QString mid(qsizetype position, qsizetype length) const;
    // [position, position + length) as one piece, valid until the next view(), whole() or change.
    QStringView view(qsizetype position, qsizetype length) const;
    const QString& whole() const;
    // The first `c` at or after `from`, the last at or before `from`; -1 for none.
    qsizetype indexOf(char16_t c, qsizetype from) const;
    qsizetype lastIndexOf(char16_t c, qsizetype from) const;

    void replace(qsizetype position, qsizetype removed, QStringView inserted);
    void assign(QString text);
    void append(QStringView chunk) { replace(size(), 0, chunk); }

    // How many characters the gap's moves and the buffer's widenings have moved in all, for
    // tests and measurements.
    qint64 movedUnits() const { return m_moved; }

private:
    qsizetype gapLength() const { return m_gapEnd - m_gapStart; }
    // The gap to `position`, moving the characters between; the buffer keeps its size.
    void moveGap(qsizetype position) const;
    // Copies text [position, position + length) to `to`, around the gap.
    void copyOut(qsizetype position, qsizetype length, QChar* to) const;

    // The text is [0, m_gapStart) and [m_gapEnd, size) of the buffer; the gap between holds
    // nothing of it. With no gap, the buffer is the text.
    mutable QString m_buffer;
    mutable qsizetype m_gapStart = 0;
    mutable qsizetype m_gapEnd = 0;
    mutable qint64 m_moved = 0;
};

} // namespace trelvane
