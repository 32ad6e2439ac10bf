/*
 * Asks the X server through Xkb for the state of a lock indicator, and returns false with `on`
 * left untouched as soon as a step has no answer.
 */
#include "qt/keyboardindicators.h"

#include <QGuiApplication>

#if defined(TRELVANE_HAVE_XKB)
#include <QtGui/qguiapplication_platform.h>
// X11 headers last: they define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <X11/XKBlib.h>
#endif

namespace trelvane {

bool readLockIndicator(int virtualKey, bool& on) {
#if defined(TRELVANE_HAVE_XKB)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return false;
    }
    const char* name =
        virtualKey == 0x14 ? "Caps Lock" : (virtualKey == 0x90 ? "Num Lock" : nullptr);
    if (!name) {
        return false;
    }
    // With True as the last argument the name is only looked up: one the server has never interned
    // gives 0 instead of a new atom.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0) {
        return false;
    }
    int state = 0;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) {
        return false;
    }
    on = state != 0;
    return true;
#else
    (void)virtualKey;
    (void)on;
    return false;
#endif
}

} // namespace trelvane
