#include "layout/baselayout.h"
#include "model/runtimeerror.h"
#include "workspace/form1.h"

namespace trelvane {

namespace {

const QString& settingsSection() {
    static const QString s = QStringLiteral("Default Settings");
    return s;
}

const QString& presetKey() {
    static const QString s = QStringLiteral("risoluzione");
    return s;
}

bool isFullPreset(int preset) {
    return preset == Preset800x600Full || preset == Preset1024x768Full ||
           preset == Preset1280x1024Full || preset == Preset640x480Full;
}

// The height a reduced preset adds when the system is not XP.
int notXpExtraHeight(int preset) {
    switch (preset) {
    case Preset800x600Reduced:
        return 100;
    case Preset1024x768Reduced:
    case Preset1280x1024Reduced:
        return 430;
    default:
        return 0;
    }
}

// The stored value and menu item of each choice of the size submenu, in menu order: the seven
// presets, then Line Mode.
struct SizeChoice {
    const char* value;
    MenuItem Form1::*item;
};
constexpr int kLineModeChoice = PresetCount;
const SizeChoice kSizeChoices[] = {
    {"800x600full", &Form1::opz11},   {"800x600ridotto", &Form1::opz12},
    {"1024x768full", &Form1::opz13},  {"1024x768ridotto", &Form1::opz14},
    {"1280x1024full", &Form1::opz15}, {"1280x1024ridotto", &Form1::opz16},
    {"640x480full", &Form1::opz17},   {"linemode", &Form1::opz18},
};

} // namespace

void Form1::ApplySizePreset800x600Full() {
    applySizePreset(Preset800x600Full);
}
void Form1::ApplySizePreset800x600Reduced() {
    applySizePreset(Preset800x600Reduced);
}
void Form1::ApplySizePreset1024x768Full() {
    applySizePreset(Preset1024x768Full);
}
void Form1::ApplySizePreset1024x768Reduced() {
    applySizePreset(Preset1024x768Reduced);
}
void Form1::ApplySizePreset1280x1024Full() {
    applySizePreset(Preset1280x1024Full);
}
void Form1::ApplySizePreset1280x1024Reduced() {
    applySizePreset(Preset1280x1024Reduced);
}
void Form1::ApplySizePreset640x480Full() {
    applySizePreset(Preset640x480Full);
}

// Switches DTE handling off as the compact layouts need it: the list emptied and hidden, both
// panes' pair counts cleared and both texts counted again without pairs, so no count or limit
// keeps pairs that are no longer counted. Nothing is saved and no message is shown.
void Form1::switchDteHandlingOff() {
    opz33.setChecked(false);
    dteusatetxt1 = 0;
    dteusatetxt2 = 0;
    dtelist.clear();
    HideDteColumn();
    RecountBothTexts();
}

// Places every control at its base layout value plus the preset's offset. The first write that
// sizes the window raises 384 while it is maximised or minimised; by then only the DTE column
// has been hidden (or, for 640x480, DTE handling switched off), and the caller decides.
void Form1::applySizePreset(int preset) {
    const bool is640 = preset == Preset640x480Full;
    if (opz33.checked()) {
        if (is640) {
            switchDteHandlingOff();
        } else {
            HideDteColumn();
        }
    }
    const auto& rows = baseLayoutRows();
    setHeight(Form1_Height + rows[0].delta[preset]);
    setWidth(Form1_Width + rows[1].delta[preset]);
    for (const LayoutRow& row : rows) {
        if (row.control == nullptr || row.delta[preset] == kNone) {
            continue;
        }
        setGeometry(*control(QLatin1String(row.control)), row.side,
                    this->*row.member + row.delta[preset]);
    }
    // Line mode moves text 1's title to the left; every preset puts it back.
    Label1.setLeft(m_designLabel1Left);
    for (Control* c : std::initializer_list<Control*>{&Frame4, &Label4, &Text2, &Label5, &Text3}) {
        c->setVisible(true);
    }
    if (isFullPreset(preset)) {
        setWindowState(WindowState::Maximized);
    }
    if (!is640 && opz33.checked()) {
        ShowDteColumn();
    }
    if (winver == QLatin1String("notxp") && notXpExtraHeight(preset) != 0) {
        setHeight(height() + notXpExtraHeight(preset));
    }
    if (Check1.value() == 1) {
        ApplyMinimizedText1Layout();
    }
}

void Form1::tickSizeItem(const MenuItem& item) {
    for (const SizeChoice& choice : kSizeChoices) {
        MenuItem& each = this->*choice.item;
        each.setChecked(&each == &item);
    }
}

void Form1::chooseSizeItem(int preset) {
    tickSizeItem(this->*kSizeChoices[preset].item);
    Check1.setEnabled(true);
    applySizePreset(preset);
    saveSetting(settingsSection(), presetKey(), QLatin1String(kSizeChoices[preset].value));
}

// A preset cannot size a maximised window: the window is made normal, the DTE column that the
// failed attempt hid is shown again, and the choice is made once more. Other errors go on to
// the event's dispatcher.
void Form1::sizeItemClick(int preset) {
    try {
        chooseSizeItem(preset);
    } catch (const RuntimeError& e) {
        if (e.number() != ErrorNumber::CannotSizeWindow) {
            throw;
        }
        setWindowState(WindowState::Normal);
        if (opz33.checked()) {
            ShowDteColumn();
        }
        chooseSizeItem(preset);
    }
}

void Form1::opz11_Click() {
    sizeItemClick(Preset800x600Full);
}
void Form1::opz12_Click() {
    sizeItemClick(Preset800x600Reduced);
}
void Form1::opz13_Click() {
    sizeItemClick(Preset1024x768Full);
}
void Form1::opz14_Click() {
    sizeItemClick(Preset1024x768Reduced);
}
void Form1::opz15_Click() {
    sizeItemClick(Preset1280x1024Full);
}
void Form1::opz16_Click() {
    sizeItemClick(Preset1280x1024Reduced);
}
void Form1::opz17_Click() {
    sizeItemClick(Preset640x480Full);
}

// Runs at start-up, before the window is first shown, so the window is normal and every preset
// can size it. A value that is none of the eight, exactly, changes nothing and is kept.
void Form1::ApplySavedSizePreset(const QString& preset) {
    for (int i = 0; i <= kLineModeChoice; ++i) {
        const SizeChoice& choice = kSizeChoices[i];
        if (preset != QLatin1String(choice.value)) {
            continue;
        }
        tickSizeItem(this->*choice.item);
        if (i == kLineModeChoice) {
            Check1.setEnabled(false);
            ApplySizePreset800x600Reduced();
            ApplyLineModeLayout();
        } else {
            applySizePreset(i);
        }
        saveSetting(settingsSection(), presetKey(), QLatin1String(choice.value));
        return;
    }
}

// The first start's choice: a preset whose screen size matches exactly, the 1280x1024 reduced
// one for any wider screen, otherwise none (the next start chooses again).
void Form1::ChooseSizePresetForScreen(qint16 width, qint16 height) {
    struct ScreenChoice {
        qint16 width;
        qint16 height;
        int preset;
    };
    static constexpr ScreenChoice exact[] = {{800, 600, Preset800x600Full},
                                             {1024, 768, Preset1024x768Full},
                                             {1280, 1024, Preset1280x1024Full},
                                             {640, 480, Preset640x480Full}};
    int preset = -1;
    for (const ScreenChoice& s : exact) {
        if (width == s.width && height == s.height) {
            preset = s.preset;
            break;
        }
    }
    if (preset < 0 && width > 1280) {
        preset = Preset1280x1024Reduced;
    }
    if (preset < 0) {
        return;
    }
    tickSizeItem(this->*kSizeChoices[preset].item);
    applySizePreset(preset);
    saveSetting(settingsSection(), presetKey(), QLatin1String(kSizeChoices[preset].value));
}

void Form1::connectLayoutHandlers() {
    opz11.onClick = [this] { opz11_Click(); };
    opz12.onClick = [this] { opz12_Click(); };
    opz13.onClick = [this] { opz13_Click(); };
    opz14.onClick = [this] { opz14_Click(); };
    opz15.onClick = [this] { opz15_Click(); };
    opz16.onClick = [this] { opz16_Click(); };
    opz17.onClick = [this] { opz17_Click(); };
    opz18.onClick = [this] { opz18_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
}

} // namespace trelvane
