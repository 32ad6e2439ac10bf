#include "qt/linebreakmap.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace trelvane
