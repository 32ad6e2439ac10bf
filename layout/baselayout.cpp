/*
 * Ties the main window's remembered geometry to a table and records the starting values. Each row
 * names a Form1 member, the control and side it stands for, and seven offsets, one per window
 * size. CaptureBaseLayout walks the rows and stores the current geometry in those members, and
 * baseLayoutRows() hands the same rows to other code, so both sides work from one list. geometry()
 * and setGeometry() translate a row's side into the matching call on a control.
 * DetectWindowsVersion has to run before CaptureBaseLayout, because winver decides whether the
 * status row is moved down.
 */
#include "layout/baselayout.h"

#include "workspace/form1.h"

namespace trelvane {

namespace {

// Distance the four status boxes are moved down when winver is "notxp", in the same units as top()
// and the offsets in the table.
constexpr int kStatusRowShift = 180;

// clang-format off
const std::array<LayoutRow, 100> kRows = {{
    // Offsets: 800x600 full, reduced; 1024x768 full, reduced; 1280x1024 full, reduced;
    // 640x480 full.
    {&Form1::Form1_Height, nullptr, Side::Height, {0, -1000, 2520, 1000, 6400, 4300, -2400}},
    {&Form1::Form1_Width, nullptr, Side::Width, {0, -2500, 3360, 2000, 7000, 5000, -1500}},
    {&Form1::Frame1_Height, "Frame1", Side::Height, {0, -1100, 2250, 750, 5900, 3900, -2300}},
    {&Form1::Frame1_Width, "Frame1", Side::Width, {0, -2500, 3450, 1950, 7200, 5000, -1500}},
    {&Form1::BoxTesto1_Height, "boxtesto1", Side::Height, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::BoxTesto1_Width, "boxtesto1", Side::Width, {0, -2300, 3500, 2200, 7200, 5000, -2000}},
    {&Form1::Label10_Top, "Label10", Side::Top, {0, -500, 1000, 500, 2800, 2100, -750}},
    {&Form1::BoxTesto2_Height, "boxtesto2", Side::Height, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::BoxTesto2_Width, "boxtesto2", Side::Width, {0, -2300, 3500, 2200, 7200, 5000, -2000}},
    {&Form1::BoxTesto2_Top, "boxtesto2", Side::Top, {0, -500, 1000, 500, 2800, 2100, -750}},
    {&Form1::Label2_Top, "Label2", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::Label2_Left, "Label2", Side::Left, {0, -300, 0, 0, 0, 0, -300}},
    {&Form1::num1_Top, "num1", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::num1_Left, "num1", Side::Left, {0, -300, 0, 0, 0, 0, -300}},
    {&Form1::Command1_Top, "Command1", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::Command1_Left, "Command1", Side::Left, {0, -300, 0, 0, 0, 0, -300}},
    {&Form1::Label11_Top, "Label11", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::Label11_Left, "Label11", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::Label3_Top, "Label3", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::Label3_Left, "Label3", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::rem1_Top, "rem1", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::rem1_Left, "rem1", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::rem1_Width, "rem1", Side::Width, {0, -350, 0, 0, 0, 0, -350}},
    {&Form1::max1_Top, "max1", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::max1_Left, "max1", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::max1_Width, "max1", Side::Width, {0, -350, 0, 0, 0, 0, -350}},
    {&Form1::Frame2_Top, "Frame2", Side::Top, {0, -500, 1000, 500, 2700, 2000, -750}},
    {&Form1::Frame2_Left, "Frame2", Side::Left, {0, -1250, 2000, 2000, 7000, 5000, -1000}},
    {&Form1::Frame2_Width, "Frame2", Side::Width, {0, -1050, 0, 0, 0, 0, -1000}},
    {&Form1::Check3_Top, "Check3", Side::Top, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Check3_Left, "Check3", Side::Left, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label13_Top, "Label13", Side::Top, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label13_Left, "Label13", Side::Left, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label13_Width, "Label13", Side::Width, {0, -100, 0, 0, 0, 0, 0}},
    {&Form1::Label7_Top, "Label7", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::Label7_Left, "Label7", Side::Left, {0, -300, 0, 0, 0, 0, -300}},
    {&Form1::num2_Top, "num2", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::num2_Left, "num2", Side::Left, {0, -300, 0, 0, 0, 0, -300}},
    {&Form1::Command2_Top, "Command2", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::Command2_Left, "Command2", Side::Left, {0, -300, 0, 0, 0, 0, -300}},
    {&Form1::Label12_Top, "Label12", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::Label12_Left, "Label12", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::Label6_Top, "Label6", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::Label6_Left, "Label6", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::rem2_Top, "rem2", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::rem2_Left, "rem2", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::rem2_Width, "rem2", Side::Width, {0, -350, 0, 0, 0, 0, -350}},
    {&Form1::max2_Top, "max2", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::max2_Left, "max2", Side::Left, {0, -850, 2000, 2000, 2500, 2500, -700}},
    {&Form1::max2_Width, "max2", Side::Width, {0, -350, 0, 0, 0, 0, -350}},
    {&Form1::Frame3_Top, "Frame3", Side::Top, {0, -1000, 2000, 1000, 5500, 4100, -1500}},
    {&Form1::Frame3_Left, "Frame3", Side::Left, {0, -1250, 2000, 2000, 7000, 5000, -1000}},
    {&Form1::Frame3_Width, "Frame3", Side::Width, {0, -1050, 0, 0, 0, 0, -1000}},
    {&Form1::Label9_Top, "Label9", Side::Top, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label9_Left, "Label9", Side::Left, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label9_Width, "Label9", Side::Width, {0, -100, 0, 0, 0, 0, 0}},
    {&Form1::Frame4_Top, "Frame4", Side::Top, {0, -1000, 2000, 1000, 5800, 4100, -1450}},
    {&Form1::Frame4_Left, "Frame4", Side::Left, {0, -200, 0, 0, 0, 0, -200}},
    {&Form1::Frame4_Width, "Frame4", Side::Width, {0, -500, 0, 0, 0, 0, 1000}},
    {&Form1::Frame4_Height, "Frame4", Side::Height, {0, 0, 500, 50, 500, 300, -200}},
    {&Form1::Label4_Top, "Label4", Side::Top, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label4_Left, "Label4", Side::Left, {0, 0, 0, 0, 0, 0, 0}},
    {&Form1::Label4_Width, "Label4", Side::Width, {0, -500, 0, 0, 0, 0, 1000}},
    {&Form1::Label4_Height, "Label4", Side::Height, {0, 0, 0, 0, 0, 0, -200}},
    {&Form1::Text3_Top, "Text3", Side::Top, {0, -1000, 2000, 1000, 5800, 4100, -1500}},
    {&Form1::Text3_Left, "Text3", Side::Left, {0, -1500, 1500, 1000, 5000, 3000, -650}},
    {&Form1::Text3_Width, "Text3", Side::Width, {0, -800, 1000, 500, 1500, 1500, -1400}},
    {&Form1::Text3_Height, "Text3", Side::Height, {0, 0, 500, 50, 500, 300, -100}},
    {&Form1::Label5_Left, "Label5", Side::Left, {0, -1500, 1500, 1000, 4500, 2500, -650}},
    {&Form1::Label5_Top, "Label5", Side::Top, {0, -1000, 2000, 1000, 5800, 4100, -1500}},
    {&Form1::Text2_Top, "Text2", Side::Top, {0, -1000, 2000, 1000, 5800, 4100, -1500}},
    {&Form1::Text2_Left, "Text2", Side::Left, {0, -700, 500, 500, 2500, 500, 750}},
    {&Form1::Text2_Width, "Text2", Side::Width, {0, -800, 1000, 500, 1500, 1500, -1400}},
    {&Form1::Text2_Height, "Text2", Side::Height, {0, 0, 500, 50, 500, 300, -100}},
    {&Form1::Text1_Top, "Text1", Side::Top, {0, -1000, 2520, 1000, 6300, 4300, -1800}},
    {&Form1::Text1_Width, "Text1", Side::Width, {0, -2500, 3360, 2100, 6800, 4700, -2300}},
    {&Form1::Text4_Top, "Text4", Side::Top, {0, -1000, 2520, 1000, 6300, 4300, -1800}},
    {&Form1::Text4_Left, "Text4", Side::Left, {0, -2500, 3360, 2100, 6800, 4700, -2300}},
    {&Form1::Text4_Width, "Text4", Side::Width, {0, 0, 0, 0, 100, 100, 0}},
    {&Form1::Text5_Top, "Text5", Side::Top, {0, -1000, 2520, 1000, 6300, 4300, -1800}},
    {&Form1::Text5_Left, "Text5", Side::Left, {0, -2500, 3360, 2100, 6900, 4800, -2300}},
    {&Form1::Text5_Width, "Text5", Side::Width, {0, 0, 0, 0, 100, 100, 0}},
    {&Form1::Text6_Top, "Text6", Side::Top, {0, -1000, 2520, 1000, 6300, 4300, -1800}},
    {&Form1::Text6_Left, "Text6", Side::Left, {0, -2500, 3360, 2100, 7000, 4900, -2300}},
    {&Form1::Text6_Width, "Text6", Side::Width, {0, 0, 0, 0, 100, 100, 0}},
    {&Form1::dtelist_Width, "dtelist", Side::Width,
     {kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {&Form1::dtelist_Height, "dtelist", Side::Height, {0, -790, 2520, 1000, 6170, 4370, kNone}},
    {&Form1::dtelist_Left, "dtelist", Side::Left, {0, -2350, 3500, 2100, 7300, 5000, kNone}},
    {&Form1::dteok1_Top, "dteok1", Side::Top, {0, -950, 2520, 1000, 6220, 4320, kNone}},
    {&Form1::dteok1_Left, "dteok1", Side::Left, {0, -2350, 3500, 2100, 7300, 5000, kNone}},
    {&Form1::dteok1_Width, "dteok1", Side::Width, {0, 0, 0, 0, 0, 0, kNone}},
    {&Form1::dteok2_Top, "dteok2", Side::Top, {0, -950, 2520, 1000, 6220, 4320, kNone}},
    {&Form1::dteok2_Left, "dteok2", Side::Left, {0, -2350, 3500, 2100, 7300, 5000, kNone}},
    {&Form1::dteok2_Width, "dteok2", Side::Width, {0, 0, 0, 0, 0, 0, kNone}},
    {&Form1::Label8_Top, "Label8", Side::Top, {0, 0, 0, 0, 0, 0, kNone}},
    {&Form1::Label8_Left, "Label8", Side::Left, {0, -2350, 3500, 2100, 7300, 5000, kNone}},
    {&Form1::Label8_Width, "Label8", Side::Width, {0, 0, 0, 0, 0, 0, kNone}},
    {&Form1::Label14_Top, "Label14", Side::Top, {0, -950, 2520, 1000, 6220, 4320, kNone}},
    {&Form1::Label14_Left, "Label14", Side::Left, {0, -2350, 3500, 2100, 7300, 5000, kNone}},
    {&Form1::Label14_Width, "Label14", Side::Width, {0, 0, 0, 0, 0, 0, kNone}},
}};
// clang-format on

} // namespace

// Returns the table itself, not a copy; it is constant and lives as long as the program, so
// callers may keep the reference. The row count is part of the type: a new row means raising 100
// here, at kRows and in the declaration. If the count were raised without adding a row, the last
// entry would be filled with null pointers, and CaptureBaseLayout would write through a null
// member pointer.
const std::array<LayoutRow, 100>& baseLayoutRows() {
    return kRows;
}

// Reads the one side a table row asks for, so the loop over the rows needs no case for each
// control. The switch has no default on purpose of coverage: compilers can then warn when Side
// gains a value that is not handled here.
int geometry(const Control& control, Side side) {
    switch (side) {
    case Side::Left:
        return control.left();
    case Side::Top:
        return control.top();
    case Side::Width:
        return control.width();
    case Side::Height:
        return control.height();
    }
    // Reached only if side holds a value outside the four cases; the function still has to return
    // something.
    return 0;
}

// Counterpart of geometry(): writes one side and leaves the other three alone. The value is passed
// on as it is, without a range check, so a base value plus a negative offset must already make
// sense for the control. A side outside the four cases changes nothing.
void setGeometry(Control& control, Side side, int value) {
    switch (side) {
    case Side::Left:
        control.setLeft(value);
        break;
    case Side::Top:
        control.setTop(value);
        break;
    case Side::Width:
        control.setWidth(value);
        break;
    case Side::Height:
        control.setHeight(value);
        break;
    }
}

// The product name stands in for the registry's ProductName on this system: only an exact
// "Microsoft Windows XP" read without failure counts as XP.
void Form1::DetectWindowsVersion() {
    // Filled by osProductName through its reference parameter; it counts only when the call also
    // returns true.
    QString name;
    const bool read = m_platform.system().osProductName(name);
    // The conditional binds more loosely than && and ==, so the whole test picks the text. The
    // comparison is exact and case-sensitive: "Microsoft Windows XP" gives "xp", while the same
    // name with anything added, or a failed read, gives "notxp". CaptureBaseLayout compares
    // against the same spelling.
    winver = read && name == QLatin1String("Microsoft Windows XP") ? QStringLiteral("xp")
                                                                   : QStringLiteral("notxp");
}

// The window's Width and Height are its outer size (the client area plus the design frame),
// recorded and written as they are; the view fits its client area to them.
void Form1::CaptureBaseLayout() {
    // Only the member, control and side of a row matter here. The offsets are not read, so rows
    // marked kNone for some or all sizes, such as dtelist_Width, still get their base value
    // recorded. The window must still have its starting layout at this point, since whatever is
    // found becomes the base.
    for (const LayoutRow& row : kRows) {
        // A null control stands for the window itself, which is the case for the Form1_Height and
        // Form1_Width rows.
        if (row.control == nullptr) {
            // Every side except Height is taken as the width, so a window row for Left or Top
            // would record the wrong number without any error.
            this->*row.member = row.side == Side::Height ? height() : width();
        } else {
            // The lookup result is dereferenced at once, so each name in the table has to belong
            // to a control of this form. Renaming a control means changing its rows as well.
            this->*row.member = geometry(*control(QLatin1String(row.control)), row.side);
        }
    }
    // Label1 has no row in the table, so its left edge is kept separately.
    m_designLabel1Left = Label1.left();
    // The loop above has already stored the unmoved tops of these boxes. Both the box and its
    // member are therefore changed below; moving only the box would leave the recorded base 180
    // too small.
    if (winver == QLatin1String("notxp")) {
        const std::pair<TextBox*, qint32 Form1::*> statusRow[] = {{&Text1, &Form1::Text1_Top},
                                                                  {&Text4, &Form1::Text4_Top},
                                                                  {&Text5, &Form1::Text5_Top},
                                                                  {&Text6, &Form1::Text6_Top}};
        // The four boxes form one row and move by the same amount, which keeps them in line with
        // each other.
        for (const auto& [box, member] : statusRow) {
            // The shift is added to the current top, so a second run of this method would move the
            // boxes another 180 down and record that as the base.
            box->setTop(box->top() + kStatusRowShift);
            // Example: a top of 7000 becomes 7180, and 7180 is recorded. The 1024x768 full offset
            // of 2520 then counts from 7180 and leads to 9700 instead of 9520.
            this->*member = box->top();
        }
    }
}

} // namespace trelvane
