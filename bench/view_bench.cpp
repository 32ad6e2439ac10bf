// The view's cost of typing and appending in a large pane, beside re-setting the whole text.
// Runs the real view offscreen: ./view_bench (QT_QPA_PLATFORM defaults to offscreen here).

#include "model/dispatcher.h"
#include "model/form.h"
#include "model/textbox.h"
#include "qt/qtplatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace trelvane;

class PaneForm final : public Form {
public:
    explicit PaneForm(WindowSystem& windows)
        : Form(windows, QStringLiteral("BenchForm")),
          pane(*this, nullptr, QStringLiteral("pane"), true) {
        setWidth(11880);
        setHeight(7875);
        pane.move(120, 120, 11415, 7000);
        pane.setScrollBars(3);
        pane.setFontName(QStringLiteral("Courier New"));
    }
    TextBox pane;
};

QString textOfSize(int bytes) {
    QString text;
    text.reserve(bytes + 80);
    int line = 0;
    while (text.size() < bytes) {
        text += QStringLiteral("Riga %1 del testo tradotto, con qualche parola in più.\r\n")
                    .arg(line++);
    }
    text.truncate(bytes);
    return text;
}

// A shown window holding one pane; `headless` leaves the view out (the model's own cost).
struct Bench {
    explicit Bench(int bytes, bool headless)
        : platform(std::make_unique<MemorySettingsStore>(), QStringLiteral("/tmp")),
          form(std::make_unique<PaneForm>(platform)) {
        if (!headless) {
            platform.formCreated(*form);
            form->show();
        }
        form->pane.setText(textOfSize(bytes));
        QCoreApplication::processEvents();
        this->headless = headless;
    }
    ~Bench() {
        if (!headless) {
            platform.formDestroyed(*form);
        }
        form.reset();
        QCoreApplication::processEvents();
    }
    QtPlatform platform;
    std::unique_ptr<PaneForm> form;
    bool headless = false;
};

void typeCharacter(benchmark::State& state, bool headless) {
    Bench b(static_cast<int>(state.range(0)), headless);
    TextBox& pane = b.form->pane;
    pane.setSelStart(static_cast<int>(pane.text().size() / 2));
    for (auto _ : state) {
        dispatchUserEvent([&] { pane.userKeyPress('x'); });
        QCoreApplication::processEvents();
    }
}

void append1000(benchmark::State& state, bool headless) {
    Bench b(static_cast<int>(state.range(0)), headless);
    TextBox& pane = b.form->pane;
    const QString chunk = textOfSize(1000);
    const int base = static_cast<int>(pane.text().size());
    for (auto _ : state) {
        pane.setSelStart(static_cast<int>(pane.text().size()));
        pane.setSelText(chunk);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (pane.text().size() > base + 64 * 1000) {
            pane.setSelStart(base);
            pane.setSelLength(static_cast<int>(pane.text().size()) - base);
            pane.setSelText(QString());
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
    }
}

void resetWholeText(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)), false);
    TextBox& pane = b.form->pane;
    const QString texts[2] = {textOfSize(static_cast<int>(state.range(0))),
                              textOfSize(static_cast<int>(state.range(0)) - 1)};
    int i = 0;
    for (auto _ : state) {
        pane.setText(texts[i ^= 1]);
        QCoreApplication::processEvents();
    }
}

void BM_TypeCharacter(benchmark::State& s) {
    typeCharacter(s, false);
}
void BM_TypeCharacter_ModelOnly(benchmark::State& s) {
    typeCharacter(s, true);
}
void BM_Append1000(benchmark::State& s) {
    append1000(s, false);
}
void BM_Append1000_ModelOnly(benchmark::State& s) {
    append1000(s, true);
}
void BM_ResetWholeText(benchmark::State& s) {
    resetWholeText(s);
}

constexpr int k64K = 64 * 1024;
constexpr int k1M = 1024 * 1024;
BENCHMARK(BM_TypeCharacter)->Arg(k64K)->Arg(k1M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharacter_ModelOnly)->Arg(k64K)->Arg(k1M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Append1000)->Arg(k64K)->Arg(k1M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Append1000_ModelOnly)->Arg(k64K)->Arg(k1M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetWholeText)->Arg(k64K)->Arg(k1M)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
