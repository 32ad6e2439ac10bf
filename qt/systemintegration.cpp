/*
 * Gives the application its icon, Qt's translated texts and disabled text that can be read.
 * setUpApplication applies the first two and needs a live application object, which also owns the
 * translator. The palette work is a separate call, useLegibleDisabledText: it reads the
 * application's palette, tests each disabled text colour against its backgrounds by contrast
 * ratio, and replaces only those that fall short with a grey.
 */
#include "qt/systemintegration.h"

#include <QApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace trelvane {

QIcon programIcon() {
    // The drawn icon needs Qt's SVG plug-in; without it the picture rendered from it serves.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        return QIcon(QStringLiteral(":/trelvane/trelvane.svg"));
    }
    return QIcon(QStringLiteral(":/trelvane/trelvane.png"));
}

bool installSystemTranslations(const QLocale& locale) {
    // Becomes null by itself when the application deletes its child translator, so a later call
    // never deletes it twice.
    static QPointer<QTranslator> installed;
    // The old translator goes before the new one loads, so a failed load leaves neither installed.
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

namespace {

// Undoes the sRGB encoding per channel, then weights the channels: #6D6D6D has 109/255 = 0.427,
// which gives about 0.153.
double relativeLuminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The design system's grey text.
const QColor kGreyText(0x6D, 0x6D, 0x6D);
constexpr double kLeastContrast = 4.5;

bool readableOn(const QColor& text, const std::vector<QColor>& backgrounds) {
    for (const QColor& background : backgrounds) {
        const bool light = relativeLuminance(background) >= relativeLuminance(kGreyText);
        // On white the grey reaches about 5.17, so that is needed there rather than 4.5; dark
        // backgrounds ask only for 4.5.
        const double needed =
            light ? std::max(kLeastContrast, contrastRatio(kGreyText, background)) : kLeastContrast;
        // The small slack lets a ratio equal to the needed one pass despite rounding.
        if (contrastRatio(text, background) < needed - 1e-9) {
            return false;
        }
    }
    return true;
}

// `text` where it reads well enough on every background, else the first grey from #6D6D6D
// towards black (on light backgrounds) or towards white (on dark ones) that does.
QColor legibleOn(const QColor& text, const std::vector<QColor>& backgrounds) {
    if (readableOn(text, backgrounds)) {
        return text;
    }
    // The first background alone sets the direction. An empty list never gets here, since
    // readableOn accepts it.
    const bool light = relativeLuminance(backgrounds.front()) >= relativeLuminance(kGreyText);
    for (int v = kGreyText.red(); v >= 0 && v <= 255; v += light ? -1 : 1) {
        const QColor grey(v, v, v);
        if (readableOn(grey, backgrounds)) {
            return grey;
        }
    }
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette withLegibleDisabledText(QPalette palette) {
    const auto color = [&](QPalette::ColorRole role) {
        return palette.color(QPalette::Disabled, role);
    };
    // Each text on the backgrounds it meets: a text box's base, a form's face, a button's face.
    const std::vector<QColor> faces = {color(QPalette::Window), color(QPalette::Button)};
    std::vector<QColor> boxes = faces;
    // Base goes first because legibleOn takes its direction from the first entry.
    boxes.insert(boxes.begin(), color(QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, legibleOn(color(QPalette::Text), boxes));
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     legibleOn(color(QPalette::WindowText), faces));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     legibleOn(color(QPalette::ButtonText), faces));
    return palette;
}

void useLegibleDisabledText() {
    const QPalette palette = QApplication::palette();
    const QPalette legible = withLegibleDisabledText(palette);
    // An unchanged palette is not set again, which spares the widgets a palette change.
    if (legible != palette) {
        QApplication::setPalette(legible);
    }
}

void setUpApplication(QApplication& app) {
    app.setWindowIcon(programIcon());
    installSystemTranslations(QLocale::system());
}

} // namespace trelvane
