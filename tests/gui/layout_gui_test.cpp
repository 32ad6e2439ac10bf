/*
 * Clicks the eight size items one after another in a single running program and, after each,
 * compares the widgets' position and visibility with the model's controls. Widgets are looked up
 * by control name, and widths and heights are not compared. The state left by one choice is the
 * start of the next.
 */
#include "qt/controlbinding.h"
#include "runningprogram.h"

#include <QTest>

using namespace trelvane;

// The size items on the real view: every control's widget follows the layout the model gives it.
class LayoutGuiTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeItemReachesTheWidgets();
};

void LayoutGuiTest::everySizeItemReachesTheWidgets() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    struct Choice {
        MenuItem* item;
        const char* name;
    };
    const Choice choices[] = {
        {&p.form->opz11, "800x600full"},   {&p.form->opz12, "800x600ridotto"},
        {&p.form->opz13, "1024x768full"},  {&p.form->opz14, "1024x768ridotto"},
        {&p.form->opz15, "1280x1024full"}, {&p.form->opz16, "1280x1024ridotto"},
        {&p.form->opz17, "640x480full"},   {&p.form->opz18, "linemode"},
    };
    for (const Choice& c : choices) {
        dispatchUserEvent([&] { c.item->userClick(); });
        QCoreApplication::processEvents();
        for (const Control* control : p.form->controls()) {
            QWidget* w = p.widget<QWidget>(control->name().toLatin1().constData());
            if (!w || control->kind() == ControlKind::Timer ||
                control->kind() == ControlKind::Label) {
                continue;
            }
            // Twips become pixels at 15 to one: left 120 and top 360 must give (8, 24).
            QCOMPARE(w->geometry().topLeft(),
                     QPoint(twipsToPixels(control->left()), twipsToPixels(control->top())));
            QCOMPARE(w->isVisibleTo(p.view), control->visible());
        }
        QVERIFY(p.saveScreenshot(c.name));
    }
    // Linemode was clicked last, so this checks that layout; reordering the table would change
    // what is tested.
    QVERIFY(!p.widget<QWidget>("Text2")->isVisibleTo(p.view));
}

QTEST_MAIN(LayoutGuiTest)
#include "layout_gui_test.moc"
