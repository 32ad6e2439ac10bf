/*
 * Opens text files into the two panes and saves the panes to files. A handler leads to
 * openIntoPane, filemenu3_Click or savePane, which asks for a path, starting in the folder
 * remembered under its own key, and leaves the panes as they are if the dialog is cancelled. After
 * an open the pane's text, file name, folder key, recent list, title and status message are set in
 * that order, while a save changes only the file and the folder key. connectFileHandlers ties the
 * form's items to their handlers.
 */
#include "common/fileservices.h"
#include "files/filedialogs.h"
#include "workspace/form1.h"

#include <QDir>
#include <QFileInfo>

namespace trelvane {

namespace {
// Settings section of the remembered start folders. Opening and saving use separate keys for each
// pane, and the open into both panes has a key of its own.
const QString kLastFolders = QStringLiteral("Last Folders");
const QString kDefaultExtension = QStringLiteral("txt");
} // namespace

FileDialogOptions textOpenDialogOptions(Form1& form, const QString& initialFolder) {
    FileDialogOptions o = FileDialogOptions::forOpening(initialFolder);
    // The texts in the order of the dialog record: the filters, then the title.
    const QString textFiles = form.InterfaceText(QStringLiteral("DIAL_OPEN_FILTER0"));
    const QString allFiles = form.InterfaceText(QStringLiteral("DIAL_OPEN_FILTER1"));
    o.filters = {{textFiles, QStringLiteral("*.TXT")}, {allFiles, QStringLiteral("*.*")}};
    o.title = form.InterfaceText(QStringLiteral("DIAL_OPEN_WINTIT"));
    return o;
}

FileDialogOptions textSaveDialogOptions(Form1& form, const QString& initialFolder) {
    FileDialogOptions o;
    // The filter text is looked up before the title, as for the open dialog: the order of lookups
    // is the order in which missing keys are written to the language file.
    o.filters = {
        {form.InterfaceText(QStringLiteral("DIAL_SAVE_FILTER0")), QStringLiteral("*.TXT")}};
    o.title = form.InterfaceText(QStringLiteral("DIAL_SAVE_WINTIT"));
    o.filterIndex = 1;
    o.initialFolder = initialFolder;
    o.defaultExtension = kDefaultExtension;
    o.pathMustExist = true;
    o.overwritePrompt = true;
    return o;
}

// With "/" as the separator, "/docs/a.txt" has its last one at index 5, so the name starts at 6:
// "a.txt". Without a separator the index is -1 and the whole path is returned.
QString Form1::GetFileNameFromPath(const QString& path) {
    return path.mid(path.lastIndexOf(QDir::separator()) + 1);
}

QString Form1::PaneTitle(int pane) {
    return InterfaceText(pane == 1 ? QStringLiteral("WIN_TEXT1_LAB")
                                   : QStringLiteral("WIN_TEXT2_LAB")) +
           QStringLiteral("):");
}

QString Form1::PaneTitle(int pane, const QString& fileName) {
    return InterfaceText(pane == 1 ? QStringLiteral("WIN_TEXT1_LAB")
                                   : QStringLiteral("WIN_TEXT2_LAB")) +
           QStringLiteral(" - \"") + fileName + QStringLiteral("\"):");
}

// The status message after an open: the text before the name is looked up first.
void Form1::showFileOpenedMessage(const QString& name) {
    const QString before = InterfaceText(QStringLiteral("WIN_STATBAR_FILEOK_P1"));
    const QString after = InterfaceText(QStringLiteral("WIN_STATBAR_FILEOK_P2"));
    Text1.setText(before + name + after);
}

void Form1::openIntoPane(int pane) {
    const QString key = pane == 1 ? QStringLiteral("load-last1") : QStringLiteral("load-last2");
    const FileDialogResult chosen = m_platform.fileDialogs().openFile(
        textOpenDialogOptions(*this, getSetting(kLastFolders, key)));
    if (!chosen.ok) {
        return;
    }
    TextBox& box = pane == 1 ? boxtesto1 : boxtesto2;
    // The maximum goes first: with no limit the pane takes the whole file.
    (pane == 1 ? max1 : max2).setText(QStringLiteral("0"));
    box.setText(LeggiFile(chosen.path));
    // A reference, so the assignment below changes the form's own nomefile1 or nomefile2, not a
    // local copy.
    QString& name = pane == 1 ? nomefile1 : nomefile2;
    name = chosen.fileTitle;
    // The folder is stored with its final separator ("/docs/a.txt" saves "/docs/") and is the
    // start folder the next time this key's dialog opens.
    saveSetting(kLastFolders, key, FileServices::folderOfPath(chosen.path));
    if (pane == 1) {
        AddRecentFileText1(chosen.path);
    } else {
        AddRecentFileText2(chosen.path);
    }
    (pane == 1 ? Label1 : Label10).setCaption(PaneTitle(pane, name));
    showFileOpenedMessage(name);
}

void Form1::filemenu1_Click() {
    openIntoPane(1);
}
void Form1::filemenu2_Click() {
    openIntoPane(2);
}
void Form1::apri1_Click() {
    openIntoPane(1);
}
void Form1::apri2_Click() {
    openIntoPane(2);
}

// Does its own work instead of calling openIntoPane twice, so the user gets one dialog and one
// status message, and the path goes into the list for both panes, not into the two single lists.
void Form1::filemenu3_Click() {
    const QString key = QStringLiteral("load-last1e2");
    const FileDialogResult chosen = m_platform.fileDialogs().openFile(
        textOpenDialogOptions(*this, getSetting(kLastFolders, key)));
    if (!chosen.ok) {
        return;
    }
    max1.setText(QStringLiteral("0"));
    max2.setText(QStringLiteral("0"));
    boxtesto1.setText(LeggiFile(chosen.path));
    boxtesto2.setText(LeggiFile(chosen.path));
    nomefile1 = chosen.fileTitle;
    nomefile2 = chosen.fileTitle;
    saveSetting(kLastFolders, key, FileServices::folderOfPath(chosen.path));
    AddRecentFileBoth(chosen.path);
    Label1.setCaption(PaneTitle(1, nomefile1));
    Label10.setCaption(PaneTitle(2, nomefile2));
    showFileOpenedMessage(nomefile1);
}

void Form1::savePane(int pane) {
    const QString key = pane == 1 ? QStringLiteral("save-last1") : QStringLiteral("save-last2");
    const FileDialogResult chosen = m_platform.fileDialogs().saveFile(
        textSaveDialogOptions(*this, getSetting(kLastFolders, key)));
    if (!chosen.ok) {
        return;
    }
    QString path = chosen.path;
    // Works on a cleaned copy, so the save and the folder key below both use the same path without
    // NULs.
    path.remove(QChar(u'\0'));
    // The old file stays whole until the new text is completely written beside it, then takes
    // its place; a read-only file (its write permission off, whoever runs the program) is
    // refused and left as it was. Every failure shows the write-error box, so the user never
    // believes a text is kept that is not, and only a completed save moves the folder key.
    if (FileServices::replaceWhole(m_platform.codec(), path,
                                   (pane == 1 ? boxtesto1 : boxtesto2).text()) !=
        FileServices::WriteResult::Ok) {
        ShowWriteError();
        return;
    }
    saveSetting(kLastFolders, key, FileServices::folderOfPath(path));
}

void Form1::filemenu4_Click() {
    savePane(1);
}
void Form1::filemenu5_Click() {
    savePane(2);
}

} // namespace trelvane

namespace trelvane {

// Each handler captures this, so the form must stay at the same address for as long as its items
// can fire. The recent-list items are wired by the call at the end, so one call here covers both
// groups.
void Form1::connectFileHandlers() {
    filemenu1.onClick = [this] { filemenu1_Click(); };
    filemenu2.onClick = [this] { filemenu2_Click(); };
    filemenu3.onClick = [this] { filemenu3_Click(); };
    filemenu4.onClick = [this] { filemenu4_Click(); };
    filemenu5.onClick = [this] { filemenu5_Click(); };
    filesstate.onClick = [this] { filesstate_Click(); };
    filelstate.onClick = [this] { filelstate_Click(); };
    opz31.onClick = [this] { opz31_Click(); };
    opz32.onClick = [this] { opz32_Click(); };
    opz33.onClick = [this] { opz33_Click(); };
    opz34.onClick = [this] { opz34_Click(); };
    dteok1.onClick = [this] { dteok1_Click(); };
    dteok2.onClick = [this] { dteok2_Click(); };
    dtelist.onDblClick = [this] { dtelist_DblClick(); };
    connectRecentHandlers();
}

} // namespace trelvane
