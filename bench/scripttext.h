#pragma once

// The script every benchmark counts: letters in rough English frequencies, blanks, a line break
// every 40 to 80 characters and, every fourth line, an end marker with its blank line, in
// either case; and a table of 255 DTE pairs made of the script's commonest letters, so that
// the pairs really occur in it (about one character in four starts one).

#include <QByteArray>
#include <QString>
#include <random>

namespace trelvane::bench {

inline QString scriptText(qsizetype size, unsigned seed = 12345) {
    static const char letters[] = "eeeeeeetttttaaaaooooiiiinnnnsssshhhrrrdddlllcuummwfgypbvkjxqz"
                                  "       ,.";
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, int(sizeof(letters)) - 2);
    std::uniform_int_distribution<int> line(40, 80);
    QString text;
    text.reserve(size + 16);
    int untilBreak = line(rng);
    int lines = 0;
    while (text.size() < size) {
        if (--untilBreak == 0) {
            ++lines;
            text += lines % 8 == 0   ? QStringLiteral("{END}\r\n\r\n")
                    : lines % 8 == 4 ? QStringLiteral("{end}\r\n\r\n")
                                     : QStringLiteral("\r\n");
            untilBreak = line(rng);
        } else {
            text += QChar(char16_t(letters[pick(rng)]));
        }
    }
    text.truncate(size);
    return text;
}

// Pair i of the 255.
inline QString scriptPair(int i) {
    static const QString alphabet = QStringLiteral("etaoinshrdlucmfwypvbgk ");
    const auto n = alphabet.size();
    return QString(alphabet.at(i % n)) + alphabet.at((i / n + i) % n);
}

// The pairs as a pair list holds them: "ab|cd|...|".
inline QString scriptPairList() {
    QString list;
    for (int i = 0; i < 255; ++i) {
        list += scriptPair(i) + u'|';
    }
    return list;
}

// The pairs as a table file gives them, one entry a line. The last entry has no line break
// after it: a table is read in at most 255 parts, the last keeping the rest.
inline QByteArray scriptPairTable() {
    QByteArray table;
    for (int i = 0; i < 255; ++i) {
        if (i > 0) {
            table.append("\r\n");
        }
        table.append(QByteArray::number(0x80 + i % 128, 16).toUpper());
        table.append('=');
        table.append(scriptPair(i).toLatin1());
    }
    return table;
}

} // namespace trelvane::bench
