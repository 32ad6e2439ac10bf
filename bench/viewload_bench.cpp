// State loads on the real view (the X display the bench command starts, or offscreen), each
// timed to its painted result: two texts of 1 MB with line breaks, end strings and the pairs of
// a table of 255 that occur in them, DTE handling, line breaks as one and end strings on. Beside
// them the bare floor: the same two texts set into two bare QPlainTextEdits of the panes' size
// in one insert each, painted, and each text counted once.

#include "goals.h"
#include "loadfixture.h"
#include "qt/linebreakmap.h"
#include "testplatform.h"
#include "viewsupport.h"

#include <QPlainTextEdit>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

// The load from the menu item, then events until both panes, the count boxes and the load
// window have shown the end of it.
void loadWithView(benchmark::State& state, bool oneLine, const char* key) {
    MainWindow w;
    const SlotFile::Content content = slotContent(k1M, oneLine);
    w.writeSlot(SlotFile::compose(content));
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
    if (w.form->boxtesto2.text().size() != k1M || w.form->quantedte != 255 ||
        !w.form->opz43.checked() || w.form->dteusatetxt2 < 32767 ||
        shown->toModelPosition(shown->document()->characterCount() - 1) != k1M) {
        state.SkipWithError("the load did not complete");
    }
    state.counters["pane paints"] = (pane1.paints + pane2.paints) / double(state.iterations());
    state.counters["count paints"] = count2.paints / double(state.iterations());
}

void BM_StateLoadWithView(benchmark::State& state) {
    loadWithView(state, false, "view load");
}

void BM_OneLineStateLoadWithView(benchmark::State& state) {
    loadWithView(state, true, "one-line view load");
}

// Both texts set into bare widgets in one insert each and painted, and each counted once.
void BM_BareLoadFloor(benchmark::State& state) {
    MainWindow w;
    const SlotFile::Content content = slotContent(k1M);
    const QString texts[] = {QString::fromLatin1(content.text1),
                             QString::fromLatin1(content.text2)};
    QPlainTextEdit bare[2];
    std::vector<std::unique_ptr<PaintCounter>> paints;
    for (int i = 0; i < 2; ++i) {
        bare[i].setFont(w.pane(i + 1)->font());
        bare[i].resize(w.pane(i + 1)->size());
        bare[i].move(i * 300, 0);
        bare[i].show();
        paints.push_back(std::make_unique<PaintCounter>(bare[i].viewport()));
    }
    const DtePairCounter pairs(dtePairsFromList(scriptPairList(), 255));
    w.settle();
    OperationClock clock(state, "bare load");
    for (auto _ : state) {
        state.PauseTiming();
        for (QPlainTextEdit& b : bare) {
            b.clear();
        }
        w.settle();
        idle(20);
        state.ResumeTiming();
        const int before[] = {paints[0]->paints, paints[1]->paints};
        clock.start();
        qint64 counted = 0;
        for (int i = 0; i < 2; ++i) {
            QTextCursor cursor(bare[i].document());
            cursor.insertText(LineBreakMap::display(texts[i]));
            counted += countOnce(pairs, texts[i]);
        }
        benchmark::DoNotOptimize(counted);
        while (paints[0]->paints == before[0] || paints[1]->paints == before[1]) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        clock.stop();
    }
}

} // namespace

BENCHMARK(BM_BareLoadFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_StateLoadWithView)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_OneLineStateLoadWithView)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

int main(int argc, char** argv) {
    chooseDisplay();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nview on the %s display\n", qPrintable(QGuiApplication::platformName()));
    return printGoals({
               {"state load with view, two 1 MB texts / bare floor (two bare widgets, one insert "
                "each, painted, counted once)",
                "view load", "bare load", 2},
               {"one-line state load with view / breaks every 40 to 80 characters",
                "one-line view load", "view load", 2},
           }) == 0
               ? 0
               : 1;
}
