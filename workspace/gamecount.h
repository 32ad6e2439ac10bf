#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <vector>

namespace trelvane {

// The pieces of a DTE pair list: the list cut at "|" into at most `count` pieces, the last
// piece keeping the rest; a piece that ends in "|" loses every "|" it holds. No pieces for an
// empty list or a count below 1.
QStringList dtePairsFromList(const QString& list, int count);

// Counts DTE pair occurrences the way the game's byte budget sees them: every pair on its own,
// left to right without overlap between occurrences of that pair, letter case significant.
// Listed twice, a pair counts twice. Two-character pairs are counted together in one pass over
// the text, whatever their number; pieces of another length (a hand-made list) get a scan each,
// and an empty piece counts nothing.
class DtePairCounter {
public:
    explicit DtePairCounter(const QStringList& pairs);
    qint64 count(QStringView text) const { return countPairs(text) + countOtherPieces(text); }
    bool empty() const { return m_empty; }

    // The two parts of count(). The two-character pairs of a stretch of text that begins and
    // ends where a run of one repeated character does (or at an end of the text) are the part
    // of the whole count that lies in it: outside such a stretch nothing of it counts.
    qint64 countPairs(QStringView text) const;
    bool hasOtherPieces() const { return !m_other.empty(); }
    qint64 countOtherPieces(QStringView text) const;

private:
    struct WideEntry {
        quint32 key = 0;
        quint32 weight = 0;
    };
    quint32 wideWeight(char16_t first, char16_t second) const;
    void addWide(quint32 key, quint32 weight);

    bool m_empty = true;
    // Pairs of two characters below 256: the row at m_rowBase[first] holds the weight (how many
    // times the pair is listed) for each second character. The row at 0 is all zeros, for first
    // characters that start no pair.
    std::array<quint32, 256> m_rowBase{};
    std::vector<quint32> m_rows;
    // Pairs with a character of 256 or above, in an open-addressing table.
    std::vector<WideEntry> m_wide;
    quint32 m_wideMask = 0;
    bool m_hasWide = false;
    // Pieces that are not two characters long.
    std::vector<QString> m_other;
};

// The same count by one left-to-right rescan per pair: the reference the one-pass count must
// match, kept for tests and benchmarks.
qint64 countDtePairsByRescan(QStringView text, const QStringList& pairs);

// Separated-byte mode: the characters that brace groups leave uncounted. Each "}" that closes a
// stretch opened by "{" since the previous "}" makes the whole stretch, from that first "{" up to
// and including this "}", count as one character.
qint64 separatedByteUncounted(QStringView text);

// The number of CR characters.
qint64 countLineBreaks(QStringView text);

// Occurrences of "{END}" followed by CR LF CR LF, in any letter case, without overlap.
qint64 countEndStrings(QStringView text);

// The length of the end-string marker, "{END}" with its two line breaks.
inline constexpr qsizetype kEndStringLength = 9;

// The end-string markers that begin at a position in [from, to). Two markers never overlap
// ("{" occurs once in one), so the markers of a text are those found at each of its positions.
qint64 countEndStringsStartingIn(QStringView text, qsizetype from, qsizetype to);

} // namespace trelvane
