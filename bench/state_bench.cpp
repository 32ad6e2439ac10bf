// The headless state load of a slot file (two texts of 1 MB, a table of 255 pairs) beside its
// floor: the same appends to plain strings, each followed by the counts the pane's Change
// handling makes, with no file, no progress window and no pending events.

#include "goals.h"
#include "loadfixture.h"
#include "states/slotfile.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QFile>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

struct Setup {
    TestPlatform platform;
    Form1 form{platform};
    SlotFile::Content content = slotContent();
    Setup() {
        form.load();
        QFile f(platform.pathInProgramFolder(QStringLiteral("slot1.tsf")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(SlotFile::compose(content));
        }
        platform.openAnswers.clear();
    }
};

void BM_StateLoad(benchmark::State& state) {
    Setup s;
    OperationClock clock(state, "load");
    for (auto _ : state) {
        clock.start();
        s.form.filelstate_Click();
        clock.stop();
    }
    if (s.form.boxtesto2.text().size() != TextSize || s.form.quantedte != 255) {
        state.SkipWithError("the load did not bring both texts and 255 pairs");
    }
    state.counters["pairs"] = s.form.quantedte;
}

void BM_LoadFloor(benchmark::State& state) {
    Setup s;
    // Loaded once, so the options are those in force while a load's texts come in.
    s.form.filelstate_Click();
    s.form.opz33.setChecked(false);
    const QString texts[] = {s.platform.codec().decode(s.content.text1),
                             s.platform.codec().decode(s.content.text2)};
    const std::vector<qsizetype> chunks = chunksOf(TextSize);
    OperationClock clock(state, "floor");
    for (auto _ : state) {
        clock.start();
        benchmark::DoNotOptimize(appendFloor(s.form, texts, chunks));
        clock.stop();
    }
    state.counters["appends"] = static_cast<double>(chunks.size() * 2);
}

} // namespace

BENCHMARK(BM_StateLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGoals({{"headless state load / floor (appends + Change counts)", "load", "floor", 1.5}});
    return 0;
}
