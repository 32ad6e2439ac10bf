#include "platform/settingsstore.h"

#include <QSettings>
#include <memory>

namespace trelvane {

QString MemorySettingsStore::getSetting(const QString& app, const QString& section,
                                        const QString& key) const {
    const auto it = m_values.find({app, section, key});
    return it == m_values.end() ? QString() : it->second;
}

void MemorySettingsStore::saveSetting(const QString& app, const QString& section,
                                      const QString& key, const QString& value) {
    m_values[{app, section, key}] = value;
}

namespace {
std::unique_ptr<QSettings> openSettings(const QString& filePath, const QString& app) {
    if (!filePath.isEmpty()) {
        return std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
}
// Section names hold blanks ("Default Settings"); QSettings keeps them as written in groups.
QString settingsKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}
} // namespace

QString FileSettingsStore::getSetting(const QString& app, const QString& section,
                                      const QString& key) const {
    auto settings = openSettings(m_filePath, app);
    return settings->value(settingsKey(section, key)).toString();
}

void FileSettingsStore::saveSetting(const QString& app, const QString& section, const QString& key,
                                    const QString& value) {
    auto settings = openSettings(m_filePath, app);
    settings->setValue(settingsKey(section, key), value);
    settings->sync();
}

} // namespace trelvane
