// Counting a pane's text with every option on (255 pairs, end strings, line breaks as one) as
// the Change handling does it, beside the floor: one pass counting the CRs.

#include "goals.h"
#include "workspace/gamecount.h"

#include <QString>
#include <QStringList>
#include <random>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

// Script-like text: letters in rough English frequencies, blanks, a line break every 40 to 80
// characters and now and then an end marker, in either case.
QString makeText(qsizetype size) {
    static const char letters[] = "eeeeeeetttttaaaaooooiiiinnnnsssshhhrrrdddlllcuummwfgypbvkjxqz"
                                  "       ,.";
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pick(0, int(sizeof(letters)) - 2);
    std::uniform_int_distribution<int> line(40, 80);
    QString text;
    text.reserve(size + 16);
    int untilBreak = line(rng);
    int lines = 0;
    while (text.size() < size) {
        if (--untilBreak == 0) {
            ++lines;
            text += lines % 8 == 0   ? QStringLiteral("{END}\r\n\r\n")
                    : lines % 8 == 4 ? QStringLiteral("{end}\r\n\r\n")
                                     : QStringLiteral("\r\n");
            untilBreak = line(rng);
        } else {
            text += QChar(char16_t(letters[pick(rng)]));
        }
    }
    text.truncate(size);
    return text;
}

// A list of 255 pairs as a table gives them: "ab|cd|...|".
QString pairList() {
    const QString alphabet = QStringLiteral("etaoinshrdlucmfwypvbgk ");
    QString list;
    for (int i = 0; i < 255; ++i) {
        list += alphabet.at(i % alphabet.size());
        list += alphabet.at((i / alphabet.size() + i) % alphabet.size());
        list += u'|';
    }
    return list;
}

const QString& textOfSize(qsizetype size) {
    static const QString medium = makeText(1024 * 1024);
    static const QString large = makeText(16 * 1024 * 1024);
    return size == medium.size() ? medium : large;
}

void BM_CrCountFloor(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    OperationClock clock(state, "floor " + std::to_string(state.range(0)));
    for (auto _ : state) {
        clock.start();
        benchmark::DoNotOptimize(countLineBreaks(text));
        clock.stop();
    }
}

// What a pane's Change handling counts with pairs, end strings and line breaks as one: the
// pair table built from the list, the pair pass, the line breaks and the end strings.
void BM_CountEveryOption(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    const QString list = pairList();
    OperationClock clock(state, "count " + std::to_string(state.range(0)));
    for (auto _ : state) {
        clock.start();
        const qint64 pairs = DtePairCounter(dtePairsFromList(list, 255)).count(text);
        const qint64 breaks = countLineBreaks(text);
        const qint64 ends = 2 * countEndStrings(text);
        benchmark::DoNotOptimize(text.size() - pairs - breaks - ends);
        clock.stop();
    }
    state.counters["end strings"] = static_cast<double>(countEndStrings(text));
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
    printGoals({
        {"count, every option on / CR-count floor, 1 MB", "count 1048576", "floor 1048576", 10},
        {"count, every option on / CR-count floor, 16 MB", "count 16777216", "floor 16777216", 10},
    });
    return 0;
}
