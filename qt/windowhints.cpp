/*
 * Speaks to the X window manager directly through Xlib, on the display connection that Qt already
 * holds. One function merges hints into the window's properties, reading what is there before
 * replacing it; the other sends a request to the root window and polls for the property that
 * answers it. Both give up quietly when there is no X11 display or the window is 0. Built without
 * TRELVANE_HAVE_XKB, the first does nothing and the second returns empty margins.
 */
#include "qt/windowhints.h"

#include <QGuiApplication>

#if defined(TRELVANE_HAVE_XKB)
#include <QtGui/qguiapplication_platform.h>
// X11 headers last: they define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <chrono>
#include <thread>
#include <vector>

namespace trelvane {

#if defined(TRELVANE_HAVE_XKB)
namespace {

// The property as 32-bit items (X hands them over as longs), or nothing.
std::vector<unsigned long> readLongs(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data) {
        // A property of another type or format yields an empty list, the same as a missing one.
        // The buffer is Xlib's and is freed in either case, after the values have been copied out.
        if (actualType == type && format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

Display* x11Display() {
    // The native interface is null when Qt runs on another platform, such as Wayland, so callers
    // must test the result.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The first two flags tell the window manager which of the later items count: functions in item 1,
// decorations in item 2. The remaining values are bits within those items.
constexpr unsigned long kMotifFunctionsFlag = 1;
constexpr unsigned long kMotifDecorationsFlag = 2;
constexpr unsigned long kMotifDecorationBorder = 2;
constexpr unsigned long kMotifFunctionResize = 2;
constexpr unsigned long kMotifFunctionMinimize = 8;
constexpr unsigned long kMotifFunctionMaximize = 16;
constexpr unsigned long kMotifFunctionClose = 32;

} // namespace
#endif

void applyWindowManagerHints(quintptr window, const WindowKind& kind) {
#if defined(TRELVANE_HAVE_XKB)
    Display* display = x11Display();
    if (!display || window == 0) {
        return;
    }
    const Window id = static_cast<Window>(window);
    if (!kind.showInTaskbar) {
        // Kept on the unmapped window: the toolkit adds its own states to what it finds there.
        const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
        std::vector<unsigned long> states = readLongs(display, id, state, XA_ATOM);
        bool present = false;
        for (unsigned long s : states) {
            present = present || s == skip;
        }
        // The whole list is written back with the new state at its end, so states already on the
        // window survive the replace. A state that is already present is not added twice.
        if (!present) {
            states.push_back(skip);
            XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(states.data()),
                            static_cast<int>(states.size()));
        }
    }
    if (!kind.movable) {
        const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        std::vector<unsigned long> hints = readLongs(display, id, motif, motif);
        // The hints have five items. A missing or shorter property is filled up with zeros, which
        // makes the indexes below valid; items that are not overwritten keep their values.
        hints.resize(5, 0);
        unsigned long functions = 0;
        if (kind.border == FormBorder::Sizable) {
            functions |= kMotifFunctionResize;
        }
        // Close, minimize and maximize all depend on the control box. A sizable window with the
        // box and both buttons gets 2 + 32 + 8 + 16 = 58; a fixed one with the box alone gets 32.
        if (kind.controlBox) {
            functions |= kMotifFunctionClose;
            functions |= kind.minButton ? kMotifFunctionMinimize : 0;
            functions |= kind.maxButton ? kMotifFunctionMaximize : 0;
        }
        hints[0] |= kMotifFunctionsFlag;
        hints[1] = functions;
        if (!kind.captionShown && kind.border != FormBorder{}) { // {}: no border (X11 owns "None")
            // No title bar, but the border of its kind.
            hints[0] |= kMotifDecorationsFlag;
            hints[2] = kMotifDecorationBorder;
        }
        XChangeProperty(display, id, motif, motif, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(hints.data()),
                        static_cast<int>(hints.size()));
    }
    // Xlib buffers requests; this sends them out without waiting for a reply.
    XFlush(display);
#else
    (void)window;
    (void)kind;
#endif
}

QMargins frameExtentsBeforeMapping(quintptr window) {
#if defined(TRELVANE_HAVE_XKB)
    Display* display = x11Display();
    if (!display || window == 0) {
        return {};
    }
    const Window id = static_cast<Window>(window);
    const Window root = DefaultRootWindow(display);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    bool supported = false;
    // The window manager lists the protocols it supports on the root window. Without this test,
    // one that does not know the request would cost the full wait below.
    for (unsigned long atom :
         readLongs(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM)) {
        supported = supported || atom == request;
    }
    if (!supported) {
        return {};
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    // The message names our window but is sent to the root with these two masks, which is how a
    // client's request reaches the window manager.
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // The window manager answers at once by setting the property; a short wait bounds it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        XSync(display, False);
        const std::vector<unsigned long> sides = readLongs(display, id, extents, XA_CARDINAL);
        if (sides.size() == 4) {
            // The property's order is left, right, top, bottom, while QMargins takes left, top,
            // right, bottom. Sides of 4, 5, 28, 6 become QMargins(4, 28, 5, 6).
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                            static_cast<int>(sides[1]), static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
#else
    (void)window;
#endif
    return {};
}

} // namespace trelvane
