#pragma once

// What the state-load benchmarks share: a slot file of two 1 MB script texts and a table of 255
// pairs, the chunks a load appends, and the floor those appends cost on a form.

#include "states/slotfile.h"
#include "workspace/form1.h"

#include <QByteArray>
#include <algorithm>
#include <utility>
#include <vector>

namespace trelvane::bench {

inline constexpr int TextSize = 1 << 20;

inline QByteArray scriptText(char first) {
    QByteArray text;
    text.reserve(TextSize);
    while (text.size() < TextSize) {
        for (int i = 0; i < 62 && text.size() < TextSize; ++i) {
            text.append(static_cast<char>(first + i % 26));
        }
        text.append("\r\n", std::min<qsizetype>(2, TextSize - text.size()));
    }
    return text;
}

inline QByteArray table255() {
    QByteArray table;
    for (int i = 0; i < 255; ++i) {
        table.append(QByteArray::number(0x80 + i % 128, 16).toUpper());
        table.append('=');
        table.append(static_cast<char>('a' + i % 26));
        table.append(static_cast<char>('a' + (i / 26) % 26));
        table.append("\r\n");
    }
    return table;
}

inline SlotFile::Content slotContent() {
    SlotFile::Content content;
    content.text1 = scriptText('a');
    content.text2 = scriptText('A');
    content.name1 = QByteArrayLiteral("script.txt");
    content.name2 = QByteArrayLiteral("translation.txt");
    content.note1 = QByteArrayLiteral("note one");
    content.note2 = QByteArrayLiteral("note two");
    content.table = table255();
    content.tableFlag = 1;
    content.dteFlag = 1;
    content.counterMode = 1;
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

// One round of the floor: each pane emptied, then given its text by the load's chunks, each
// append followed by the pane's own count (its Change handling).
inline void appendFloor(Form1& form, const QString (&texts)[2],
                        const std::vector<qsizetype>& chunks) {
    for (int pane = 0; pane < 2; ++pane) {
        TextBox& box = pane == 0 ? form.boxtesto1 : form.boxtesto2;
        box.setText(QString());
        qsizetype read = 0;
        for (const qsizetype size : chunks) {
            box.setText(box.text() + texts[pane].mid(read, size));
            read += size;
        }
    }
}

} // namespace trelvane::bench
