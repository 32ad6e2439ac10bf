#pragma once

// What the state-load benchmarks share: a slot file of two 1 MB script texts and a table of
// exactly 255 pairs, and the floor of a load: the bare appends of the load's chunks, each
// followed by the counts the pane's Change handling makes at that point.

#include "states/slotfile.h"
#include "workspace/form1.h"
#include "workspace/gamecount.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace trelvane::bench {

inline constexpr int TextSize = 1 << 20;

// Letters from `first` on, with a CR LF after every `lineLength` letters; no breaks at all for
// a `lineLength` of 0.
inline QByteArray scriptText(char first, int lineLength = 60) {
    QByteArray text;
    text.reserve(TextSize);
    int inLine = 0;
    while (text.size() < TextSize) {
        if (lineLength > 0 && inLine == lineLength) {
            text.append("\r\n", std::min<qsizetype>(2, TextSize - text.size()));
            inLine = 0;
        } else {
            text.append(static_cast<char>(first + text.size() % 26));
            ++inLine;
        }
    }
    return text;
}

// 255 pair entries, one a line. The last entry has no line break after it: the table is read
// in at most 255 parts, the last keeping the rest, so a trailing break would spoil that entry.
inline QByteArray table255() {
    QByteArray table;
    for (int i = 0; i < 255; ++i) {
        if (i > 0) {
            table.append("\r\n");
        }
        table.append(QByteArray::number(0x80 + i % 128, 16).toUpper());
        table.append('=');
        table.append(static_cast<char>('a' + i % 26));
        table.append(static_cast<char>('a' + (i / 26) % 26));
    }
    return table;
}

inline SlotFile::Content slotContent(int lineLength = 60) {
    SlotFile::Content content;
    content.text1 = scriptText('a', lineLength);
    content.text2 = scriptText('A', lineLength);
    content.name1 = QByteArrayLiteral("script.txt");
    content.name2 = QByteArrayLiteral("translation.txt");
    content.note1 = QByteArrayLiteral("note one");
    content.note2 = QByteArrayLiteral("note two");
    content.table = table255();
    content.tableFlag = 1;
    content.dteFlag = 1;
    content.counterMode = 1;
    // Line breaks count as one, so every load counts them in each Change, as the first does.
    content.breakAsOne = 1;
    return content;
}

// The chunks the load appends to a text of `length` characters.
inline std::vector<qsizetype> chunksOf(qsizetype length) {
    std::vector<qsizetype> sizes;
    qsizetype read = 0;
    for (const auto& [size, below] :
         {std::pair<qsizetype, qsizetype>{1000, TextSize * 2}, {200, 1000}, {50, 200}}) {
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

// The counts the pane's Change handling makes for `text` with the options `form` has while the
// texts come in (the load has turned DTE handling off by then).
inline qint64 changeCounts(const Form1& form, QStringView text) {
    qint64 sum = text.size();
    if (form.opz412.checked()) {
        sum += separatedByteUncounted(text);
    }
    if (form.opz42.checked()) {
        sum += countLineBreaks(text);
    }
    if (form.opz43.checked()) {
        sum += countEndStrings(text);
    }
    return sum;
}

// One round of the floor: both texts appended chunk by chunk to plain strings, each append
// followed by the counts of the Change handling.
inline qint64 appendFloor(const Form1& form, const QString (&texts)[2],
                          const std::vector<qsizetype>& chunks) {
    qint64 sum = 0;
    for (const QString& text : texts) {
        QString shown;
        qsizetype read = 0;
        for (const qsizetype size : chunks) {
            shown.append(QStringView(text).mid(read, size));
            read += size;
            sum += changeCounts(form, shown);
        }
    }
    return sum;
}

} // namespace trelvane::bench
