#pragma once

#include <QtGlobal>
#include <array>
#include <climits>

namespace trelvane {

class Control;
class Form1;

// One recorded property of the main window's layout.
enum class Side { Left, Top, Width, Height };

// The seven size presets, in the order of their menu items.
enum Preset : int {
    Preset800x600Full,
    Preset800x600Reduced,
    Preset1024x768Full,
    Preset1024x768Reduced,
    Preset1280x1024Full,
    Preset1280x1024Reduced,
    Preset640x480Full,
    PresetCount
};

// An offset a preset does not write at all: the property keeps what it holds.
constexpr int kNone = INT_MIN;

// A member of the base layout: where it is recorded, which control and property it reads
// (control nullptr: the window itself) and each preset's offset from it in twips.
struct LayoutRow {
    qint32 Form1::*member;
    const char* control;
    Side side;
    std::array<int, PresetCount> delta;
};

// Every base layout member, in declaration order.
const std::array<LayoutRow, 100>& baseLayoutRows();

int geometry(const Control& control, Side side);
void setGeometry(Control& control, Side side, int value);

} // namespace trelvane
