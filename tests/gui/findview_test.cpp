#include "runningprogram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace trelvane;

// The find dialog on the real view: its labels choose their options, and a search typed in it
// selects the hit in the pane.
class FindViewTest : public QObject {
    Q_OBJECT

private slots:
    void labelsChooseTheirOptionsAndEnterSearches();
    void iconifiedWithoutItsOwnerItComesStraightBack();
};

void FindViewTest::labelsChooseTheirOptionsAndEnterSearches() {
    RunningProgram p;
    dispatchUserEvent([&] { p.form->boxtesto1.setText(QStringLiteral("xx needle")); });
    dispatchUserEvent([&] { p.form->edit4.userClick(); });
    FormView* find = p.platform.viewOf(*p.form->Find);
    QVERIFY(find);
    QTRY_VERIFY(find->isVisible());

    QLabel* label = find->findChild<QLabel*>(QStringLiteral("Label3"));
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(p.form->Find->Option2.value());
    QCOMPARE(p.form->getSetting(QStringLiteral("Default Settings"), QStringLiteral("find-wichtxt")),
             QStringLiteral("1"));
    QTRY_VERIFY(find->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());

    QLineEdit* what = find->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(what);
    what->setFocus();
    QTest::keyClicks(what, QStringLiteral("needle"));
    QTest::keyClick(what, Qt::Key_Return);
    QCOMPARE(p.form->boxtesto1.selStart(), 3);
    QCOMPARE(p.form->boxtesto1.selLength(), 6);
    QVERIFY(p.boxes.empty());
    QVERIFY(p.form->edit5.enabled());
}

// The dialog has no minimise button: a window manager that iconifies it alone would lose it
// behind its owner; one that iconifies the owner with it gets both back together.
void FindViewTest::iconifiedWithoutItsOwnerItComesStraightBack() {
    RunningProgram p;
    dispatchUserEvent([&] { p.form->edit4.userClick(); });
    FormView* find = p.platform.viewOf(*p.form->Find);
    QVERIFY(find);
    QTRY_VERIFY(find->isVisible());
    find->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!find->isMinimized());
    QVERIFY(find->isVisible());

    p.view->setWindowState(Qt::WindowMinimized);
    find->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QVERIFY(find->isMinimized());
    QVERIFY(p.form->Find->visible());
}

QTEST_MAIN(FindViewTest)
#include "findview_test.moc"
