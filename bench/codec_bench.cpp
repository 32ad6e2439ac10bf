#include "platform/ansicodec.h"

#include <QString>
#include <QStringEncoder>
#include <benchmark/benchmark.h>

using namespace trelvane;

namespace {

// A million characters of the code page's own script, with or without one character it cannot
// hold in the middle: the second must cost about what the first does.
QString makeText(int codePage, bool withForeign) {
    QString unit;
    switch (codePage) {
    case 1251:
        unit = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440\r\n");
        break;
    case 932:
        unit = QStringLiteral("\u3053\u3093\u306b\u3061\u306f abc\r\n");
        break;
    default: // 936
        unit = QStringLiteral("\u4f60\u597d\u4e16\u754c abc\r\n");
        break;
    }
    QString text;
    text.reserve(1000000);
    while (text.size() + unit.size() <= 1000000) {
        text += unit;
    }
    text.resize(1000000, QLatin1Char('a'));
    if (withForeign) {
        text[500000] = QChar(0x0E01); // a Thai letter, in none of the three
    }
    return text;
}

void BM_Encode(benchmark::State& state) {
    const int codePage = static_cast<int>(state.range(0));
    const AnsiCodec codec = AnsiCodec::forCodePage(codePage);
    const QString text = makeText(codePage, state.range(1) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.encode(text));
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}

// The reference: Qt's own converter over the text that fits, which cannot say which character
// failed when one does not.
void BM_QtEncoder(benchmark::State& state) {
    const int codePage = static_cast<int>(state.range(0));
    const QString text = makeText(codePage, false);
    const char* name = codePage == 1251 ? "windows-1251" : codePage == 932 ? "Shift_JIS" : "GBK";
    for (auto _ : state) {
        QStringEncoder encoder(name);
        QByteArray bytes = encoder.encode(text);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}

void BM_Decode(benchmark::State& state) {
    const int codePage = static_cast<int>(state.range(0));
    const AnsiCodec codec = AnsiCodec::forCodePage(codePage);
    const QByteArray bytes = codec.encode(makeText(codePage, false));
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.decode(bytes));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// range(1): 0 every character fits, 1 one character does not.
BENCHMARK(BM_Encode)
    ->ArgsProduct({{1251, 932, 936}, {0, 1}})
    ->ArgNames({"codepage", "foreign"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtEncoder)->Arg(1251)->Arg(932)->Arg(936)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Arg(1251)->Arg(932)->Arg(936)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
