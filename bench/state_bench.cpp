// The state load appends each text to its pane chunk by chunk, and every append makes the pane
// count its text: that is the floor. This measures the whole headless load of a slot file (two
// texts of 1 MB, a table of 255 pairs) and, in the same run, the floor: the same appends to the
// panes, each followed by the pane's own count, with no file, progress or pending events.

#include "states/slotfile.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace trelvane;

namespace {

constexpr int TextSize = 1 << 20;

QByteArray scriptText(char first) {
    QByteArray text;
    text.reserve(TextSize);
    while (text.size() < TextSize) {
        for (int i = 0; i < 62 && text.size() < TextSize; ++i) {
            text.append(static_cast<char>(first + i % 26));
        }
        text.append("\r\n", std::min<qsizetype>(2, TextSize - text.size()));
    }
    return text;
}

QByteArray table255() {
    QByteArray table;
    for (int i = 0; i < 255; ++i) {
        table.append(QByteArray::number(0x80 + i % 128, 16).toUpper());
        table.append('=');
        table.append(static_cast<char>('a' + i % 26));
        table.append(static_cast<char>('a' + (i / 26) % 26));
        table.append("\r\n");
    }
    return table;
}

struct Setup {
    TestPlatform platform;
    Form1 form{platform};
    SlotFile::Content content;
    Setup() {
        form.load();
        content.text1 = scriptText('a');
        content.text2 = scriptText('A');
        content.name1 = QByteArrayLiteral("script.txt");
        content.name2 = QByteArrayLiteral("translation.txt");
        content.note1 = QByteArrayLiteral("note one");
        content.note2 = QByteArrayLiteral("note two");
        content.table = table255();
        content.tableFlag = 1;
        content.dteFlag = 1;
        content.counterMode = 1;
        QFile f(platform.pathInProgramFolder(QStringLiteral("slot1.tsf")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(SlotFile::compose(content));
        }
        platform.openAnswers.clear();
    }
};

// The chunks the load appends to a text of `length` characters.
std::vector<qsizetype> chunksOf(qsizetype length) {
    std::vector<qsizetype> sizes;
    qsizetype read = 0;
    for (const auto& [size, below] :
         {std::pair<qsizetype, qsizetype>{1000, TextSize * 2}, {200, 1000}, {50, 200}}) {
        const qsizetype left = length - read;
        if (length > size && left >= size && left < below) {
            while (length - read >= size) {
                sizes.push_back(size);
                read += size;
            }
        }
    }
    while (read < length) {
        sizes.push_back(1);
        ++read;
    }
    return sizes;
}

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
        for (int pane = 0; pane < 2; ++pane) {
            TextBox& box = pane == 0 ? s.form.boxtesto1 : s.form.boxtesto2;
            box.setText(QString());
            qsizetype read = 0;
            for (const qsizetype size : chunks) {
                // The append raises the pane's Change handling: one count of its whole text.
                box.setText(box.text() + texts[pane].mid(read, size));
                read += size;
            }
        }
        benchmark::DoNotOptimize(s.form.boxtesto2.text().size());
    }
}

} // namespace

BENCHMARK(BM_StateLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AppendFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
