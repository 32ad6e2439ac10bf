// On the real view (the X display the bench command starts, or offscreen), each timed to its
// painted result beside the bare work of a plain QPlainTextEdit of the pane's size:
// - a key typed in the middle of text 2 at 64 KB, 1 MB, 4 MB and 16 MB, with 255 pairs that
//   occur in the text, DTE handling, line breaks as one and end strings on, until the pane and
//   the count box have painted it; beside the same key in a bare widget holding the same text;
// - opening a 16 MB text file into a pane, beside reading, decoding and setting it in the bare
//   widget.

#include "goals.h"
#include "loadfixture.h"
#include "qt/linebreakmap.h"
#include "viewsupport.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace trelvane;
using namespace trelvane::bench;

namespace {

constexpr int kFileSize = 16 * 1024 * 1024;

QString writeTextFile(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("script.txt"));
    QByteArray bytes;
    bytes = scriptText(kFileSize).toLatin1();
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

std::string sizeKey(const char* what, int64_t size) {
    return std::string(what) + " " +
           (size >= k1M ? std::to_string(size / k1M) + " MB" : std::to_string(size / 1024) + " KB");
}

const QString& typingText(int64_t size) {
    static std::map<int64_t, QString> texts;
    QString& text = texts[size];
    if (text.isEmpty()) {
        text = scriptText(size, 3);
    }
    return text;
}

// Sends the key x to `widget` and runs events until each counter has seen a paint and the
// windows are settled.
template <typename Settle>
void typeUntilPainted(QWidget* widget, const std::vector<PaintCounter*>& paints, Settle settle) {
    std::vector<int> before;
    for (const PaintCounter* p : paints) {
        before.push_back(p->paints);
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(widget, &release);
    QElapsedTimer waited;
    waited.start();
    const auto painted = [&] {
        for (std::size_t i = 0; i < paints.size(); ++i) {
            if (paints[i]->paints == before[i]) {
                return false;
            }
        }
        return true;
    };
    while ((!painted() || !settle()) && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// A key in the middle of text 2, the table's pairs counted, until pane and count box painted.
void BM_TypeInTheMiddle(benchmark::State& state) {
    const int64_t size = state.range(0);
    MainWindow w;
    SlotFile::Content content = slotContent(1000);
    w.writeSlot(SlotFile::compose(content));
    dispatchUserEvent([&] { w.form->filelstate_Click(); });
    w.settle();
    TextBox& box = w.form->boxtesto2;
    // The table's characters are what a pane takes while it is loaded; the key typed is one.
    w.form->onlythischars += u'x';
    // A text of its own, as a file read gives the pane: the model alone holds it.
    const QString& text = typingText(size);
    dispatchUserEvent([&] { box.setText(QString(text.constData(), text.size())); });
    w.settle();
    PaneEdit* pane = w.pane(2);
    pane->setFocus();
    dispatchUserEvent([&] { box.setSelStart(static_cast<int>(size / 2)); });
    w.settle();
    PaintCounter panePaints(pane->viewport());
    PaintCounter countPaints(w.byName("num2"));
    OperationClock clock(state, sizeKey("typing", size));
    // The characters the text's gap moved while the keys were handled: a whole-text read at
    // every key would move half the text each time.
    const qint64 movedBefore = box.content().movedUnits();
    for (auto _ : state) {
        idle(20);
        clock.start();
        typeUntilPainted(pane, {&panePaints, &countPaints}, [&] { return w.settle(); });
        clock.stop();
    }
    state.counters["moved per key"] =
        double(box.content().movedUnits() - movedBefore) /
        double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const DtePairCounter pairs(dtePairsFromList(scriptPairList(), 255));
    if (box.text().size() != size + qsizetype(state.iterations()) || !w.form->opz33.checked() ||
        !w.form->opz43.checked() || w.form->quantedte != 255 ||
        w.form->dteusatetxt2 < std::min<int64_t>(size / 16, 32767) ||
        w.form->num2.text() != QString::number(countOnce(pairs, box.text()))) {
        state.SkipWithError("the keys did not reach the text and the count");
    }
    state.counters["pairs found"] = w.form->dteusatetxt2;
}

// The same key in a bare widget of the pane's size holding the same text.
void BM_BareTypeInTheMiddle(benchmark::State& state) {
    const int64_t size = state.range(0);
    MainWindow w;
    QPlainTextEdit bare;
    bare.setFont(w.pane(2)->font());
    bare.resize(w.pane(2)->size());
    bare.setPlainText(LineBreakMap::display(typingText(size)));
    bare.show();
    bare.setFocus();
    QTextCursor cursor = bare.textCursor();
    cursor.setPosition(bare.document()->characterCount() / 2);
    bare.setTextCursor(cursor);
    w.settle();
    PaintCounter paints(bare.viewport());
    OperationClock clock(state, sizeKey("bare typing", size));
    for (auto _ : state) {
        idle(20);
        clock.start();
        typeUntilPainted(&bare, {&paints}, [&] { return w.settle(); });
        clock.stop();
    }
}

constexpr int64_t k64K = 64 * 1024;
constexpr int64_t k16M = 16 * 1024 * 1024;

} // namespace

// The program and the bare widget type at the same sizes, 30 keys each.
void typingRuns(benchmark::internal::Benchmark* b) {
    for (const int64_t size : {k64K, int64_t(k1M), int64_t(k4M), k16M}) {
        b->Arg(size);
    }
    b->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();
}

BENCHMARK(BM_TypeInTheMiddle)->Apply(typingRuns);
BENCHMARK(BM_BareTypeInTheMiddle)->Apply(typingRuns);
BENCHMARK(BM_OpenTextFileIntoPane)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_BarePlainTextEdit)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv) {
    chooseDisplay();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nview on the %s display\n", qPrintable(QGuiApplication::platformName()));
    std::vector<Goal> goals;
    static const char* const sizes[] = {"64 KB", "1 MB", "4 MB", "16 MB"};
    static std::string names[4];
    for (int i = 0; i < 4; ++i) {
        names[i] = std::string("a key in the middle of text 2, painted / bare QPlainTextEdit, ") +
                   sizes[i];
        goals.push_back({names[i].c_str(), std::string("typing ") + sizes[i],
                         std::string("bare typing ") + sizes[i], 3});
    }
    goals.push_back({"a key in the middle of text 2, painted, 16 MB / 64 KB", "typing 16 MB",
                     "typing 64 KB", 1.5});
    goals.push_back(
        {"opening a 16 MB text file into a pane / bare QPlainTextEdit", "open", "bare", 1.5});
    return printGoals(goals) == 0 ? 0 : 1;
}
