#include "locales.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <clocale>

namespace trelvane::test {

bool PrivateLocales::add(const QString& source, const QString& charmap, const QString& name) {
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (!m_dir.isValid() || localedef.isEmpty()) {
        return false;
    }
    QProcess run;
    // -c: a charmap that is not a superset of ASCII in every row (SHIFT_JIS) is only a warning.
    run.start(localedef, {QStringLiteral("-c"), QStringLiteral("-i"), source, QStringLiteral("-f"),
                          charmap, m_dir.filePath(name)});
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit) {
        return false;
    }
    // Exit code 1 reports warnings; the locale is there all the same.
    return run.exitCode() <= 1 && QFile::exists(m_dir.filePath(name + QStringLiteral("/LC_CTYPE")));
}

ScopedLocale::ScopedLocale(const PrivateLocales& locales, const QByteArray& name)
    : m_locpath(qgetenv("LOCPATH")), m_lcAll(qgetenv("LC_ALL")),
      m_ctype(std::setlocale(LC_CTYPE, nullptr)),
      m_hadLocpath(qEnvironmentVariableIsSet("LOCPATH")),
      m_hadLcAll(qEnvironmentVariableIsSet("LC_ALL")) {
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    qputenv("LC_ALL", name);
}

ScopedLocale::~ScopedLocale() {
    if (m_hadLocpath) {
        qputenv("LOCPATH", m_locpath);
    } else {
        qunsetenv("LOCPATH");
    }
    if (m_hadLcAll) {
        qputenv("LC_ALL", m_lcAll);
    } else {
        qunsetenv("LC_ALL");
    }
    std::setlocale(LC_CTYPE, m_ctype.constData());
}

} // namespace trelvane::test
