#include "workspace/gamecount.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

using namespace trelvane;

namespace {

// Script-like text: letters in rough English frequencies, blanks, and a line break every
// 40 to 80 characters.
QString makeText(qsizetype size) {
    static const char letters[] = "eeeeeeetttttaaaaooooiiiinnnnsssshhhrrrdddlllcuummwfgypbvkjxqz"
                                  "       ,.";
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pick(0, int(sizeof(letters)) - 2);
    std::uniform_int_distribution<int> line(40, 80);
    QString text;
    text.reserve(size);
    int untilBreak = line(rng);
    while (text.size() < size) {
        if (--untilBreak == 0 && text.size() + 2 <= size) {
            text += QStringLiteral("\r\n");
            untilBreak = line(rng);
        } else {
            text += QChar(char16_t(letters[pick(rng)]));
        }
    }
    return text;
}

// Pairs as tables list them: common pairs first, then any pair of letters and blanks, with a
// pair of one repeated letter and a duplicate among them.
QStringList makePairs(int count) {
    QStringList pairs = {QStringLiteral("th"), QStringLiteral("he"), QStringLiteral("in"),
                         QStringLiteral("er"), QStringLiteral("an"), QStringLiteral("e "),
                         QStringLiteral("ee"), QStringLiteral("th")};
    const QString alphabet = QStringLiteral("etaoinshrdlucmfwypvbgk ");
    for (int i = 0; pairs.size() < count; ++i) {
        pairs.append(QString(alphabet.at(i % alphabet.size())) +
                     alphabet.at((i / alphabet.size() + i) % alphabet.size()));
    }
    return pairs.mid(0, count);
}

const QString& textOfSize(qsizetype size) {
    static QString small = makeText(64 * 1024);
    static QString medium = makeText(1024 * 1024);
    static QString large = makeText(16 * 1024 * 1024);
    return size == small.size() ? small : size == medium.size() ? medium : large;
}

void BM_Floor(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(countLineBreaks(text));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// The whole count of one keystroke: the pair table built from the list, then the pass.
void BM_OnePass(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    const QStringList pairs = makePairs(int(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DtePairCounter(pairs).count(text));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_Rescan(benchmark::State& state) {
    const QString& text = textOfSize(state.range(0));
    const QStringList pairs = makePairs(int(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(countDtePairsByRescan(text, pairs));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

const std::vector<int64_t> kSizes = {64 * 1024, 1024 * 1024, 16 * 1024 * 1024};

} // namespace

BENCHMARK(BM_Floor)->ArgsProduct({kSizes})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePass)->ArgsProduct({kSizes, {0, 16, 255}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rescan)->ArgsProduct({kSizes, {0, 16, 255}})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
