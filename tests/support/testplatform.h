#pragma once

#include "model/form.h"
#include "model/menuitem.h"
#include "platform/platform.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace trelvane {

struct ShownBox {
    QString text;
    int style = 0;
    QString title; // as shown: the application title when none was given
};

// A headless platform for tests: scripted answers for message boxes and dialogs, a record of
// every box shown, an in-memory clipboard and settings store, settable key states, locale, OS
// name and screen size, a temporary program folder, and a hook for the pending-events pauses.
class TestPlatform final : public Platform,
                           public WindowSystem,
                           public MessageBoxService,
                           public FileDialogService,
                           public KeyboardService,
                           public EventLoopService,
                           public SystemInfoService {
public:
    TestPlatform();

    // Platform
    WindowSystem& windows() override { return *this; }
    MessageBoxService& messages() override { return *this; }
    FileDialogService& fileDialogs() override { return *this; }
    KeyboardService& keyboard() override { return *this; }
    EventLoopService& eventLoop() override { return *this; }
    SystemInfoService& system() override { return *this; }
    SettingsStore& settings() override { return m_settings; }
    const AnsiCodec& codec() const override { return m_codec; }
    QString programFolder() const override { return m_programFolder.path(); }

    // WindowSystem
    void formCreated(Form& form) override { createdForms.push_back(form.name()); }
    void formDestroyed(Form& form) override { destroyedForms.push_back(form.name()); }
    void setFocus(Control& control) override { focused = &control; }
    QString clipboardText() const override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void showPopupMenu(MenuItem& menu) override;

    // MessageBoxService: answers come from `boxAnswers` in order, then OK / Yes by default.
    int messageBox(const QString& text, int style, const QString& title) override;

    // FileDialogService: results come from the queues in order; an empty queue cancels.
    FileDialogResult openFile(const FileDialogOptions& options) override;
    FileDialogResult saveFile(const FileDialogOptions& options) override;
    QString browseForFolder(const QString& title) override;

    qint16 keyState(int virtualKey) const override;
    void processPendingEvents() override;

    int screenWidthPixels() const override { return screenWidth; }
    int screenHeightPixels() const override { return screenHeight; }
    QString localeAbbreviation() const override { return locale; }
    bool osProductName(QString& name) const override;
    void openUrl(const QString& url) override { openedUrls.push_back(url); }

    // Builds a dialog result for a path as a file dialog would.
    static FileDialogResult chosen(const QString& path);
    void useCodePage(int codePage) { m_codec = AnsiCodec::forCodePage(codePage); }
    void useCodec(const AnsiCodec& codec) { m_codec = codec; }
    // Writes the given bytes as the program folder's language file.
    void writeLanguageFile(const QByteArray& bytes);
    QString pathInProgramFolder(const QString& name) const;

    // Scripted state and records.
    std::vector<ShownBox> boxes;
    std::deque<int> boxAnswers;
    std::deque<FileDialogResult> openAnswers;
    std::deque<FileDialogResult> saveAnswers;
    std::deque<QString> folderAnswers;
    std::vector<FileDialogOptions> openRequests;
    std::vector<FileDialogOptions> saveRequests;
    // Chosen by a pop-up menu: the name of the item to click, or "" to close without a choice.
    std::deque<QString> popupChoices;
    std::vector<QString> shownPopups;
    std::map<int, qint16> keyStates;
    std::function<void()> onPendingEvents;
    int pendingEventCalls = 0;
    QString clipboard;
    Control* focused = nullptr;
    std::vector<QString> createdForms;
    std::vector<QString> destroyedForms;
    std::vector<QString> openedUrls;
    int screenWidth = 1024;
    int screenHeight = 768;
    QString locale = QStringLiteral("ITA");
    QString osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    bool osNameReadable = true;

private:
    MemorySettingsStore m_settings;
    AnsiCodec m_codec;
    QTemporaryDir m_programFolder;
};

} // namespace trelvane
