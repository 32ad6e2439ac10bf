#pragma once

#include "model/textbox.h"
#include "workspace/gamecount.h"

#include <QString>
#include <memory>

namespace trelvane {

// The parts of a pane's count as the game sees it, kept up to date from every change of the
// pane's text: each change recounts only the changed stretch and the neighbourhood whose counts
// it can change, so a keystroke costs what the keystroke costs, whatever the text's length.
//
// The parts are exactly those a count of the whole text gives: characters (a surrogate pair is
// one), CRs, end-string markers, DTE pair occurrences (each pair on its own, left to right
// without overlap; a pair of one repeated character counts in runs of it, so its run is
// recounted whole) and the characters separated-byte groups leave uncounted (the groups
// between the "}" before and the "}" after the change). Pairs and groups are counted only
// while asked for; asking for other pairs, or switching either on, counts that part whole.
// Pieces of a pair list that are not two characters long are counted over the whole text at
// every change (a hand-made list; a table gives pairs).
class PaneCounter final : public TextEditWatcher {
public:
    // Watches `box` from now on, having counted its present text.
    explicit PaneCounter(TextBox& box);
    ~PaneCounter() override;
    PaneCounter(const PaneCounter&) = delete;
    PaneCounter& operator=(const PaneCounter&) = delete;

    // The pairs to count: those of `list` cut into `count` pieces while `on`, none otherwise.
    void countPairs(bool on, const QString& list, int count);
    // Whether separated-byte groups are counted.
    void countGroups(bool on);

    qint64 characters() const { return m_parts.units - m_parts.surrogatePairs; }
    qint64 lineBreaks() const { return m_parts.lineBreaks; }
    qint64 endStrings() const { return m_parts.endStrings; }
    // 0 while pairs or groups are not counted.
    qint64 pairs() const { return m_pairsOn ? m_parts.pairs + m_parts.otherPieces : 0; }
    qint64 groups() const { return m_groupsOn ? m_parts.groups : 0; }

    // The pane's text is about to be cleared and given back, the same string (a recount):
    // its parts are kept, and taken again when the pane holds that string once more. Any other
    // text in between, or release(), drops them.
    void keepUntilReturned(const QString& text);
    void release();

    void textAboutToChange(const TextContent& text, qsizetype position, qsizetype removed) override;
    void textChanged(const TextContent& text, qsizetype position, qsizetype removed,
                     qsizetype inserted) override;

private:
    struct Parts {
        qint64 units = 0;
        qint64 surrogatePairs = 0;
        qint64 lineBreaks = 0;
        qint64 endStrings = 0;
        qint64 pairs = 0;       // two-character pairs, for the pair list counted
        qint64 otherPieces = 0; // pieces of another length
        qint64 groups = 0;
    };
    struct Kept {
        QString text;
        Parts parts;
        bool pairsOn = false;
        QString list;
        int listCount = 0;
        bool groupsOn = false;
    };

    void countWhole();
    void countPairsWhole(QStringView text);
    bool sameList(bool on, const QString& list, int count) const;
    // The parts of the purely local terms whose matches begin in [from, to); `sign` 1 adds,
    // -1 takes away.
    void addLocal(const TextContent& text, qsizetype from, qsizetype to, qint64 sign);

    TextBox& m_box;
    Parts m_parts;

    bool m_pairsOn = false;
    QString m_list;
    int m_listCount = 0;
    std::unique_ptr<DtePairCounter> m_pairCounter;
    bool m_groupsOn = false;

    // Between textAboutToChange and textChanged: where the stretches recounted begin, and how
    // far from the text's end they stop (the same in the old and the new text).
    qsizetype m_pairFrom = 0;
    qsizetype m_pairTail = 0;
    qsizetype m_groupFrom = 0;
    qsizetype m_groupTail = 0;

    std::unique_ptr<Kept> m_kept;
};

} // namespace trelvane
