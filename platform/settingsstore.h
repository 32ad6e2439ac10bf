#pragma once

#include <QString>
#include <map>
#include <tuple>

namespace trelvane {

// Per-user text values by application, section and key; a value never written reads as "".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString getSetting(const QString& app, const QString& section,
                               const QString& key) const = 0;
    virtual void saveSetting(const QString& app, const QString& section, const QString& key,
                             const QString& value) = 0;
};

// Kept in memory only: for tests.
class MemorySettingsStore final : public SettingsStore {
public:
    QString getSetting(const QString& app, const QString& section,
                       const QString& key) const override;
    void saveSetting(const QString& app, const QString& section, const QString& key,
                     const QString& value) override;

private:
    std::map<std::tuple<QString, QString, QString>, QString> m_values;
};

// A per-user INI file in QSettings' form: in the user's configuration folder under the
// application name ("~/.config/Trelvane/Trelvane.ini"), or in the file given. Every save goes
// through the checked whole-file save, so the file keeps its owner, group, mode and links and
// stays whole on any failure.
class FileSettingsStore final : public SettingsStore {
public:
    FileSettingsStore() = default;
    explicit FileSettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}
    QString getSetting(const QString& app, const QString& section,
                       const QString& key) const override;
    void saveSetting(const QString& app, const QString& section, const QString& key,
                     const QString& value) override;

private:
    QString fileFor(const QString& app) const;
    QString m_filePath;
};

} // namespace trelvane
