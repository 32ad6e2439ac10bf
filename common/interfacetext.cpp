#include "common/inivalue.h"
#include "workspace/form1.h"

#include <QDir>

namespace trelvane {

QString Form1::langFilePath() const {
    return m_platform.programFolder() + QDir::separator() + QStringLiteral("lang_file.ini");
}

QString Form1::InterfaceText(const QString& key) {
    return InterfaceText(linguaselez, key);
}

QString Form1::InterfaceText(const QString& section, const QString& key) {
    return ReadIniValue(m_platform.codec(), section, key, QStringLiteral("0"), langFilePath());
}

QString Form1::getSetting(const QString& section, const QString& key) const {
    return m_platform.settings().getSetting(applicationTitle(), section, key);
}

void Form1::saveSetting(const QString& section, const QString& key, const QString& value) {
    m_platform.settings().saveSetting(applicationTitle(), section, key, value);
}

int Form1::msgBox(const QString& text, int style, const QString& title) {
    return m_platform.messages().messageBox(text, style, title);
}

} // namespace trelvane
