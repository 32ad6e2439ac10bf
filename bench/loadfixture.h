#pragma once

// What the state-load benchmarks share: a slot file of two script texts with line breaks, end
// strings and the pairs of a table of exactly 255 that occur in them, with DTE handling, line
// breaks as one and end strings on; and the floor of a load: the same chunks appended to plain
// strings, then each text counted once.

#include "scripttext.h"
#include "states/slotfile.h"
#include "workspace/gamecount.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace trelvane::bench {

inline constexpr int k1M = 1 << 20;
inline constexpr int k4M = 4 << 20;

// The script of `size` characters; one line, without breaks or end strings, for `oneLine`.
inline QByteArray slotText(int size, unsigned seed, bool oneLine = false) {
    QString text = scriptText(oneLine ? size + size / 8 : size, seed);
    if (oneLine) {
        text.remove(QStringLiteral("{END}\r\n\r\n"), Qt::CaseInsensitive)
            .remove(u'\r')
            .remove(u'\n');
        text.truncate(size);
    }
    return text.toLatin1();
}

inline SlotFile::Content slotContent(int size, bool oneLine = false) {
    SlotFile::Content content;
    content.text1 = slotText(size, 1, oneLine);
    content.text2 = slotText(size, 2, oneLine);
    content.name1 = QByteArrayLiteral("script.txt");
    content.name2 = QByteArrayLiteral("translation.txt");
    content.note1 = QByteArrayLiteral("note one");
    content.note2 = QByteArrayLiteral("note two");
    content.table = scriptPairTable();
    content.tableFlag = 1;
    content.dteFlag = 1;
    content.counterMode = 1;
    content.breakAsOne = 1;
    content.endString = 1;
    return content;
}

// The chunks the load appends to a text of `length` characters.
inline std::vector<qsizetype> chunksOf(qsizetype length) {
    std::vector<qsizetype> sizes;
    qsizetype read = 0;
    for (const auto& [size, below] :
         {std::pair<qsizetype, qsizetype>{1000, length + 1}, {200, 1000}, {50, 200}}) {
        const qsizetype left = length - read;
        if (length > size && left >= size && left < below) {
            while (length - read >= size) {
                sizes.push_back(size);
                read += size;
            }
        }
    }
    while (read < length) {
        sizes.push_back(1);
        ++read;
    }
    return sizes;
}

// One count of a text with the options of the fixture, each term by the plainest means: the
// CRs and the end strings by the standard and Qt searches, the pairs by one pass of the pair
// table (a rescan per pair is 255 passes).
inline qint64 countOnce(const DtePairCounter& pairs, const QString& text) {
    const qint64 breaks = std::count(text.cbegin(), text.cend(), QChar(u'\r'));
    const qint64 ends = text.count(QStringLiteral("{END}\r\n\r\n"), Qt::CaseInsensitive);
    return text.size() - pairs.count(text) - breaks - 2 * ends;
}

// One round of the floor: both texts appended chunk by chunk to plain strings, then each
// counted once.
inline qint64 appendFloor(const QString (&texts)[2], const std::vector<qsizetype>& chunks) {
    const DtePairCounter pairs(dtePairsFromList(scriptPairList(), 255));
    qint64 sum = 0;
    for (const QString& text : texts) {
        QString shown;
        qsizetype read = 0;
        for (const qsizetype size : chunks) {
            shown.append(QStringView(text).mid(read, size));
            read += size;
        }
        sum += countOnce(pairs, shown);
    }
    return sum;
}

} // namespace trelvane::bench
