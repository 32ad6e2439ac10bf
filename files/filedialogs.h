#pragma once

#include "platform/platform.h"

#include <QString>

namespace trelvane {

class Form1;

// An open dialog without its texts: filter 1 selected, the given start folder, must exist, not
// read-only, default extension "txt".
FileDialogOptions openDialogOptions(const QString& initialFolder);
// The open dialog of the File menu: "*.TXT" and "*.*", the given start folder, must exist.
FileDialogOptions textOpenDialogOptions(Form1& form, const QString& initialFolder);
// The save dialog: "*.TXT", the given start folder, asks before replacing a file.
FileDialogOptions textSaveDialogOptions(Form1& form, const QString& initialFolder);
// The folder of a path with its final separator ("" when it holds none).
QString folderOfPath(const QString& path);

} // namespace trelvane
