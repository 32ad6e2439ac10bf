#pragma once

#include "model/control.h"
#include "model/textcontent.h"

#include <functional>

namespace trelvane {

// Key codes a text box's KeyPress sees for the edit keys.
namespace KeyCode {
constexpr int CtrlC = 3;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
constexpr int CtrlZ = 26;
} // namespace KeyCode

// Mouse buttons as MouseDown reports them.
namespace MouseButton {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace MouseButton

// Told of every change of a text box's text, before and after it is made, with the range that
// changes: [position, position + removed) of the old text becomes [position, position +
// inserted) of the new one. Both calls come before the box's view hears of the change and
// before Change runs.
class TextEditWatcher {
public:
    virtual ~TextEditWatcher() = default;
    virtual void textAboutToChange(const TextContent& text, qsizetype position,
                                   qsizetype removed) = 0;
    virtual void textChanged(const TextContent& text, qsizetype position, qsizetype removed,
                             qsizetype inserted) = 0;
};

// A text box with the behaviour of a Windows edit control.
//
// Positions are 0-based indexes into text() (UTF-16 code units; a line break is CR LF and
// counts 2). Every change of the text, typed or assigned, raises Change before the call that
// made it returns; the handler may change the box again (events nest). Text and SelText assigned
// from code, typing and pasting are all limited by MaxLength; lowering MaxLength never shortens
// the text. The box keeps one step of undo: its last change. Undoing it makes the undo the last
// change, so a second undo redoes; assigning Text from code leaves nothing to undo.
class TextBox final : public Control {
public:
    TextBox(Form& form, Control* container, QString name, bool multiLine = false);

    bool multiLine() const { return m_multiLine; }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int scrollBars() const { return m_scrollBars; }
    void setScrollBars(int v) { m_scrollBars = v; }

    // The whole text as one string: closes the gap an edit left, which moves the characters
    // after it. Code run at every key reads content() instead.
    const QString& text() const { return m_text.whole(); }
    const TextContent& content() const { return m_text; }
    // Cut to MaxLength; raises Change when the text differs. Caret to 0, nothing to undo.
    void setText(const QString& text);
    // The same as setText(text() + chunk), without going over the text already held.
    void appendText(QStringView chunk);

    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
    QString selText() const { return m_text.mid(m_selStart, m_selLength); }
    // Caret there (at most the end of the text), selection cleared, scrolled to the caret.
    // A negative value raises 380.
    void setSelStart(int v);
    // Selects from SelStart, at most up to the end. A negative value raises 380.
    void setSelLength(int v);
    // Replaces the selection (or inserts at the caret) with the leading characters of `text`
    // that fit MaxLength; the caret ends after them. Can be undone.
    void setSelText(const QString& text);

    int maxLength() const { return m_maxLength; }
    // 0..65535; any other value raises 380 and leaves MaxLength unchanged.
    void setMaxLength(long long v);

    bool locked() const { return m_locked; }
    void setLocked(bool v);

    // EM_CANUNDO and EM_UNDO.
    bool canUndo() const { return m_hasUndo; }
    void undo();

    // --- what the user does, as the view reports it ---
    // A key that types a character (or an edit key: Enter, Backspace, Ctrl+Z/X/C/V): KeyPress
    // runs first and may discard it (code 0) or change it; then the box applies it.
    void userKeyPress(int code);
    // The Delete key: deletes the selection or the character after the caret; no KeyPress.
    void userDelete();
    void userKeyUp(int keyCode, int shift);
    // The user moved the caret or the selection (arrows, mouse); raises nothing.
    void userSelect(int start, int length);
    void userMouseDown(int button, int shift, int x, int y);
    // A click of the left button (after its MouseDown), while the box is enabled.
    void userClick() {
        if (enabled() && onClick) {
            onClick();
        }
    }
    void userLostFocus();

    // Applies an edit key or character without KeyPress, as the box itself does.
    void applyKey(int code);

    // One watcher at a time; null for none.
    void setEditWatcher(TextEditWatcher* watcher) { m_editWatcher = watcher; }

    std::function<void()> onChange;
    std::function<void(int& keyCode)> onKeyPress;
    std::function<void(int keyCode, int shift)> onKeyUp;
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void()> onLostFocus;
    std::function<void()> onClick;

private:
    // How many characters may still go in when `replacing` characters are replaced.
    int room(int replacing) const;
    void replaceRange(int position, int removed, const QString& inserted, bool recordUndo,
                      bool typing);
    void insertTyped(const QString& chars);
    void deleteSelectionOr(int position, int length);
    // Before the text changes in [position, position + removed): the watcher and the view told.
    void aboutToChange(qsizetype position, qsizetype removed);
    // After Text was assigned: nothing to undo, caret to 0, the view told, Change raised.
    void announceAssigned(qsizetype position, qsizetype removed, qsizetype inserted);
    // After the text changed: the watcher and the view told, Change raised.
    void announceChanged(qsizetype position, qsizetype removed, qsizetype inserted);

    struct UndoStep {
        int position = 0;
        QString removed;
        QString inserted;
    };

    TextContent m_text;
    int m_selStart = 0;
    int m_selLength = 0;
    int m_maxLength = 0;
    bool m_multiLine;
    int m_scrollBars = 0;
    bool m_locked = false;
    bool m_hasUndo = false;
    bool m_lastWasTyping = false;
    char16_t m_pendingHigh = 0; // the first half of a character outside the BMP being typed
    UndoStep m_undo;
    TextEditWatcher* m_editWatcher = nullptr;
};

} // namespace trelvane
