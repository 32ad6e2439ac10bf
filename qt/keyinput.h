#pragma once

#include <QString>

class QKeyEvent;
class QMouseEvent;

namespace trelvane {

// What a key pressed in a text box does.
struct KeyRoute {
    enum Kind {
        Ignore,   // nothing reaches the model (the key may still move the focus or open a menu)
        Native,   // a navigation key: the widget moves the caret, the view reports the selection
        Press,    // characters or an edit key: KeyPress for each of `codes`
        Delete,   // the Delete key
        EditOnly, // an edit command without KeyPress (Shift+Delete cuts, Ctrl/Shift+Insert)
    };
    Kind kind = Ignore;
    QString codes; // Press: one code per character; EditOnly: the edit key code
};

KeyRoute routeKey(const QKeyEvent& event, bool multiLine);

// The Windows virtual-key code of a key (what KeyUp reports), 0 for keys without one.
int windowsKeyCode(const QKeyEvent& event);
// The shift state as KeyUp and MouseDown report it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle.
int mouseButtonCode(Qt::MouseButton button);

} // namespace trelvane
