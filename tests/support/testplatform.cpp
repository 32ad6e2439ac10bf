/*
 * Answers the form's requests from queues that a test fills beforehand, and records the requests
 * for checking afterwards. A call takes the front answer of its queue; an empty queue gives a
 * default instead of waiting, so a test cannot hang on a dialog.
 */
#include "testplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trelvane {

TestPlatform::TestPlatform() : m_codec(AnsiCodec::forCodePage(1252)) {}

// Only direct children of the menu are searched, by name and not by caption. A choice that matches
// no child is used up without a click.
void TestPlatform::showPopupMenu(MenuItem& menu) {
    shownPopups.push_back(menu.name());
    if (popupChoices.empty()) {
        return;
    }
    const QString choice = popupChoices.front();
    popupChoices.pop_front();
    for (MenuItem* item : menu.children()) {
        if (item->name() == choice) {
            item->userClick();
        }
    }
}

int TestPlatform::messageBox(const QString& text, int style, const QString& title) {
    boxes.push_back({text, style, title.isEmpty() ? applicationTitle() : title});
    if (!boxAnswers.empty()) {
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    // The low three bits of the style hold the set of buttons, so an icon flag added to YesNo does
    // not change the default answer.
    return (style & 7) == MsgBox::YesNo ? MsgBox::AnswerYes : MsgBox::AnswerOk;
}

FileDialogResult TestPlatform::openFile(const FileDialogOptions& options) {
    openRequests.push_back(options);
    if (openAnswers.empty()) {
        return {};
    }
    FileDialogResult r = openAnswers.front();
    openAnswers.pop_front();
    return r;
}

FileDialogResult TestPlatform::saveFile(const FileDialogOptions& options) {
    saveRequests.push_back(options);
    if (saveAnswers.empty()) {
        return {};
    }
    FileDialogResult r = saveAnswers.front();
    saveAnswers.pop_front();
    return r;
}

QString TestPlatform::browseForFolder(const QString& title) {
    (void)title;
    if (folderAnswers.empty()) {
        return QString();
    }
    QString r = folderAnswers.front();
    folderAnswers.pop_front();
    return r;
}

// A key that was never set reads as 0, which means not pressed.
qint16 TestPlatform::keyState(int virtualKey) const {
    const auto it = keyStates.find(virtualKey);
    return it == keyStates.end() ? qint16(0) : it->second;
}

void TestPlatform::processPendingEvents() {
    // Counted before the hook runs, so the hook sees a number that includes the current pause.
    ++pendingEventCalls;
    if (onPendingEvents) {
        onPendingEvents();
    }
}

bool TestPlatform::osProductName(QString& name) const {
    if (!osNameReadable) {
        return false;
    }
    name = osName;
    return true;
}

// Works from the path alone, so the file need not exist: "/a/b.txt" gives the title "b.txt" and
// the folder "/a/", with the separator at the end.
FileDialogResult TestPlatform::chosen(const QString& path) {
    const QFileInfo info(path);
    FileDialogResult r;
    r.ok = true;
    r.path = path;
    r.fileTitle = info.fileName();
    r.folder = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
    return r;
}

void TestPlatform::writeLanguageFile(const QByteArray& bytes) {
    QFile f(pathInProgramFolder(QStringLiteral("lang_file.ini")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(bytes);
    }
}

QString TestPlatform::pathInProgramFolder(const QString& name) const {
    return programFolder() + QDir::separator() + name;
}

} // namespace trelvane
