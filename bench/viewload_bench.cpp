// A state load on the real view (offscreen) beside the headless floor: the same appends of the
// load's chunks to the panes, each followed by the pane's own count, with no view, file, progress
// or pending events. The slot file holds two texts of 1 MB and a table of 255 pairs.
// Run: ./viewload_bench (QT_QPA_PLATFORM defaults to offscreen here).

#include "loadfixture.h"
#include "model/dispatcher.h"
#include "qt/formview.h"
#include "qt/qtplatform.h"
#include "qt/textboxwidgets.h"
#include "states/slotfile.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

// The main window shown on the real view, with a temporary program folder holding the slot file
// and settings in memory.
struct ViewSetup {
    QTemporaryDir folder;
    QtPlatform platform;
    std::unique_ptr<Form1> form;
    ViewSetup() : platform(std::make_unique<MemorySettingsStore>(), folder.path()) {
        const QString lang = QStringLiteral(TRELVANE_SOURCE_DIR "/resources/lang_file.ini");
        if (QFile::exists(lang)) {
            QFile::copy(lang, folder.filePath(QStringLiteral("lang_file.ini")));
        }
        platform.messageBoxHook = [](const QString&, int style, const QString&) {
            return (style & 7) == MsgBox::YesNo ? MsgBox::AnswerYes : MsgBox::AnswerOk;
        };
        platform.onMainFormClosed = [] {};
        form = std::make_unique<Form1>(platform);
        platform.setMainForm(*form);
        platform.formCreated(*form);
        dispatchUserEvent([this] { form->load(); });
        dispatchUserEvent([this] { form->show(); });
        QFile f(folder.filePath(QStringLiteral("slot1.tsf")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(SlotFile::compose(slotContent()));
        }
        QCoreApplication::processEvents();
    }
    ~ViewSetup() {
        platform.formDestroyed(*form);
        form.reset();
        QCoreApplication::processEvents();
    }
    // Runs events until every pane shows what its model holds.
    void settle() {
        FormView* view = platform.viewOf(*form);
        const auto panes = view->findChildren<PaneEdit*>();
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QCoreApplication::processEvents();
            bool pending = false;
            for (PaneEdit* pane : panes) {
                pending = pending || pane->hasPendingUpdate();
            }
            if (!pending || waited.elapsed() > 5000) {
                return;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
};

void BM_StateLoadWithView(benchmark::State& state) {
    ViewSetup s;
    for (auto _ : state) {
        dispatchUserEvent([&] { s.form->filelstate_Click(); });
        s.settle();
        benchmark::DoNotOptimize(s.form->boxtesto2.text().size());
    }
    if (s.form->boxtesto2.text().size() != TextSize) {
        state.SkipWithError("the load did not complete");
    }
    state.counters["appends"] = static_cast<double>(chunksOf(TextSize).size() * 2);
}

void BM_AppendFloor(benchmark::State& state) {
    TestPlatform platform;
    Form1 form{platform};
    form.load();
    const SlotFile::Content content = slotContent();
    const QString texts[] = {platform.codec().decode(content.text1),
                             platform.codec().decode(content.text2)};
    const std::vector<qsizetype> chunks = chunksOf(TextSize);
    // The load's clearing step unloads the table and turns DTE handling off before the texts
    // come in, so the appends are counted as on this fresh form.
    for (auto _ : state) {
        bench::appendFloor(form, texts, chunks);
        benchmark::DoNotOptimize(form.boxtesto2.text().size());
    }
}

BENCHMARK(BM_StateLoadWithView)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AppendFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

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
