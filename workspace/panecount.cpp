#include "workspace/panecount.h"

#include "model/characters.h"

#include <algorithm>
#include <utility>

namespace trelvane {

namespace {

// The stretch around [from, to) that begins and ends where runs of one repeated character do:
// the character before `from` and the one at `to` are in it, with the whole runs they belong
// to. A pair's occurrences outside it are the same before and after a change of [from, to).
std::pair<qsizetype, qsizetype> runBounded(const TextContent& text, qsizetype from, qsizetype to) {
    const qsizetype n = text.size();
    qsizetype begin = from > 0 ? from - 1 : 0;
    while (begin > 0 && text.at(begin - 1) == text.at(begin)) {
        --begin;
    }
    qsizetype end = std::min(to + 1, n);
    while (end > 0 && end < n && text.at(end) == text.at(end - 1)) {
        ++end;
    }
    return {begin, end};
}

// The stretch around [from, to) from just after the "}" before it to the "}" at or after it
// (or the end of the text): the separated-byte groups outside it are the same before and after
// a change of [from, to).
std::pair<qsizetype, qsizetype> braceBounded(const TextContent& text, qsizetype from,
                                             qsizetype to) {
    const qsizetype before = from > 0 ? text.lastIndexOf(u'}', from - 1) : -1;
    const qsizetype after = text.indexOf(u'}', to);
    return {before + 1, after < 0 ? text.size() : after + 1};
}

qint64 surrogatePairsStartingIn(const TextContent& text, qsizetype from, qsizetype to) {
    const qsizetype first = std::max<qsizetype>(from, 0);
    const qsizetype last = std::min(to, text.size() - 1);
    if (last <= first) {
        return 0;
    }
    // The pairs' halves: [first, last] read as one piece.
    const char16_t* t = text.view(first, last + 1 - first).utf16();
    qint64 pairs = 0;
    for (qsizetype i = 0; i < last - first; ++i) {
        pairs += QChar::isHighSurrogate(t[i]) && QChar::isLowSurrogate(t[i + 1]);
    }
    return pairs;
}

} // namespace

PaneCounter::PaneCounter(TextBox& box) : m_box(box) {
    m_box.setEditWatcher(this);
    countWhole();
}

PaneCounter::~PaneCounter() {
    m_box.setEditWatcher(nullptr);
}

void PaneCounter::countWhole() {
    const QString& text = m_box.text();
    m_parts.units = text.size();
    m_parts.surrogatePairs = surrogatePairCount(text);
    m_parts.lineBreaks = countLineBreaks(text);
    m_parts.endStrings = countEndStrings(text);
    m_parts.groups = m_groupsOn ? separatedByteUncounted(text) : 0;
    countPairsWhole(text);
}

void PaneCounter::countPairsWhole(QStringView text) {
    m_parts.pairs = m_pairCounter ? m_pairCounter->countPairs(text) : 0;
    m_parts.otherPieces = m_pairCounter && m_pairCounter->hasOtherPieces()
                              ? m_pairCounter->countOtherPieces(text)
                              : 0;
}

bool PaneCounter::sameList(bool on, const QString& list, int count) const {
    return on == m_pairsOn && (!on || (count == m_listCount && list == m_list));
}

void PaneCounter::countPairs(bool on, const QString& list, int count) {
    if (sameList(on, list, count)) {
        return;
    }
    m_pairsOn = on;
    m_list = on ? list : QString();
    m_listCount = on ? count : 0;
    m_pairCounter = on ? std::make_unique<DtePairCounter>(dtePairsFromList(list, count)) : nullptr;
    countPairsWhole(m_box.text());
}

void PaneCounter::countGroups(bool on) {
    if (on == m_groupsOn) {
        return;
    }
    m_groupsOn = on;
    m_parts.groups = on ? separatedByteUncounted(m_box.text()) : 0;
}

void PaneCounter::keepUntilReturned(const QString& text) {
    m_kept =
        std::make_unique<Kept>(Kept{text, m_parts, m_pairsOn, m_list, m_listCount, m_groupsOn});
}

void PaneCounter::release() {
    m_kept.reset();
}

void PaneCounter::addLocal(const TextContent& text, qsizetype from, qsizetype to, qint64 sign) {
    const QStringView changed = text.view(from, to - from);
    m_parts.lineBreaks += sign * std::count(changed.cbegin(), changed.cend(), u'\r');
    m_parts.surrogatePairs += sign * surrogatePairsStartingIn(text, from - 1, to);
    // A marker read from its "{" to its last character: the stretch those can lie in.
    const qsizetype begin = std::max<qsizetype>(from - (kEndStringLength - 1), 0);
    const qsizetype end = std::min(to + kEndStringLength - 1, text.size());
    m_parts.endStrings +=
        sign * countEndStringsStartingIn(text.view(begin, end - begin), 0, to - begin);
}

void PaneCounter::textAboutToChange(const TextContent& text, qsizetype position,
                                    qsizetype removed) {
    if (position == 0 && removed == text.size()) {
        // All of it goes: nothing of its count stays, and whatever comes is counted whole.
        m_parts = Parts{};
        m_pairFrom = m_pairTail = m_groupFrom = m_groupTail = 0;
        return;
    }
    const qsizetype end = position + removed;
    addLocal(text, position, end, -1);
    if (m_pairCounter) {
        const auto [from, to] = runBounded(text, position, end);
        m_pairFrom = from;
        m_pairTail = text.size() - to;
        m_parts.pairs -= m_pairCounter->countPairs(text.view(from, to - from));
    }
    if (m_groupsOn) {
        const auto [from, to] = braceBounded(text, position, end);
        m_groupFrom = from;
        m_groupTail = text.size() - to;
        m_parts.groups -= separatedByteUncounted(text.view(from, to - from));
    }
}

void PaneCounter::textChanged(const TextContent& content, qsizetype position, qsizetype,
                              qsizetype inserted) {
    if (m_kept && !content.isEmpty()) {
        std::unique_ptr<Kept> kept = std::move(m_kept);
        // The kept string is shared, so no one can have changed it: the same data is the same
        // text.
        const QString& text = content.whole();
        if (text.constData() == kept->text.constData() && text.size() == kept->text.size()) {
            m_parts = kept->parts;
            if (kept->pairsOn != m_pairsOn ||
                (m_pairsOn && (kept->list != m_list || kept->listCount != m_listCount))) {
                countPairsWhole(text);
            }
            if (kept->groupsOn != m_groupsOn) {
                m_parts.groups = m_groupsOn ? separatedByteUncounted(text) : 0;
            }
            return;
        }
    }
    m_parts.units = content.size();
    addLocal(content, position, position + inserted, 1);
    if (m_pairCounter) {
        const qsizetype to = content.size() - m_pairTail;
        m_parts.pairs += m_pairCounter->countPairs(content.view(m_pairFrom, to - m_pairFrom));
        if (m_pairCounter->hasOtherPieces()) {
            m_parts.otherPieces = m_pairCounter->countOtherPieces(content.whole());
        }
    }
    if (m_groupsOn) {
        const qsizetype to = content.size() - m_groupTail;
        m_parts.groups += separatedByteUncounted(content.view(m_groupFrom, to - m_groupFrom));
    }
}

} // namespace trelvane
