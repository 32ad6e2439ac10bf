/*
 * Answers three separate questions about the platform as text: which Windows abbreviation a locale
 * has, which character set the process runs in, and what the operating system calls itself. The
 * functions share no state and need no order of calls. Unknown answers come back as empty text or
 * false, so callers must allow for them. Only localeCharset changes the process: it sets LC_CTYPE
 * from the environment.
 */
#include "platform/systemnames.h"

#include <QFile>
#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <map>

namespace trelvane {

QString abbreviatedLanguageName(const QLocale& locale) {
    // The abbreviations Windows gives these locales. A locale not listed has none: its code is
    // never made up from its language and territory, which could give another locale's.
    static const std::map<QString, const char*> abbreviations = {
        {QStringLiteral("it_IT"), "ITA"}, {QStringLiteral("it_CH"), "ITS"},
        {QStringLiteral("fr_FR"), "FRA"}, {QStringLiteral("fr_BE"), "FRB"},
        {QStringLiteral("fr_CA"), "FRC"}, {QStringLiteral("fr_LU"), "FRL"},
        {QStringLiteral("fr_MC"), "FRM"}, {QStringLiteral("fr_CH"), "FRS"},
        {QStringLiteral("es_ES"), "ESN"}, {QStringLiteral("es_AR"), "ESS"},
        {QStringLiteral("es_BO"), "ESB"}, {QStringLiteral("es_CL"), "ESL"},
        {QStringLiteral("es_CO"), "ESO"}, {QStringLiteral("es_CR"), "ESC"},
        {QStringLiteral("es_DO"), "ESD"}, {QStringLiteral("es_EC"), "ESF"},
        {QStringLiteral("es_SV"), "ESE"}, {QStringLiteral("es_GT"), "ESG"},
        {QStringLiteral("es_HN"), "ESH"}, {QStringLiteral("es_MX"), "ESM"},
        {QStringLiteral("es_NI"), "ESI"}, {QStringLiteral("es_PA"), "ESA"},
        {QStringLiteral("es_PY"), "ESZ"}, {QStringLiteral("es_PE"), "ESR"},
        {QStringLiteral("es_PR"), "ESU"}, {QStringLiteral("es_UY"), "ESY"},
        {QStringLiteral("es_VE"), "ESV"}, {QStringLiteral("es_US"), "EST"},
        {QStringLiteral("ca_ES"), "CAT"}, {QStringLiteral("eu_ES"), "EUQ"},
        {QStringLiteral("gl_ES"), "GLC"}, {QStringLiteral("en_US"), "ENU"},
        {QStringLiteral("en_GB"), "ENG"}, {QStringLiteral("en_AU"), "ENA"},
        {QStringLiteral("en_CA"), "ENC"}, {QStringLiteral("en_NZ"), "ENZ"},
        {QStringLiteral("en_IE"), "ENI"}, {QStringLiteral("en_ZA"), "ENS"},
        {QStringLiteral("de_DE"), "DEU"}, {QStringLiteral("de_CH"), "DES"},
        {QStringLiteral("de_AT"), "DEA"}, {QStringLiteral("pt_BR"), "PTB"},
        {QStringLiteral("pt_PT"), "PTG"}, {QStringLiteral("nl_NL"), "NLD"},
        {QStringLiteral("nl_BE"), "NLB"}, {QStringLiteral("ja_JP"), "JPN"},
        {QStringLiteral("zh_CN"), "CHS"}, {QStringLiteral("zh_TW"), "CHT"},
        {QStringLiteral("ko_KR"), "KOR"}, {QStringLiteral("ru_RU"), "RUS"},
        {QStringLiteral("pl_PL"), "PLK"}, {QStringLiteral("cs_CZ"), "CSY"},
        {QStringLiteral("sv_SE"), "SVE"}, {QStringLiteral("el_GR"), "ELL"},
        {QStringLiteral("tr_TR"), "TRK"}, {QStringLiteral("hu_HU"), "HUN"},
    };
    if (locale.language() == QLocale::C) {
        return QString();
    }
    // The match is on the whole name, so "en_IN" gives "" although other English locales are
    // listed.
    const auto it = abbreviations.find(locale.name()); // "it_IT"
    return it != abbreviations.end() ? QLatin1String(it->second) : QString();
}

QByteArray localeCharset() {
    // setlocale looks at LC_ALL, LC_CTYPE and LANG in that order.
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        // nl_langinfo returns storage that a later call may overwrite, so the text is copied into
        // the QByteArray at once.
        return QByteArray(nl_langinfo(CODESET));
    }
    // Reached only when setlocale refuses the environment's locale. The first variable that is not
    // empty decides alone: with LC_ALL=it_IT and LANG=it_IT.UTF-8 the result is "".
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (name.isEmpty()) {
            continue;
        }
        // language_TERRITORY.set@modifier
        const auto dot = name.indexOf('.');
        if (dot < 0) {
            return QByteArray();
        }
        const auto at = name.indexOf('@', dot);
        // For "it_IT.ISO-8859-15@euro" dot is 5 and at is 17, so 11 characters from 6 give
        // "ISO-8859-15". Without a modifier, -1 takes the rest.
        return name.mid(dot + 1, at < 0 ? -1 : at - dot - 1);
    }
    return QByteArray();
}

// A file that cannot be opened leaves name untouched; one that names nothing empties it.
bool readOsReleaseName(const QString& osReleasePath, QString& name) {
    QFile f(osReleasePath);
    if (!f.open(QIODevice::ReadOnly)) {
        return false;
    }
    QString pretty;
    QString plain;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const auto eq = line.indexOf(u'=');
        if (eq < 0) {
            continue;
        }
        QString value = line.mid(eq + 1).trimmed();
        // The size test comes first because front() needs a character, and a lone quote must not
        // count as its own closing one.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        const QString key = line.left(eq);
        // Both values are held until the end, so the order of the lines does not matter; a
        // repeated key keeps its last value.
        if (key == QLatin1String("PRETTY_NAME")) {
            pretty = value;
        } else if (key == QLatin1String("NAME")) {
            plain = value;
        }
    }
    // An empty PRETTY_NAME counts as missing, so NAME is used then too.
    name = pretty.isEmpty() ? plain : pretty;
    return !name.isEmpty();
}

} // namespace trelvane
