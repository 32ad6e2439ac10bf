#include "qt/systemintegration.h"

#include <QApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace trelvane {

QIcon programIcon() {
    // The drawn icon needs Qt's SVG plug-in; without it the picture rendered from it serves.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        return QIcon(QStringLiteral(":/trelvane/trelvane.svg"));
    }
    return QIcon(QStringLiteral(":/trelvane/trelvane.png"));
}

bool installSystemTranslations(const QLocale& locale) {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

void setUpApplication(QApplication& app) {
    app.setWindowIcon(programIcon());
    installSystemTranslations(QLocale::system());
}

} // namespace trelvane
