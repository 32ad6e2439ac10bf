// The file dialogs: what an accepted name becomes (default extension, must-exist, read-only and
// replace checks), the language of the checks' texts, and the real dialog offscreen.

#include "qt/filedialogcheck.h"
#include "qt/qtplatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <sys/mount.h>

using namespace trelvane;

// The slots share one folder, filled by initTestCase. Which names exist there decides the results,
// so a slot must not add or remove files: an "a" beside "a.txt", for instance, would change what
// opening "a" gives.
class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void acceptedNamesAreCheckedByTheOptions();
    void ownTextsFollowTheSystemLanguage();
    void textsQtHasComeFromQtTranslations();
    void realDialogListsEveryFileUnderAllFilesAndTakesNamesAsTyped();
    void realDialogRefusesAMissingFileAndStaysOpen();
    void aFileOnAReadOnlyFileSystemIsReadOnlyForTheOpenDialog();
    void aFullPathTypedIntoTheSaveDialogAsksToReplaceIt();

private:
    QString at(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

namespace {

constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto kOrdinary = kReadOnly | QFile::WriteOwner;

// The permissions come last, as the file has to be written first. A failing QVERIFY leaves only
// this function, not the test that called it.
void makeFile(const QString& path, QFile::Permissions permissions) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QVERIFY(QFile::setPermissions(path, permissions));
}

// The options the program gives its open and save dialogs.
FileDialogOptions openOptions(const QString& folder) {
    FileDialogOptions o;
    o.title = QStringLiteral("Apri");
    // The order matters: the dialog starts with the first filter, and the real dialog test picks
    // the second by its index, 1.
    o.filters = {{QStringLiteral("Testo"), QStringLiteral("*.TXT")},
                 {QStringLiteral("Tutti"), QStringLiteral("*.*")}};
    o.initialFolder = folder;
    o.defaultExtension = QStringLiteral("txt");
    o.fileMustExist = true;
    o.pathMustExist = true;
    // With this, read-only files and files in write-protected folders are refused.
    o.noReadOnlyReturn = true;
    return o;
}

FileDialogOptions saveOptions(const QString& folder) {
    FileDialogOptions o;
    o.title = QStringLiteral("Salva");
    o.filters = {{QStringLiteral("Testo"), QStringLiteral("*.TXT")}};
    o.initialFolder = folder;
    o.defaultExtension = QStringLiteral("txt");
    o.pathMustExist = true;
    // With this, a name that exists gives AskReplace instead of Accept.
    o.overwritePrompt = true;
    return o;
}

// Acts on the modal window of type T once it shows, from the event loop that shows it.
template <typename T> void whenShown(std::function<void(T&)> act) {
    // The timer has to be started before the call that opens the window, since that call returns
    // only after the window closes. The timer then fires from within the window's own event loop.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // The cast gives null while the modal window is of another type, so a wait for a
        // QFileDialog goes on while a message box lies over it.
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window && window->isVisible()) {
            // Stopped before acting, because the action may run an event loop itself, and another
            // timeout there would start it a second time.
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
    });
    poll->start();
}

// Runs the real dialog; `drive` acts on it once it shows.
FileDialogResult runDialog(QtPlatform& platform, const FileDialogOptions& options, bool save,
                           std::function<void(QFileDialog&)> drive) {
    // The watcher comes first: openFile and saveFile do not return until the dialog is closed, and
    // `drive` is what closes it.
    whenShown<QFileDialog>(std::move(drive));
    return save ? platform.saveFile(options) : platform.openFile(options);
}

// Looks at the rows the view shows under its root, so the active name filter counts. The folder is
// read in the background, and a name may be missing at first; callers that expect one repeat the
// question with QTRY_VERIFY.
bool listsInFolder(QFileDialog& dialog, const QString& name) {
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!view) {
        return false;
    }
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        if (model->index(row, 0, view->rootIndex()).data().toString() == name) {
            return true;
        }
    }
    return false;
}

void typeAndAccept(QFileDialog& dialog, const QString& name) {
    // The object name belongs to Qt's own dialog, so a native dialog of the desktop would have no
    // such field.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

void FileDialogTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    makeFile(at("a.txt"), kOrdinary);
    makeFile(at("B.TXT"), kOrdinary);
    // There is no "noext.txt" beside it, while "both" exists with and without the extension. The
    // pair shows when the default extension is tried and which name wins.
    makeFile(at("noext"), kOrdinary);
    makeFile(at("both"), kOrdinary);
    makeFile(at("both.txt"), kOrdinary);
    makeFile(at("ro.txt"), kReadOnly);
    // Writable by its group alone: not read-only, whoever owns it.
    makeFile(at("group.txt"), kReadOnly | QFile::WriteGroup);
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("locked")));
    makeFile(at("locked/in.txt"), kOrdinary);
    // Only after the file inside is made, because a folder without write permission takes no new
    // files. The execute bits stay, so that the file in it can still be reached.
    QVERIFY(QFile::setPermissions(at("locked"),
                                  kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

void FileDialogTest::cleanupTestCase() {
    // Files cannot be removed from a folder without write permission, so the owner gets it back
    // before m_dir deletes its contents.
    QFile::setPermissions(at("locked"), kOrdinary | QFile::ExeOwner);
    QFile::setPermissions(at("ro.txt"), kOrdinary);
}

// Runs the check alone, without a dialog, so each rule can be seen from one typed name. An open
// name is looked up on disk, a save name is completed first: "noext" opens as it is but saves as
// "noext.txt".
void FileDialogTest::acceptedNamesAreCheckedByTheOptions() {
    using Outcome = FileDialogCheck::Outcome;
    struct Case {
        bool save;
        const char* typed;
        Outcome outcome;
        const char* path;    // the choice, for Accept and AskReplace
        const char* message; // a piece of the message, for Refuse and AskReplace
    };
    const Case cases[] = {
        {false, "a.txt", Outcome::Accept, "a.txt", ""},
        {false, "noext", Outcome::Accept, "noext", ""},   // no "noext.txt": the name as typed
        {false, "a", Outcome::Accept, "a.txt", ""},       // no "a": the default extension finds it
        {false, "both", Outcome::Accept, "both.txt", ""}, // both exist: the default extension
        {false, "missing", Outcome::Refuse, "", "missing\nFile not found."},
        {false, "nofolder/a.txt", Outcome::Refuse, "", "nofolder\nDirectory not found."},
        {false, "ro.txt", Outcome::Refuse, "", "ro.txt\nThe file is read-only."},
        {false, "group.txt", Outcome::Accept, "group.txt", ""},
        {false, "locked/in.txt", Outcome::Refuse, "", "locked\nThe folder is write-protected."},
        {true, "new", Outcome::Accept, "new.txt", ""},
        {true, "noext", Outcome::Accept, "noext.txt", ""}, // a save name always gets it
        {true, "name.", Outcome::Accept, "name.", ""},     // a typed dot asks for none
        {true, "a", Outcome::AskReplace, "a.txt", "a.txt already exists."},
        {true, "ro.txt", Outcome::AskReplace, "ro.txt", "ro.txt already exists."},
        {true, "nofolder/x", Outcome::Refuse, "", "Directory not found."},
    };
    // A fixed language, so that the expected messages do not depend on the machine's settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        // The check gets full paths, and the path it returns is compared as a full path too.
        const QString typed = at(c.typed);
        const FileDialogOptions options =
            c.save ? saveOptions(m_dir.path()) : openOptions(m_dir.path());
        const FileDialogCheck check = checkFileDialogChoice(options, c.save, typed, english);
        const QByteArray what = QByteArray(c.save ? "save " : "open ") + c.typed;
        QVERIFY2(check.outcome == c.outcome, what.constData());
        // A refusal has no path to compare, only its message.
        if (c.outcome != Outcome::Refuse) {
            QVERIFY2(check.path == at(c.path), what.constData());
        }
        QVERIFY2(check.message.contains(QString::fromUtf8(c.message)),
                 (what + ": " + check.message.toUtf8()).constData());
    }
}

void FileDialogTest::ownTextsFollowTheSystemLanguage() {
    struct Case {
        const char* locale;
        const char* readOnly;
    };
    const Case cases[] = {
        {"it_IT", "ro.txt\nIl file è di sola lettura."},
        {"en_GB", "ro.txt\nThe file is read-only."},
        {"fr_FR", "ro.txt\nLe fichier est en lecture seule."},
        {"es_ES", "ro.txt\nEl fichero es de solo lectura."},
        {"de_DE", "ro.txt\nDie Datei ist schreibgeschützt."},
        {"ja_JP", "ro.txt\nThe file is read-only."}, // a language of no table: English
    };
    for (const Case& c : cases) {
        // The locale is passed in, so no translator has to be installed for these texts.
        const FileDialogCheck check = checkFileDialogChoice(
            openOptions(m_dir.path()), false, at("ro.txt"), QLocale(QLatin1String(c.locale)));
        QVERIFY2(check.message.startsWith(QString::fromUtf8(c.readOnly)),
                 (QByteArray(c.locale) + ": " + check.message.toUtf8()).constData());
    }
    // The folder's text too.
    const FileDialogCheck folder =
        checkFileDialogChoice(openOptions(m_dir.path()), false, at("locked/in.txt"),
                              QLocale(QLocale::Italian, QLocale::Italy));
    // The file itself is writable; only the folder around it causes this refusal, so it takes the
    // folder's text and not the file's.
    QVERIFY2(folder.message.contains(QStringLiteral("La cartella è protetta da scrittura.")),
             folder.message.toUtf8().constData());
}

void FileDialogTest::textsQtHasComeFromQtTranslations() {
    QTranslator qt;
    // Finds Qt's Italian file, qtbase_it, in the folder where this Qt keeps its translations.
    QVERIFY2(qt.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             "Qt's translations (qt6-translations-l10n) are installed");
    QCoreApplication::installTranslator(&qt);
    const FileDialogCheck missing =
        checkFileDialogChoice(openOptions(m_dir.path()), false, at("missing"));
    const FileDialogCheck replace = checkFileDialogChoice(saveOptions(m_dir.path()), true, at("a"));
    // Removed before anything is verified. A failing check leaves the function at once, and the
    // tests that follow expect English texts.
    QCoreApplication::removeTranslator(&qt);
    QVERIFY2(missing.message.startsWith(QStringLiteral("missing\nFile non trovato.")),
             missing.message.toUtf8().constData());
    QVERIFY2(replace.message.startsWith(QStringLiteral("a.txt esiste già.")),
             replace.message.toUtf8().constData());
}

void FileDialogTest::realDialogListsEveryFileUnderAllFilesAndTakesNamesAsTyped() {
    QtPlatform platform(std::make_unique<MemorySettingsStore>(), m_dir.path());
    // "*.TXT" lists both letter cases and no name without a dot; "*.*" lists that one too.
    bool txtListed = false;
    // Each flag starts with the value that fails. A failing QTRY_VERIFY leaves only the lambda, so
    // whatever it did not reach still fails the test below.
    bool noextUnderTxt = true;
    bool noextUnderAll = false;
    const FileDialogResult opened =
        runDialog(platform, openOptions(m_dir.path()), false, [&](QFileDialog& d) {
            QTRY_VERIFY(listsInFolder(d, QStringLiteral("a.txt")) &&
                        listsInFolder(d, QStringLiteral("B.TXT")));
            txtListed = true;
            // Asked only once both other files are listed, so that a missing "noext" is the
            // filter's doing and not a folder still being read.
            noextUnderTxt = listsInFolder(d, QStringLiteral("noext"));
            d.selectNameFilter(d.nameFilters().at(1));
            QTRY_VERIFY(listsInFolder(d, QStringLiteral("noext")));
            noextUnderAll = true;
            typeAndAccept(d, QStringLiteral("noext"));
        });
    QVERIFY(txtListed);
    QVERIFY(!noextUnderTxt);
    QVERIFY(noextUnderAll);
    QVERIFY(opened.ok);
    // The name stays as typed, although the options carry a default extension, because a file
    // called "noext" exists.
    QCOMPARE(opened.path, at("noext"));
    QCOMPARE(opened.fileTitle, QStringLiteral("noext"));

    // No file has this name, so the dialog closes without a question, and "fresh" comes back with
    // the default extension, in the path and in the title.
    const FileDialogResult saved =
        runDialog(platform, saveOptions(m_dir.path()), true,
                  [](QFileDialog& d) { typeAndAccept(d, QStringLiteral("fresh")); });
    QVERIFY(saved.ok);
    QCOMPARE(saved.path, at("fresh.txt"));
    QCOMPARE(saved.fileTitle, QStringLiteral("fresh.txt"));
}

// The steps are nested in the order they happen: the name is typed, the message box shows, the box
// is closed, the file dialog is there again and is cancelled.
void FileDialogTest::realDialogRefusesAMissingFileAndStaysOpen() {
    QtPlatform platform(std::make_unique<MemorySettingsStore>(), m_dir.path());
    QString refusal;
    bool openAgain = false;
    const FileDialogResult result =
        runDialog(platform, openOptions(m_dir.path()), false, [&](QFileDialog& d) {
            // Set up before the name is accepted, because the box may open and run its event loop
            // while the Return key is still being handled.
            whenShown<QMessageBox>([&](QMessageBox& box) {
                refusal = box.text();
                // Also set up before the box closes. It waits until the file dialog is the active
                // modal window again, which it cannot be under the box.
                whenShown<QFileDialog>([&](QFileDialog& again) {
                    openAgain = true;
                    again.reject();
                });
                box.accept();
            });
            typeAndAccept(d, QStringLiteral("missing"));
        });
    QVERIFY2(refusal.startsWith(QStringLiteral("missing\nFile not found.")),
             refusal.toUtf8().constData());
    QVERIFY(openAgain);
    // Cancelling after a refusal must give no result, even though a name was accepted once.
    QVERIFY(!result.ok);
}

void FileDialogTest::aFileOnAReadOnlyFileSystemIsReadOnlyForTheOpenDialog() {
    // A small file system with a file in it, mounted read-only: only root may mount one.
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.path());
    // Mounted over the empty temporary folder. Without the rights to do so the test is skipped and
    // not failed.
    if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0) {
        QSKIP("mounting a file system needs root");
    }
    // Written while the file system still takes writes, and with ordinary permissions, so that
    // only the mount can make the file read-only.
    makeFile(folder.filePath(QStringLiteral("mounted.txt")), kOrdinary);
    // The outcome is kept and verified after the unmount; a check that failed here would leave the
    // folder mounted.
    const bool readOnly =
        ::mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    const FileDialogCheck check = checkFileDialogChoice(
        openOptions(folder.path()), false, folder.filePath(QStringLiteral("mounted.txt")),
        QLocale(QLocale::English, QLocale::UnitedStates));
    ::umount2(path.constData(), MNT_DETACH);
    QVERIFY(readOnly);
    QVERIFY2(check.outcome == FileDialogCheck::Outcome::Refuse, qPrintable(check.message));
    QVERIFY2(check.message.startsWith(QStringLiteral("mounted.txt\nThe file is read-only.")),
             qPrintable(check.message));
}

// Typed key by key, as a user does (the dialog's completer offers the files as the path grows),
// the full path of a file of the folder shown, then Enter: the question, and a Yes saves there.
void FileDialogTest::aFullPathTypedIntoTheSaveDialogAsksToReplaceIt() {
    QtPlatform platform(std::make_unique<MemorySettingsStore>(), m_dir.path());
    for (const char* typed : {"a.txt", "B.TXT"}) {
        QString question;
        const FileDialogResult saved =
            runDialog(platform, saveOptions(m_dir.path()), true, [&](QFileDialog& d) {
                // The watcher for the question is started before any key is typed, as the final
                // Enter may bring the question up at once.
                whenShown<QMessageBox>([&](QMessageBox& box) {
                    question = box.text();
                    box.button(QMessageBox::Yes)->click();
                });
                auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                // Waits for the folder's files, so the completer has something to offer while the
                // path is typed.
                QTRY_VERIFY(listsInFolder(d, QStringLiteral("a.txt")));
                d.activateWindow();
                // The field gets the focus only in an active window, and the completer shows its
                // list only for a field that has it.
                QTRY_VERIFY(d.isActiveWindow());
                edit->setFocus();
                QTRY_VERIFY(edit->hasFocus());
                QTest::keyClicks(edit, at(typed));
                // While the completer's list shows, it has the keyboard.
                QWidget* list = edit->completer()->popup();
                // The key goes where a real one would go: to the completer's list if it is open,
                // otherwise to the field.
                QTest::keyClick(list->isVisible() ? list : edit, Qt::Key_Return);
                // One Enter and nothing more: where it only closed the completer's list, the
                // dialog stays as it was and the user sees nothing happen.
                if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 500)) {
                    // Closes a dialog that stayed open, so that saveFile returns and the checks
                    // below fail instead of the test waiting for ever.
                    d.reject();
                }
            });
        QVERIFY2(question.contains(QStringLiteral("already exists")), typed);
        QVERIFY2(saved.ok && saved.path == at(typed), typed);
    }
}

QTEST_MAIN(FileDialogTest)
#include "filedialog_test.moc"
