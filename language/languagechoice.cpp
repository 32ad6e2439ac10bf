#include "workspace/form1.h"

#include <QStringList>

namespace trelvane {

namespace {

const QString kDefaultSettings = QStringLiteral("Default Settings");
const QString kLingua = QStringLiteral("lingua");

// The four interface languages: section of the language file and the saved code.
struct Language {
    const char* section; // UTF-8
    const char* code;
};
constexpr Language kItalian{"Italiano", "ita"};
constexpr Language kEnglish{"English", "eng"};
constexpr Language kFrench{"Français", "fra"};
constexpr Language kSpanish{"Español", "esp"};

} // namespace

void Form1::connectLanguageHandlers() {
    opz21.onClick = [this] { opz21_Click(); };
    opz22.onClick = [this] { opz22_Click(); };
    opz23.onClick = [this] { opz23_Click(); };
    opz24.onClick = [this] { opz24_Click(); };
    help1.onClick = [this] { help1_Click(); };
    help2.onClick = [this] { help2_Click(); };
}

void Form1::ChooseLanguageFromLocale() {
    const QString abbreviation = m_platform.system().localeAbbreviation();
    if (!getSetting(kDefaultSettings, kLingua).isEmpty()) {
        return;
    }
    // Windows' three-letter abbreviations of the Italian, French and Spanish locales, compared
    // exactly. Traditional-sort Spanish ("ESP") is not in the list and gets English.
    static const QStringList italian = {QStringLiteral("ITS"), QStringLiteral("ITA")};
    static const QStringList french = {QStringLiteral("FRB"), QStringLiteral("FRA"),
                                       QStringLiteral("FRC"), QStringLiteral("FRL"),
                                       QStringLiteral("FRM"), QStringLiteral("FRS")};
    static const QStringList spanish = {
        QStringLiteral("ESB"), QStringLiteral("ESS"), QStringLiteral("ESL"), QStringLiteral("ESO"),
        QStringLiteral("ESC"), QStringLiteral("ESF"), QStringLiteral("ESE"), QStringLiteral("ESG"),
        QStringLiteral("ESH"), QStringLiteral("ESM"), QStringLiteral("ESI"), QStringLiteral("ESA"),
        QStringLiteral("ESZ"), QStringLiteral("ESR"), QStringLiteral("ESU"), QStringLiteral("ESD"),
        QStringLiteral("ESN"), QStringLiteral("ESY"), QStringLiteral("ESV")};

    if (italian.contains(abbreviation)) {
        // The windows keep their Italian design texts.
        linguaselez = QString::fromUtf8(kItalian.section);
        saveSetting(kDefaultSettings, kLingua, QLatin1String(kItalian.code));
        return;
    }
    // French and Spanish get their ticks when start-up applies the saved code right after.
    const Language& chosen = french.contains(abbreviation)    ? kFrench
                             : spanish.contains(abbreviation) ? kSpanish
                                                              : kEnglish;
    linguaselez = QString::fromUtf8(chosen.section);
    ApplyInterfaceTexts(linguaselez);
    if (&chosen == &kEnglish) {
        opz21.setChecked(false);
        opz22.setChecked(true);
    }
    saveSetting(kDefaultSettings, kLingua, QLatin1String(chosen.code));
}

void Form1::chooseLanguageItem(MenuItem& item) {
    const std::pair<MenuItem*, const Language*> items[] = {
        {&opz21, &kItalian}, {&opz22, &kEnglish}, {&opz23, &kFrench}, {&opz24, &kSpanish}};
    const Language* language = nullptr;
    for (const auto& [candidate, values] : items) {
        candidate->setChecked(candidate == &item);
        if (candidate == &item) {
            language = values;
        }
    }
    if (!language) {
        return;
    }
    // Choosing the language in force again reads the language file again.
    linguaselez = QString::fromUtf8(language->section);
    ApplyInterfaceTexts(linguaselez);
    saveSetting(kDefaultSettings, kLingua, QLatin1String(language->code));
}

void Form1::opz21_Click() {
    chooseLanguageItem(opz21);
}
void Form1::opz22_Click() {
    chooseLanguageItem(opz22);
}
void Form1::opz23_Click() {
    chooseLanguageItem(opz23);
}
void Form1::opz24_Click() {
    chooseLanguageItem(opz24);
}

} // namespace trelvane
