#include "platform/settingsstore.h"

#include "platform/regularfile.h"
#include "platform/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>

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
// QSettings reads and writes its INI form on a private copy of the settings file, in a folder of
// its own: it writes beside the file it syncs (a lock file and a temporary of fixed names), which
// fails in a folder that takes no new file or for a long name and does not keep the file's owner,
// group or links; and it serves a file it read before from its cache when the size and the
// modification time (to the millisecond) look the same.
class ScratchSettings {
public:
    explicit ScratchSettings(const QByteArray& bytes)
        : m_path(m_dir.filePath(QStringLiteral("settings.ini"))) {
        QFile file(m_path);
        m_ok = m_dir.isValid() && file.open(QIODevice::WriteOnly) &&
               file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (m_ok) {
            m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
        }
    }
    bool ok() const { return m_ok; }
    QSettings& settings() { return *m_settings; }
    // The file QSettings wrote, once it holds every key: QSettings reports no failure at the
    // final flush (a full disk), and a file cut short loses its last lines or ends inside one.
    std::optional<QByteArray> written() {
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError) {
            return std::nullopt;
        }
        const qsizetype keys = m_settings->allKeys().size();
        m_settings.reset();
        QByteArray bytes;
        if (!readRegularFile(m_path, bytes) || !holdsEveryKey(bytes, keys)) {
            return std::nullopt;
        }
        return bytes;
    }

private:
    static bool holdsEveryKey(const QByteArray& bytes, qsizetype keys) {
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

    QTemporaryDir m_dir;
    QString m_path;
    bool m_ok = false;
    std::unique_ptr<QSettings> m_settings;
};

// Section names hold blanks ("Default Settings"); QSettings keeps them as written in groups.
QString settingsKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}
} // namespace

QString FileSettingsStore::fileFor(const QString& app) const {
    if (!m_filePath.isEmpty()) {
        return m_filePath;
    }
    return QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).fileName();
}

QString FileSettingsStore::getSetting(const QString& app, const QString& section,
                                      const QString& key) const {
    QByteArray bytes;
    if (!readRegularFile(fileFor(app), bytes) || bytes.isEmpty()) {
        return QString();
    }
    ScratchSettings scratch(bytes);
    if (scratch.ok()) {
        return scratch.settings().value(settingsKey(section, key)).toString();
    }
    // No room for the private copy (a full temporary folder): the file itself, read only.
    return QSettings(fileFor(app), QSettings::IniFormat)
        .value(settingsKey(section, key))
        .toString();
}

void FileSettingsStore::saveSetting(const QString& app, const QString& section, const QString& key,
                                    const QString& value) {
    const QString file = SafeSave::resolvedTarget(fileFor(app));
    QDir().mkpath(QFileInfo(file).absolutePath()); // the first save of a new user
    // The file is read, changed and written back under the save's lock, so two instances that
    // save a setting each at the same moment keep both.
    const auto saved = SafeSave::updateFile(file, [&](QByteArray current) {
        ScratchSettings scratch(current);
        if (!scratch.ok()) {
            return std::optional<QByteArray>();
        }
        scratch.settings().setValue(settingsKey(section, key), value);
        return scratch.written();
    });
    if (saved != SafeSave::Result::Ok) {
        qWarning("trelvane: the settings file could not be written; it is left as it was");
    }
}

} // namespace trelvane
