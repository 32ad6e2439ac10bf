// The state load appends each text to its pane chunk by chunk, and every append makes the pane
// count its text: that is the floor. This measures the whole headless load of a slot file (two
// texts of 1 MB, a table of 255 pairs) and, in the same run, the floor: the same appends to the
// panes, each followed by the pane's own count, with no file, progress or pending events.

#include "loadfixture.h"
#include "states/slotfile.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        s.form.filelstate_Click();
        benchmark::DoNotOptimize(s.form.boxtesto2.text().size());
    }
    state.counters["appends"] = static_cast<double>(chunksOf(TextSize).size() * 2);
}

void BM_AppendFloor(benchmark::State& state) {
    Setup s;
    const QString texts[] = {s.platform.codec().decode(s.content.text1),
                             s.platform.codec().decode(s.content.text2)};
    const std::vector<qsizetype> chunks = chunksOf(TextSize);
    // The load's clearing step unloads the table and turns DTE handling off before the texts
    // come in, so the appends are counted as on this fresh form.
    for (auto _ : state) {
        appendFloor(s.form, texts, chunks);
        benchmark::DoNotOptimize(s.form.boxtesto2.text().size());
    }
}

} // namespace

BENCHMARK(BM_StateLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AppendFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
