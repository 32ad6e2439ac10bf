/*
 * Writes and reads the fixed header of a slot file and cuts texts to the sizes its length fields
 * can hold. Texts go through encodeWithin first, then compose joins header and strings;
 * parseHeader reverses the header part. The field order in compose and the offsets in parseHeader
 * describe one layout and must change together.
 */
#include "states/slotfile.h"

#include "model/characters.h"

#include <algorithm>

namespace trelvane::SlotFile {

namespace {
// Highest byte first: 300 in width 3 gives 00 01 2C. Bits above the width are lost, so the value
// must fit.
void putNumber(QByteArray& out, quint32 value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Missing bytes are the low ones, so a cut number is not merely shorter: 01 2C read with width 3
// gives 0x012C00, 76800 instead of 300.
quint32 numberAt(const QByteArray& bytes, qsizetype offset, int width) {
    quint32 value = 0;
    for (int i = 0; i < width; ++i) {
        const qsizetype at = offset + i;
        const quint8 byte = at < bytes.size() ? static_cast<quint8>(bytes[at]) : 0;
        value = (value << 8) | byte;
    }
    return value;
}
} // namespace

QByteArray compose(const Content& c) {
    // The table has no limit here because its length is not stored; it runs to the end of the
    // file.
    Q_ASSERT(c.text1.size() <= Max3Bytes && c.text2.size() <= Max3Bytes);
    Q_ASSERT(c.note1.size() <= Max2Bytes && c.note2.size() <= Max2Bytes);
    Q_ASSERT(c.name1.size() <= Max1Byte && c.name2.size() <= Max1Byte && c.caret <= Max3Bytes);
    QByteArray out;
    out.reserve(HeaderEnd + c.text1.size() + c.text2.size() + c.name1.size() + c.name2.size() +
                c.note1.size() + c.note2.size() + c.table.size());
    out.append(magic());
    putNumber(out, static_cast<quint32>(c.text1.size()), 3);
    putNumber(out, static_cast<quint32>(c.text2.size()), 3);
    putNumber(out, static_cast<quint32>(c.note1.size()), 2);
    putNumber(out, static_cast<quint32>(c.note2.size()), 2);
    putNumber(out, c.caret, 3);
    putNumber(out, static_cast<quint32>(c.name1.size()), 1);
    putNumber(out, static_cast<quint32>(c.name2.size()), 1);
    putNumber(out, c.max1, 2);
    putNumber(out, c.max2, 2);
    for (quint8 flag :
         {c.tableFlag, c.dteFlag, c.counterMode, c.breakAsOne, c.endString, c.minimize}) {
        putNumber(out, flag, 1);
    }
    // The names come before the notes here, although the header gives the note lengths first. The
    // offset functions in Header follow this order.
    for (const QByteArray* s :
         {&c.text1, &c.text2, &c.name1, &c.name2, &c.note1, &c.note2, &c.table}) {
        out.append(*s);
    }
    return out;
}

Header parseHeader(const QByteArray& b) {
    Header h;
    h.text1Length = numberAt(b, 0, 3);
    h.text2Length = numberAt(b, 3, 3);
    h.note1Length = static_cast<quint16>(numberAt(b, 6, 2));
    h.note2Length = static_cast<quint16>(numberAt(b, 8, 2));
    h.caret = numberAt(b, 10, 3);
    h.name1Length = static_cast<quint8>(numberAt(b, 13, 1));
    h.name2Length = static_cast<quint8>(numberAt(b, 14, 1));
    h.max1 = static_cast<quint16>(numberAt(b, 15, 2));
    h.max2 = static_cast<quint16>(numberAt(b, 17, 2));
    h.tableFlag = static_cast<quint8>(numberAt(b, 19, 1));
    h.dteFlag = static_cast<quint8>(numberAt(b, 20, 1));
    h.counterMode = static_cast<quint8>(numberAt(b, 21, 1));
    h.breakAsOne = static_cast<quint8>(numberAt(b, 22, 1));
    h.endString = static_cast<quint8>(numberAt(b, 23, 1));
    h.minimize = static_cast<quint8>(numberAt(b, 24, 1));
    return h;
}

QByteArray encodeWithin(const AnsiCodec& codec, const QString& text, qsizetype maxBytes) {
    QByteArray bytes = codec.encode(text);
    if (bytes.size() <= maxBytes) {
        return bytes;
    }
    // The longest prefix of whole characters whose bytes fit: a character outside the BMP is
    // never cut in two.
    const QStringView view(text);
    const auto prefix = [&](qsizetype characters) {
        return view.left(unitsOfCharacters(view, characters));
    };
    qsizetype low = 0;
    // A character takes at least one byte, so more than `maxBytes` characters can never fit.
    qsizetype high = std::min(characterCount(view), maxBytes);
    while (low < high) {
        // Rounding up makes `mid` exceed `low`, so the loop always shrinks. For "aéb" in UTF-8
        // with 2 bytes allowed, `high` starts at 2; one character fits, two need 3 bytes, and the
        // result is "a".
        const qsizetype mid = (low + high + 1) / 2;
        if (codec.encode(prefix(mid)).size() <= maxBytes) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return codec.encode(prefix(low));
}

} // namespace trelvane::SlotFile
