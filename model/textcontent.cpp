#include "model/textcontent.h"

#include <algorithm>
#include <cstring>

namespace trelvane {

namespace {
// The least gap opened when the text outgrows its buffer.
constexpr qsizetype kMinimumGap = 4096;
} // namespace

QString TextContent::mid(qsizetype position, qsizetype length) const {
    if (position == 0 && length == size() && length > 0) {
        // The whole text (a view taking what a new assignment replaces): shared, not copied.
        return whole();
    }
    const QChar* d = m_buffer.constData();
    const qsizetype end = position + length;
    if (end <= m_gapStart) {
        return QString(d + position, length);
    }
    if (position >= m_gapStart) {
        return QString(d + position + gapLength(), length);
    }
    QString out;
    out.reserve(length);
    out.append(d + position, m_gapStart - position);
    out.append(d + m_gapEnd, end - m_gapStart);
    return out;
}

QStringView TextContent::view(qsizetype position, qsizetype length) const {
    const qsizetype end = position + length;
    if (position < m_gapStart && end > m_gapStart && gapLength() > 0) {
        // Straddles the gap: it goes to the stretch's nearer end.
        moveGap(m_gapStart - position <= end - m_gapStart ? position : end);
    }
    const QChar* d = m_buffer.constData();
    return QStringView(d + (position >= m_gapStart ? position + gapLength() : position), length);
}

const QString& TextContent::whole() const {
    if (gapLength() > 0) {
        moveGap(size());
        // Shrinking keeps the capacity, which is the gap when it opens again.
        m_buffer.resize(m_gapStart);
        m_gapEnd = m_gapStart;
    }
    return m_buffer;
}

qsizetype TextContent::indexOf(char16_t c, qsizetype from) const {
    const QStringView d(m_buffer);
    if (from < m_gapStart) {
        const qsizetype at = d.first(m_gapStart).indexOf(QChar(c), from);
        if (at >= 0) {
            return at;
        }
        from = m_gapStart;
    }
    const qsizetype at = d.indexOf(QChar(c), from + gapLength());
    return at < 0 ? -1 : at - gapLength();
}

qsizetype TextContent::lastIndexOf(char16_t c, qsizetype from) const {
    const QStringView d(m_buffer);
    if (from >= m_gapStart) {
        const QStringView tail = d.mid(m_gapEnd, from - m_gapStart + 1);
        const qsizetype at = tail.lastIndexOf(QChar(c));
        if (at >= 0) {
            return at + m_gapStart;
        }
        from = m_gapStart - 1;
    }
    return from < 0 ? -1 : d.first(from + 1).lastIndexOf(QChar(c));
}

void TextContent::copyOut(qsizetype position, qsizetype length, QChar* to) const {
    const QChar* d = m_buffer.constData();
    const qsizetype head = std::clamp<qsizetype>(m_gapStart - position, 0, length);
    std::copy(d + position, d + position + head, to);
    std::copy(d + position + head + gapLength(), d + position + length + gapLength(), to + head);
}

void TextContent::moveGap(qsizetype position) const {
    if (position == m_gapStart) {
        return;
    }
    const qsizetype gap = gapLength();
    if (gap > 0) {
        QChar* d = m_buffer.data();
        if (position < m_gapStart) {
            std::memmove(d + position + gap, d + position,
                         sizeof(QChar) * size_t(m_gapStart - position));
            m_moved += m_gapStart - position;
        } else {
            std::memmove(d + m_gapStart, d + m_gapEnd,
                         sizeof(QChar) * size_t(position - m_gapStart));
            m_moved += position - m_gapStart;
        }
    }
    m_gapStart = position;
    m_gapEnd = position + gap;
}

void TextContent::replace(qsizetype position, qsizetype removed, QStringView inserted) {
    const QChar* d0 = m_buffer.constData();
    if (!inserted.isEmpty() && inserted.data() >= d0 && inserted.data() < d0 + m_buffer.size()) {
        // A piece of this text: copied first, as the moves below change what it shows.
        const QString copy = inserted.toString();
        replace(position, removed, copy);
        return;
    }
    const qsizetype shift = inserted.size() - removed;
    if (shift > gapLength()) {
        const qsizetype length = size();
        const qsizetype need = length + shift;
        const qsizetype cut = position + removed;
        if (m_buffer.isDetached()) {
            // The gap to the end, where the string's spare room is (whole() leaves the gap
            // there, and an assigned text has it there already), widened over that room, and
            // back to the edit below. Without room enough the string grows by half in place:
            // the allocator moves a large block by remapping its pages, not by copying them.
            moveGap(length);
            m_buffer.resize(length);
            // An append takes all the room. An edit inside the text opens a gap of a 64th of it
            // only: the tail then moves into memory not touched before by that much, and the
            // first touch of a page costs more than moving the text (a 16 MB text's key in the
            // middle took 11 ms with a gap as long as half the text).
            const qsizetype room = std::max(kMinimumGap, need / (cut == length ? 2 : 64));
            if (m_buffer.capacity() < need + room) {
                m_buffer.reserve(need + std::max(kMinimumGap, need / 2));
            }
            m_buffer.resize(cut == length ? m_buffer.capacity() : need + room);
            m_gapEnd = m_buffer.size();
        } else {
            // A new buffer, wider by half the text, the gap opened at the edit as the text is
            // copied over: one copy, however far the gap was.
            const qsizetype total = need + std::max(kMinimumGap, need / 2);
            QString grown(total, Qt::Uninitialized);
            const qsizetype newGapEnd = total - (length - cut);
            QChar* g = grown.data();
            copyOut(0, cut, g);
            copyOut(cut, length - cut, g + newGapEnd);
            m_moved += length;
            m_buffer = std::move(grown);
            m_gapStart = cut;
            m_gapEnd = newGapEnd;
        }
    }
    // The gap to the end of the removed stretch, then widened over it.
    moveGap(position + removed);
    m_gapStart = position;
    QChar* d = m_buffer.data();
    std::copy(inserted.cbegin(), inserted.cend(), d + position);
    m_gapStart = position + inserted.size();
}

void TextContent::assign(QString text) {
    m_buffer = std::move(text);
    m_gapStart = m_gapEnd = m_buffer.size();
}

} // namespace trelvane
