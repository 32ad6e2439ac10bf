#pragma once

#include "model/form.h"

#include <QtGlobal>

namespace trelvane {

// What a window kind asks of an X window manager beyond Qt's window flags. Called with the
// native window created and not yet mapped; does nothing where the program does not run on X11.
// Not in the taskbar: _NET_WM_STATE_SKIP_TASKBAR. Not movable: the Motif functions are exactly
// those the kind gives, without the move (no title bar drag, no Move in the window menu), and a
// window without a caption keeps the border of its kind.
void applyWindowManagerHints(quintptr window, const WindowKind& kind);

} // namespace trelvane
