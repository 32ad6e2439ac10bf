/*
 * Translates Qt key and mouse values into the codes the model works with. routeKey() decides in
 * steps: modifiers first, then keys with a fixed meaning, then Ctrl with a letter, and last the
 * text the key typed; the first step that matches settles the route. The other functions are plain
 * lookups that keep no state.
 */
#include "qt/keyinput.h"

#include "model/textbox.h"

#include <QKeyEvent>

namespace trelvane {

namespace {
QString code(int c) {
    return QString(QChar(static_cast<char16_t>(c)));
}
} // namespace

KeyRoute routeKey(const QKeyEvent& event, bool multiLine) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    // Tested before the switch, so even Alt+Left or Alt+Backspace is ignored here rather than
    // handled as an edit key.
    if (alt) {
        return {}; // menu access keys
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return {KeyRoute::Native, {}};
    case Qt::Key_Delete:
        // Shift+Delete cuts and plain Delete deletes; Ctrl+Delete is ignored, with or without
        // Shift.
        if (shift && !ctrl) {
            return {KeyRoute::EditOnly, code(KeyCode::CtrlX)};
        }
        return ctrl ? KeyRoute{} : KeyRoute{KeyRoute::Delete, {}};
    case Qt::Key_Insert:
        if (ctrl && !shift) {
            return {KeyRoute::EditOnly, code(KeyCode::CtrlC)};
        }
        if (shift && !ctrl) {
            return {KeyRoute::EditOnly, code(KeyCode::CtrlV)};
        }
        return {};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter gives a line feed (10) instead of the Enter code; Shift makes no difference.
        return {KeyRoute::Press, code(ctrl ? 10 : KeyCode::Enter)};
    case Qt::Key_Backspace:
        return ctrl ? KeyRoute{} : KeyRoute{KeyRoute::Press, code(KeyCode::Backspace)};
    case Qt::Key_Tab:
        // Tab moves the focus; Ctrl+Tab types a tab character where a box takes several lines.
        return (multiLine && ctrl && !shift) ? KeyRoute{KeyRoute::Press, code(KeyCode::Tab)}
                                             : KeyRoute{};
    case Qt::Key_Backtab:
        return {};
    case Qt::Key_Escape:
        return {KeyRoute::Press, code(27)};
    default:
        break;
    }
    // Ctrl with a letter becomes control code 1 to 26: Ctrl+C gives 'C' - 'A' + 1 = 3. Other Ctrl
    // combinations end here, so whatever text they carry is not typed.
    if (ctrl) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return {KeyRoute::Press, code(key - Qt::Key_A + 1)};
        }
        return {};
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return {};
    }
    // A single control character or DEL (127) rejects the whole text, not just that character.
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            return {};
        }
    }
    return {KeyRoute::Press, text};
}

int windowsKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key; // the same codes
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Qt numbers the function keys in a row, so F5 gives 0x70 + 4 = 0x74.
        return 0x70 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, but it is the same key on the keyboard, so both share one
    // code.
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_NumLock:
        return 0x90;
    case Qt::Key_ScrollLock:
        return 0x91;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    // Each modifier has its own bit: Shift+Alt gives 1 | 4 = 5. Meta is not counted.
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    // Extra buttons, and no button at all, give 0.
    default:
        return 0;
    }
}

} // namespace trelvane
