#include "workspace/gamecount.h"

#include <algorithm>

namespace trelvane {

QStringList dtePairsFromList(const QString& list, int count) {
    QStringList pieces;
    if (count < 1 || list.isEmpty()) {
        return pieces;
    }
    qsizetype from = 0;
    while (pieces.size() < count - 1) {
        const qsizetype bar = list.indexOf(u'|', from);
        if (bar < 0) {
            break;
        }
        pieces.append(list.mid(from, bar - from));
        from = bar + 1;
    }
    pieces.append(list.mid(from));
    for (QString& piece : pieces) {
        if (piece.endsWith(u'|')) {
            piece.remove(u'|');
        }
    }
    return pieces;
}

namespace {

quint32 pairKey(char16_t first, char16_t second) {
    return (quint32(first) << 16) | quint32(second);
}

quint32 hashKey(quint32 key) {
    key *= 0x9E3779B1u;
    return key ^ (key >> 15);
}

// Occurrences of `piece` in `text`, left to right, each search starting after the last find.
qint64 rescanCount(QStringView text, QStringView piece) {
    if (piece.isEmpty()) {
        return 0;
    }
    qint64 n = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(piece, from, Qt::CaseSensitive);
        if (at < 0) {
            return n;
        }
        ++n;
        from = at + piece.size();
    }
}

} // namespace

DtePairCounter::DtePairCounter(const QStringList& pairs) {
    std::vector<quint32> narrow;
    std::vector<quint32> wide;
    for (const QString& piece : pairs) {
        if (piece.isEmpty()) {
            continue;
        }
        m_empty = false;
        if (piece.size() != 2) {
            m_other.push_back(piece);
            continue;
        }
        const char16_t a = piece.at(0).unicode();
        const char16_t b = piece.at(1).unicode();
        if (a < 256 && b < 256) {
            narrow.push_back(pairKey(a, b));
        } else {
            wide.push_back(pairKey(a, b));
        }
    }

    // Rows are added in the order of the sorted keys, so one row per first character.
    std::sort(narrow.begin(), narrow.end());
    std::size_t firsts = 0;
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        firsts += i == 0 || (narrow[i] >> 16) != (narrow[i - 1] >> 16);
    }
    m_rows.reserve((firsts + 1) * 256);
    m_rows.assign(256, 0);
    for (const quint32 key : narrow) {
        const char16_t a = char16_t(key >> 16);
        const char16_t b = char16_t(key & 0xFFFF);
        if (m_rowBase[a] == 0) {
            m_rowBase[a] = quint32(m_rows.size());
            m_rows.resize(m_rows.size() + 256, 0);
        }
        ++m_rows[m_rowBase[a] + b];
    }

    if (!wide.empty()) {
        m_hasWide = true;
        std::sort(wide.begin(), wide.end());
        std::size_t size = 8;
        while (size < wide.size() * 2) {
            size *= 2;
        }
        m_wide.assign(size, WideEntry{});
        m_wideMask = quint32(size - 1);
        for (std::size_t i = 0; i < wide.size();) {
            std::size_t j = i;
            while (j < wide.size() && wide[j] == wide[i]) {
                ++j;
            }
            addWide(wide[i], quint32(j - i));
            i = j;
        }
    }
}

void DtePairCounter::addWide(quint32 key, quint32 weight) {
    for (quint32 slot = hashKey(key) & m_wideMask;; slot = (slot + 1) & m_wideMask) {
        if (m_wide[slot].key == 0) {
            m_wide[slot] = WideEntry{key, weight};
            return;
        }
    }
}

quint32 DtePairCounter::wideWeight(char16_t first, char16_t second) const {
    const quint32 key = pairKey(first, second);
    for (quint32 slot = hashKey(key) & m_wideMask;; slot = (slot + 1) & m_wideMask) {
        const WideEntry& e = m_wide[slot];
        if (e.key == key) {
            return e.weight;
        }
        if (e.key == 0) {
            return 0;
        }
    }
}

qint64 DtePairCounter::countOtherPieces(QStringView text) const {
    qint64 total = 0;
    for (const QString& piece : m_other) {
        total += rescanCount(text, piece);
    }
    return total;
}

qint64 DtePairCounter::countPairs(QStringView text) const {
    const qsizetype n = text.size();
    if (n < 2 || m_empty) {
        return 0;
    }
    const char16_t* t = text.utf16();
    const quint32* rows = m_rows.data();
    const quint32* rowBase = m_rowBase.data();
    // Each position adds the weight of the pair that starts there. A pair of one repeated
    // character may not start where its last counted occurrence ended: in a run of that
    // character it counts at the run's first, third, fifth... position, so a run is taken whole
    // (runs are short and rare, the common path stays a table look-up).
    quint64 sum = 0;
    qsizetype i = 0;
    while (i + 1 < n) {
        const char16_t c1 = t[i];
        const char16_t c2 = t[i + 1];
        if (c1 != c2) [[likely]] {
            if ((c1 | c2) < 256) [[likely]] {
                sum += rows[rowBase[c1] + c2];
            } else if (m_hasWide) {
                sum += wideWeight(c1, c2);
            }
            ++i;
            continue;
        }
        qsizetype end = i + 2;
        while (end < n && t[end] == c1) {
            ++end;
        }
        // A run of `end - i` equal characters holds (end - i) / 2 counted pairs of them.
        const quint32 same =
            c1 < 256 ? rows[rowBase[c1] + c1] : (m_hasWide ? wideWeight(c1, c1) : 0);
        sum += quint64(same) * quint64((end - i) / 2);
        i = end - 1;
    }
    return qint64(sum);
}

qint64 countDtePairsByRescan(QStringView text, const QStringList& pairs) {
    qint64 total = 0;
    for (const QString& piece : pairs) {
        total += rescanCount(text, piece);
    }
    return total;
}

qint64 separatedByteUncounted(QStringView text) {
    qint64 uncounted = 0;
    qsizetype open = -1;
    const char16_t* t = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] == u'{') {
            if (open < 0) {
                open = i;
            }
        } else if (t[i] == u'}') {
            if (open >= 0) {
                uncounted += i - open;
            }
            open = -1;
        }
    }
    return uncounted;
}

qint64 countLineBreaks(QStringView text) {
    const char16_t* t = text.utf16();
    return std::count(t, t + text.size(), u'\r');
}

namespace {

// Whether `c` is `lower` (an ASCII small letter or sign) when letter case is ignored, as
// QString's case-blind search sees it.
bool foldsTo(char16_t c, char16_t lower) {
    if (c < 128) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ? (c | 0x20) == lower
                                                                    : c == lower;
    }
    return QChar::toCaseFolded(char32_t(c)) == lower;
}

} // namespace

qint64 countEndStrings(QStringView text) {
    return countEndStringsStartingIn(text, 0, text.size());
}

qint64 countEndStringsStartingIn(QStringView text, qsizetype from, qsizetype to) {
    // Each "{" of the stretch is tried once: the search stays linear.
    static constexpr char16_t marker[] = u"{end}\r\n\r\n";
    static_assert(sizeof(marker) / sizeof(marker[0]) - 1 == kEndStringLength);
    const char16_t* t = text.utf16();
    const qsizetype n = text.size();
    const qsizetype last = std::min(to, n - kEndStringLength + 1);
    if (last <= 0) {
        return 0;
    }
    // Only a "{" before `last` can begin a marker: the search looks no further.
    const QStringView starts = text.first(last);
    qint64 count = 0;
    for (qsizetype at = starts.indexOf(u'{', std::max<qsizetype>(from, 0)); at >= 0;
         at = starts.indexOf(u'{', at + 1)) {
        qsizetype i = 1;
        while (i < kEndStringLength && foldsTo(t[at + i], marker[i])) {
            ++i;
        }
        if (i == kEndStringLength) {
            ++count;
            at += kEndStringLength - 1;
        }
    }
    return count;
}

} // namespace trelvane
