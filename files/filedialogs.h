#pragma once

#include "platform/platform.h"

#include <QString>

namespace trelvane {

class Form1;

// The open dialog of the File menu: "*.TXT" and "*.*", the given start folder, must exist.
FileDialogOptions textOpenDialogOptions(Form1& form, const QString& initialFolder);
// The save dialog: "*.TXT", the given start folder, asks before replacing a file.
FileDialogOptions textSaveDialogOptions(Form1& form, const QString& initialFolder);

} // namespace trelvane
