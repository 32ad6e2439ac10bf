// Opening a 16 MB text file into a pane on the real view (the X display the bench command
// starts, or offscreen), timed to the painted pane, beside the bare work: reading the file,
// decoding it and setting the text in a plain QPlainTextEdit of the same size, painted too.

#include "goals.h"
#include "loadfixture.h"
#include "viewsupport.h"

#include <QPlainTextEdit>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

constexpr int kFileSize = 16 * 1024 * 1024;

QString writeTextFile(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("script.txt"));
    QByteArray bytes;
    bytes.reserve(kFileSize);
    while (bytes.size() < kFileSize) {
        bytes.append(scriptText('a'));
    }
    bytes.truncate(kFileSize);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(bytes);
    }
    return path;
}

// File > open text 2, the dialog answered with the file, until the pane has painted it.
void BM_OpenTextFileIntoPane(benchmark::State& state) {
    MainWindow w;
    const QString path = writeTextFile(w.folder);
    w.platform.openFileHook = [&](const FileDialogOptions&) {
        return FileDialogResult{true, path, QStringLiteral("script.txt"), w.folder.path() + u'/'};
    };
    PaintCounter paints(w.pane(2)->viewport());
    OperationClock clock(state, "open");
    for (auto _ : state) {
        dispatchUserEvent([&] { w.form->boxtesto2.setText(QString()); });
        w.settle();
        idle(20);
        const int before = paints.paints;
        clock.start();
        dispatchUserEvent([&] { w.form->filemenu2_Click(); });
        while (!w.settle() || paints.paints == before) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        clock.stop();
    }
    if (w.form->boxtesto2.text().size() != kFileSize) {
        state.SkipWithError("the file did not reach the pane");
    }
}

// The same file read, decoded and set in a bare plain-text widget of the pane's size.
void BM_BarePlainTextEdit(benchmark::State& state) {
    MainWindow w;
    const QString path = writeTextFile(w.folder);
    QPlainTextEdit bare;
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.setFont(w.pane(2)->font());
    bare.resize(w.pane(2)->size());
    bare.show();
    PaintCounter paints(bare.viewport());
    w.settle();
    OperationClock clock(state, "bare");
    for (auto _ : state) {
        bare.clear();
        w.settle();
        idle(20);
        const int before = paints.paints;
        clock.start();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the file could not be read");
            break;
        }
        bare.setPlainText(w.platform.codec().decode(f.readAll()));
        while (paints.paints == before) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        clock.stop();
    }
}

} // namespace

BENCHMARK(BM_OpenTextFileIntoPane)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_BarePlainTextEdit)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv) {
    chooseDisplay();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nview on the %s display\n", qPrintable(QGuiApplication::platformName()));
    printGoals(
        {{"opening a 16 MB text file into a pane / bare QPlainTextEdit", "open", "bare", 1.5}});
    return 0;
}
