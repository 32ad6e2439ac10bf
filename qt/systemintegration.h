#pragma once

#include <QIcon>
#include <QLocale>

class QApplication;

namespace trelvane {

// The program's icon, which every window shows.
QIcon programIcon();

// Loads Qt's own texts (standard buttons, file and folder dialogs) in the language of `locale`
// from the system's Qt translations, replacing those loaded before. Returns whether the system
// has them for that language; without them Qt's texts stay English.
bool installSystemTranslations(const QLocale& locale);

// What every window of the program shares: the icon and the system's language for Qt's texts.
void setUpApplication(QApplication& app);

} // namespace trelvane
