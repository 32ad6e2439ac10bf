/*
 * Checks that showing the DTE column narrows and shifts the other controls to make room, that
 * hiding it undoes this exactly, and that neither texts nor caret change.
 */
#include "fixture.h"

namespace trelvane {

namespace {
struct Geometry {
    int left, top, width, height;
    bool visible;
    bool operator==(const Geometry&) const = default;
};
// Takes in every control of the form, so one that is moved and not put back fails the comparison
// even if no line here names it.
std::vector<Geometry> snapshot(const Form& form) {
    std::vector<Geometry> all;
    for (const Control* c : form.controls()) {
        all.push_back({c->left(), c->top(), c->width(), c->height(), c->visible()});
    }
    return all;
}
} // namespace

TEST_F(CountingTest, ShowDteColumnMakesRoomAndHideGivesItBack) {
    const std::vector<Geometry> before = snapshot(form);
    form.ShowDteColumn();
    EXPECT_EQ(form.boxtesto1.width(), 11415 - 530);
    EXPECT_EQ(form.boxtesto2.width(), 11415 - 530);
    EXPECT_EQ(form.Frame2.width(), 4215 - 500);
    EXPECT_EQ(form.Frame3.width(), 4215 - 500);
    EXPECT_EQ(form.Text2.width(), 3375 - 500);
    EXPECT_EQ(form.Text3.width(), 3375 - 500);
    EXPECT_EQ(form.Text3.left(), 8160 - 500);
    EXPECT_EQ(form.Label5.left(), 6960 - 500);
    // The list's type is spelled out because the addresses have different control types, from
    // which none could be deduced.
    for (const Control* c : std::initializer_list<const Control*>{
             &form.Label8, &form.dtelist, &form.Label14, &form.dteok1, &form.dteok2}) {
        EXPECT_EQ(c->left(), 11640 - 550) << c->name().toStdString();
        EXPECT_EQ(c->width(), 135 + 500) << c->name().toStdString();
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    }
    form.HideDteColumn();
    EXPECT_EQ(snapshot(form), before);

    // The other way round, on top of a shifted layout.
    form.boxtesto1.setWidth(9000);
    form.ShowDteColumn();
    const std::vector<Geometry> shown = snapshot(form);
    form.HideDteColumn();
    form.ShowDteColumn();
    EXPECT_EQ(snapshot(form), shown);
}

TEST_F(CountingTest, ShowingTheColumnChangesNoText) {
    form.boxtesto1.setText(QStringLiteral("abc"));
    form.max1.setText(QStringLiteral("9"));
    // In the middle of the text, so a caret sent to either end would be noticed.
    form.boxtesto1.setSelStart(2);
    form.ShowDteColumn();
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("abc"));
    EXPECT_EQ(form.boxtesto1.selStart(), 2);
    EXPECT_EQ(form.max1.text(), QStringLiteral("9"));
}

} // namespace trelvane
