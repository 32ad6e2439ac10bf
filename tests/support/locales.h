#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace trelvane::test {

// Locales compiled with localedef into a private folder (LOCPATH), so that a test can run under
// a locale the machine does not have installed. `available()` is false when localedef is
// missing or fails: the test then skips.
class PrivateLocales {
public:
    PrivateLocales() = default;
    // Compiles `name` ("el_GR.ISO-8859-7") from its source locale and charmap.
    bool add(const QString& source, const QString& charmap, const QString& name);
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Runs the process under a locale for its lifetime: LOCPATH, LC_ALL and the C library's LC_CTYPE;
// everything goes back as it was at the end.
class ScopedLocale {
public:
    ScopedLocale(const PrivateLocales& locales, const QByteArray& name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QByteArray m_locpath, m_lcAll, m_ctype;
    bool m_hadLocpath, m_hadLcAll;
};

} // namespace trelvane::test
