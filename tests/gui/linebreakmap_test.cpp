#include "qt/linebreakmap.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace trelvane {
namespace {

// The document position of every model position, counted from the start.
int bruteWidget(const QString& text, int pos) {
    int w = 0;
    for (int i = 0; i < pos; ++i) {
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            if (i + 1 == pos) {
                return w; // between CR and LF: before the break
            }
            ++i;
        }
        ++w;
    }
    return w;
}

QString randomText(std::mt19937& rng, int maxLength) {
    static const char16_t alphabet[] = {u'a', u'b', u'\r', u'\n'};
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<int> pick(0, 3);
    QString s;
    for (int n = length(rng); n > 0; --n) {
        s.append(QChar(alphabet[pick(rng)]));
    }
    return s;
}

TEST(LineBreakMap, DisplayShowsEveryKindOfLineBreakAsOneBreak) {
    const struct {
        const char* model;
        const char* shown;
    } cases[] = {
        {"a\r\nb", "a\nb"}, {"a\nb", "a\nb"},     {"a\rb", "a\nb"}, {"\r\r\n", "\n\n"},
        {"\n\r", "\n\n"},   {"\r\n\r\n", "\n\n"}, {"", ""},         {"ab\r", "ab\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineBreakMap::display(QString::fromLatin1(c.model)), QString::fromLatin1(c.shown))
            << c.model;
    }
}

// Random edits applied the way the view applies them: after each one the document must show
// the model's text, and every position must map as a count from the start says.
TEST(LineBreakMap, IncrementalEditsKeepTheDocumentAndTheMappingExact) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        QString model = randomText(rng, 30);
        QString doc = LineBreakMap::display(model);
        LineBreakMap map;
        for (int step = 0; step < 40; ++step) {
            const int n = static_cast<int>(model.size());
            std::uniform_int_distribution<int> posDist(0, n);
            // Map a few positions first, so that anchors sit anywhere.
            for (int k = 0; k < 3; ++k) {
                const int p = posDist(rng);
                ASSERT_EQ(map.toWidget(model, static_cast<int>(doc.size()), p),
                          bruteWidget(model, p));
            }
            const int pos = posDist(rng);
            std::uniform_int_distribution<int> remDist(0, std::min(4, n - pos));
            const int removed = remDist(rng);
            const QString inserted = randomText(rng, 4);
            if (pos == 0 && removed == n) {
                continue; // the view re-sets the whole text then
            }
            model.replace(pos, removed, inserted);
            const LineBreakMap::Edit e =
                map.prepareEdit(model, static_cast<int>(doc.size()), pos, removed,
                                static_cast<int>(inserted.size()));
            const QString shown = LineBreakMap::display(
                QStringView(model).mid(e.modelStart, e.newModelEnd - e.modelStart));
            doc.replace(e.widgetStart, e.widgetEnd - e.widgetStart, shown);
            map.commitEdit(e, static_cast<int>(shown.size()));
            ASSERT_EQ(doc, LineBreakMap::display(model)) << "round " << round << " step " << step;
            for (int p = 0; p <= model.size(); ++p) {
                ASSERT_EQ(map.toWidget(model, static_cast<int>(doc.size()), p),
                          bruteWidget(model, p))
                    << "round " << round << " step " << step << " pos " << p;
            }
            for (int w = 0; w <= doc.size(); ++w) {
                const int m = map.toModel(model, static_cast<int>(doc.size()), w);
                ASSERT_EQ(bruteWidget(model, m), w);
                ASSERT_FALSE(m > 0 && m < model.size() && model.at(m - 1) == u'\r' &&
                             model.at(m) == u'\n');
            }
        }
    }
}

// Long lines cut into rows, with rows of at most 8 characters (cut at 4) so that short random
// texts have many: after every edit the document without its soft breaks shows the model's
// text, the soft breaks sit inside lines, no row is too long, a line short enough is one row,
// and positions map both ways.
TEST(RowBreaks, EditsKeepRowsShortAndTheDocumentAndTheMappingExact) {
    constexpr int longLine = 8;
    std::mt19937 rng(777);
    // Mostly letters, so that lines grow long.
    const QString alphabet = QStringLiteral("abcdefgh\r\n");
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    const auto text = [&](int length) {
        QString s;
        for (int i = 0; i < length; ++i) {
            s += alphabet.at(pick(rng));
        }
        return s;
    };
    for (int round = 0; round < 150; ++round) {
        QString model = text(round % 40);
        RowBreaks rows(longLine, 4);
        LineBreakMap map;
        QString doc = rows.displayWhole(model);
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
            const int n = static_cast<int>(model.size());
            std::uniform_int_distribution<int> posDist(0, n);
            const int pos = posDist(rng);
            std::uniform_int_distribution<int> remDist(0, std::min(6, n - pos));
            const int removed = remDist(rng);
            // Now and then a long insertion (a paste, a load's chunk).
            const QString inserted = text(step % 5 == 0 ? 30 : step % 3);
            if (pos == 0 && removed == n) {
                continue;
            }
            QString before = model;
            before.replace(u'\r', u'R').replace(u'\n', u'N');
            for (int k = rows.count() - 1; k >= 0; --k) {
                before.insert(rows.breaks()[static_cast<size_t>(k)].model, u'|');
            }
            model.replace(pos, removed, inserted);
            const int plainLength = static_cast<int>(doc.size()) - rows.count();
            const LineBreakMap::Edit e = map.prepareEdit(model, plainLength, pos, removed,
                                                         static_cast<int>(inserted.size()));
            RowBreaks::Span span = rows.prepare(model, e);
            doc.replace(span.widgetStart, span.widgetEnd - span.widgetStart, span.shown);
            map.commitEdit(e, span.insertedPlain);
            rows.commit(span);

            // The document without its soft breaks is the plain display.
            QString plain = doc;
            std::vector<int> softAt;
            for (int k = rows.count() - 1; k >= 0; --k) {
                const RowBreaks::Break& b = rows.breaks()[static_cast<size_t>(k)];
                const int at = b.plain + k;
                ASSERT_LT(at, doc.size());
                ASSERT_EQ(doc.at(at), u'\n');
                plain.remove(at, 1);
                softAt.push_back(at);
                // Inside a line, at the plain position its model position has.
                ASSERT_GT(b.model, 0);
                ASSERT_LT(b.model, n + inserted.size() - removed);
                ASSERT_NE(model.at(b.model), u'\r');
                ASSERT_NE(model.at(b.model), u'\n');
                ASSERT_NE(model.at(b.model - 1), u'\r');
                ASSERT_NE(model.at(b.model - 1), u'\n');
                ASSERT_EQ(bruteWidget(model, b.model), b.plain);
            }
            ASSERT_EQ(plain, LineBreakMap::display(model));
            // Rows: none too long; a line no longer than the limit is one row.
            for (const QString& row : doc.split(u'\n')) {
                ASSERT_LE(row.size(), longLine)
                    << before.toStdString() << "|| pos " << pos << " rem " << removed << " ins "
                    << inserted.toStdString() << " => " << doc.toStdString();
            }
            for (const QString& line : plain.split(u'\n')) {
                if (line.size() <= longLine) {
                    ASSERT_TRUE(doc.contains(line));
                }
            }
            // Positions: model to widget and back.
            for (int p = 0; p <= model.size(); ++p) {
                const int w =
                    rows.toWidget(p, map.toWidget(model, static_cast<int>(plain.size()), p));
                const int clean =
                    p > 0 && p < model.size() && model.at(p - 1) == u'\r' && model.at(p) == u'\n'
                        ? p - 1
                        : p;
                ASSERT_EQ(map.toModel(model, static_cast<int>(plain.size()), rows.toPlain(w)),
                          clean);
            }
            for (int w = 0; w <= doc.size(); ++w) {
                const int m = map.toModel(model, static_cast<int>(plain.size()), rows.toPlain(w));
                const int back = rows.toWidget(m, bruteWidget(model, m));
                // Both ends of a soft break are the same model position.
                const bool atSoft = std::find(softAt.begin(), softAt.end(), w) != softAt.end();
                ASSERT_EQ(back, atSoft ? w + 1 : w);
            }
        }
    }
}

TEST(RowBreaks, ALineOfAMegabyteShowsAsRowsAndAnEditTouchesOne) {
    RowBreaks rows;
    LineBreakMap map;
    QString model(1 << 20, u'x');
    QString doc = rows.displayWhole(model);
    EXPECT_EQ(rows.count(), (1 << 20) / 512 - 1);
    // A character typed in the middle replaces one row of the document.
    const int pos = (1 << 19) + 100;
    model.insert(pos, u'y');
    const LineBreakMap::Edit e =
        map.prepareEdit(model, static_cast<int>(doc.size()) - rows.count(), pos, 0, 1);
    RowBreaks::Span span = rows.prepare(model, e);
    EXPECT_LE(span.widgetEnd - span.widgetStart, 512);
    EXPECT_LE(span.shown.size(), 513);
    // Short lines are not cut.
    EXPECT_EQ(rows.displayWhole(QStringLiteral("ab\r\ncd")), QStringLiteral("ab\ncd"));
    EXPECT_EQ(rows.count(), 0);
}

} // namespace
} // namespace trelvane
