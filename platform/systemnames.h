#pragma once

#include <QString>

class QLocale;

namespace trelvane {

// The three-letter abbreviated language name Windows gives a locale ("ITA", "ITS", "FRC",
// "ESN", "ENU", ...), from a table of locales. "" for the C locale and for every locale the
// table does not hold.
QString abbreviatedLanguageName(const QLocale& locale);

// The product name of the operating system from an os-release file (PRETTY_NAME, or NAME when
// that is missing); false when the file cannot be read or names none.
bool readOsReleaseName(const QString& osReleasePath, QString& name);

} // namespace trelvane
