// State loads and typing on the real view (the X display the bench command starts, or
// offscreen), each timed to its painted result, beside the headless load measured in the same
// run. The slot file holds two texts of 1 MB and a table of 255 pairs.

#include "goals.h"
#include "loadfixture.h"
#include "testplatform.h"
#include "viewsupport.h"

#include <QKeyEvent>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

// The load from the menu item, then events until both panes, the count boxes and the load
// window have shown the end of it.
void loadWithView(benchmark::State& state, int lineLength, const char* key) {
    MainWindow w;
    w.writeSlot(SlotFile::compose(slotContent(lineLength)));
    PaintCounter pane1(w.pane(1)->viewport());
    PaintCounter pane2(w.pane(2)->viewport());
    PaintCounter count2(w.byName("num2"));
    OperationClock clock(state, key);
    for (auto _ : state) {
        state.PauseTiming();
        dispatchUserEvent([&] { w.form->boxtesto1.setText(QString()); });
        dispatchUserEvent([&] { w.form->boxtesto2.setText(QString()); });
        w.settle();
        idle(20);
        state.ResumeTiming();
        clock.start();
        dispatchUserEvent([&] { w.form->filelstate_Click(); });
        const bool settled = w.settle();
        clock.stop();
        if (!settled) {
            state.SkipWithError("the view did not settle");
            break;
        }
    }
    PaneEdit* shown = w.pane(2);
    if (w.form->boxtesto2.text().size() != TextSize || w.form->quantedte != 255 ||
        shown->toModelPosition(shown->document()->characterCount() - 1) != TextSize) {
        state.SkipWithError("the load did not complete");
    }
    state.counters["pane paints"] = (pane1.paints + pane2.paints) / double(state.iterations());
    state.counters["count paints"] = count2.paints / double(state.iterations());
}

void BM_StateLoadWithView(benchmark::State& state) {
    loadWithView(state, 60, "view load");
}

void BM_OneLineStateLoadWithView(benchmark::State& state) {
    loadWithView(state, 0, "one-line view load");
}

void BM_StateLoadHeadless(benchmark::State& state) {
    TestPlatform platform;
    Form1 form{platform};
    form.load();
    QFile f(platform.pathInProgramFolder(QStringLiteral("slot1.tsf")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(SlotFile::compose(slotContent()));
        f.close();
    }
    OperationClock clock(state, "headless load");
    for (auto _ : state) {
        clock.start();
        form.filelstate_Click();
        clock.stop();
    }
    if (form.boxtesto2.text().size() != TextSize || form.quantedte != 255) {
        state.SkipWithError("the load did not complete");
    }
}

// A character typed in the middle of a 1 MB text without line breaks, until the pane and the
// count box have painted it. Each key comes after a quiet time, as typing does.
void BM_TypeInOneLineText(benchmark::State& state) {
    MainWindow w;
    SlotFile::Content content = slotContent(0);
    // With a table loaded the pane takes only the characters it lists.
    content.table.prepend("78=x\r\n");
    w.writeSlot(SlotFile::compose(content));
    dispatchUserEvent([&] { w.form->filelstate_Click(); });
    w.settle();
    PaneEdit* pane = w.pane(2);
    TextBox& box = w.form->boxtesto2;
    pane->setFocus();
    dispatchUserEvent([&] { box.setSelStart(static_cast<int>(box.text().size() / 2)); });
    w.settle();
    PaintCounter panePaints(pane->viewport());
    PaintCounter countPaints(w.byName("num2"));
    OperationClock clock(state, "typing");
    const qsizetype before = box.text().size();
    for (auto _ : state) {
        idle(20);
        const int paneBefore = panePaints.paints;
        const int countBefore = countPaints.paints;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(pane, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(pane, &release);
        QElapsedTimer waited;
        waited.start();
        while (
            (panePaints.paints == paneBefore || countPaints.paints == countBefore || !w.settle()) &&
            waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        clock.stop();
    }
    if (box.text().size() != before + state.iterations()) {
        state.SkipWithError("the keys did not reach the text");
    }
    state.counters["pane paints"] = panePaints.paints / double(state.iterations());
    state.counters["count paints"] = countPaints.paints / double(state.iterations());
}

} // namespace

BENCHMARK(BM_StateLoadHeadless)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_StateLoadWithView)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_OneLineStateLoadWithView)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(BM_TypeInOneLineText)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();

int main(int argc, char** argv) {
    chooseDisplay();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nview on the %s display\n", qPrintable(QGuiApplication::platformName()));
    printGoals({
        {"state load with view / headless state load", "view load", "headless load", 1.5},
        {"one-line state load with view / breaks every 60 characters", "one-line view load",
         "view load", 2},
        {"typing in the middle of a 1 MB one-line text, painted (ms)", "typing", "", 16},
    });
    return 0;
}
