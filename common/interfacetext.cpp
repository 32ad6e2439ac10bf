/*
 * Serves interface texts, settings and message boxes from the platform's services, adding the
 * language file's path and the application title that callers leave out.
 */
#include "common/inivalue.h"
#include "common/sharedservices.h"

#include <QDir>

namespace trelvane {

QString SharedServices::langFilePath() const {
    return m_services.programFolder() + QDir::separator() + QStringLiteral("lang_file.ini");
}

QString SharedServices::InterfaceText(const QString& key) {
    // The language is read at each call, so a change applies from the next lookup.
    return InterfaceText(linguaselez, key);
}

QString SharedServices::InterfaceText(const QString& section, const QString& key) {
    // A key that is present but empty counts as missing, so it too becomes "0".
    return ReadIniValue(m_services.codec(), section, key, QStringLiteral("0"), langFilePath());
}

QString SharedServices::getSetting(const QString& section, const QString& key) const {
    return m_services.settings().getSetting(applicationTitle(), section, key);
}

void SharedServices::saveSetting(const QString& section, const QString& key, const QString& value) {
    m_services.settings().saveSetting(applicationTitle(), section, key, value);
}

int SharedServices::msgBox(const QString& text, int style, const QString& title) {
    return m_services.messages().messageBox(text, style, title);
}

} // namespace trelvane
