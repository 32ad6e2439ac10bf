/*
 * Checks where the main window and its controls stand after start-up, after a size choice and with
 * text 1 minimised, by driving a Form1 on a test platform. A Program prepares the screen, the
 * system name and the saved preset, loads the form and lets the test click menu items. Results are
 * read as single figures or as a Layout snapshot, which is compared with the snapshot of another
 * Program that took a simpler way to the same state. Platform values must be set before load(),
 * and a dialog answer must be queued before the click that opens the dialog.
 */
#include "fixture.h"

#include "layout/baselayout.h"
#include "model/runtimeerror.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace trelvane;
using namespace trelvane::test;

namespace {

// The one spelling that the system probe accepts as XP; kDebian serves as the example of any other
// system. Tests compare these pointers directly, so pass the constants and not a copy of the text.
const char* const kXp = "Microsoft Windows XP";
const char* const kDebian = "Debian GNU/Linux 12 (bookworm)";
// The window's design outer size: the client area 11880 x 7875 and the design frame.
constexpr int kOuterHeight = 7875 + Form1::kFrameHeight;
constexpr int kOuterWidth = 11880 + Form1::kFrameWidth;

// The main window started on a screen and a system of the test's choosing.
struct Program {
    // The default screen of 1000 x 700 matches no preset, so a plain Program starts in the base
    // layout. The form member already exists when this body runs, but it has not been loaded yet,
    // so the values set here still take effect.
    explicit Program(const char* osName = kXp, int screenWidth = 1000, int screenHeight = 700,
                     const char* savedPreset = nullptr) {
        platform.osName = QString::fromUtf8(osName);
        platform.screenWidth = screenWidth;
        platform.screenHeight = screenHeight;
        // A null savedPreset leaves the store untouched, which makes this a first start.
        if (savedPreset) {
            form.saveSetting(QStringLiteral("Default Settings"), QStringLiteral("risoluzione"),
                             QString::fromUtf8(savedPreset));
        }
        writeTestLanguageFile(platform);
        form.load();
        // Boxes shown during start-up are dropped, so a later check for an empty list covers the
        // test's own actions only.
        platform.boxes.clear();
    }
    // Reads the same section and key that the constructor writes, so a test sees either the value
    // it passed in or the one the program put in its place.
    QString storedPreset() {
        return form.getSetting(QStringLiteral("Default Settings"), QStringLiteral("risoluzione"));
    }
    // Loads a table with the pair "th" and switches DTE handling on.
    void dteOn() {
        // The answer is queued before the click on opz31 that uses it, and the table is loaded
        // before opz33 is switched on, so the column has a pair to list.
        platform.openAnswers.push_back(TestPlatform::chosen(dataPath("table_crlf.tbl")));
        form.opz31.userClick();
        form.opz33.userClick();
    }
    // Tests use the position in this list as the preset's number: 0 to 6 are the presets, in the
    // order of the stored values, and 7 is line mode. Position 6 is compared with
    // Preset640x480Full, so the order has to stay in step with that constant.
    std::vector<MenuItem*> sizeItems() {
        return {&form.opz11, &form.opz12, &form.opz13, &form.opz14,
                &form.opz15, &form.opz16, &form.opz17, &form.opz18};
    }
    // The one ticked size item, or nullptr when there is not exactly one.
    MenuItem* tickedSizeItem() {
        MenuItem* ticked = nullptr;
        for (MenuItem* item : sizeItems()) {
            if (item->checked()) {
                if (ticked) {
                    return nullptr;
                }
                ticked = item;
            }
        }
        return ticked;
    }

    // platform must stay declared before form, because form is initialised from it and has to be
    // destroyed before it.
    TestPlatform platform;
    Form1 form{platform};
};

// One control as it stood at one moment. The defaulted comparison includes the name and the
// visibility, so a hidden control differs from a shown one in the same place.
struct Geometry {
    QString name;
    int left, top, width, height;
    bool visible;
    bool operator==(const Geometry&) const = default;
};

// The window's size and state together with its controls, in the order in which the form lists
// them.
struct Layout {
    int width, height;
    WindowState state;
    std::vector<Geometry> controls;
};

Layout snapshot(const Form& form) {
    Layout l{form.width(), form.height(), form.windowState(), {}};
    // Plain values are copied out, so a snapshot keeps its figures when the form is changed
    // afterwards.
    for (const Control* c : form.controls()) {
        l.controls.push_back(
            {c->name(), c->left(), c->top(), c->width(), c->height(), c->visible()});
    }
    return l;
}

// GoogleTest finds this overload by the argument's type and uses it when a comparison of Geometry
// lists fails; differences() calls it as well.
void PrintTo(const Geometry& g, std::ostream* os) {
    *os << g.name.toStdString() << " " << g.left << "," << g.top << " " << g.width << "x"
        << g.height << (g.visible ? "" : " hidden");
}

// Every difference between two layouts, one line each, for a readable failure.
std::string differences(const Layout& a, const Layout& b) {
    std::string out;
    if (a.width != b.width || a.height != b.height || a.state != b.state) {
        out += "window differs\n";
    }
    // Controls are paired by position, so both layouts must list the same controls in the same
    // order. Snapshots of two Form1 objects do, and filtering has to be applied to both sides
    // alike.
    for (size_t i = 0; i < a.controls.size() && i < b.controls.size(); ++i) {
        if (!(a.controls[i] == b.controls[i])) {
            std::ostringstream s;
            PrintTo(a.controls[i], &s);
            s << " / ";
            PrintTo(b.controls[i], &s);
            out += s.str() + "\n";
        }
    }
    return out;
}

// The 640x480 preset leaves the hidden DTE column where the preset before put it.
Layout withoutDteColumn(Layout l) {
    // The layout is taken by value, so the caller's snapshot keeps its column. Removing controls
    // shifts the ones behind them, which is why both sides of a comparison go through this
    // function.
    std::erase_if(l.controls, [](const Geometry& g) {
        return g.name == QLatin1String("Label8") || g.name == QLatin1String("dtelist") ||
               g.name == QLatin1String("Label14") || g.name == QLatin1String("dteok1") ||
               g.name == QLatin1String("dteok2");
    });
    return l;
}

// A macro, so that a failure is reported at the line of the test that used it. Equal layouts give
// an empty text; otherwise the failure prints the lines that differ.
#define EXPECT_SAME_LAYOUT(a, b) EXPECT_EQ(differences((a), (b)), std::string())

// ---------------------------------------------------------------- the system probe

TEST(OsProbe, OnlyTheExactXpNameReadWithoutFailureIsXp) {
    // The cases are near misses: other letter case, an added word, a leading blank. Each must give
    // "notxp", so the comparison has to be exact, without trimming or case folding.
    struct Case {
        QString name;
        bool readable;
        const char* winver;
    };
    const Case cases[] = {
        {QStringLiteral("Microsoft Windows XP"), true, "xp"},
        {QStringLiteral("microsoft windows xp"), true, "notxp"},
        {QStringLiteral("Microsoft Windows XP Professional"), true, "notxp"},
        {QStringLiteral(" Microsoft Windows XP"), true, "notxp"},
        {QStringLiteral("Debian GNU/Linux 12 (bookworm)"), true, "notxp"},
        {QString(), true, "notxp"},
        {QString(2000, QLatin1Char('x')), true, "notxp"},
        // An unreadable name counts as another system whatever the text holds.
        {QStringLiteral("Microsoft Windows XP"), false, "notxp"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 40 characters because one of the names is 2000 characters long.
        SCOPED_TRACE(c.name.left(40).toStdString());
        TestPlatform platform;
        platform.osName = c.name;
        platform.osNameReadable = c.readable;
        platform.screenWidth = 1000;
        Form1 form(platform);
        form.load();
        EXPECT_EQ(form.winver, QLatin1String(c.winver));
    }
}

TEST(OsProbe, OtherSystemsMoveTheStatusRowDownAndRecordIt) {
    // The row stands 180 lower on other systems: 7560 + 180 = 7740. The recorded member must move
    // along with the box, because the presets place the row from the recorded base.
    for (const auto& [os, top] : {std::pair{kXp, 7560}, std::pair{kDebian, 7740}}) {
        SCOPED_TRACE(os);
        Program p(os);
        Form1& f = p.form;
        // The member values are copied when this list is built, which is after load(), so they are
        // the ones start-up recorded.
        for (const auto& [box, member] :
             {std::pair{&f.Text1, f.Text1_Top}, std::pair{&f.Text4, f.Text4_Top},
              std::pair{&f.Text5, f.Text5_Top}, std::pair{&f.Text6, f.Text6_Top}}) {
            EXPECT_EQ(box->top(), top) << box->name().toStdString();
            EXPECT_EQ(member, top) << box->name().toStdString();
        }
    }
}

// ---------------------------------------------------------------- the base layout

TEST(BaseLayout, RecordsTheDesignEvenWhenASavedPresetFollows) {
    // The recorded figures are the base to which presets add their offsets, so a saved preset must
    // not leak into them. With "1280x1024ridotto" stored, the control Text6 stands at Left 15580
    // while Text6_Left still has to read 10680.
    const std::pair<qint32 Form1::*, int> design[] = {
        {&Form1::Frame1_Height, 8535},    {&Form1::Frame1_Width, 11895},
        {&Form1::BoxTesto1_Height, 2355}, {&Form1::BoxTesto1_Width, 11415},
        {&Form1::Label10_Top, 3480},      {&Form1::BoxTesto2_Height, 2355},
        {&Form1::BoxTesto2_Width, 11415}, {&Form1::BoxTesto2_Top, 3720},
        {&Form1::Label2_Top, 2880},       {&Form1::Label2_Left, 360},
        {&Form1::num1_Top, 2760},         {&Form1::num1_Left, 1920},
        {&Form1::Command1_Top, 3120},     {&Form1::Command1_Left, 1920},
        {&Form1::Label11_Top, 2880},      {&Form1::Label11_Left, 4080},
        {&Form1::Label3_Top, 3240},       {&Form1::Label3_Left, 4080},
        {&Form1::rem1_Top, 2760},         {&Form1::rem1_Left, 5880},
        {&Form1::rem1_Width, 1335},       {&Form1::max1_Top, 3120},
        {&Form1::max1_Left, 5880},        {&Form1::max1_Width, 1335},
        {&Form1::Frame2_Top, 2760},       {&Form1::Frame2_Left, 7320},
        {&Form1::Frame2_Width, 4215},     {&Form1::Check3_Top, 240},
        {&Form1::Check3_Left, 120},       {&Form1::Label13_Top, 240},
        {&Form1::Label13_Left, 480},      {&Form1::Label13_Width, 2535},
        {&Form1::Label7_Top, 6240},       {&Form1::Label7_Left, 360},
        {&Form1::num2_Top, 6120},         {&Form1::num2_Left, 1920},
        {&Form1::Command2_Top, 6480},     {&Form1::Command2_Left, 1920},
        {&Form1::Label12_Top, 6240},      {&Form1::Label12_Left, 4080},
        {&Form1::Label6_Top, 6600},       {&Form1::Label6_Left, 4080},
        {&Form1::rem2_Top, 6120},         {&Form1::rem2_Left, 5880},
        {&Form1::rem2_Width, 1335},       {&Form1::max2_Top, 6480},
        {&Form1::max2_Left, 5880},        {&Form1::max2_Width, 1335},
        {&Form1::Frame3_Top, 6120},       {&Form1::Frame3_Left, 7320},
        {&Form1::Frame3_Width, 4215},     {&Form1::Label9_Top, 240},
        {&Form1::Label9_Left, 480},       {&Form1::Label9_Width, 2535},
        {&Form1::Frame4_Top, 6800},       {&Form1::Frame4_Left, 360},
        {&Form1::Frame4_Width, 2895},     {&Form1::Frame4_Height, 700},
        {&Form1::Label4_Top, 240},        {&Form1::Label4_Left, 120},
        {&Form1::Label4_Width, 2655},     {&Form1::Label4_Height, 375},
        {&Form1::Text3_Top, 6840},        {&Form1::Text3_Left, 8160},
        {&Form1::Text3_Width, 3375},      {&Form1::Text3_Height, 615},
        {&Form1::Label5_Left, 6960},      {&Form1::Label5_Top, 7080},
        {&Form1::Text2_Top, 6840},        {&Form1::Text2_Left, 3480},
        {&Form1::Text2_Width, 3375},      {&Form1::Text2_Height, 615},
        {&Form1::Text1_Width, 8775},      {&Form1::Text4_Left, 8760},
        {&Form1::Text4_Width, 855},       {&Form1::Text5_Left, 9600},
        {&Form1::Text5_Width, 1095},      {&Form1::Text6_Left, 10680},
        {&Form1::Text6_Width, 1215},      {&Form1::dtelist_Width, 135},
        {&Form1::dtelist_Height, 5325},   {&Form1::dtelist_Left, 11640},
        {&Form1::dteok1_Top, 6840},       {&Form1::dteok1_Left, 11640},
        {&Form1::dteok1_Width, 135},      {&Form1::dteok2_Top, 7200},
        {&Form1::dteok2_Left, 11640},     {&Form1::dteok2_Width, 135},
        {&Form1::Label8_Top, 240},        {&Form1::Label8_Left, 11640},
        {&Form1::Label8_Width, 135},      {&Form1::Label14_Top, 6120},
        {&Form1::Label14_Left, 11640},    {&Form1::Label14_Width, 135},
    };
    // The cast gives the null entry the type const char*, which the compiler needs to deduce one
    // element type for the list. Null means that nothing is saved.
    for (const char* saved : {static_cast<const char*>(nullptr), "1280x1024ridotto", "linemode"}) {
        SCOPED_TRACE(saved ? saved : "first start");
        Program p(kDebian, 1000, 700, saved);
        EXPECT_EQ(p.form.Form1_Height, kOuterHeight);
        EXPECT_EQ(p.form.Form1_Width, kOuterWidth);
        for (const auto& [member, value] : design) {
            EXPECT_EQ(p.form.*member, value);
        }
        // Checked apart from the table because it depends on the system: this is the lowered row
        // of a system other than XP, not the design's 7560.
        EXPECT_EQ(p.form.Text1_Top, 7740);
    }
}

// ---------------------------------------------------------------- size presets

TEST(SizePresets, EachPresetPlacesTheControlsAtTheBasePlusItsOffsets) {
    struct Case {
        const char* preset;
        MenuItem Form1::*item;
        const char* control; // nullptr: the window
        Side side;
        int value;
    };
    // Each value is the base figure plus the preset's offset. For 800 reduced, boxtesto2 has Top
    // 3720 - 500 = 3220 and Width 11415 - 2300 = 9115. For 1024 full, max2 has Top 6480 + 2000 =
    // 8480. The 800 full rows repeat the base figures unchanged.
    const Case cases[] = {
        {"800 full", &Form1::opz11, nullptr, Side::Height, kOuterHeight},
        {"800 full", &Form1::opz11, "boxtesto1", Side::Height, 2355},
        {"800 full", &Form1::opz11, "Text6", Side::Left, 10680},
        {"800 reduced", &Form1::opz12, nullptr, Side::Height, kOuterHeight - 1000},
        {"800 reduced", &Form1::opz12, nullptr, Side::Width, kOuterWidth - 2500},
        {"800 reduced", &Form1::opz12, "boxtesto2", Side::Top, 3220},
        {"800 reduced", &Form1::opz12, "boxtesto2", Side::Width, 9115},
        {"800 reduced", &Form1::opz12, "Text3", Side::Left, 6660},
        {"800 reduced", &Form1::opz12, "Label13", Side::Width, 2435},
        {"800 reduced", &Form1::opz12, "dtelist", Side::Left, 9290},
        {"800 reduced", &Form1::opz12, "dtelist", Side::Height, 4535},
        {"1024 full", &Form1::opz13, nullptr, Side::Width, kOuterWidth + 3360},
        {"1024 full", &Form1::opz13, "boxtesto1", Side::Width, 14915},
        {"1024 full", &Form1::opz13, "max2", Side::Top, 8480},
        {"1024 full", &Form1::opz13, "Text6", Side::Left, 14040},
        {"1024 reduced", &Form1::opz14, nullptr, Side::Height, kOuterHeight + 1000},
        {"1024 reduced", &Form1::opz14, "Frame4", Side::Height, 750},
        {"1024 reduced", &Form1::opz14, "Text5", Side::Left, 11700},
        {"1280 full", &Form1::opz15, nullptr, Side::Height, kOuterHeight + 6400},
        {"1280 full", &Form1::opz15, "Frame4", Side::Top, 12600},
        {"1280 full", &Form1::opz15, "Text4", Side::Width, 955},
        {"1280 full", &Form1::opz15, "dteok2", Side::Top, 13420},
        {"1280 reduced", &Form1::opz16, nullptr, Side::Width, kOuterWidth + 5000},
        {"1280 reduced", &Form1::opz16, "Label5", Side::Left, 9460},
        {"1280 reduced", &Form1::opz16, "Text6", Side::Left, 15580},
        {"640 full", &Form1::opz17, nullptr, Side::Height, kOuterHeight - 2400},
        {"640 full", &Form1::opz17, "Frame4", Side::Width, 3895},
        {"640 full", &Form1::opz17, "Text2", Side::Left, 4230},
        {"640 full", &Form1::opz17, "Label4", Side::Height, 175},
        // The DTE column is left where it stood.
        {"640 full", &Form1::opz17, "dtelist", Side::Left, 11640},
        {"640 full", &Form1::opz17, "Label14", Side::Top, 6120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " " + (c.control ? c.control : "window"));
        // A new Program for each row, so that no earlier preset can influence the figure.
        Program p;
        (p.form.*c.item).userClick();
        EXPECT_EQ(p.tickedSizeItem(), &(p.form.*c.item));
        if (c.control) {
            EXPECT_EQ(geometry(*p.form.control(QLatin1String(c.control)), c.side), c.value);
        } else {
            // Rows for the window may use Height or Width only; another Side would be compared
            // with the width.
            EXPECT_EQ(c.side == Side::Height ? p.form.height() : p.form.width(), c.value);
        }
    }
}

TEST(SizePresets, FullPresetsMaximiseAndReducedOnesAddHeightOnOtherSystems) {
    struct Case {
        MenuItem Form1::*item;
        bool full;
        int xpHeight;
        int extraOnOthers;
    };
    // The extra height applies to the window alone and only for reduced presets. For opz14, XP
    // gives kOuterHeight + 1000, and the other system gives 430 more, kOuterHeight + 1430. A full
    // preset has the same height on both.
    const Case cases[] = {
        {&Form1::opz11, true, kOuterHeight, 0},
        {&Form1::opz12, false, kOuterHeight - 1000, 100},
        {&Form1::opz13, true, kOuterHeight + 2520, 0},
        {&Form1::opz14, false, kOuterHeight + 1000, 430},
        {&Form1::opz15, true, kOuterHeight + 6400, 0},
        {&Form1::opz16, false, kOuterHeight + 4300, 430},
        {&Form1::opz17, true, kOuterHeight - 2400, 0},
    };
    for (const Case& c : cases) {
        for (const char* os : {kXp, kDebian}) {
            Program p(os);
            SCOPED_TRACE(std::string(os) + " " + (p.form.*c.item).caption().toStdString());
            (p.form.*c.item).userClick();
            EXPECT_EQ(p.form.windowState(), c.full ? WindowState::Maximized : WindowState::Normal);
            // Comparing pointers is enough here, since os is taken from a list that holds kXp
            // itself.
            EXPECT_EQ(p.form.height(), c.xpHeight + (os == kXp ? 0 : c.extraOnOthers));
        }
    }
}

// Runs the 49 ordered pairs, including a preset followed by itself. Offsets must be added to the
// recorded base and not to the current position: 800 reduced chosen twice gives boxtesto1 a width
// of 9115 both times, where adding up would give 6815.
TEST(SizePresets, AnotherPresetAfterAnyGivesItsOwnLayout) {
    Program fresh[8];
    for (int i = 0; i < 7; ++i) {
        fresh[i].sizeItems()[i]->userClick();
    }
    for (int first = 0; first < 7; ++first) {
        for (int second = 0; second < 7; ++second) {
            SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
            Program p;
            p.sizeItems()[first]->userClick();
            p.sizeItems()[second]->userClick();
            // After 800 reduced the column's Left is 9290, and the 640x480 preset keeps it there,
            // while a program that goes straight to 640x480 has 11640. The column is therefore
            // left out on both sides.
            if (second == Preset640x480Full) {
                EXPECT_SAME_LAYOUT(withoutDteColumn(snapshot(p.form)),
                                   withoutDteColumn(snapshot(fresh[second].form)));
            } else {
                EXPECT_SAME_LAYOUT(snapshot(p.form), snapshot(fresh[second].form));
            }
            EXPECT_EQ(p.tickedSizeItem(), p.sizeItems()[second]);
        }
    }
}

TEST(SizePresets, TheDteColumnStaysShownOnceThroughEveryPresetButThe640One) {
    // Stops before index 6, the 640x480 preset, which switches DTE handling off and has its own
    // test below.
    for (int i = 0; i < 6; ++i) {
        Program p;
        p.dteOn();
        p.sizeItems()[i]->userClick();
        const Layout once = snapshot(p.form);
        // Twice in a row, the second time from a maximised window for the full presets.
        p.sizeItems()[i]->userClick();
        SCOPED_TRACE(i);
        EXPECT_SAME_LAYOUT(snapshot(p.form), once);
        EXPECT_TRUE(p.form.opz33.checked());
        EXPECT_TRUE(p.form.dtelist.visible());
        EXPECT_EQ(p.form.dtelist.width(), 135 + 500);
        // The table's one pair is still listed once, so applying a preset neither empties the list
        // nor fills it a second time.
        EXPECT_EQ(p.form.dtelist.listCount(), 1);

        // The column's room is taken from the preset's layout once.
        Program off;
        off.sizeItems()[i]->userClick();
        // Showing the column takes 530 from the pane's width. Under 1024 full that is 14915 - 530
        // = 14385; if a second click took the room again, the width would be 13855.
        EXPECT_EQ(p.form.boxtesto1.width(), off.form.boxtesto1.width() - 530);
        EXPECT_EQ(p.form.Text3.left(), off.form.Text3.left() - 500);
        EXPECT_EQ(p.form.dteok1.left(), off.form.dteok1.left() - 550);
    }
}

TEST(SizePresets, The640PresetSwitchesDteHandlingOffAndRecountsWithoutPairs) {
    Program p;
    p.dteOn();
    // A reduced preset comes first so that the column stands away from its design position. The
    // later check can then tell a column left in place from one put back to the base.
    p.form.opz12.userClick();
    p.form.boxtesto1.setText(QStringLiteral("the"));
    p.form.boxtesto2.setText(QStringLiteral("thth"));
    // With the pair "th" counted as one, "thth" has length 2 and just fits the maximum of 2. The
    // pane must still accept its 4 characters, so its limit is the maximum plus the 2 characters
    // saved by pairs: 2 + 2 = 4.
    p.form.max2.setText(QStringLiteral("2"));
    ASSERT_EQ(p.form.num1.text(), QStringLiteral("2"));
    ASSERT_EQ(p.form.dteusatetxt2, 2);
    ASSERT_EQ(p.form.boxtesto2.maxLength(), 4);
    std::vector<Geometry> column;
    for (const Control* c : std::initializer_list<const Control*>{
             &p.form.dtelist, &p.form.dteok1, &p.form.dteok2, &p.form.Label8, &p.form.Label14}) {
        // The expected place once the column is hidden: hiding undoes the shift of 550 to the left
        // and the 500 of extra width, and leaves Top and Height alone. This is taken before the
        // click, while the column is still shown.
        column.push_back(
            {c->name(), c->left() + 550, c->top(), c->width() - 500, c->height(), false});
    }

    p.form.opz17.userClick();
    EXPECT_FALSE(p.form.opz33.checked());
    EXPECT_EQ(p.form.dtelist.listCount(), 0);
    EXPECT_EQ(p.form.dteusatetxt1, 0);
    EXPECT_EQ(p.form.dteusatetxt2, 0);
    // Without pairs each character counts: "the" goes from 2 to 3 and "thth" from 2 to 4. That is
    // over the maximum of 2, so rem2 shows "error".
    EXPECT_EQ(p.form.num1.text(), QStringLiteral("3"));
    EXPECT_EQ(p.form.num2.text(), QStringLiteral("4"));
    EXPECT_EQ(p.form.rem2.text(), QStringLiteral("error"));
    // The pane takes no more than its maximum allows.
    EXPECT_EQ(p.form.boxtesto2.maxLength(), 2);
    // The lower limit does not cut text that is already in the pane: four characters stay under a
    // limit of 2.
    EXPECT_EQ(p.form.boxtesto2.text(), QStringLiteral("thth"));
    std::vector<Geometry> after;
    for (const Control* c : std::initializer_list<const Control*>{
             &p.form.dtelist, &p.form.dteok1, &p.form.dteok2, &p.form.Label8, &p.form.Label14}) {
        after.push_back({c->name(), c->left(), c->top(), c->width(), c->height(), c->visible()});
    }
    EXPECT_EQ(after, column);
    EXPECT_TRUE(p.platform.boxes.empty());

    // Refused while the 640x480 preset is in force.
    p.form.opz33.userClick();
    EXPECT_FALSE(p.form.opz33.checked());
    EXPECT_FALSE(p.form.dtelist.visible());
}

// The preset method sizes the window itself and fails when it is maximised, whereas the menu item
// restores the window before it calls for the preset. The test takes the direct way first and then
// the menu's.
TEST(SizePresets, AMaximisedWindowCannotBeSizedAndTheMenuRestoresItFirst) {
    Program p;
    p.dteOn();
    p.form.opz13.userClick();
    ASSERT_EQ(p.form.windowState(), WindowState::Maximized);
    const Layout maximised = snapshot(p.form);

    try {
        p.form.ApplySizePreset800x600Reduced();
        // Reached only when the call returns normally, so a missing error fails the test instead
        // of passing unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::CannotSizeWindow);
    }
    // Only the column was hidden; DTE handling is still on.
    EXPECT_TRUE(p.form.opz33.checked());
    EXPECT_FALSE(p.form.dtelist.visible());
    // Bringing the column back must give exactly the earlier layout, which proves that no other
    // control had been moved when the error was raised.
    p.form.ShowDteColumn();
    EXPECT_SAME_LAYOUT(snapshot(p.form), maximised);

    // The same preset through the menu works from the maximised window and ends like one chosen
    // right after start-up, so the failed attempt has left nothing behind.
    p.form.opz12.userClick();
    Program fresh;
    fresh.dteOn();
    fresh.form.opz12.userClick();
    EXPECT_SAME_LAYOUT(snapshot(p.form), snapshot(fresh.form));
    EXPECT_EQ(p.storedPreset(), QStringLiteral("800x600ridotto"));
}

TEST(SizePresets, ASizeItemEnablesCheck1AndSavesItsValue) {
    // These texts are what the settings store holds between runs. They stand in the order of
    // sizeItems(), since one index is used for both.
    const char* const values[] = {"800x600full",     "800x600ridotto", "1024x768full",
                                  "1024x768ridotto", "1280x1024full",  "1280x1024ridotto",
                                  "640x480full"};
    Program p;
    for (int i = 0; i < 7; ++i) {
        // Line mode disables Check1, so going through it each time shows that it is the size item
        // that enables the box again.
        p.form.opz18.userClick();
        ASSERT_FALSE(p.form.Check1.enabled());
        p.sizeItems()[i]->userClick();
        EXPECT_TRUE(p.form.Check1.enabled());
        EXPECT_EQ(p.storedPreset(), QLatin1String(values[i]));
        EXPECT_EQ(p.tickedSizeItem(), p.sizeItems()[i]);
    }
}

// ---------------------------------------------------------------- choosing at start-up

TEST(StartupPreset, AFirstStartChoosesByTheScreen) {
    struct Case {
        int width, height;
        MenuItem Form1::*ticked;
        const char* stored;
        WindowState state;
        int windowHeight;
    };
    // Four sizes are matched exactly in width and height, so 1280 x 960 and 1024 x 600 get
    // nothing. A width above 1280 is enough by itself for opz16, as 1281 x 400 shows. Where
    // nothing is chosen, opz11 is ticked too, and the normal window state tells that case from a
    // real 800 x 600 choice.
    const Case cases[] = {
        {800, 600, &Form1::opz11, "800x600full", WindowState::Maximized, kOuterHeight},
        {1024, 768, &Form1::opz13, "1024x768full", WindowState::Maximized, kOuterHeight + 2520},
        {1280, 1024, &Form1::opz15, "1280x1024full", WindowState::Maximized, kOuterHeight + 6400},
        {640, 480, &Form1::opz17, "640x480full", WindowState::Maximized, kOuterHeight - 2400},
        {1600, 1200, &Form1::opz16, "1280x1024ridotto", WindowState::Normal, kOuterHeight + 4300},
        {1281, 400, &Form1::opz16, "1280x1024ridotto", WindowState::Normal, kOuterHeight + 4300},
        // No preset for these: the loaded layout, nothing stored.
        {1280, 960, &Form1::opz11, "", WindowState::Normal, kOuterHeight},
        {1152, 864, &Form1::opz11, "", WindowState::Normal, kOuterHeight},
        {1024, 600, &Form1::opz11, "", WindowState::Normal, kOuterHeight},
        {800, 480, &Form1::opz11, "", WindowState::Normal, kOuterHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Program p(kXp, c.width, c.height);
        EXPECT_EQ(p.tickedSizeItem(), &(p.form.*c.ticked));
        EXPECT_EQ(p.storedPreset(), QLatin1String(c.stored));
        EXPECT_EQ(p.form.windowState(), c.state);
        EXPECT_EQ(p.form.height(), c.windowHeight);
        EXPECT_TRUE(p.form.Check1.enabled());
    }
}

TEST(StartupPreset, TheStoredChoiceIsAppliedAgainAndTheScreenNotConsulted) {
    Program chosen[7];
    for (int i = 0; i < 7; ++i) {
        chosen[i].sizeItems()[i]->userClick();
    }
    const char* const values[] = {"800x600full",     "800x600ridotto", "1024x768full",
                                  "1024x768ridotto", "1280x1024full",  "1280x1024ridotto",
                                  "640x480full"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(values[i]);
        // This screen would lead to opz13 on a first start, so for the other six values a program
        // that consulted it would tick the wrong item.
        Program p(kXp, 1024, 768, values[i]);
        EXPECT_EQ(p.tickedSizeItem(), p.sizeItems()[i]);
        EXPECT_SAME_LAYOUT(snapshot(p.form), snapshot(chosen[i].form));
        EXPECT_EQ(p.storedPreset(), QLatin1String(values[i]));
    }
    // Anything else, also one of the values in other letters: nothing applied or replaced.
    for (const char* other : {"800X600FULL", "LineMode", "1024x768", " 800x600full"}) {
        SCOPED_TRACE(other);
        Program p(kXp, 1024, 768, other);
        // opz11 is the tick the form is loaded with. The normal state and the unchanged height
        // show that its preset was not applied.
        EXPECT_EQ(p.tickedSizeItem(), &p.form.opz11);
        EXPECT_EQ(p.form.windowState(), WindowState::Normal);
        EXPECT_EQ(p.form.height(), kOuterHeight);
        EXPECT_EQ(p.storedPreset(), QLatin1String(other));
    }
}

TEST(StartupPreset, TheNextStartFollowsTheFirstStartsChoice) {
    Program first(kDebian, 1600, 1200);
    const Layout chosen = snapshot(first.form);
    // The settings store stays; the screen is another one now.
    first.platform.screenWidth = 800;
    first.platform.screenHeight = 600;
    // The second form shares the first one's platform and so finds the preset its start stored,
    // "1280x1024ridotto". The new screen of 800 x 600 would have led to opz11.
    Form1 next(first.platform);
    next.load();
    EXPECT_TRUE(next.opz16.checked());
    EXPECT_FALSE(next.opz11.checked());
    EXPECT_SAME_LAYOUT(snapshot(next), chosen);
}

// ---------------------------------------------------------------- line mode

TEST(LineMode, GivesTheShortWindowAndSwitchesDteHandlingOff) {
    // The window's height is the one figure here that depends on the system: 4500 on XP and 120
    // less elsewhere.
    for (const auto& [os, height] : {std::pair{kXp, 4500}, std::pair{kDebian, 4380}}) {
        SCOPED_TRACE(os);
        Program p(os);
        p.dteOn();
        // Two pairs count as 2 while DTE handling is on. Once line mode has switched it off, the
        // same text has to be counted again as 4.
        p.form.boxtesto1.setText(QStringLiteral("thth"));
        ASSERT_EQ(p.form.num1.text(), QStringLiteral("2"));
        // A full preset first, so that line mode starts from a maximised window, which has to be
        // restored before it can be sized.
        p.form.opz13.userClick();
        p.form.opz18.userClick();
        Form1& f = p.form;
        EXPECT_EQ(p.tickedSizeItem(), &f.opz18);
        EXPECT_EQ(f.windowState(), WindowState::Normal);
        EXPECT_EQ(f.height(), height);
        // Window and panes are as narrow as in the 800 reduced preset: 2500 less for the window,
        // and 11415 - 2300 = 9115 for boxtesto1.
        EXPECT_EQ(f.width(), kOuterWidth - 2500);
        EXPECT_FALSE(f.Check1.enabled());
        EXPECT_EQ(p.storedPreset(), QStringLiteral("linemode"));
        EXPECT_FALSE(f.opz33.checked());
        EXPECT_FALSE(f.dtelist.visible());
        EXPECT_EQ(f.dtelist.listCount(), 0);
        EXPECT_EQ(f.dteusatetxt1, 0);
        EXPECT_EQ(f.num1.text(), QStringLiteral("4"));
        for (const Control* c : std::initializer_list<const Control*>{
                 &f.Frame4, &f.Label4, &f.Text2, &f.Label5, &f.Text3}) {
            EXPECT_FALSE(c->visible()) << c->name().toStdString();
        }
        EXPECT_EQ(f.Label1.left(), 120);
        EXPECT_EQ(f.boxtesto1.height(), 585);
        EXPECT_EQ(f.boxtesto1.width(), 9115);
        EXPECT_EQ(f.Label11.left(), 3260);
        EXPECT_EQ(f.Frame2.top(), 990);
        EXPECT_EQ(f.boxtesto2.top(), 1950);
        EXPECT_EQ(f.boxtesto2.height(), 585);
        EXPECT_EQ(f.Frame3.top(), 2700);
        EXPECT_EQ(f.Label12.left(), 3360);
        for (const TextBox* box : {&f.Text1, &f.Text4, &f.Text5, &f.Text6}) {
            // The row has the same Top on both systems, so line mode sets it outright and does not
            // start from the recorded Text1_Top, which differs between them.
            EXPECT_EQ(box->top(), 3420);
        }
        EXPECT_TRUE(p.platform.boxes.empty());
    }
}

TEST(LineMode, AnotherSizeItemBringsBackItsWholeLayout) {
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Program fresh(kDebian);
        fresh.sizeItems()[i]->userClick();
        Program p(kDebian);
        // Line mode hides controls as well as moving them. A snapshot includes visibility, so the
        // preset has to show them again to match a program that never was in line mode.
        p.form.opz18.userClick();
        p.sizeItems()[i]->userClick();
        if (i == Preset640x480Full) {
            EXPECT_SAME_LAYOUT(withoutDteColumn(snapshot(p.form)),
                               withoutDteColumn(snapshot(fresh.form)));
        } else {
            EXPECT_SAME_LAYOUT(snapshot(p.form), snapshot(fresh.form));
        }
        EXPECT_TRUE(p.form.Check1.enabled());
    }
}

TEST(LineMode, IsTheSameWithText1MinimisedAndKeepsTheTick) {
    Program plain;
    plain.form.opz18.userClick();
    Program minimised;
    // The tick is set before line mode, because Check1 is disabled from then on.
    minimised.form.Check1.userClick();
    minimised.form.opz18.userClick();
    EXPECT_SAME_LAYOUT(snapshot(minimised.form), snapshot(plain.form));
    EXPECT_EQ(minimised.form.Check1.value(), 1);
    EXPECT_FALSE(minimised.form.Check1.enabled());

    // A value set by code (as a state load does) changes nothing in line mode.
    minimised.form.Check1.setValue(0);
    EXPECT_SAME_LAYOUT(snapshot(minimised.form), snapshot(plain.form));
    // The opposite direction as well: ticking by code must not bring the minimised layout into
    // line mode.
    plain.form.Check1.setValue(1);
    EXPECT_SAME_LAYOUT(snapshot(minimised.form), snapshot(plain.form));
}

TEST(LineMode, TheStoredLineModeStartsInLineMode) {
    Program chosen(kDebian);
    chosen.form.opz18.userClick();
    // The screen is one that would choose opz13 on a first start, so the stored value has to win
    // over it.
    Program p(kDebian, 1024, 768, "linemode");
    EXPECT_EQ(p.tickedSizeItem(), &p.form.opz18);
    EXPECT_FALSE(p.form.Check1.enabled());
    EXPECT_SAME_LAYOUT(snapshot(p.form), snapshot(chosen.form));
    EXPECT_EQ(p.storedPreset(), QStringLiteral("linemode"));
}

// ---------------------------------------------------------------- minimised text 1

TEST(MinimisedText1, Text1BecomesAStripAndText2TakesTheRoom) {
    struct Case {
        MenuItem Form1::*item;
        int titleTop, paneTop, paneHeight;
    };
    // titleTop is the Top of Label10; paneTop and paneHeight belong to boxtesto2. The figures
    // depend on the preset, while the strip of text 1 above them is the same for all seven, as the
    // fixed numbers below show.
    const Case cases[] = {
        {&Form1::opz11, 1800, 2100, 3900}, {&Form1::opz12, 1800, 2100, 3000},
        {&Form1::opz13, 1800, 2100, 6000}, {&Form1::opz14, 1800, 2100, 5000},
        {&Form1::opz15, 1900, 2150, 9400}, {&Form1::opz16, 1900, 2150, 8000},
        {&Form1::opz17, 1800, 2100, 2500},
    };
    for (const Case& c : cases) {
        // Both orders must lead to the same layout: the tick applied to a preset, and the preset
        // applied while the tick is set.
        for (const bool tickFirst : {false, true}) {
            Program p;
            SCOPED_TRACE((p.form.*c.item).caption().toStdString() +
                         (tickFirst ? ", ticked first" : ", preset first"));
            Form1& f = p.form;
            // The same preset without the tick. It supplies the widths and Lefts that must not
            // change, and the layout to which unticking has to return.
            Program unminimised;
            (unminimised.form.*c.item).userClick();
            // Ticked before the preset, the preset ends with the minimised layout.
            if (tickFirst) {
                f.Check1.userClick();
            }
            (f.*c.item).userClick();
            if (!tickFirst) {
                f.Check1.userClick();
            }
            // The strip is as high as the pane in line mode, 585 instead of the base's 2355,
            // whatever the preset.
            EXPECT_EQ(f.boxtesto1.height(), 585);
            for (const Control* c1 :
                 std::initializer_list<const Control*>{&f.num1, &f.Label11, &f.rem1, &f.Frame2}) {
                EXPECT_EQ(c1->top(), 990) << c1->name().toStdString();
            }
            EXPECT_EQ(f.Label2.top(), 1110);
            for (const Control* c1 :
                 std::initializer_list<const Control*>{&f.Command1, &f.Label3, &f.max1}) {
                EXPECT_EQ(c1->top(), 1350) << c1->name().toStdString();
            }
            EXPECT_EQ(f.Label10.top(), c.titleTop);
            EXPECT_EQ(f.boxtesto2.top(), c.paneTop);
            EXPECT_EQ(f.boxtesto2.height(), c.paneHeight);
            // Only Tops and Heights change.
            EXPECT_EQ(f.boxtesto1.width(), unminimised.form.boxtesto1.width());
            EXPECT_EQ(f.rem1.left(), unminimised.form.rem1.left());
            EXPECT_EQ(f.width(), unminimised.form.width());
            EXPECT_EQ(f.height(), unminimised.form.height());

            // Unticked: the preset's own layout again, maximised again under a full preset.
            f.Check1.userClick();
            // userClick toggles the tick, so this second click clears it in both orders. The
            // snapshot includes the window state, so a full preset has to end maximised.
            EXPECT_SAME_LAYOUT(snapshot(f), snapshot(unminimised.form));
        }
    }
}

// The DTE column is on throughout, so the expected layout includes the room it takes. Unticking
// has to allow for it once, just as choosing the preset does.
TEST(MinimisedText1, UntickingFromARestoredOrMaximisedWindowGivesThePresetsLayout) {
    Program fresh;
    fresh.dteOn();
    fresh.form.opz13.userClick();
    for (const WindowState state :
         {WindowState::Maximized, WindowState::Normal, WindowState::Minimized}) {
        Program p;
        p.dteOn();
        p.form.opz13.userClick();
        p.form.Check1.userClick();
        // Changes the window state behind the preset's back, as a user does by restoring or
        // minimising. The layout afterwards must not depend on it, and under this full preset the
        // window must end maximised from all three states.
        p.form.setWindowState(state);
        // Set by code and not by a click; outside line mode a change of value brings back the
        // layout either way.
        p.form.Check1.setValue(0);
        EXPECT_SAME_LAYOUT(snapshot(p.form), snapshot(fresh.form));
    }
}

} // namespace
