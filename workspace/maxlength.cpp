#include "model/runtimeerror.h"
#include "workspace/numberrules.h"
#include "workspace/panetwin.h"

#include <cmath>

namespace trelvane {

void Form1::max1_KeyPress(int& KeyAscii) {
    // Nothing is ever typed into a maximum box: every key opens the pop-up instead.
    KeyAscii = 0;
    maxKeyPressOrClick(1);
}

void Form1::max2_KeyPress(int& KeyAscii) {
    KeyAscii = 0;
    maxKeyPressOrClick(2);
}

void Form1::max1_Click() {
    maxKeyPressOrClick(1);
}

void Form1::max2_Click() {
    maxKeyPressOrClick(2);
}

void Form1::maxKeyPressOrClick(int number) {
    popupcalled = static_cast<qint16>(number);
    Popup->Text1.setText(number == 1 ? max1.text() : max2.text());
    Popup->Label1.setCaption(InterfaceText(QStringLiteral("WIN_TEXT1_MAXCHR_LAB")));
    Popup->show();
}

void Form1::max1_Change() {
    maxChange(paneTwin(1));
}

void Form1::max2_Change() {
    maxChange(paneTwin(2));
}

// Applies the maximum box's number to its pane. "0" lifts the limit; anything that is not a
// number becomes "0".
void Form1::maxChange(const PaneTwin& t) {
    const QString v = t.max.text();
    const QString zero = QStringLiteral("0");
    double value = 0;
    if (readsAsNumber(v, &value)) {
        try {
            t.pane.setMaxLength(integerPart32(value));
        } catch (const RuntimeError& e) {
            if (e.number() == ErrorNumber::Overflow) {
                return;
            }
            if (e.number() != ErrorNumber::InvalidPropertyValue) {
                throw;
            }
            ShowInvalidValueError();
            t.max.setText(zero);
        }
        if (t.max.text() == zero) {
            t.rem.setText(InterfaceText(QLatin1String(t.unlimitedKey)));
        } else {
            // Ties go to the even number.
            const double r = std::nearbyint(value - double(t.num.text().toLongLong()));
            t.rem.setText(r < 0 ? QStringLiteral("error") : QString::number(qint64(r)));
            // The maximum is what the game counts: let the counting rules raise the pane's
            // limit where the text holds line breaks, groups, pairs or end strings, as they do
            // at every change of its text. Without this, such a pane would stop taking
            // characters before its remaining count ran out. Only the limit changes: the
            // count and remaining boxes keep what this handling and the last count showed.
            applyPaneLimit(t);
        }
    } else if (v.isEmpty()) {
        t.pane.setMaxLength(0);
        t.max.setText(zero);
        t.rem.setText(InterfaceText(QLatin1String(t.unlimitedKey)));
    } else {
        t.max.setText(zero);
        t.pane.setMaxLength(0);
        t.rem.setText(InterfaceText(QLatin1String(t.unlimitedKey)));
    }
}

void Form1::Command1_Click() {
    setAsMaximum(paneTwin(1));
}

void Form1::Command2_Click() {
    setAsMaximum(paneTwin(2));
}

// Makes the present count the maximum.
void Form1::setAsMaximum(const PaneTwin& t) {
    const qint64 counted = t.num.text().toLongLong();
    if (counted < std::numeric_limits<qint32>::min() ||
        counted > std::numeric_limits<qint32>::max()) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    const QString n = QString::number(counted);
    if (opz42.checked()) {
        // The text leaves the pane for a moment, so the new maximum is applied to an empty pane
        // and the text is then counted again under it. Whatever happens in between, the text
        // goes back whole.
        const QString text = t.pane.text();
        try {
            t.pane.setText(QString());
            t.max.setText(n);
            // Room for the whole text; a text longer than any limit goes back without one.
            t.pane.setMaxLength(text.size() <= 65535 ? text.size() : 0);
            t.pane.setText(text);
        } catch (...) {
            t.pane.setMaxLength(0);
            t.pane.setText(text);
            throw;
        }
    } else {
        t.max.setText(t.num.text());
        double value = 0;
        if (readsAsNumber(t.max.text(), &value)) {
            t.pane.setMaxLength(integerPart32(value));
        }
    }
}

} // namespace trelvane
