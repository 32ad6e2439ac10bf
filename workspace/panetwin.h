#pragma once

#include "workspace/form1.h"

#include <algorithm>

namespace trelvane {

// What differs between the twin handlers of the two panes.
struct Form1::PaneTwin {
    int number;     // 1 or 2, also the value of ultimomodificato
    TextBox& pane;  // the pane P
    TextBox& other; // the other pane Q, for caret sync
    TextBox& num;   // count box
    TextBox& rem;   // remaining box
    TextBox& max;   // maximum box
    PaneCounter& counter;
    qint16& dteUsed;  // pair occurrences of the last count
    QString& unsaved; // "True" once the pane changed
    qint32& selStart; // remembered selection
    qint32& selLength;
    const char* undoKey; // caption key of the undo item
    const char* unlimitedKey;
};

inline Form1::PaneTwin Form1::paneTwin(int number) {
    if (number == 1) {
        return PaneTwin{1,
                        boxtesto1,
                        boxtesto2,
                        num1,
                        rem1,
                        max1,
                        paneCount1,
                        dteusatetxt1,
                        nonsalvato1,
                        boxtesto1selstart,
                        boxtesto1sellength,
                        "MEN_MOD_UNDO_F1",
                        "WIN_TEXT1_RESCHR_TEXT"};
    }
    return PaneTwin{2,
                    boxtesto2,
                    boxtesto1,
                    num2,
                    rem2,
                    max2,
                    paneCount2,
                    dteusatetxt2,
                    nonsalvato2,
                    boxtesto2selstart,
                    boxtesto2sellength,
                    "MEN_MOD_UNDO_F2",
                    "WIN_TEXT2_RESCHR_TEXT"};
}

// A pane's MaxLength as the counting steps compute it, kept within what a text box takes. A
// value below 0 (a maximum box holding a very negative number) holds the pane at its present
// length, at least 1: 0 would lift the limit while the remaining box shows "error".
inline void setPaneLimit(TextBox& pane, qint64 v) {
    const qint64 limit = v < 0 ? std::max<qint64>(pane.text().size(), 1) : v;
    pane.setMaxLength(std::min<qint64>(limit, 65535));
}

} // namespace trelvane
