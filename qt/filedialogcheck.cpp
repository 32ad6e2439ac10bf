#include "qt/filedialogcheck.h"

#include "platform/readonly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace trelvane {

namespace {

// Texts Qt's file dialog shows as well, so that Qt's translations apply to them.
QString qtDialogText(const char* source, const QString& argument) {
    return QCoreApplication::translate("QFileDialog", source).arg(argument);
}

enum class OwnText { ReadOnlyFile, WriteProtectedFolder };

// Texts Qt's dialog lacks, in the languages the program speaks and German.
QString ownText(OwnText text, const QLocale& language, const QString& argument) {
    struct Texts {
        QLocale::Language language;
        const char* readOnlyFile;
        const char* writeProtectedFolder;
    };
    static const Texts table[] = {
        {QLocale::English, "%1\nThe file is read-only.\nPlease choose another file.",
         "%1\nThe folder is write-protected.\nPlease choose a file in another folder."},
        {QLocale::Italian, "%1\nIl file è di sola lettura.\nScegli un altro file.",
         "%1\nLa cartella è protetta da scrittura.\nScegli un file in un'altra cartella."},
        {QLocale::French,
         "%1\nLe fichier est en lecture seule.\nVeuillez choisir un autre fichier.",
         "%1\nLe dossier est protégé en écriture.\nVeuillez choisir un fichier dans un autre "
         "dossier."},
        {QLocale::Spanish, "%1\nEl fichero es de solo lectura.\nElija otro fichero.",
         "%1\nLa carpeta está protegida contra escritura.\nElija un fichero de otra carpeta."},
        {QLocale::German,
         "%1\nDie Datei ist schreibgeschützt.\nBitte wählen Sie eine andere Datei.",
         "%1\nDer Ordner ist schreibgeschützt.\nBitte wählen Sie eine Datei in einem anderen "
         "Ordner."},
    };
    const Texts* chosen = &table[0];
    for (const Texts& t : table) {
        if (t.language == language.language()) {
            chosen = &t;
        }
    }
    const char* source =
        text == OwnText::ReadOnlyFile ? chosen->readOnlyFile : chosen->writeProtectedFolder;
    return QString::fromUtf8(source).arg(argument);
}

// A name with no dot has no extension: only such a name gets the default one.
bool hasExtension(const QString& path) {
    return QFileInfo(path).fileName().contains(QLatin1Char('.'));
}

QString withExtension(const QString& path, const QString& extension) {
    return path + QLatin1Char('.') + extension;
}

} // namespace

FileDialogCheck checkFileDialogChoice(const FileDialogOptions& options, bool save,
                                      const QString& typed, const QLocale& language) {
    FileDialogCheck check;
    check.path = typed;
    if (!options.defaultExtension.isEmpty() && !hasExtension(typed)) {
        // A name without an extension gets the default one: always on the save side; on the
        // open side where that file exists (else the name as typed, which may exist).
        const QString extended = withExtension(typed, options.defaultExtension);
        if (save || QFileInfo::exists(extended)) {
            check.path = extended;
        }
    }
    const QFileInfo info(check.path);
    const auto refuse = [&check](const QString& message) {
        check.outcome = FileDialogCheck::Outcome::Refuse;
        check.message = message;
        return check;
    };
    if ((options.pathMustExist || options.fileMustExist) && !info.dir().exists()) {
        return refuse(qtDialogText(
            "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
            QDir::toNativeSeparators(info.absolutePath())));
    }
    if (options.fileMustExist && !info.isFile()) {
        return refuse(
            qtDialogText("%1\nFile not found.\nPlease verify the correct file name was given.",
                         QFileInfo(typed).fileName()));
    }
    if (options.noReadOnlyReturn && info.exists()) {
        // A file no write can reach is read-only: by its rights, or on a read-only file system.
        if (isReadOnlyInfo(info) ||
            (info.isFile() && QStorageInfo(info.absolutePath()).isReadOnly())) {
            return refuse(ownText(OwnText::ReadOnlyFile, language, info.fileName()));
        }
        if (isWriteProtectedFolder(info.absolutePath())) {
            return refuse(ownText(OwnText::WriteProtectedFolder, language,
                                  QDir::toNativeSeparators(info.absolutePath())));
        }
    }
    if (save && options.overwritePrompt && info.exists()) {
        check.outcome = FileDialogCheck::Outcome::AskReplace;
        check.message =
            qtDialogText("%1 already exists.\nDo you want to replace it?", info.fileName());
    }
    return check;
}

QString qtFilterPatterns(const QString& patterns) {
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : list) {
        p = p.trimmed();
        if (p == QLatin1String("*.*")) {
            p = QStringLiteral("*");
        }
    }
    return list.join(QLatin1Char(' '));
}

} // namespace trelvane
