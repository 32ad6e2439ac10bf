// Counting a pane's whole text with every option on (255 pairs, end strings, line breaks as
// one), as a recount or a new table does it, beside the floor: std::count of the CRs.

#include "goals.h"
#include "scripttext.h"
#include "workspace/gamecount.h"

#include <QString>
#include <QStringList>
#include <algorithm>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

const QString& textOfSize(qsizetype size) {
    static const QString medium = scriptText(1024 * 1024);
    static const QString large = scriptText(16 * 1024 * 1024);
    return size == medium.size() ? medium : large;
}

void BM_CrCountFloor(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    OperationClock clock(state, "floor " + std::to_string(state.range(0)));
    for (auto _ : state) {
        clock.start();
        benchmark::DoNotOptimize(std::count(text.cbegin(), text.cend(), QChar(u'\r')));
        clock.stop();
    }
}

// The pair table built from the list, the pair pass, the line breaks and the end strings.
void BM_CountEveryOption(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    const QString list = scriptPairList();
    OperationClock clock(state, "count " + std::to_string(state.range(0)));
    qint64 pairs = 0;
    for (auto _ : state) {
        clock.start();
        pairs = DtePairCounter(dtePairsFromList(list, 255)).count(text);
        const qint64 breaks = countLineBreaks(text);
        const qint64 ends = 2 * countEndStrings(text);
        benchmark::DoNotOptimize(text.size() - pairs - breaks - ends);
        clock.stop();
    }
    state.counters["end strings"] = static_cast<double>(countEndStrings(text));
    state.counters["pairs"] = static_cast<double>(pairs);
}

constexpr int64_t k1M = 1024 * 1024;
constexpr int64_t k16M = 16 * 1024 * 1024;

} // namespace

BENCHMARK(BM_CrCountFloor)->Arg(k1M)->Arg(k16M)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_CountEveryOption)->Arg(k1M)->Arg(k16M)->Unit(benchmark::kMicrosecond)->UseManualTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printGoals({
               {"whole count, every option on / std::count of CRs, 1 MB", "count 1048576",
                "floor 1048576", 10},
               {"whole count, every option on / std::count of CRs, 16 MB", "count 16777216",
                "floor 16777216", 10},
           }) == 0
               ? 0
               : 1;
}
