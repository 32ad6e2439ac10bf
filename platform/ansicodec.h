#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

namespace trelvane {

// The system's 8-bit ("ANSI") code page, as Windows uses it for text files. Windows-1252 is
// converted by the table Windows uses (0x80 is the euro sign; the five unassigned bytes map to
// the C1 controls of the same value); the other code pages, single- or multi-byte, through
// Qt's converters. A character the code page cannot hold is written as "?".
class AnsiCodec {
public:
    static AnsiCodec forCodePage(int codePage);
    // The code page Windows would choose for the locale's language and territory.
    static int codePageForLocale(const QLocale& locale);

    int codePage() const { return m_codePage; }
    QString decode(const QByteArray& bytes) const;
    QByteArray encode(const QString& text) const;

private:
    explicit AnsiCodec(int codePage) : m_codePage(codePage) {}
    int m_codePage;
};

} // namespace trelvane
