#include "workspace/form1.h"

namespace trelvane {

void Form1::opz18_Click() {
    for (MenuItem* item : {&opz11, &opz12, &opz13, &opz14, &opz15, &opz16, &opz17}) {
        item->setChecked(false);
    }
    opz18.setChecked(true);
    setWindowState(WindowState::Normal);
    ApplySizePreset800x600Reduced();
    Check1.setEnabled(false);
    ApplyLineModeLayout();
    saveSetting(QStringLiteral("Default Settings"), QStringLiteral("risoluzione"),
                QStringLiteral("linemode"));
}

// Line mode on top of the 800x600 reduced preset: two strips with their counter rows right
// under them, the status row under the second, no notes row and no DTE handling.
void Form1::ApplyLineModeLayout() {
    if (opz33.checked()) {
        switchDteHandlingOff();
    }
    setHeight(4500);

    struct Place {
        Control* control;
        int left; // -1: kept
        int top;  // -1: kept
        int height = -1;
    };
    const Place places[] = {
        {&Label1, 120, -1},     {&boxtesto1, -1, -1, 585}, {&Label2, 120, 1110},
        {&num1, 1560, 990},     {&Command1, 1560, 1350},   {&Label11, 3260, 990},
        {&rem1, 5160, 990},     {&Label3, 3360, 1350},     {&max1, 5160, 1350},
        {&Frame2, 6180, 990},   {&Label10, -1, 1710},      {&boxtesto2, -1, 1950, 585},
        {&Label7, 120, 2700},   {&num2, 1560, 2580},       {&Command2, 1560, 2940},
        {&Label12, 3360, 2580}, {&rem2, 5160, 2580},       {&Label6, 3360, 2940},
        {&max2, 5160, 2940},    {&Frame3, 6180, 2700},     {&Text1, -1, 3420},
        {&Text4, -1, 3420},     {&Text5, -1, 3420},        {&Text6, -1, 3420},
    };
    for (const Place& p : places) {
        if (p.left >= 0) {
            p.control->setLeft(p.left);
        }
        if (p.top >= 0) {
            p.control->setTop(p.top);
        }
        if (p.height >= 0) {
            p.control->setHeight(p.height);
        }
    }
    for (Control* c : std::initializer_list<Control*>{&Frame4, &Label4, &Text2, &Label5, &Text3}) {
        c->setVisible(false);
    }
    if (winver == QLatin1String("notxp")) {
        setHeight(height() - 120);
    }
}

// Text 1 as a strip with its counter row under it; text 2 takes the room, by the ticked size
// item. Only Tops and Heights change.
void Form1::ApplyMinimizedText1Layout() {
    boxtesto1.setHeight(585);
    Label2.setTop(1110);
    for (Control* c : std::initializer_list<Control*>{&num1, &Label11, &rem1, &Frame2}) {
        c->setTop(990);
    }
    for (Control* c : std::initializer_list<Control*>{&Command1, &Label3, &max1}) {
        c->setTop(1350);
    }

    struct Text2Place {
        const MenuItem* item;
        int titleTop;
        int paneTop;
        int paneHeight;
    };
    // 1280x1024 reduced keeps text 2's bottom edge where the preset puts it (10175), as the
    // other presets do within a few twips.
    const Text2Place places[] = {
        {&opz11, 1800, 2100, 3900}, {&opz12, 1800, 2100, 3000}, {&opz13, 1800, 2100, 6000},
        {&opz14, 1800, 2100, 5000}, {&opz15, 1900, 2150, 9400}, {&opz16, 1900, 2150, 8000},
        {&opz17, 1800, 2100, 2500},
    };
    for (const Text2Place& p : places) {
        if (p.item->checked()) {
            Label10.setTop(p.titleTop);
            boxtesto2.setHeight(p.paneHeight);
            boxtesto2.setTop(p.paneTop);
            return;
        }
    }
}

// Unticked, the window goes back to the ticked preset's layout (in line mode nothing changes:
// line mode lays text 1 out the same way).
void Form1::Check1_Click() {
    if (Check1.value() == 1) {
        ApplyMinimizedText1Layout();
        return;
    }
    setWindowState(WindowState::Normal);
    const MenuItem* const items[] = {&opz11, &opz12, &opz13, &opz14, &opz15, &opz16, &opz17};
    for (int preset = 0; preset < 7; ++preset) {
        if (items[preset]->checked()) {
            applySizePreset(preset);
            return;
        }
    }
}

} // namespace trelvane
