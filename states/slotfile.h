#pragma once

#include "platform/ansicodec.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace trelvane::SlotFile {

// A slot file: the magic, 25 header bytes of big-endian numbers, then the strings back to back
// (text 1, text 2, name 1, name 2, annotation 1, annotation 2) and the table text to the end.
constexpr qsizetype MagicSize = 9;
constexpr qsizetype HeaderEnd = 34;
constexpr quint32 Max3Bytes = 0xFFFFFF;
constexpr quint32 Max2Bytes = 0xFFFF;
constexpr quint32 Max1Byte = 0xFF;

inline QByteArray magic() {
    return QByteArrayLiteral("TLVSSF1.0");
}

struct Content {
    QByteArray text1, text2, name1, name2, note1, note2, table;
    quint32 caret = 0;
    quint16 max1 = 0, max2 = 0;
    quint8 tableFlag = 0, dteFlag = 0, counterMode = 0, breakAsOne = 0, endString = 0, minimize = 0;
};

struct Header {
    quint32 text1Length = 0, text2Length = 0;
    quint16 note1Length = 0, note2Length = 0;
    quint32 caret = 0;
    quint8 name1Length = 0, name2Length = 0;
    quint16 max1 = 0, max2 = 0;
    quint8 tableFlag = 0, dteFlag = 0, counterMode = 0, breakAsOne = 0, endString = 0, minimize = 0;
    // Where the strings start, from the announced lengths.
    qint64 text2Offset() const { return HeaderEnd + text1Length; }
    qint64 name1Offset() const { return text2Offset() + text2Length; }
    qint64 name2Offset() const { return name1Offset() + name1Length; }
    qint64 note1Offset() const { return name2Offset() + name2Length; }
    qint64 note2Offset() const { return note1Offset() + note1Length; }
    qint64 tableOffset() const { return note2Offset() + note2Length; }
};

// The lengths of every string must already lie within their fields (texts 3 bytes, notes 2,
// names 1): compose() asserts it and never writes a header that disagrees with the strings.
QByteArray compose(const Content& content);

// The 25 bytes after the magic; missing bytes (a file cut short) read as 0.
Header parseHeader(const QByteArray& bytesAfterMagic);

// The text in the code page, cut at a character boundary to at most `maxBytes` bytes. Lengths
// in a slot file are byte counts in the code page (UTF-8 takes up to four bytes a character).
QByteArray encodeWithin(const AnsiCodec& codec, const QString& text, qsizetype maxBytes);

} // namespace trelvane::SlotFile
