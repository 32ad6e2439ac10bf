#pragma once

#include "model/windowsystem.h"
#include "platform/ansicodec.h"
#include "platform/settingsstore.h"

#include <QList>
#include <QPair>
#include <QString>

namespace trelvane {

// Message box styles and answers, with the values the program's callers use.
namespace MsgBox {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int AnswerOk = 1;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
} // namespace MsgBox

// The application title: message boxes without a title of their own carry it, and the
// settings store keeps the program's values under it.
inline QString applicationTitle() {
    return QStringLiteral("Trelvane");
}

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box and returns the answer (MsgBox::Answer*). An empty title means the
    // application title. A CR in the text is a line break.
    virtual int messageBox(const QString& text, int style, const QString& title = QString()) = 0;
};

struct FileFilter {
    QString description;
    QString pattern; // "*.TXT", "*.*"; several patterns separated by ";"
};

struct FileDialogOptions {
    QString title;
    QList<FileFilter> filters;
    int filterIndex = 1; // 1-based
    QString initialFolder;
    // Added to a save name typed without an extension; an open takes it only where the name as
    // typed names no file.
    QString defaultExtension;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool overwritePrompt = false;
    // The chosen file may be neither read-only nor in a write-protected folder.
    bool noReadOnlyReturn = false;

    // An open dialog without its texts: filter 1 selected, the given start folder, must exist,
    // not read-only, default extension "txt".
    static FileDialogOptions forOpening(const QString& initialFolder) {
        FileDialogOptions o;
        o.filterIndex = 1;
        o.initialFolder = initialFolder;
        o.defaultExtension = QStringLiteral("txt");
        o.fileMustExist = true;
        o.pathMustExist = true;
        o.noReadOnlyReturn = true;
        return o;
    }
};

struct FileDialogResult {
    bool ok = false;
    QString path;      // full path
    QString fileTitle; // the name with its extension, no folder
    QString folder;    // the folder, ending with a separator
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult openFile(const FileDialogOptions& options) = 0;
    virtual FileDialogResult saveFile(const FileDialogOptions& options) = 0;
    // A folder chosen by the user, or "" when cancelled.
    virtual QString browseForFolder(const QString& title) = 0;
};

// Virtual keys whose state the program reads.
namespace VirtualKey {
constexpr int Capital = 0x14;
constexpr int Insert = 0x2D;
constexpr int NumLock = 0x90;
} // namespace VirtualKey

class KeyboardService {
public:
    virtual ~KeyboardService() = default;
    // As GetKeyState: low bit 1 while the key is toggled on, high bit (0x8000, the value read
    // as a negative 16-bit number) while it is held down.
    virtual qint16 keyState(int virtualKey) const = 0;
};

class EventLoopService {
public:
    virtual ~EventLoopService() = default;
    // Lets pending events (repaints, clicks on Cancel) run, then returns.
    virtual void processPendingEvents() = 0;
};

class SystemInfoService {
public:
    virtual ~SystemInfoService() = default;
    virtual int screenWidthPixels() const = 0;
    virtual int screenHeightPixels() const = 0;
    virtual int twipsPerPixel() const { return 15; }
    // The system default locale's three-letter language abbreviation ("ITA", "ENU", "FRA"...).
    virtual QString localeAbbreviation() const = 0;
    // The operating system's product name; false when it could not be read.
    virtual bool osProductName(QString& name) const = 0;
    virtual void openUrl(const QString& url) = 0;
};

// Everything the program asks of the system. Passed by reference to the main window.
class Platform {
public:
    virtual ~Platform() = default;
    virtual WindowSystem& windows() = 0;
    virtual MessageBoxService& messages() = 0;
    virtual FileDialogService& fileDialogs() = 0;
    virtual KeyboardService& keyboard() = 0;
    virtual EventLoopService& eventLoop() = 0;
    virtual SystemInfoService& system() = 0;
    virtual SettingsStore& settings() = 0;
    // The ANSI code page of every text file, the language file and the slot files.
    virtual const AnsiCodec& codec() const = 0;
    // The folder the program runs from, without a trailing separator.
    virtual QString programFolder() const = 0;
};

} // namespace trelvane
