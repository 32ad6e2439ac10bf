#include "platform/ansicodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace trelvane {

// The conversion tables of one legacy code page.
struct CodePageTables {
    // The character of each byte read alone; LeadByte for the first byte of a pair.
    std::array<char16_t, 256> single{};
    // Double-byte code pages: the character of lead * 256 + trail, 0 where the pair is none.
    std::vector<char16_t> pairs;
    // The bytes of each character: 0 when the code page cannot hold it, OneByte | byte for a
    // single byte, lead * 256 + trail for a pair (lead bytes are 0x81 and above).
    std::vector<quint16> bytesOf;
    bool multiByte = false;

    static constexpr char16_t LeadByte = 0xFFFF;
    static constexpr quint16 OneByte = 0x100;
};

namespace {

const QByteArray kWindows1252 = QByteArrayLiteral("windows-1252");

constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const char* converterName(int codePage) {
    switch (codePage) {
    case 874:
        return "windows-874";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    default:
        return nullptr;
    }
}

// One character decoded from `bytes` by Qt's converter, or 0 when the bytes are not exactly
// one character: an error, a substitution or several characters.
char16_t decodeOne(const QByteArray& converter, QByteArrayView bytes) {
    // A new decoder each time: a decoder's error flag stays set once raised.
    QStringDecoder decoder(converter.constData(), QStringConverter::Flag::Stateless);
    const QString s = decoder.decode(bytes);
    if (decoder.hasError() || s.size() != 1) {
        return 0;
    }
    const char16_t c = s.front().unicode();
    if (c == 0xFFFD || c == 0x001A || QChar::isSurrogate(c)) {
        return 0;
    }
    return c;
}

std::unique_ptr<CodePageTables> buildTables(const QByteArray& name) {
    auto t = std::make_unique<CodePageTables>();
    t->bytesOf.assign(0x10000, 0);
    for (int b = 0; b < 0x80; ++b) {
        t->single[b] = char16_t(b);
    }
    // Every way of writing each character found, in byte order: a character may be found more
    // than once (0x8754 and 0xFA4A are both U+2160 in Shift_JIS).
    std::map<char16_t, std::vector<quint16>> found;
    if (name == kWindows1252) {
        for (int b = 0x80; b < 0x100; ++b) {
            found[b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b)].push_back(
                CodePageTables::OneByte | b);
        }
    } else {
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte[1] = {static_cast<char>(b)};
            if (const char16_t c = decodeOne(name, QByteArrayView(byte, 1))) {
                found[c].push_back(CodePageTables::OneByte | b);
                continue;
            }
            // A byte that is no character alone may lead a pair.
            for (int trail = 0x40; trail < 0xFF; ++trail) {
                const char pair[2] = {static_cast<char>(b), static_cast<char>(trail)};
                if (const char16_t c = decodeOne(name, QByteArrayView(pair, 2))) {
                    found[c].push_back(quint16(b << 8 | trail));
                    t->multiByte = true;
                }
            }
        }
        if (t->multiByte) {
            t->pairs.assign(0x10000, 0);
        }
    }
    // A byte the code page leaves undefined stands for itself until a character says otherwise.
    for (int b = 0x80; b < 0x100; ++b) {
        t->single[b] = AnsiCodec::byteCharacter(static_cast<unsigned char>(b)).unicode();
    }
    QStringEncoder encoder(name.constData());
    for (const auto& [c, ways] : found) {
        if (c < 0x80) {
            continue; // ASCII is written as itself; the other ways read as their bytes
        }
        // The way Qt's converter writes the character, when it is one of those found; the other
        // ways read as one byte character per byte, so that they too come back unchanged.
        quint16 chosen = ways.front();
        if (ways.size() > 1 && encoder.isValid()) {
            encoder.resetState();
            const QByteArray written = encoder.encode(QStringView(&c, 1));
            for (const quint16 way : ways) {
                const bool one = way < 0x200;
                if ((one && written.size() == 1 && quint8(written[0]) == (way & 0xFF)) ||
                    (!one && written.size() == 2 && quint8(written[0]) == way >> 8 &&
                     quint8(written[1]) == (way & 0xFF))) {
                    chosen = way;
                }
            }
        }
        t->bytesOf[c] = chosen;
        if (chosen < 0x200) {
            t->single[chosen & 0xFF] = c;
        } else {
            t->pairs[chosen] = c;
            t->single[chosen >> 8] = CodePageTables::LeadByte;
        }
    }
    for (int b = 0; b < 0x80; ++b) {
        t->bytesOf[b] = CodePageTables::OneByte | b;
    }
    // A byte character writes as its byte, whatever the byte means here: bytes read under
    // another code page come back as they were read.
    for (int b = 0x80; b < 0x100; ++b) {
        t->bytesOf[AnsiCodec::byteCharacter(static_cast<unsigned char>(b)).unicode()] =
            CodePageTables::OneByte | b;
    }
    return t;
}

const CodePageTables* tablesFor(const QByteArray& name) {
    static std::mutex mutex;
    static std::map<QByteArray, std::unique_ptr<CodePageTables>> built;
    const std::lock_guard<std::mutex> lock(mutex);
    auto& tables = built[name];
    if (!tables) {
        tables = buildTables(name);
    }
    return tables.get();
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at src[i], or 0 when the byte there starts none
// (overlong forms, encoded surrogates and values above U+10FFFF are invalid).
int utf8SequenceAt(const unsigned char* src, qsizetype i, qsizetype size) {
    const unsigned char b = src[i];
    if (b < 0x80) {
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return i + 1 < size && isContinuation(src[i + 1]) ? 2 : 0;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (i + 2 >= size || !isContinuation(src[i + 1]) || !isContinuation(src[i + 2])) {
            return 0;
        }
        const unsigned char c1 = src[i + 1];
        if ((b == 0xE0 && c1 < 0xA0) || (b == 0xED && c1 > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (i + 3 >= size || !isContinuation(src[i + 1]) || !isContinuation(src[i + 2]) ||
            !isContinuation(src[i + 3])) {
            return 0;
        }
        const unsigned char c1 = src[i + 1];
        if ((b == 0xF0 && c1 < 0x90) || (b == 0xF4 && c1 > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

QString decodeUtf8(QByteArrayView bytes) {
    // Every byte gives at most one UTF-16 code unit (four bytes give a surrogate pair).
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype n = 0;
    qsizetype i = 0;
    while (i < size) {
        // Script text is mostly ASCII: eight bytes at a time while none has its high bit.
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, src + i, sizeof(word));
            if (word & 0x8080808080808080ULL) {
                break;
            }
            for (int k = 0; k < 8; ++k) {
                dst[n + k] = src[i + k];
            }
            n += 8;
            i += 8;
        }
        if (i == size) {
            break;
        }
        const unsigned char b = src[i];
        if (b < 0x80) {
            dst[n++] = b;
            ++i;
            continue;
        }
        switch (utf8SequenceAt(src, i, size)) {
        case 2:
            dst[n++] = char16_t((b & 0x1F) << 6 | (src[i + 1] & 0x3F));
            i += 2;
            break;
        case 3:
            dst[n++] = char16_t((b & 0x0F) << 12 | (src[i + 1] & 0x3F) << 6 | (src[i + 2] & 0x3F));
            i += 3;
            break;
        case 4: {
            const char32_t c = char32_t(b & 0x07) << 18 | char32_t(src[i + 1] & 0x3F) << 12 |
                               char32_t(src[i + 2] & 0x3F) << 6 | char32_t(src[i + 3] & 0x3F);
            dst[n++] = QChar::highSurrogate(c);
            dst[n++] = QChar::lowSurrogate(c);
            i += 4;
            break;
        }
        default:
            // Not the start of a character: the byte stands for itself and the next byte is
            // read anew.
            dst[n++] = AnsiCodec::byteCharacter(b).unicode();
            ++i;
            break;
        }
    }
    out.truncate(n);
    return out;
}

QByteArray encodeUtf8(QStringView text) {
    QByteArray out(text.size() * 3, Qt::Uninitialized);
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    const char16_t* src = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            dst[n++] = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            dst[n++] = static_cast<unsigned char>(0xC0 | c >> 6);
            dst[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            dst[n++] = static_cast<unsigned char>(0xE0 | c >> 12);
            dst[n++] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
            dst[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(src[i + 1])) {
            const char32_t u = QChar::surrogateToUcs4(c, src[++i]);
            dst[n++] = static_cast<unsigned char>(0xF0 | u >> 18);
            dst[n++] = static_cast<unsigned char>(0x80 | (u >> 12 & 0x3F));
            dst[n++] = static_cast<unsigned char>(0x80 | (u >> 6 & 0x3F));
            dst[n++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (AnsiCodec::isByteCharacter(c)) {
            dst[n++] = static_cast<unsigned char>(c - 0xDC00);
        } else {
            dst[n++] = '?'; // a lone half of a pair is no character
        }
    }
    out.truncate(n);
    return out;
}

} // namespace

AnsiCodec AnsiCodec::forCharset(QByteArrayView charset) {
    const QByteArray name = charset.toByteArray().trimmed();
    const QByteArray upper = name.toUpper();
    if (upper == "UTF-8" || upper == "UTF8") {
        return utf8();
    }
    if (upper.isEmpty() || upper == "ANSI_X3.4-1968" || upper == "ASCII" || upper == "US-ASCII" ||
        upper == "CP1252" || upper == "WINDOWS-1252" ||
        !QStringDecoder(name.constData()).isValid()) {
        return AnsiCodec(kWindows1252, tablesFor(kWindows1252));
    }
    return AnsiCodec(name, tablesFor(name));
}

AnsiCodec AnsiCodec::forCodePage(int codePage) {
    if (codePage == 65001) {
        return utf8();
    }
    const char* name = converterName(codePage);
    return forCharset(name ? QByteArrayView(name) : QByteArrayView(kWindows1252));
}

bool AnsiCodec::isValidUtf8(QByteArrayView bytes) {
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const int length = utf8SequenceAt(src, i, size);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

QString AnsiCodec::decode(QByteArrayView bytes) const {
    if (!m_tables) {
        return decodeUtf8(bytes);
    }
    const CodePageTables& t = *m_tables;
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    if (!t.multiByte) {
        // One character a byte: a plain look-up, with no lead byte to test for.
        for (qsizetype i = 0; i < size; ++i) {
            dst[i] = t.single[src[i]];
        }
        return out;
    }
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = src[i];
        const char16_t c = t.single[b];
        if (c != CodePageTables::LeadByte) {
            dst[n++] = c;
            continue;
        }
        // A lead byte: with a valid second byte one character, else the byte stands for itself
        // and the next byte is read on its own.
        const char16_t pair = i + 1 < size ? t.pairs[b << 8 | src[i + 1]] : char16_t(0);
        if (pair != 0) {
            dst[n++] = pair;
            ++i;
        } else {
            dst[n++] = byteCharacter(b).unicode();
        }
    }
    out.truncate(n);
    return out;
}

QByteArray AnsiCodec::encode(QStringView text) const {
    if (!m_tables) {
        return encodeUtf8(text);
    }
    const CodePageTables& t = *m_tables;
    QByteArray out(t.multiByte ? text.size() * 2 : text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const char16_t* src = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = src[i];
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(src[i + 1])) {
            // One character outside the code page, one "?".
            ++i;
            dst[n++] = '?';
            continue;
        }
        const quint16 way = t.bytesOf[c];
        if (way == 0) {
            dst[n++] = '?';
        } else if (way < 0x200) {
            dst[n++] = static_cast<char>(way & 0xFF);
        } else {
            dst[n++] = static_cast<char>(way >> 8);
            dst[n++] = static_cast<char>(way & 0xFF);
        }
    }
    out.truncate(n);
    return out;
}

} // namespace trelvane
