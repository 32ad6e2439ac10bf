#include "platform/settingsstore.h"

#include "platform/regularfile.h"
#include "platform/safesave.h"

#include <QFile>
#include <QFileInfo>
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
// What a whole INI file written by QSettings looks like: one "key=value" line per key, and a
// last line that is complete. A file cut short loses its last lines or ends inside one.
bool holdsEveryKey(const QByteArray& bytes, qsizetype keys) {
    if (!bytes.endsWith('\n')) {
        return false;
    }
    qsizetype lines = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith('[') && t.contains('=')) {
            ++lines;
        }
    }
    return lines == keys;
}
QByteArray readFile(const QString& path) {
    QByteArray bytes;
    readRegularFile(path, bytes);
    return bytes;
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
    settings->setAtomicSyncRequired(true);
    const QString file = SafeSave::resolvedTarget(settings->fileName());
    // QSettings writes the new file beside the old one and renames it into place, but a write
    // that fails only when its buffer reaches the disk (a full disk, for a file of a few
    // kilobytes) goes unreported and the cut file takes the old one's place. So the old file is
    // kept under our temporary name first, the new one is checked to hold every key, and the
    // old one is put back when it does not.
    SafeSave::PendingFile kept(file);
    const bool existed = QFileInfo(file).isFile();
    if (existed && kept.keepCurrent() != SafeSave::Result::Ok) {
        qWarning("trelvane: the settings file could not be kept aside; the setting is not saved");
        return;
    }
    settings->setValue(settingsKey(section, key), value);
    settings->sync();
    const bool synced = settings->status() == QSettings::NoError;
    const qsizetype keys = settings->allKeys().size();
    settings.reset();
    if (synced && holdsEveryKey(readFile(file), keys)) {
        return;
    }
    qWarning("trelvane: the settings file could not be written; it is left as it was");
    if (existed) {
        kept.commit();
    } else {
        QFile::remove(file);
    }
}

} // namespace trelvane
