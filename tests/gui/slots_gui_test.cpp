/*
 * Chooses a save slot by keyboard and a save folder by dialog, both through real widgets, and
 * checks the result in the model, with the slot number also read from the settings. Each test
 * builds its own program with settings in memory, so a choice made in one does not reach the
 * other.
 */
#include "runningprogram.h"
#include "states/statesession.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace trelvane;

// The slot choices on the real view: the slot shortcuts and the folder dialog's browser.
class SlotsGuiTest : public QObject {
    Q_OBJECT

private slots:
    void shiftFunctionKeysChooseTheSlot();
    void theFolderDialogBrowsesAndSavesOnOk();
};

void SlotsGuiTest::shiftFunctionKeysChooseTheSlot() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowActive(p.view));
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_F3, Qt::ShiftModifier);
    QTRY_VERIFY(p.form->fileopzstate13.checked());
    QVERIFY(!p.form->fileopzstate11.checked());
    QCOMPARE(p.platform.settings().getSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                                              QStringLiteral("slotused")),
             QStringLiteral("3"));
}

void SlotsGuiTest::theFolderDialogBrowsesAndSavesOnOk() {
    RunningProgram p;
    QStringList titles;
    // Answers the folder chooser in the user's place, keeping the title it was asked with.
    p.platform.folderHook = [&](const QString& title) {
        titles << title;
        return p.folder.path();
    };
    QAction* open = p.view->actionFor(p.form->fileopzstate2);
    QVERIFY(open);
    open->trigger();
    FormView* dialog = nullptr;
    // The view is looked up again on each try, and the null test comes before isVisible() because
    // the dialog may not have a view yet.
    QTRY_VERIFY((dialog = p.platform.viewOf(*p.form->states().StateFolder)) && dialog->isVisible());
    auto* browse = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(browse);
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(titles, QStringList{QStringLiteral("Scegli cartella per i Salvataggi di Stato")});
    QTRY_COMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), p.folder.path());
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // OK unloads the form, so the dialog pointer and its children must not be used from here on.
    QTRY_VERIFY(!p.form->states().StateFolder.isLoaded());
    // No slot was chosen in this program, so the path ends in the first slot's file name.
    QCOMPARE(p.form->states().SlotFilePath(), p.folder.path() + QStringLiteral("/slot1.tsf"));
}

QTEST_MAIN(SlotsGuiTest)
#include "slots_gui_test.moc"
#include "states/statesession.h"
