#pragma once

#include <QColor>
#include <QIcon>
#include <QLocale>
#include <QPalette>

class QApplication;

namespace trelvane {

// The program's icon, which every window shows.
QIcon programIcon();

// Loads Qt's own texts (standard buttons, file and folder dialogs) in the language of `locale`
// from the system's Qt translations, replacing those loaded before. Returns whether the system
// has them for that language; without them Qt's texts stay English.
bool installSystemTranslations(const QLocale& locale);

// Contrast of two colours as the web's accessibility guidelines measure it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The palette with its disabled text (Text, WindowText, ButtonText) at least as readable on the
// backgrounds it is drawn on as the design system's grey text, #6D6D6D, and never below 4.5:1;
// a palette whose disabled text is already as readable keeps it.
QPalette withLegibleDisabledText(QPalette palette);
// The application's palette made so: every window, dialog and message box draws its disabled
// text legibly.
void useLegibleDisabledText();

// What every window of the program shares: the icon and the system's language for Qt's texts.
void setUpApplication(QApplication& app);

} // namespace trelvane
