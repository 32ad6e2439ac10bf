#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

namespace trelvane {

struct CodePageTables;

// The system's 8-bit ("ANSI") code page, as Windows uses it for text files. Windows-1252 is
// converted by the table Windows uses (0x80 is the euro sign; the five unassigned bytes map to
// the C1 controls of the same value); the other code pages, single- or multi-byte, by tables
// built once from Qt's converters. Bytes 0x00-0x7F are ASCII in every code page.
//
// Every byte survives a read and a write: a byte the code page does not define (and a lead byte
// without a valid second byte, also at the end of the bytes) reads as a private-use character
// of its own, `byteCharacter(byte)`, which writes back as that byte. A character the code page
// cannot hold is written as "?".
class AnsiCodec {
public:
    static AnsiCodec forCodePage(int codePage);
    // The code page Windows would choose for the locale's language and territory.
    static int codePageForLocale(const QLocale& locale);

    // The private-use character that stands for a byte (0x80-0xFF) that is not a character of
    // the code page. No supported code page maps a character of its own to these.
    static constexpr char16_t FirstByteCharacter = 0xF880;
    static QChar byteCharacter(unsigned char byte) {
        return QChar(char16_t(FirstByteCharacter + (byte - 0x80)));
    }

    int codePage() const { return m_codePage; }
    QString decode(const QByteArray& bytes) const;
    QByteArray encode(const QString& text) const;

private:
    AnsiCodec(int codePage, const CodePageTables* tables)
        : m_codePage(codePage), m_tables(tables) {}
    int m_codePage;
    const CodePageTables* m_tables; // shared, built once per code page, never freed
};

} // namespace trelvane
