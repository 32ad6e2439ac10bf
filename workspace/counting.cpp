#include "workspace/gamecount.h"
#include "workspace/numberrules.h"
#include "workspace/panetwin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trelvane {

namespace {

QString remainingText(qint64 r) {
    return r < 0 ? QStringLiteral("error") : QString::number(r);
}

// The stored pair count keeps its 16-bit width; a text with more occurrences saturates it,
// while the count itself uses the full number.
qint16 saturate16(qint64 v) {
    return static_cast<qint16>(std::clamp<qint64>(v, -32768, 32767));
}

constexpr qint64 kDteLimitCeiling = 65500;

} // namespace

void Form1::boxtesto1_Change() {
    paneChange(paneTwin(1));
}

void Form1::boxtesto2_Change() {
    paneChange(paneTwin(2));
}

void Form1::paneChange(const PaneTwin& t) {
    t.unsaved = QStringLiteral("True");
    applyPaneCount(t);
    ultimomodificato = static_cast<qint16>(t.number);
    if (t.pane.canUndo()) {
        edit2.setCaption(InterfaceText(QLatin1String(t.undoKey)));
        edit3.setCaption(InterfaceText(QStringLiteral("MEN_MOD_REDO")));
        edit2.setEnabled(true);
        edit3.setEnabled(false);
    } else {
        edit2.setEnabled(false);
    }
    if (t.number == 2) {
        boxtesto2selstart = boxtesto2.selStart();
        boxtesto2sellength = boxtesto2.selLength();
    }
}

// Counts the pane's text as the game does and sets the count box, the remaining box and the
// pane's MaxLength from it (the maximum box's number M, when one is set).
void Form1::applyPaneCount(const PaneTwin& t) {
    countPane(t, CountEffect::BoxesAndLimit);
}

// Sets only the pane's MaxLength as the counting rules give it for the present maximum. The
// boxes keep what the last count showed, and the pairs are those that count found: pairs of a
// table loaded since then take effect at the next change of the pane's text.
void Form1::applyPaneLimit(const PaneTwin& t) {
    countPane(t, CountEffect::LimitOnly);
}

void Form1::countPane(const PaneTwin& t, CountEffect effect) {
    const bool showBoxes = effect == CountEffect::BoxesAndLimit;
    const auto show = [showBoxes](TextBox& box, const QString& value) {
        if (showBoxes) {
            box.setText(value);
        }
    };
    PaneCounter& counter = t.counter;
    const qint64 length = counter.characters();
    qint64 count = length;
    show(t.num, QString::number(count));

    const bool pairsOn = opz33.checked() && !opz412.checked();
    qint64 pairs = 0;
    if (pairsOn) {
        if (showBoxes) {
            counter.countPairs(true, listadte, quantedte);
            pairs = counter.pairs();
            t.dteUsed = saturate16(pairs);
        } else {
            pairs = t.dteUsed;
        }
    } else if (showBoxes) {
        counter.countPairs(false, QString(), 0);
    }
    counter.countGroups(opz412.checked());
    const qint64 groups = counter.groups();
    const qint64 breaks = opz42.checked() ? counter.lineBreaks() : 0;
    const qint64 endStrings = opz43.checked() ? 2 * counter.endStrings() : 0;

    double maxValue = 0;
    // A maximum box holds "0" or a whole number (the maximum box's own handling sees to it);
    // should it hold anything else, only the count is shown.
    const bool limited =
        t.max.text() != QLatin1String("0") && readsAsNumber(t.max.text(), &maxValue);
    if (!limited) {
        for (const qint64 term : {pairsOn ? pairs : 0, groups, breaks, endStrings}) {
            if (term > 0) {
                count -= term;
                show(t.num, QString::number(count));
            }
        }
        return;
    }

    const qint64 m = integerPartWithin(maxValue);
    show(t.rem, remainingText(m - length));
    if (pairsOn) {
        if (pairs <= 0) {
            show(t.num, QString::number(length));
            setPaneLimit(t.pane, m);
            show(t.rem, remainingText(m - length));
        } else {
            count = length - pairs;
            show(t.num, QString::number(count));
            show(t.rem, remainingText(m - count));
            const qint64 raised = m + pairs;
            if (raised < 0) {
                setPaneLimit(t.pane, raised);
            } else if (t.number == 1) {
                SetText1MaxLength(static_cast<qint32>(std::min(raised, kDteLimitCeiling)));
            } else {
                boxtesto2.setMaxLength(std::min(raised, kDteLimitCeiling));
            }
        }
    }
    // Each further term lowers the count; the pane then takes as many characters as remain
    // beyond its present length. A text box takes at most 65535, so the limit stops there.
    const auto lower = [&](qint64 term) {
        count -= term;
        show(t.num, QString::number(count));
        const qint64 r = m - count;
        show(t.rem, remainingText(r));
        if (r >= 0) {
            setPaneLimit(t.pane, r + length);
        }
    };
    if (groups > 0) {
        lower(groups);
    }
    if (breaks > 0) {
        lower(breaks);
    }
    if (endStrings > 0) {
        lower(endStrings);
    }
}

void Form1::SetText1MaxLength(qint32 v) {
    boxtesto1.setMaxLength(std::clamp<qint32>(v, 0, 65500));
}

void Form1::RecountBothTexts() {
    const QString m1 = max1.text();
    const QString m2 = max2.text();
    const QString zero = QStringLiteral("0");
    max1.setText(zero);
    max2.setText(zero);
    const QString unsaved1 = nonsalvato1;
    const QString unsaved2 = nonsalvato2;
    for (const auto& [pane, counter] :
         {std::pair{&boxtesto1, &paneCount1}, {&boxtesto2, &paneCount2}}) {
        if (!pane->text().isEmpty()) {
            // The text comes back as the same string: its counts need no second pass, only
            // the parts the options now in force count otherwise.
            const QString text = pane->text();
            counter->keepUntilReturned(text);
            pane->setText(QString());
            pane->setText(text);
            counter->release();
        } else {
            pane->setText(QStringLiteral("-"));
            pane->setText(QString());
        }
    }
    max1.setText(m1);
    max2.setText(m2);
    nonsalvato1 = unsaved1;
    nonsalvato2 = unsaved2;
}

void Form1::opz411_Click() {
    opz411.setChecked(true);
    opz412.setChecked(false);
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("countermode"),
                QStringLiteral("standard"));
    RecountBothTexts();
}

void Form1::opz412_Click() {
    opz411.setChecked(false);
    opz412.setChecked(true);
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("countermode"),
                QStringLiteral("sbf"));
    RecountBothTexts();
}

void Form1::opz42_Click() {
    opz42.setChecked(!opz42.checked());
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("countbreakas1"),
                opz42.checked() ? QStringLiteral("True") : QStringLiteral("False"));
    RecountBothTexts();
}

void Form1::opz43_Click() {
    opz43.setChecked(!opz43.checked());
    RecountBothTexts();
}

} // namespace trelvane
