// The about box on the real view: the link's hover, the line breaks of the description, and
// Enter and Esc.

#include "language/helpwindows.h"
#include "runningprogram.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace trelvane;

// Qt Test runs each private slot as a separate test. Each builds its own running program, so no
// window state passes from one to the next.
class AboutViewTest : public QObject {
    Q_OBJECT
private slots:
    void linkUnderlinesUnderThePointerAndTheFrameTakesItOff();
    void descriptionLinesShowOnTheirOwnLines();
    void enterAndEscCloseTheBox();
};

namespace {

// The returned reference is usable only while the program lives and the box stays loaded.
AboutForm& openAbout(RunningProgram& p) {
    dispatchUserEvent([&p] { p.form->help2.userClick(); });
    return *p.form->helpWindows().frmAbout;
}

// The event is sent straight to the widget and handled before the call returns; the real cursor
// does not move.
void movePointer(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

void AboutViewTest::linkUnderlinesUnderThePointerAndTheFrameTakesItOff() {
    RunningProgram p;
    AboutForm& about = openAbout(p);
    FormView* view = p.platform.viewOf(about);
    QVERIFY(view);
    auto* link = view->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(link);
    movePointer(link);
    QVERIFY(about.Label2.fontUnderline());
    // The underline is checked twice, on the form's own label and on the widget that displays it.
    QVERIFY(link->font().underline());
    // Over the description the underline stays; over the frame it goes.
    movePointer(view->findChild<QLabel*>(QStringLiteral("Label1")));
    QVERIFY(about.Label2.fontUnderline());
    movePointer(view->findChild<QWidget*>(QStringLiteral("Frame1")));
    QVERIFY(!about.Label2.fontUnderline());
    QVERIFY(!link->font().underline());
}

void AboutViewTest::descriptionLinesShowOnTheirOwnLines() {
    RunningProgram p;
    AboutForm& about = openAbout(p);
    auto* description = p.platform.viewOf(about)->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(description);
    // Two line feeds make three lines, and no CR may be left beside them.
    QCOMPARE(description->text().count(QLatin1Char('\n')), 2);
    QVERIFY(!description->text().contains(QLatin1Char('\r')));
}

void AboutViewTest::enterAndEscCloseTheBox() {
    // The first key closes the box, so each key gets a fresh program.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        RunningProgram p;
        AboutForm& about = openAbout(p);
        FormView* view = p.platform.viewOf(about);
        QVERIFY(view);
        QTest::keyClick(view, key);
        // Handles events still queued after the key press before the box is checked.
        QCoreApplication::processEvents();
        QVERIFY(!p.form->helpWindows().frmAbout.isLoaded());
    }
}

QTEST_MAIN(AboutViewTest)
#include "aboutview_test.moc"
