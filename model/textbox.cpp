/*
 * Edits the text of a text box, for code and for the user's keys alike. Partial edits meet in
 * replaceRange(), which records one undo step; whole assignments and appends go through setText()
 * and appendText(), which drop the undo step. Both paths call aboutToChange() before the text is
 * altered and announceChanged() after it, so listeners can follow the change as a position with
 * removed and inserted lengths. Positions and lengths count UTF-16 code units, while the length
 * limit counts characters.
 */
#include "model/textbox.h"

#include "model/characters.h"
#include "model/form.h"
#include "model/runtimeerror.h"
#include "model/textdiff.h"
#include "model/windowsystem.h"

#include <algorithm>
#include <utility>

namespace trelvane {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

TextBox::TextBox(Form& form, Control* container, QString name, bool multiLine)
    : Control(form, container, ControlKind::TextBox, std::move(name)), m_multiLine(multiLine) {
    setBackColor(SystemColor::Window);
}

// Returns how many characters still fit once the given number of code units at the selection start
// is replaced. With a limit of 5, the text "abcd" and 2 units selected, 2 are kept and 3 fit. The
// result is negative when the kept text is already over the limit, so callers that cut to it raise
// it to 0 first.
int TextBox::room(int replacing) const {
    if (m_maxLength == 0) {
        return std::numeric_limits<int>::max();
    }
    // In characters: a character outside the BMP takes one place, as in the game's count. A
    // kept text of more than twice the limit in code units holds more characters than the limit
    // (a character is at most two units), so it is not counted: any negative room will do, and
    // a key costs the same in a long pane as in a short one.
    const qsizetype keptUnits = m_text.size() - replacing;
    if (keptUnits > 2 * qsizetype(m_maxLength)) {
        return -1;
    }
    const QStringView text = m_text.view(0, m_text.size());
    const qsizetype kept = characterCount(text) - characterCount(text.mid(m_selStart, replacing));
    return m_maxLength - static_cast<int>(kept);
}

void TextBox::replaceRange(int position, int removed, const QString& inserted, bool recordUndo,
                           bool typing) {
    if (recordUndo) {
        // Typing that continues right where the last insertion ended joins the same undo step.
        // After "a" typed at 4, a "b" at 5 matches 4 + 1 and the step holds "ab", so one undo
        // takes back both. Typing over a selection starts a new step.
        const bool extend = typing && m_lastWasTyping && m_hasUndo && removed == 0 &&
                            position == m_undo.position + m_undo.inserted.size();
        if (extend) {
            m_undo.inserted += inserted;
        } else {
            // The removed text is copied now, while it is still in the buffer.
            m_undo = UndoStep{position, m_text.mid(position, removed), inserted};
        }
        m_hasUndo = true;
        m_lastWasTyping = typing;
    }
    aboutToChange(position, removed);
    m_text.replace(position, removed, inserted);
    m_selStart = position + static_cast<int>(inserted.size());
    m_selLength = 0;
    announceChanged(position, removed, inserted.size());
}

void TextBox::setText(const QString& text) {
    QString cut = m_maxLength > 0 ? text.left(unitsOfCharacters(text, m_maxLength)) : text;
    // The undo step is lost even when the new text equals the old and the method returns early;
    // the selection is then left alone.
    m_hasUndo = false;
    m_lastWasTyping = false;
    const QString& old = m_text.whole();
    const qsizetype oldSize = old.size();
    const qsizetype newSize = cut.size();
    const QChar* oldData = old.constData();
    const QChar* newData = cut.constData();
    // The tail may match only what the head left of the shorter text, so the two cannot overlap.
    // From "aa" to "aaa" the head is 2 and the tail 0, which gives one unit inserted at 2. From
    // "abcd" to "abXd" they are 2 and 1, which gives one unit replaced at 2.
    const qsizetype common = std::min(oldSize, newSize);
    const qsizetype prefix = commonHead(oldData, newData, common);
    if (prefix == oldSize && prefix == newSize) {
        return;
    }
    // A view is told only what differs, so that an assignment that appends to the text reaches
    // it as an append.
    const qsizetype suffix = commonTail(oldData + oldSize, newData + newSize, common - prefix);
    aboutToChange(prefix, oldSize - prefix - suffix);
    m_text.assign(std::move(cut));
    announceAssigned(prefix, oldSize - prefix - suffix, newSize - prefix - suffix);
}

void TextBox::appendText(QStringView chunk) {
    // Code units are never fewer than characters: only a join that may pass the limit is
    // counted.
    if (m_maxLength > 0 && m_text.size() + chunk.size() > m_maxLength &&
        characterCount(m_text.whole()) + characterCount(chunk) > m_maxLength) {
        // The limit cuts the joined text, which may also shorten a text already beyond it.
        setText(QString(m_text.whole()).append(chunk));
        // setText() has already cut the text, reset the undo state and told the listeners.
        return;
    }
    // As with an assignment, appending ends undo, even for an empty chunk.
    m_hasUndo = false;
    m_lastWasTyping = false;
    if (chunk.isEmpty()) {
        return;
    }
    const qsizetype oldSize = m_text.size();
    aboutToChange(oldSize, 0);
    m_text.append(chunk);
    announceAssigned(oldSize, 0, chunk.size());
}

// Must run while the buffer still holds the old text, since the watcher is handed that buffer
// along with the range about to go.
void TextBox::aboutToChange(qsizetype position, qsizetype removed) {
    if (m_editWatcher) {
        m_editWatcher->textAboutToChange(m_text, position, removed);
    }
    if (ControlObserver* o = observer()) {
        o->textAboutToBeReplaced(*this, static_cast<int>(position), static_cast<int>(removed));
    }
}

// Ends a change made by assignment: the selection returns to the start before anyone is told, so
// listeners and the change handler already see it there.
void TextBox::announceAssigned(qsizetype position, qsizetype removed, qsizetype inserted) {
    m_undo = UndoStep{};
    m_selStart = 0;
    m_selLength = 0;
    announceChanged(position, removed, inserted);
}

void TextBox::announceChanged(qsizetype position, qsizetype removed, qsizetype inserted) {
    if (m_editWatcher) {
        m_editWatcher->textChanged(m_text, position, removed, inserted);
    }
    if (ControlObserver* o = observer()) {
        o->textReplaced(*this, static_cast<int>(position), static_cast<int>(removed),
                        static_cast<int>(inserted));
        o->selectionChanged(*this, true);
    }
    // Runs after the watcher and the observer, so a handler that changes the text again starts
    // from listeners that have heard of this change.
    if (onChange) {
        onChange();
    }
}

void TextBox::setSelStart(int v) {
    if (v < 0) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    // A start past the end is brought back to the end. The selection is collapsed too, so code
    // that selects a range must set the start before the length.
    m_selStart = std::min(v, static_cast<int>(m_text.size()));
    m_selLength = 0;
    m_lastWasTyping = false;
    if (ControlObserver* o = observer()) {
        o->selectionChanged(*this, true);
    }
}

void TextBox::setSelLength(int v) {
    if (v < 0) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    // Cut to what follows the start: in a text of 10 units with start 8, a length of 5 becomes 2.
    m_selLength = std::min(v, static_cast<int>(m_text.size()) - m_selStart);
    m_lastWasTyping = false;
    if (ControlObserver* o = observer()) {
        o->selectionChanged(*this, false);
    }
}

void TextBox::setSelText(const QString& text) {
    // Text that does not fit is cut, not refused. The lock is not tested, so code can still
    // replace the selection of a locked box.
    const int fit = std::max(0, room(m_selLength));
    const QString cut = text.left(unitsOfCharacters(text, fit));
    // Nothing to insert and nothing to remove. With a selection, an empty text goes on and deletes
    // it.
    if (cut.isEmpty() && m_selLength == 0) {
        return;
    }
    replaceRange(m_selStart, m_selLength, cut, true, false);
}

void TextBox::setMaxLength(long long v) {
    if (v < 0 || v > 65535) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    if (m_maxLength == static_cast<int>(v)) {
        return;
    }
    // The present text is not shortened by a lower limit; it may stay longer until a later
    // assignment or append cuts it. 0 means no limit.
    m_maxLength = static_cast<int>(v);
    notify(Property::MaxLength);
}

void TextBox::setLocked(bool v) {
    if (m_locked == v) {
        return;
    }
    m_locked = v;
    notify(Property::Locked);
}

void TextBox::undo() {
    if (!m_hasUndo) {
        return;
    }
    UndoStep step = m_undo;
    // Removed and inserted text change places, so a second undo redoes the edit. After "ab" typed
    // at 4, the first undo takes out 2 units and the next puts "ab" back. The edit below is not
    // recorded, as that would overwrite this step.
    m_undo = UndoStep{step.position, step.inserted, step.removed};
    m_lastWasTyping = false;
    replaceRange(step.position, static_cast<int>(step.inserted.size()), step.removed, false, false);
}

void TextBox::insertTyped(const QString& chars) {
    // Typed text goes in whole or not at all, unlike a paste, which is cut to fit.
    if (m_locked || room(m_selLength) < characterCount(chars)) {
        return;
    }
    replaceRange(m_selStart, m_selLength, chars, true, true);
}

void TextBox::deleteSelectionOr(int position, int length) {
    if (m_locked) {
        return;
    }
    // A selection takes precedence over the range given by the caller. Length 0 with no selection,
    // such as Backspace at the start, changes nothing.
    if (m_selLength > 0) {
        replaceRange(m_selStart, m_selLength, QString(), true, false);
    } else if (length > 0) {
        replaceRange(position, length, QString(), true, false);
    }
}

void TextBox::applyKey(int code) {
    const int size = static_cast<int>(m_text.size());
    switch (code) {
    case 0:
        return;
    case KeyCode::Backspace: {
        int length = m_selStart > 0 ? 1 : 0;
        // At least two units must lie before the caret for a pair to be read. With a line break at
        // 3 and 4 and the caret at 5, the deletion starts at 3 and takes both units.
        if (m_selStart >= 2 &&
            ((m_text.at(m_selStart - 1) == u'\n' && m_text.at(m_selStart - 2) == u'\r') ||
             (m_text.at(m_selStart - 1).isLowSurrogate() &&
              m_text.at(m_selStart - 2).isHighSurrogate()))) {
            length = 2; // a line break, or a character outside the BMP
        }
        deleteSelectionOr(m_selStart - length, length);
        return;
    }
    case KeyCode::Enter:
        if (m_multiLine) {
            insertTyped(kLineBreak);
        }
        return;
    case KeyCode::CtrlZ:
        if (!m_locked) {
            undo();
        }
        return;
    case KeyCode::CtrlC:
        // Copying works in a locked box too; cutting and pasting do not.
        if (m_selLength > 0) {
            form().windowSystem().setClipboardText(selText());
        }
        return;
    case KeyCode::CtrlX:
        if (m_selLength > 0 && !m_locked) {
            form().windowSystem().setClipboardText(selText());
            replaceRange(m_selStart, m_selLength, QString(), true, false);
        }
        return;
    case KeyCode::CtrlV:
        if (!m_locked) {
            QString clip = form().windowSystem().clipboardText();
            if (!m_multiLine) {
                // A single-line box takes the clipboard up to the first carriage return or, if
                // there is none, the first line feed. With neither, the index is -1 and left()
                // returns the whole text.
                const auto end = clip.indexOf(u'\r');
                clip = clip.left(end < 0 ? clip.indexOf(u'\n') : end);
            }
            clip = clip.left(unitsOfCharacters(clip, std::max(0, room(m_selLength))));
            // When nothing fits or the clipboard is empty, the selection is kept and not deleted.
            if (!clip.isEmpty()) {
                replaceRange(m_selStart, m_selLength, clip, true, false);
            }
        }
        return;
    case KeyCode::Tab:
        if (m_multiLine) {
            insertTyped(QString(QChar(u'\t')));
        }
        return;
    default:
        break;
    }
    (void)size;
    // A code is a whole character: a half of a surrogate pair alone is none.
    if (code < 32 || code > 0x10FFFF || QChar::isSurrogate(static_cast<char32_t>(code))) {
        return;
    }
    const char32_t character = static_cast<char32_t>(code);
    insertTyped(QString::fromUcs4(&character, 1));
}

void TextBox::userKeyPress(int code) {
    if (!enabled()) {
        return;
    }
    // A character outside the BMP comes as its two halves: it is pressed, with its whole code,
    // when the second half arrives. A half without its other half is dropped.
    const char16_t high = std::exchange(m_pendingHigh, char16_t(0));
    // The waiting half was taken out above, so a first half followed by "a" is forgotten and "a"
    // is handled alone. The two halves 0xD83D and 0xDE00 become the single code 0x1F600.
    if (code >= 0 && code <= 0xFFFF && QChar::isHighSurrogate(static_cast<char32_t>(code))) {
        m_pendingHigh = static_cast<char16_t>(code);
        return;
    }
    if (code >= 0 && code <= 0xFFFF && QChar::isLowSurrogate(static_cast<char32_t>(code))) {
        if (high == 0) {
            return;
        }
        code = static_cast<int>(QChar::surrogateToUcs4(high, static_cast<char16_t>(code)));
    }
    // The handler runs before the key is applied, so it sees the text without it.
    if (onKeyPress) {
        onKeyPress(code);
    }
    applyKey(code);
}

void TextBox::userDelete() {
    if (!enabled()) {
        return;
    }
    // At the end of the text the length is 0, so only a selection can be deleted there.
    int length = m_selStart < m_text.size() ? 1 : 0;
    if (m_selStart + 1 < m_text.size() &&
        ((m_text.at(m_selStart) == u'\r' && m_text.at(m_selStart + 1) == u'\n') ||
         (m_text.at(m_selStart).isHighSurrogate() && m_text.at(m_selStart + 1).isLowSurrogate()))) {
        length = 2; // a line break, or a character outside the BMP
    }
    deleteSelectionOr(m_selStart, length);
}

void TextBox::userKeyUp(int keyCode, int shift) {
    if (enabled() && onKeyUp) {
        onKeyUp(keyCode, shift);
    }
}

void TextBox::userSelect(int start, int length) {
    const int size = static_cast<int>(m_text.size());
    start = std::clamp(start, 0, size);
    // Uses the start already clamped, so the range stays inside the text; out-of-range values
    // raise no error here.
    length = std::clamp(length, 0, size - start);
    // Reporting the selection already held does not break a run of typing into separate undo
    // steps.
    if (start == m_selStart && length == m_selLength) {
        return;
    }
    m_selStart = start;
    m_selLength = length;
    m_lastWasTyping = false;
}

void TextBox::userMouseDown(int button, int shift, int x, int y) {
    if (enabled() && onMouseDown) {
        onMouseDown(button, shift, x, y);
    }
}

void TextBox::userLostFocus() {
    // Typing after the focus comes back starts a new undo step.
    m_lastWasTyping = false;
    if (onLostFocus) {
        onLostFocus();
    }
}

} // namespace trelvane
