/*
 * Checks how a maximum reaches a pane: through the pop-up, by direct assignment to a maximum box,
 * or through the buttons that take the current count. Each route ends in the maximum box, whose
 * change updates the pane's limit and the remaining box. The maximum is in counted characters and
 * the limit in stored ones, so the two differ when a line break counts as one. In the pop-up route
 * the click has to come first, because it loads the window whose text is then set and confirmed.
 */
#include "fixture.h"

#include <string>

#include <QLocale>

namespace trelvane {

TEST_F(CountingTest, KeyOrClickInAMaximumBoxOpensThePopup) {
    form.max1.setText(QStringLiteral("40"));
    // The 5 is not entered in the box. The key only opens the pop-up, which starts from the
    // present value 40.
    user([&] { form.max1.userKeyPress(u'5'); });
    EXPECT_EQ(form.max1.text(), QStringLiteral("40"));
    ASSERT_TRUE(form.Popup.isLoaded());
    EXPECT_TRUE(form.Popup->visible());
    EXPECT_EQ(form.Popup->Text1.text(), QStringLiteral("40"));
    EXPECT_EQ(form.Popup->Label1.caption(), QStringLiteral("Massimo:"));
    EXPECT_EQ(form.popupcalled, 1);

    // The pop-up is still open for max1. A click in max2 points it at the other box: popupcalled
    // becomes 2 and the text is taken from max2.
    user([&] { form.max2.userClick(); });
    EXPECT_EQ(form.popupcalled, 2);
    EXPECT_EQ(form.Popup->Text1.text(), QStringLiteral("0"));
    EXPECT_EQ(form.Popup->Label1.caption(), QStringLiteral("Massimo:"));
}

// The remaining box shows 250 - 200 = 50. With a maximum of 100 the difference would be negative,
// so it shows error and the 200 characters stay uncut.
TEST_F(CountingTest, ConfirmedMaximumSetsLimitAndRemaining) {
    form.boxtesto1.setText(QString(200, u'x'));
    confirmMaximum(form.max1, QStringLiteral("250"));
    EXPECT_EQ(form.max1.text(), QStringLiteral("250"));
    EXPECT_EQ(form.boxtesto1.maxLength(), 250);
    EXPECT_EQ(form.rem1.text(), QStringLiteral("50"));
    EXPECT_FALSE(form.Popup.isLoaded());

    // A maximum below the count.
    confirmMaximum(form.max1, QStringLiteral("100"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("error"));
    EXPECT_EQ(form.boxtesto1.text().size(), 200);
}

// The same sign plays different parts: a point separates decimals in the American locale and
// groups of thousands in the Italian one. So 12.7 gives 12 in the first, and 1.200 gives 1200 in
// the second.
TEST_F(CountingTest, PopupTakesTheIntegerPartUnderTheLocaleRules) {
    // A default-constructed QLocale holds the default in force, which is put back at the end so
    // that later tests do not inherit the Italian or American rules.
    const QLocale saved;
    struct Case {
        QLocale locale;
        const char* typed;
        const char* written;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "12.7", "12"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,200", "1200"},
        {QLocale(QLocale::Italian, QLocale::Italy), "12,7", "12"},
        {QLocale(QLocale::Italian, QLocale::Italy), "1.200", "1200"},
        {QLocale(QLocale::English, QLocale::UnitedStates), " 30 ", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLocale::setDefault(c.locale);
        confirmMaximum(form.max2, QLatin1String(c.typed));
        EXPECT_EQ(form.max2.text(), QLatin1String(c.written));
    }
    QLocale::setDefault(saved);
}

TEST_F(CountingTest, PopupRefusesOutOfRangeAndProposes65535) {
    for (const char* typed : {"70000", "-3", "1e20"}) {
        SCOPED_TRACE(typed);
        form.max1.setText(QStringLiteral("7"));
        // Emptied for every value, so exactly one message must come from this confirmation.
        platform.boxes.clear();
        confirmMaximum(form.max1, QLatin1String(typed));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Valore non valido"));
        EXPECT_EQ(platform.boxes[0].style, MsgBox::Critical);
        ASSERT_TRUE(form.Popup.isLoaded());
        // A refusal keeps the pop-up open with the highest permitted value filled in, while the
        // maximum box keeps 7 until that proposal is confirmed.
        EXPECT_EQ(form.Popup->Text1.text(), QStringLiteral("65535"));
        EXPECT_EQ(form.Popup->Text2.maxLength(), 65535);
        EXPECT_EQ(form.max1.text(), QStringLiteral("7"));
        // Confirming the proposal, here by Enter in the box.
        user([&] { form.Popup->Text1.userKeyPress(KeyCode::Enter); });
        EXPECT_FALSE(form.Popup.isLoaded());
        EXPECT_EQ(form.max1.text(), QStringLiteral("65535"));
        EXPECT_EQ(form.boxtesto1.maxLength(), 65535);
    }
}

// The letter does not just get refused, it clears the 30 that was there. Confirming the empty box
// writes 0, which means no limit, so the remaining box shows a text from the language file.
TEST_F(CountingTest, PopupEmptyBoxWritesZeroAndLettersEmptyTheBox) {
    form.max1.setText(QStringLiteral("30"));
    user([&] { form.max1.userClick(); });
    user([&] { form.Popup->Text1.setSelStart(2); });
    user([&] { form.Popup->Text1.userKeyPress(u'a'); });
    EXPECT_EQ(form.Popup->Text1.text(), QString());
    user([&] { form.Popup->Command1.userClick(); });
    EXPECT_EQ(form.max1.text(), QStringLiteral("0"));
    EXPECT_EQ(form.boxtesto1.maxLength(), 0);
    EXPECT_EQ(form.rem1.text(), QStringLiteral("infiniti"));
}

TEST_F(CountingTest, PopupKeepsTheFocusAndClosesWithTheMainWindow) {
    user([&] { form.max1.userClick(); });
    // The focus is moved away by hand, so the deactivation has to bring it back to the pop-up's
    // text box.
    platform.focused = &form.boxtesto1;
    user([&] { form.Popup->userDeactivate(); });
    EXPECT_EQ(platform.focused, &form.Popup->Text1);
    // Its close box writes nothing.
    user([&] { form.Popup->close(); });
    EXPECT_FALSE(form.Popup.isLoaded());
    EXPECT_EQ(form.max1.text(), QStringLiteral("0"));

    // Closing the main window closes the pop-up; a window never opened is not created.
    user([&] { form.max2.userClick(); });
    // Cleared after the pop-up has opened, so anything listed later would have been created by
    // closing.
    platform.createdForms.clear();
    form.nonsalvato1 = QStringLiteral("False");
    form.nonsalvato2 = QStringLiteral("False");
    user([&] { form.close(); });
    EXPECT_FALSE(form.Popup.isLoaded());
    EXPECT_TRUE(platform.createdForms.empty());
}

// Numbers out of range bring a message box, while letters and an empty text do not. All four end
// as 0, which lifts the limit.
TEST_F(CountingTest, MaximumBoxTextsThatAreNotAllowedBecomeZero) {
    struct Case {
        const char* text;
        bool errorBox;
    } cases[] = {{"-5", true}, {"70000", true}, {"abc", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 12 makes sure that the zeros below come from the text under test.
        form.max2.setText(QStringLiteral("12"));
        ASSERT_EQ(form.boxtesto2.maxLength(), 12);
        platform.boxes.clear();
        user([&] { form.max2.setText(QLatin1String(c.text)); });
        EXPECT_EQ(form.max2.text(), QStringLiteral("0"));
        EXPECT_EQ(form.boxtesto2.maxLength(), 0);
        EXPECT_EQ(form.rem2.text(), QStringLiteral("senza limite"));
        EXPECT_EQ(platform.boxes.size(), c.errorBox ? 1u : 0u);
    }
}

// The text stays in the box, but limit and remaining box keep the values from 12: 12 - 3 = 9.
TEST_F(CountingTest, MaximumBeyondThirtyTwoBitsChangesNothingSilently) {
    form.boxtesto1.setText(QStringLiteral("abc"));
    form.max1.setText(QStringLiteral("12"));
    user([&] { form.max1.setText(QStringLiteral("99999999999")); });
    EXPECT_EQ(form.max1.text(), QStringLiteral("99999999999"));
    EXPECT_EQ(form.boxtesto1.maxLength(), 12);
    EXPECT_EQ(form.rem1.text(), QStringLiteral("9"));
    EXPECT_TRUE(platform.boxes.empty());
    // The pane still counts and keeps its text.
    type(form.boxtesto1, QStringLiteral("d"));
    EXPECT_EQ(form.num1.text(), QStringLiteral("4"));
}

// The text has no line breaks, so count, maximum and limit are all 120.
TEST_F(CountingTest, SetAsMaximumWithBreaksCountedTwice) {
    form.opz42.setChecked(false);
    form.boxtesto2.setText(QString(120, u'y'));
    user([&] { form.Command2.userClick(); });
    EXPECT_EQ(form.max2.text(), QStringLiteral("120"));
    EXPECT_EQ(form.boxtesto2.maxLength(), 120);
    EXPECT_EQ(form.rem2.text(), QStringLiteral("0"));
}

// The text has 10 stored characters and two breaks, so it counts 8. The limit has to be 8 + 2 =
// 10, since a limit of 8 would be shorter than the text already in the pane.
TEST_F(CountingTest, SetAsMaximumWithBreakAsOneCountsTheTextAgain) {
    const QString text = QStringLiteral("ab\r\ncd\r\nef");
    form.boxtesto1.setText(text);
    ASSERT_EQ(form.num1.text(), QStringLiteral("8"));
    user([&] { form.Command1.userClick(); });
    EXPECT_EQ(form.boxtesto1.text(), text);
    EXPECT_EQ(form.max1.text(), QStringLiteral("8"));
    EXPECT_EQ(form.num1.text(), QStringLiteral("8"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("0"));
    EXPECT_EQ(form.boxtesto1.maxLength(), 10);
}

// The text has 70002 stored characters, more than the highest maximum of 65535. Only the text is
// checked here.
TEST_F(CountingTest, SetAsMaximumNeverCutsALongText) {
    const QString text = QString(70000, u'z') + QStringLiteral("\r\n");
    form.boxtesto1.setText(text);
    user([&] { form.Command1.userClick(); });
    EXPECT_EQ(form.boxtesto1.text(), text);
}

TEST_F(CountingTest, AFractionalMaximumShowsTheRoundedRemainderAndOnlyItsLimitFollowsTheRules) {
    // The remaining box shows v - count taken to the nearest whole number, ties to the even one;
    // the limit is the integer part, raised by the counting rules for the line breaks.
    struct Case {
        // For the text with one break the count is 5: 12.7 - 5 = 7.7 shows as 8, and the limit is
        // 12 + 1 = 13. For 1e3 the values are 995 and 1001.
        const char* maximum;
        const char* text;
        const char* remaining;
        int maxLength;
    } const cases[] = {
        {"12.7", "", "13", 12},           {"12.5", "", "12", 12}, {"13.5", "", "14", 13},
        {"12.7", "ab\r\ncd", "8", 13}, // count 5 with the line break as one: 12.7 - 5
        {"1e3", "ab\r\ncd", "995", 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum + std::string(" / ") + c.text);
        form.max1.setText(QStringLiteral("0"));
        form.boxtesto1.setText(QString::fromUtf8(c.text));
        // Taken before the maximum is set, so the later comparison shows that setting it left the
        // count box alone.
        const QString count = form.num1.text();
        form.max1.setText(QString::fromUtf8(c.maximum));
        EXPECT_EQ(form.rem1.text(), QString::fromUtf8(c.remaining));
        EXPECT_EQ(form.num1.text(), count) << "the count box is not rewritten";
        EXPECT_EQ(form.boxtesto1.maxLength(), c.maxLength);
    }
}

} // namespace trelvane
