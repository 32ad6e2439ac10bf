#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace trelvane {

struct CodePageTables;

// The system's code page: the one character set of every text file, table, slot file and the
// program's own files. On this desktop it is the locale's character set: UTF-8, or a legacy set
// (ISO-8859-7, CP1251, SJIS, ...); Windows-1252 stands for the plain C/POSIX locale.
//
// UTF-8 is converted by its own rules; Windows-1252 by the table Windows uses (0x80 is the euro
// sign; the five unassigned bytes map to the C1 controls of the same value); every other set,
// single- or double-byte, by tables built once from Qt's converters. Bytes 0x00-0x7F are ASCII
// in every code page.
//
// Every byte survives a read and a write. A byte that is not part of a character (an invalid
// UTF-8 sequence, a byte the code page does not define, a lead byte without a valid second byte)
// reads as a character of its own, `byteCharacter(byte)`: a lone low surrogate, U+DC80 to
// U+DCFF, which no valid file in any code page can hold. Such a character writes back as its
// byte in every code page. A character the code page cannot hold is written as "?", as is a
// lone surrogate outside that range.
class AnsiCodec {
public:
    // The code page of a character set as nl_langinfo(CODESET) names it. "ANSI_X3.4-1968" (the
    // C locale's ASCII) and a set no converter knows give Windows-1252.
    static AnsiCodec forCharset(QByteArrayView charset);
    // A Windows code page by its number (1252, 1250, 932, ..., 65001 for UTF-8); an unknown
    // number gives Windows-1252.
    static AnsiCodec forCodePage(int codePage);
    static AnsiCodec utf8() { return AnsiCodec(QByteArrayLiteral("UTF-8"), nullptr); }

    static constexpr char16_t FirstByteCharacter = 0xDC80;
    static QChar byteCharacter(unsigned char byte) { return QChar(char16_t(0xDC00 + byte)); }
    static bool isByteCharacter(char16_t c) {
        return c >= FirstByteCharacter && c < FirstByteCharacter + 0x80;
    }
    // Whether the bytes are valid UTF-8 throughout.
    static bool isValidUtf8(QByteArrayView bytes);
    // The code page of one of the program's own files (the language file, the read-me files),
    // which ship in UTF-8: UTF-8 when its bytes are valid UTF-8, whatever the system's code
    // page, so they show right under a legacy locale too; otherwise (a copy the user saved in
    // the system's set) the system's code page.
    static AnsiCodec forProgramFile(const AnsiCodec& system, QByteArrayView bytes) {
        return !system.isUtf8() && isValidUtf8(bytes) ? utf8() : system;
    }

    // "UTF-8", "windows-1252", or the converter's name of the set ("ISO-8859-7", "SJIS", ...).
    const QByteArray& name() const { return m_name; }
    bool isUtf8() const { return m_tables == nullptr; }
    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;

private:
    AnsiCodec(QByteArray name, const CodePageTables* tables)
        : m_name(std::move(name)), m_tables(tables) {}
    QByteArray m_name;
    const CodePageTables* m_tables; // shared, built once per set, never freed; null for UTF-8
};

} // namespace trelvane
