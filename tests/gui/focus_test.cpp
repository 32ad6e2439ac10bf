/*
 * Shows two windows on the real Qt platform that both reclaim the focus when deactivated, then
 * moves the activation from the first to the second and lets events run. Each window counts its
 * deactivations, so an endless exchange between the two handlers shows as a count above its bound.
 * The first window must end up active.
 */
#include "model/dispatcher.h"
#include "model/form.h"
#include "model/formslot.h"
#include "model/textbox.h"
#include "qt/formview.h"
#include "qt/qtplatform.h"

#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

namespace {

// A small window that takes the focus back whenever it loses the activation.
class HoldingWindow final : public Form {
public:
    HoldingWindow(WindowSystem& ws, const QString& name) : Form(ws, name) {
        setWidth(3000);
        setHeight(1500);
        Text1.move(120, 120, 2000, 285);
    }
    TextBox Text1{*this, nullptr, QStringLiteral("Text1")};
    int deactivations = 0;

protected:
    // Asking for the focus here is what reclaims the activation; with two such windows, each
    // reclaim can deactivate the other.
    void Deactivate() override {
        ++deactivations;
        Text1.setFocus();
    }
};

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void twoHoldingWindowsDoNotPassTheActivationForEver();
};

void FocusTest::twoHoldingWindowsDoNotPassTheActivationForEver() {
    QTemporaryDir folder;
    QtPlatform platform(std::make_unique<MemorySettingsStore>(), folder.path());
    FormSlot<HoldingWindow> first(
        [&] { return std::make_unique<HoldingWindow>(platform, QStringLiteral("First")); });
    FormSlot<HoldingWindow> second(
        [&] { return std::make_unique<HoldingWindow>(platform, QStringLiteral("Second")); });
    dispatchUserEvent([&] {
        first->show();
        second->show();
    });
    FormView* firstView = platform.viewOf(*first);
    FormView* secondView = platform.viewOf(*second);
    QVERIFY(firstView && secondView);
    firstView->activateWindow();
    QTRY_VERIFY(firstView->isActiveWindow());
    secondView->activateWindow();
    // One round may end before a reclaim has arrived as a later event; fifty give a repeating
    // exchange time to exceed the bounds.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
    }
    // The window left by the user takes the activation back once; the program's own reclaim
    // raises nothing further.
    QVERIFY(first->deactivations >= 1);
    QVERIFY(first->deactivations <= 2);
    QVERIFY(second->deactivations <= 1);
    QTRY_VERIFY(firstView->isActiveWindow());
}

QTEST_MAIN(FocusTest)
#include "focus_test.moc"
