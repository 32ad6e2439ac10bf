// The headless state load of a slot file (two texts of 1 MB, then of 4 MB, a table of 255 pairs
// that occur in them, DTE handling, line breaks as one and end strings on) beside its floor:
// the same chunks appended to plain strings and each text counted once.

#include "goals.h"
#include "loadfixture.h"
#include "states/slotfile.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QFile>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

// Builds the key a mean is stored under, such as "load 1 MB" for 1048576. The goals in main look
// the means up by these exact strings, and a size other than k1M is labelled 4 MB.
std::string sizeKey(const char* what, int64_t size) {
    return std::string(what) + (size == k1M ? " 1 MB" : " 4 MB");
}

void BM_StateLoad(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    TestPlatform platform;
    Form1 form{platform};
    form.load();
    QFile f(platform.pathInProgramFolder(QStringLiteral("slot1.tsf")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(SlotFile::compose(slotContent(size)));
        f.close();
    }
    // The mean is stored when the clock is destroyed at the end of the function, so it is recorded
    // even if the check below reports an error.
    OperationClock clock(state, sizeKey("load", size));
    for (auto _ : state) {
        clock.start();
        form.filelstate_Click();
        clock.stop();
    }
    // Checked once, on the state the last load left. At both sizes size / 16 exceeds 32767 (1 MB
    // gives 65536), so 32767 is the bound that applies.
    if (form.boxtesto2.text().size() != size || form.quantedte != 255 || !form.opz33.checked() ||
        !form.opz43.checked() || form.dteusatetxt2 < std::min(size / 16, 32767)) {
        state.SkipWithError("the load did not bring both texts, 255 pairs and the options");
    }
    state.counters["pairs found"] = form.dteusatetxt2;
}

void BM_LoadFloor(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const SlotFile::Content content = slotContent(size);
    const QString texts[] = {QString::fromLatin1(content.text1),
                             QString::fromLatin1(content.text2)};
    // One list serves both texts, since each has `size` characters. For 1048576 it holds 1048
    // chunks of 1000, 2 of 200, 3 of 50 and 26 single characters: 1079, or 2158 appends for the
    // pair.
    const std::vector<qsizetype> chunks = chunksOf(size);
    OperationClock clock(state, sizeKey("floor", size));
    for (auto _ : state) {
        clock.start();
        benchmark::DoNotOptimize(appendFloor(texts, chunks));
        clock.stop();
    }
    state.counters["appends"] = static_cast<double>(chunks.size() * 2);
}

} // namespace

BENCHMARK(BM_StateLoad)
    ->Arg(k1M)
    ->Arg(k4M)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
BENCHMARK(BM_LoadFloor)
    ->Arg(k1M)
    ->Arg(k4M)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A goal whose benchmark was filtered out prints NOT RUN and does not count as missed, so a
    // partial run can still exit with 0.
    return printGoals({
               {"headless state load, two 4 MB texts / two 1 MB texts (linear: 4x)", "load 4 MB",
                "load 1 MB", 5},
               {"headless state load / appends + one count, 1 MB", "load 1 MB", "floor 1 MB", 2},
               {"headless state load / appends + one count, 4 MB", "load 4 MB", "floor 4 MB", 2},
           }) == 0
               ? 0
               : 1;
}
