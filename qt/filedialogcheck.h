#pragma once

#include "platform/platform.h"

#include <QLocale>
#include <QString>

namespace trelvane {

// What the file dialog does with the name the user accepted, by the dialog's options: the
// default extension, the folder and file that must exist, the read-only rule and the question
// before a file is replaced. The texts follow the system's language, not the program's.
struct FileDialogCheck {
    enum class Outcome {
        Accept,    // `path` is the choice
        Refuse,    // `message` says why; the dialog stays open
        AskReplace // `message` asks; a Yes makes `path` the choice
    };
    Outcome outcome = Outcome::Accept;
    QString path;
    QString message;
};

// `typed`: the full path the dialog returned. `language`: the language of our own texts; the
// texts Qt's dialog has as well come from Qt's translations.
FileDialogCheck checkFileDialogChoice(const FileDialogOptions& options, bool save,
                                      const QString& typed,
                                      const QLocale& language = QLocale::system());

// The patterns of a filter as Qt's dialog takes them: "*.*" lists every file, also one whose
// name has no dot, as the system dialog does.
QString qtFilterPatterns(const QString& patterns);

} // namespace trelvane
