#include "platform/ansicodec.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace trelvane {

// The conversion tables of one code page.
struct CodePageTables {
    // The character of each byte read alone; LeadByte for the first byte of a pair.
    std::array<char16_t, 256> single{};
    // Multi-byte code pages: the character of lead * 256 + trail, 0 where the pair is none.
    std::vector<char16_t> pairs;
    // The bytes of each character: 0 when the code page cannot hold it, OneByte | byte for a
    // single byte, lead * 256 + trail for a pair (lead bytes are 0x81 and above).
    std::vector<quint16> bytesOf;
    bool multiByte = false;

    static constexpr char16_t LeadByte = 0xFFFF;
    static constexpr quint16 OneByte = 0x100;
};

namespace {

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

bool isByteCharacter(char16_t c) {
    return c >= AnsiCodec::FirstByteCharacter && c < AnsiCodec::FirstByteCharacter + 0x80;
}

// One character decoded from `bytes` by Qt's converter, or 0 when the bytes are not exactly
// one character: an error, a substitution, several characters or a private-use character that
// stands for a byte here (converters give those to bytes they leave undefined).
char16_t decodeOne(const char* converter, QByteArrayView bytes) {
    // A new decoder each time: a decoder's error flag stays set once raised.
    QStringDecoder decoder(converter, QStringConverter::Flag::Stateless);
    const QString s = decoder.decode(bytes);
    if (decoder.hasError() || s.size() != 1) {
        return 0;
    }
    const char16_t c = s.front().unicode();
    if (c == 0xFFFD || c == 0x001A || QChar::isSurrogate(c) || isByteCharacter(c)) {
        return 0;
    }
    return c;
}

std::unique_ptr<CodePageTables> buildTables(int codePage) {
    auto t = std::make_unique<CodePageTables>();
    t->bytesOf.assign(0x10000, 0);
    for (int b = 0; b < 0x80; ++b) {
        t->single[b] = char16_t(b);
    }
    // Every way of writing each character found, in byte order: a character may be found more
    // than once (0x8754 and 0xFA4A are both U+2160 in 932).
    std::map<char16_t, std::vector<quint16>> found;
    if (codePage == 1252) {
        for (int b = 0x80; b < 0x100; ++b) {
            found[b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b)].push_back(
                CodePageTables::OneByte | b);
        }
    } else {
        const char* name = converterName(codePage);
        t->multiByte = codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
        if (t->multiByte) {
            t->pairs.assign(0x10000, 0);
        }
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte[1] = {static_cast<char>(b)};
            if (const char16_t c = decodeOne(name, QByteArrayView(byte, 1))) {
                found[c].push_back(CodePageTables::OneByte | b);
                continue;
            }
            if (!t->multiByte) {
                continue;
            }
            for (int trail = 0x40; trail < 0xFF; ++trail) {
                const char pair[2] = {static_cast<char>(b), static_cast<char>(trail)};
                if (const char16_t c = decodeOne(name, QByteArrayView(pair, 2))) {
                    found[c].push_back(quint16(b << 8 | trail));
                }
            }
        }
    }
    // A byte the code page leaves undefined stands for itself until a character says otherwise.
    for (int b = 0x80; b < 0x100; ++b) {
        t->single[b] = AnsiCodec::byteCharacter(static_cast<unsigned char>(b)).unicode();
    }
    QStringEncoder encoder(codePage == 1252 ? "windows-1252" : converterName(codePage));
    for (const auto& [c, ways] : found) {
        if (c < 0x80) {
            continue; // ASCII is written as itself; the other ways read as their bytes
        }
        // The way Qt's converter writes the character, when it is one of those found; the other
        // ways read as one private character per byte, so that they too come back unchanged.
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
    for (int b = 0x80; b < 0x100; ++b) {
        const char16_t c = t->single[b];
        if (c == CodePageTables::LeadByte || isByteCharacter(c)) {
            t->bytesOf[AnsiCodec::byteCharacter(static_cast<unsigned char>(b)).unicode()] =
                CodePageTables::OneByte | b;
        }
    }
    return t;
}

const CodePageTables* tablesFor(int codePage) {
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<CodePageTables>> built;
    const std::lock_guard<std::mutex> lock(mutex);
    auto& tables = built[codePage];
    if (!tables) {
        tables = buildTables(codePage);
    }
    return tables.get();
}

} // namespace

AnsiCodec AnsiCodec::forCodePage(int codePage) {
    if (codePage != 1252) {
        const char* name = converterName(codePage);
        if (!name || !QStringDecoder(name).isValid()) {
            codePage = 1252;
        }
    }
    return AnsiCodec(codePage, tablesFor(codePage));
}

int AnsiCodec::codePageForLocale(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Czech:
    case QLocale::Polish:
    case QLocale::Hungarian:
    case QLocale::Slovak:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
    case QLocale::Bosnian:
        return 1250;
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Macedonian:
    case QLocale::Kazakh:
        return 1251;
    case QLocale::Serbian:
        return locale.script() == QLocale::LatinScript ? 1250 : 1251;
    case QLocale::Greek:
        return 1253;
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
        return 1254;
    case QLocale::Hebrew:
        return 1255;
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return 1256;
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return 1257;
    case QLocale::Vietnamese:
        return 1258;
    case QLocale::Thai:
        return 874;
    case QLocale::Japanese:
        return 932;
    case QLocale::Korean:
        return 949;
    case QLocale::Chinese:
        switch (locale.territory()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macao:
            return 950;
        default:
            return locale.script() == QLocale::TraditionalChineseScript ? 950 : 936;
        }
    default:
        return 1252;
    }
}

QString AnsiCodec::decode(const QByteArray& bytes) const {
    const CodePageTables& t = *m_tables;
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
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

QByteArray AnsiCodec::encode(const QString& text) const {
    const CodePageTables& t = *m_tables;
    QByteArray out(t.multiByte ? text.size() * 2 : text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = src[i];
        if (QChar::isSurrogate(c)) {
            // One character outside the code page, one "?" (a pair's second half goes with it).
            if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(src[i + 1])) {
                ++i;
            }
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
