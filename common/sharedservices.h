#pragma once

#include "platform/platform.h"

#include <QString>

namespace trelvane {

// The services every subsystem calls on the main window: interface texts from the language
// file, the settings store, message and error boxes, whole-file reads and writes. They need only
// the platform and the interface language in force; the main window offers them as its own
// (Form1 derives from this class), so a handler anywhere calls them by their names.
class SharedServices {
public:
    explicit SharedServices(Platform& platform) : m_services(platform) {}

    // The interface language in force: the language file's section every text is read from.
    // A member of the main window's working state.
    QString linguaselez;

    // ---- interface texts and settings ----
    // The interface text of `key` in the language in force (default "0", written back).
    QString InterfaceText(const QString& key);
    // The same in a named section.
    QString InterfaceText(const QString& section, const QString& key);
    QString langFilePath() const;
    QString getSetting(const QString& section, const QString& key) const;
    void saveSetting(const QString& section, const QString& key, const QString& value);
    int msgBox(const QString& text, int style, const QString& title = QString());

    // ---- whole-file services and error boxes ----
    QString LeggiFile(const QString& File);
    // LeggiFile for one of the program's own files (a read-me), shipped in UTF-8.
    QString LeggiFileProgramma(const QString& File);
    // Throws RuntimeError: 53 for a missing file, another number for any other failure.
    QString LeggiFileRecente(const QString& File);
    void ScriviFile(QString& File, const QString& Cosasalvo);
    void ShowFileNotFoundError(const QString& path);
    void ShowInvalidValueError();
    void ShowWriteError();
    void ShowStateFormatError();

protected:
    ~SharedServices() = default;

private:
    Platform& m_services;
};

} // namespace trelvane
