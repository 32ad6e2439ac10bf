#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

namespace trelvane {

// The three-letter abbreviated language name Windows gives a locale ("ITA", "ITS", "FRC",
// "ESN", "ENU", ...), from a table of locales. "" for the C locale and for every locale the
// table does not hold.
QString abbreviatedLanguageName(const QLocale& locale);

// The character set of the process's locale (LC_ALL, else LC_CTYPE, else LANG), as
// nl_langinfo(CODESET) names it after setlocale: "UTF-8", "ISO-8859-7", "ANSI_X3.4-1968" for the
// C locale. A locale that is not installed is known by the set its name carries ("it_IT.UTF-8");
// a name without one gives "".
QByteArray localeCharset();

// The product name of the operating system from an os-release file (PRETTY_NAME, or NAME when
// that is missing); false when the file cannot be read or names none.
bool readOsReleaseName(const QString& osReleasePath, QString& name);

} // namespace trelvane
