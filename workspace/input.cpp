/*
 * Handles keys, mouse, focus, locking and view options for the form's two text panes. Each control
 * event goes to a thin handler that picks a pane through paneTwin and passes it to shared code, so
 * both panes follow the same rules. A key press may be refused, turned into an overwrite or given
 * room for a line break, after which the caret position is copied to the other pane if opz6 is
 * checked. The timer writes the insert state into Text4, and the key handling reads it back from
 * there.
 */
#include "model/characters.h"
#include "model/textcontent.h"
#include "workspace/panetwin.h"

#include <algorithm>

namespace trelvane {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// These keys arrive as key presses but type no character, so paneKeyPress lets them through before
// the allowed-character filter and overwrite mode can act on them.
bool isEditKey(int k) {
    return k == KeyCode::CtrlZ || k == KeyCode::CtrlX || k == KeyCode::CtrlC ||
           k == KeyCode::CtrlV || k == KeyCode::Backspace;
}

// Enter at the last free place: the line break counts as one character, but CR LF needs two
// places, so the limit is raised for it and lowered again after the count. Where the raised
// limit still leaves no room for both characters (a limit of 65535 cannot rise), nothing goes
// in: the pane would otherwise keep a lone CR.
void lastPlaceEnter(TextBox& pane, int s0) {
    // With a limit of 10 and 9 characters counted, the limit becomes 11, the count after the
    // insert is 9 + 2 = 11, and the break goes in. With 10 counted it would be 12, so the old
    // limit is restored and the text stays as it was.
    const int limit = pane.maxLength();
    const bool raise = limit > 0 && limit < 65535;
    if (raise) {
        pane.setMaxLength(limit + 1);
    }
    // The selected text is subtracted because the line break replaces it.
    const qsizetype after =
        characterCount(pane.text()) - characterCount(pane.selText()) + kLineBreak.size();
    // A limit of 0 means unlimited, so it must not be compared with the count.
    if (pane.maxLength() != 0 && after > pane.maxLength()) {
        if (raise) {
            pane.setMaxLength(limit);
        }
        return;
    }
    pane.setSelText(kLineBreak);
    if (pane.maxLength() > 0) {
        pane.setMaxLength(pane.maxLength() - 1);
    }
    // s0 is the caret from before the insert, so this lands just after the CR LF.
    pane.setSelStart(s0 + 2);
}

// Overwrite: the typed character takes the place of the one after the caret, or of the
// selection. A line break is never overwritten. Returns false when the key handling ends here.
bool overwriteStep(TextBox& pane, int s0, int l0) {
    // One character: both halves of a character outside the BMP.
    const TextContent& text = pane.content();
    // Reads at most two UTF-16 units from the caret. At the end of the text this is 0, so nothing
    // gets selected and the typed character is simply added.
    const qsizetype next = std::min<qsizetype>(2, std::max<qsizetype>(0, text.size() - s0));
    pane.setSelLength(static_cast<int>(unitsOfCharacters(text.view(s0, next), 1)));
    // Only the character at s0 is tested, even when a longer selection was there. The key code is
    // left alone here, so the typed character is not refused, only the overwriting is.
    if (pane.selText() == QStringLiteral("\r")) {
        pane.setSelLength(0);
        return false;
    }
    // The one-character selection served the line break test; an earlier selection is put back so
    // that all of it is removed, not just its first character.
    if (l0 != 0) {
        pane.setSelStart(s0);
        pane.setSelLength(l0);
    }
    pane.setSelText(QString());
    return true;
}

} // namespace

void Form1::boxtesto1_KeyPress(int& KeyAscii) {
    paneKeyPress(paneTwin(1), KeyAscii);
}

void Form1::boxtesto2_KeyPress(int& KeyAscii) {
    paneKeyPress(paneTwin(2), KeyAscii);
}

// Works on the key code by reference: setting k to 0 refuses the key, leaving it unchanged lets it
// through. Edit keys return first, then the allowed-character filter applies if opz31 is checked,
// then Enter and overwrite handling.
void Form1::paneKeyPress(const PaneTwin& t, int& k) {
    TextBox& pane = t.pane;
    // Read before overwriteStep changes the selection, since it needs the old values to restore
    // it.
    const int s0 = pane.selStart();
    const int l0 = pane.selLength();
    if (isEditKey(k)) {
        return;
    }
    const bool overwrite = Text4.text() == QLatin1String("INS");
    const bool remainingOne = t.rem.text() == QLatin1String("1");
    if (opz31.checked()) {
        const char32_t typed = static_cast<char32_t>(k);
        // The range test comes first, so only a valid code point value is turned into a string and
        // looked up.
        const bool allowed =
            k > 0 && k <= 0x10FFFF && onlythischars.contains(QString::fromUcs4(&typed, 1));
        if (!allowed) {
            // Enter may pass while missing from onlythischars, provided returnok is set.
            if (k == KeyCode::Enter && returnok) {
                if (remainingOne) {
                    lastPlaceEnter(pane, s0);
                }
                return;
            }
            k = 0;
        } else if (overwrite && k != KeyCode::Enter && !overwriteStep(pane, s0, l0)) {
            return;
        }
    } else if (k == KeyCode::Enter) {
        if (remainingOne) {
            lastPlaceEnter(pane, s0);
        }
    } else if (overwrite && !overwriteStep(pane, s0, l0)) {
        return;
    }
    caretSync(t);
}

// Copies only the caret position, not the selection length. It runs on key press, key up and mouse
// down, so keys that move the caret without typing are followed too.
void Form1::caretSync(const PaneTwin& t) {
    if (opz6.checked()) {
        t.other.setSelStart(t.pane.selStart());
    }
}

void Form1::boxtesto1_KeyUp(int KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
    caretSync(paneTwin(1));
}

void Form1::boxtesto2_KeyUp(int KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
    caretSync(paneTwin(2));
}

void Form1::boxtesto1_MouseDown(int Button, int Shift, int X, int Y) {
    (void)Shift;
    (void)X;
    (void)Y;
    paneMouseDown(paneTwin(1), Button);
}

void Form1::boxtesto2_MouseDown(int Button, int Shift, int X, int Y) {
    (void)Shift;
    (void)X;
    (void)Y;
    paneMouseDown(paneTwin(2), Button);
}

void Form1::paneMouseDown(const PaneTwin& t, int Button) {
    TextBox& pane = t.pane;
    pane.setFocus();
    if (Button == MouseButton::Right) {
        ContextMenu& menus = *contextmenu;
        const bool first = t.number == 1;
        // The menu items are set just before the menu opens, so they match the current state: undo
        // needs this pane to be the last one modified, cut, delete and copy need a selection, and
        // paste needs clipboard text.
        const bool selected = pane.selLength() != 0;
        (first ? menus.annulla1 : menus.annulla2)
            .setEnabled(ultimomodificato == t.number && edit2.enabled());
        (first ? menus.taglia1 : menus.taglia2).setEnabled(selected);
        (first ? menus.elimina1 : menus.elimina2).setEnabled(selected);
        (first ? menus.copia1 : menus.copia2).setEnabled(selected);
        (first ? menus.incolla1 : menus.incolla2)
            .setEnabled(!platform().windows().clipboardText().isEmpty());
        (first ? menus.seleziona1 : menus.seleziona2).setEnabled(!pane.text().isEmpty());
        platform().windows().showPopupMenu(first ? menus.root1 : menus.root2);
    }
    caretSync(t);
    rememberSelection(t);
}

void Form1::rememberSelection(const PaneTwin& t) {
    t.selStart = t.pane.selStart();
    t.selLength = t.pane.selLength();
}

void Form1::boxtesto1_LostFocus() {
    rememberSelection(paneTwin(1));
}

void Form1::boxtesto2_LostFocus() {
    rememberSelection(paneTwin(2));
}

// A locked pane is also disabled; both panes take max1's colour when unlocked.
void Form1::toggleLock(TextBox& pane) {
    pane.setLocked(!pane.locked());
    // Locked and enabled are flipped separately, so they stay opposite only if they started
    // opposite. The colour below depends on the new locked state and must be set after it.
    pane.setEnabled(!pane.enabled());
    pane.setBackColor(pane.locked() ? backColor() : max1.backColor());
}

// The numbers do not match: Check3 locks pane 1 and Check2 locks pane 2.
void Form1::Check3_Click() {
    toggleLock(boxtesto1);
}

void Form1::Check2_Click() {
    toggleLock(boxtesto2);
}

void Form1::Timer1_Timer() {
    // Exactly 1: toggled on and not held down at this moment.
    KeyboardService& keys = platform().keyboard();
    const qint16 caps = keys.keyState(VirtualKey::Capital);
    const qint16 numLock = keys.keyState(VirtualKey::NumLock);
    const qint16 insert = keys.keyState(VirtualKey::Insert);
    // This is more than a display: paneKeyPress compares Text4 with exactly "INS" to decide on
    // overwriting, so the text must be the same in both places, and a change of mode takes effect
    // at the next timer tick.
    Text4.setText(insert == 1 ? QStringLiteral("INS") : QString());
    Text5.setText(numLock == 1 ? QStringLiteral("BLOC NUM") : QString());
    Text6.setText(caps == 1 ? QStringLiteral("CAPS LOCK") : QString());
}

// opz51 and opz52 act as a pair of radio items, so each handler sets both. The choice is saved and
// applied to both panes at once.
void Form1::opz51_Click() {
    opz51.setChecked(true);
    opz52.setChecked(false);
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("chartype"),
                QStringLiteral("fix"));
    boxtesto1.setFontName(QStringLiteral("Courier New"));
    boxtesto2.setFontName(QStringLiteral("Courier New"));
}

void Form1::opz52_Click() {
    opz51.setChecked(false);
    opz52.setChecked(true);
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("chartype"),
                QStringLiteral("prop"));
    boxtesto1.setFontName(QStringLiteral("MS Sans Serif"));
    boxtesto2.setFontName(QStringLiteral("MS Sans Serif"));
}

void Form1::opz6_Click() {
    // Flipped before saving, so the stored value is the new state.
    opz6.setChecked(!opz6.checked());
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("scroll"),
                opz6.checked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void Form1::opz7_Click() {
    opz7.setChecked(!opz7.checked());
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("askonexit"),
                opz7.checked() ? QStringLiteral("True") : QStringLiteral("False"));
}

// Besides counting, this wires keyboard, mouse, focus, lock, timer and option events. The lambdas
// hold a bare pointer to the form, which must therefore outlive any call to them.
void Form1::connectCountingHandlers() {
    boxtesto1.onChange = [this] { boxtesto1_Change(); };
    boxtesto2.onChange = [this] { boxtesto2_Change(); };
    opz411.onClick = [this] { opz411_Click(); };
    opz412.onClick = [this] { opz412_Click(); };
    opz42.onClick = [this] { opz42_Click(); };
    opz43.onClick = [this] { opz43_Click(); };

    max1.onKeyPress = [this](int& k) { max1_KeyPress(k); };
    max2.onKeyPress = [this](int& k) { max2_KeyPress(k); };
    max1.onClick = [this] { max1_Click(); };
    max2.onClick = [this] { max2_Click(); };
    max1.onChange = [this] { max1_Change(); };
    max2.onChange = [this] { max2_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };

    // The key is taken by reference so that a handler's k = 0 gets back to the control.
    boxtesto1.onKeyPress = [this](int& k) { boxtesto1_KeyPress(k); };
    boxtesto2.onKeyPress = [this](int& k) { boxtesto2_KeyPress(k); };
    boxtesto1.onKeyUp = [this](int k, int s) { boxtesto1_KeyUp(k, s); };
    boxtesto2.onKeyUp = [this](int k, int s) { boxtesto2_KeyUp(k, s); };
    boxtesto1.onMouseDown = [this](int b, int s, int x, int y) { boxtesto1_MouseDown(b, s, x, y); };
    boxtesto2.onMouseDown = [this](int b, int s, int x, int y) { boxtesto2_MouseDown(b, s, x, y); };
    boxtesto1.onLostFocus = [this] { boxtesto1_LostFocus(); };
    boxtesto2.onLostFocus = [this] { boxtesto2_LostFocus(); };
    Check3.onClick = [this] { Check3_Click(); };
    Check2.onClick = [this] { Check2_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    opz51.onClick = [this] { opz51_Click(); };
    opz52.onClick = [this] { opz52_Click(); };
    opz6.onClick = [this] { opz6_Click(); };
    opz7.onClick = [this] { opz7_Click(); };
}

void Form1::connectContextMenu(trelvane::ContextMenu& menus) {
    menus.apri1.onClick = [this] { apri1_Click(); };
    menus.apri2.onClick = [this] { apri2_Click(); };
    connectEditPopupItems(menus);
}

} // namespace trelvane
