// TEMPORARY, files branch only: stand-ins for what the counting branch provides, so that this
// branch builds and its tests run. Drop this file when the branches are merged.
#include "workspace/form1.h"

#include <algorithm>

namespace trelvane {

void Form1::RecountBothTexts() {
    const QString t1 = boxtesto1.text();
    const QString t2 = boxtesto2.text();
    boxtesto1.setText(t1);
    boxtesto2.setText(t2);
}

void Form1::SetText1MaxLength(qint32 value) {
    boxtesto1.setMaxLength(std::clamp(value, 0, 65500));
}

void Form1::ShowDteColumn() {
    for (Control* c :
         std::initializer_list<Control*>{&Label8, &dtelist, &Label14, &dteok1, &dteok2}) {
        c->setVisible(true);
    }
}

void Form1::HideDteColumn() {
    for (Control* c :
         std::initializer_list<Control*>{&Label8, &dtelist, &Label14, &dteok1, &dteok2}) {
        c->setVisible(false);
    }
}

} // namespace trelvane
