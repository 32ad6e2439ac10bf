#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <set>

class QWidget;

namespace trelvane {

class FormView;

// The platform on this desktop: real windows for the window model (one FormView per form),
// Qt message boxes and file dialogs, the clipboard, key states, screen, locale and OS name.
//
// Tests script the modal parts through the hooks below: when a hook is set, it answers in
// place of the box, dialog or pop-up menu, so no person is needed.
class QtPlatform final : public QObject,
                         public Platform,
                         public WindowSystem,
                         public MessageBoxService,
                         public FileDialogService,
                         public KeyboardService,
                         public EventLoopService,
                         public SystemInfoService {
public:
    // `settings` defaults to the per-user settings file; `programFolder` to the executable's
    // folder. Needs a QApplication.
    explicit QtPlatform(std::unique_ptr<SettingsStore> settings = nullptr,
                        QString programFolder = QString());
    ~QtPlatform() override;

    // Platform
    WindowSystem& windows() override { return *this; }
    MessageBoxService& messages() override { return *this; }
    FileDialogService& fileDialogs() override { return *this; }
    KeyboardService& keyboard() override { return *this; }
    EventLoopService& eventLoop() override { return *this; }
    SystemInfoService& system() override { return *this; }
    SettingsStore& settings() override { return *m_settings; }
    const AnsiCodec& codec() const override { return m_codec; }
    QString programFolder() const override { return m_programFolder; }

    // WindowSystem
    void formCreated(Form& form) override;
    void formDestroyed(Form& form) override;
    void setFocus(Control& control) override;
    QString clipboardText() const override;
    void setClipboardText(const QString& text) override;
    void showPopupMenu(MenuItem& menu) override;

    int messageBox(const QString& text, int style, const QString& title) override;
    FileDialogResult openFile(const FileDialogOptions& options) override;
    FileDialogResult saveFile(const FileDialogOptions& options) override;
    QString browseForFolder(const QString& title) override;
    qint16 keyState(int virtualKey) const override;
    void processPendingEvents() override;
    int screenWidthPixels() const override;
    int screenHeightPixels() const override;
    QString localeAbbreviation() const override;
    bool osProductName(QString& name) const override;
    void openUrl(const QString& url) override;

    // The window of a form, or nullptr.
    FormView* viewOf(const Form& form) const;
    // The program's main window: the program ends when it closes. Defaults to the first form
    // created.
    void setMainForm(Form& form) { m_mainForm = &form; }
    // Called by a view when its form has closed.
    void formClosed(Form& form);

    // ---- hooks for tests ----
    std::function<int(const QString& text, int style, const QString& title)> messageBoxHook;
    std::function<FileDialogResult(const FileDialogOptions& options)> openFileHook;
    std::function<FileDialogResult(const FileDialogOptions& options)> saveFileHook;
    std::function<QString(const QString& title)> folderHook;
    // Chooses the item of a pop-up menu (nullptr: closed without a choice).
    std::function<MenuItem*(MenuItem& menu)> popupMenuHook;
    // Runs when the main window has closed; quits the application unless replaced.
    std::function<void()> onMainFormClosed;

    // Message box text as shown: a CR LF or a lone CR is a line break.
    static QString messageBoxText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A keyboard, mouse or close event from the user to a window of a disabled form: dropped,
    // never delivered later.
    bool inputBlocked(QObject* receiver, const QEvent& event) const;
    FileDialogResult runFileDialog(const FileDialogOptions& options, bool save);
    QWidget* dialogParent() const;
    void focusWindowChanged();

    std::unique_ptr<SettingsStore> m_settings;
    QString m_programFolder;
    AnsiCodec m_codec;
    std::map<const Form*, FormView*> m_views;
    Form* m_mainForm = nullptr;
    QPointer<FormView> m_activeView;
    // A window that takes the activation back in its Deactivate handling: the activation
    // change that follows is the program's own and raises no Deactivate in its turn, so two
    // windows that both hold the user cannot pass the activation between them for ever.
    bool m_inDeactivate = false;
    QPointer<FormView> m_reclaimingView;
    // Key states kept from the key events: Insert's toggle, and Caps/Num Lock where the X
    // keyboard indicators cannot be read.
    bool m_insertToggled = false;
    bool m_capsToggled = false;
    bool m_numToggled = false;
    std::set<int> m_held;
    const QEvent* m_lastKeyEvent = nullptr;
    quint64 m_lastKeyTimestamp = 0;
    // Since pending events last ran in a pause.
    QElapsedTimer m_sincePause;
};

} // namespace trelvane
