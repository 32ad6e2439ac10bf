#pragma once

#include "model/form.h"

#include <QMargins>
#include <QtGlobal>

namespace trelvane {

// What a window kind asks of an X window manager beyond Qt's window flags. Called with the
// native window created and not yet mapped; does nothing where the program does not run on X11.
// Not in the taskbar: _NET_WM_STATE_SKIP_TASKBAR. Not movable: the Motif functions are exactly
// those the kind gives, without the move (no title bar drag, no Move in the window menu), and a
// window without a caption keeps the border of its kind.
void applyWindowManagerHints(quintptr window, const WindowKind& kind);

// The frame (title bar and borders) the window manager will put around the window, asked for
// before the window is mapped (_NET_REQUEST_FRAME_EXTENTS), so a window can be placed with its
// frame where it belongs from the start. Nothing where that cannot be known.
QMargins frameExtentsBeforeMapping(quintptr window);

} // namespace trelvane
