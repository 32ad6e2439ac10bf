/*
 * Drives a text box, and in the last test a bare TextContent, through edits and compares what they
 * hold with a plain QString given the same change. A list of named steps acts on one box; after
 * each step the content goes through expectSameText, while an edit watcher compares the text
 * outside the changed range during the edit itself. The steps build on one another: offsets, caret
 * and undo state come from the steps before, so inserting, dropping or moving one shifts the later
 * ones.
 */
#include "model/form.h"
#include "model/textbox.h"
#include "model/textcontent.h"
#include "testplatform.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace trelvane;

namespace {

// Everything a reader can ask of the held text, against a plain string; the gap is where the
// last edit left it, and whole() is read last since it closes it.
void expectSameText(const TextContent& content, const QString& expected, const char* step) {
    // A failed ASSERT leaves only this helper, not the test that called it, so later steps still
    // run and may fail as a consequence.
    SCOPED_TRACE(step);
    const qsizetype n = expected.size();
    ASSERT_EQ(content.size(), n);
    for (qsizetype i = 0; i < n; ++i) {
        ASSERT_EQ(content.at(i), expected.at(i)) << "at " << i;
    }
    // At most seven start points however long the text is: 39 units give a stride of 6 and the
    // starts 0, 6 and so on to 36. The 1 keeps the stride above zero, and an empty text is still
    // read once at 0.
    for (qsizetype from = 0; from <= n; from += 1 + n / 7) {
        for (qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(5), n - from}) {
            // Clipped at the end: from 36 of 39 units the 5 becomes 3, while n - from reads
            // through to the last unit.
            length = std::min(length, n - from);
            EXPECT_EQ(content.mid(from, length), expected.mid(from, length));
            EXPECT_EQ(content.view(from, length), QStringView(expected).mid(from, length));
        }
        for (char16_t c : {u'\r', u'x', u'}'}) {
            EXPECT_EQ(content.indexOf(c, from), expected.indexOf(QChar(c), from)) << from;
            if (from < n) {
                EXPECT_EQ(content.lastIndexOf(c, from), expected.lastIndexOf(QChar(c), from))
                    << from;
            }
        }
    }
    EXPECT_EQ(content.whole(), expected);
}

// Hears the text before and after each change and checks what it reads against the box.
struct ReadingWatcher : TextEditWatcher {
    QString before;
    QString after;
    void textAboutToChange(const TextContent& text, qsizetype, qsizetype) override {
        before = text.mid(0, text.size());
    }
    // The reported range must describe the change exactly: the head before it and the tail behind
    // it have to be the same text as before. With 48 units, position 10, removed 2 and inserted 0,
    // the tail is 36 units long and starts at 10 of the new 46.
    void textChanged(const TextContent& text, qsizetype position, qsizetype removed,
                     qsizetype inserted) override {
        after = text.mid(0, text.size());
        // The changed range as the watcher is told it.
        ASSERT_EQ(before.size() - removed + inserted, text.size());
        EXPECT_EQ(text.view(0, position), QStringView(before).first(position));
        const qsizetype tail = before.size() - position - removed;
        EXPECT_EQ(text.view(text.size() - tail, tail), QStringView(before).last(tail));
    }
};

// One character but two UTF-16 units, so offsets in the steps count it as 2.
const QString kHigh = QString::fromUcs4(U"\U0001F600", 1);

struct Step {
    const char* name;
    std::function<void(TextBox&, TestPlatform&)> act;
    std::function<void(QString&)> expect;
};

} // namespace

TEST(TextContent, EveryEditOfABoxReadsAsThePlainStringDoes) {
    TestPlatform platform;
    Form form{platform, QStringLiteral("F")};
    TextBox box{form, nullptr, QStringLiteral("box"), true};
    ReadingWatcher watcher;
    box.setEditWatcher(&watcher);
    // 39 units: the line breaks start at 10, 25 and 34, the surrogate pair at 27.
    const QString start =
        QStringLiteral("first line\r\nsecond } line\r\n") + kHigh + QStringLiteral("third\r\nend");
    const auto typeAt = [](int at, const QString& s) {
        // Captures by value, as the closure outlives the call that makes it. The caret is set
        // once; each key then has to move it on.
        return [at, s](TextBox& b, TestPlatform&) {
            b.setSelStart(at);
            for (QChar c : s) {
                b.userKeyPress(c.unicode());
            }
        };
    };
    int highAt = 0;
    QString typedOver;
    const std::vector<Step> steps = {
        {"set", [&](TextBox& b, TestPlatform&) { b.setText(start); },
         [&](QString& t) { t = start; }},
        {"type in the middle", typeAt(15, QStringLiteral("xyz")),
         [](QString& t) { t.insert(15, QStringLiteral("xyz")); }},
        {"type on at the same place", typeAt(18, QStringLiteral("12")),
         [](QString& t) { t.insert(18, QStringLiteral("12")); }},
        {"type near the start", typeAt(1, QStringLiteral("A")),
         [](QString& t) { t.insert(1, QStringLiteral("A")); }},
        {"type at the end", typeAt(static_cast<int>(start.size() + 6), QStringLiteral("!")),
         [](QString& t) { t.append(u'!'); }},
        {"enter in the middle",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(10);
             b.userKeyPress(KeyCode::Enter);
         },
         [](QString& t) { t.insert(10, QStringLiteral("\r\n")); }},
        {"backspace over a line break",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(12);
             b.userKeyPress(KeyCode::Backspace);
         },
         [](QString& t) { t.remove(10, 2); }},
        {"backspace at the start",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(0);
             b.userKeyPress(KeyCode::Backspace);
         },
         [](QString&) {}},
        {"delete far on",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(30);
             b.userDelete();
         },
         [](QString& t) { t.remove(30, 1); }},
        {"type a character outside the BMP",
         [](TextBox& b, TestPlatform&) {
             // The two keys leave the caret at 7, where the next step presses Backspace without
             // setting it again.
             b.setSelStart(5);
             b.userKeyPress(kHigh.at(0).unicode());
             b.userKeyPress(kHigh.at(1).unicode());
         },
         [](QString& t) { t.insert(5, kHigh); }},
        {"backspace takes both halves",
         [](TextBox& b, TestPlatform&) { b.userKeyPress(KeyCode::Backspace); },
         [](QString& t) { t.remove(5, 2); }},
        {"delete takes both halves",
         [&](TextBox& b, TestPlatform&) {
             // Looked up because earlier steps moved the pair, from 27 in the start text to 32 by
             // now.
             highAt = static_cast<int>(b.text().indexOf(kHigh));
             b.setSelStart(highAt);
             // Two calls of undo() follow: the first puts the pair back at highAt, the second
             // takes it out again, so undo() also undoes itself.
             b.userDelete();
         },
         [&](QString& t) { t.remove(highAt, 2); }},
        {"undo the delete", [](TextBox& b, TestPlatform&) { b.undo(); },
         [&](QString& t) { t.insert(highAt, kHigh); }},
        {"redo it", [](TextBox& b, TestPlatform&) { b.undo(); },
         [&](QString& t) { t.remove(highAt, 2); }},
        {"selection replaced by a longer text",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(2);
             b.setSelLength(4);
             b.setSelText(QStringLiteral("a much longer piece"));
         },
         [](QString& t) { t.replace(2, 4, QStringLiteral("a much longer piece")); }},
        {"selection replaced by a shorter one",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(3);
             b.setSelLength(10);
             b.setSelText(QStringLiteral("s"));
         },
         [](QString& t) { t.replace(3, 10, QStringLiteral("s")); }},
        {"selection typed over",
         [&](TextBox& b, TestPlatform&) {
             b.setSelStart(20);
             b.setSelLength(3);
             // Read before the key replaces the selection; the undo that follows must restore
             // exactly this in place of the q.
             typedOver = b.selText();
             b.userKeyPress(u'q');
         },
         [](QString& t) { t.replace(20, 3, QStringLiteral("q")); }},
        {"undo the typing", [](TextBox& b, TestPlatform&) { b.undo(); },
         [&](QString& t) { t.replace(20, 1, typedOver); }},
        {"paste the box's own text",
         [](TextBox& b, TestPlatform& p) {
             // Source and target are the same text, so the insertion has to use it as it was
             // before the edit; the text doubles from 49 to 98 units.
             p.clipboard = b.text();
             b.setSelStart(7);
             b.userKeyPress(KeyCode::CtrlV);
         },
         [](QString& t) { t.insert(7, QString(t)); }},
        {"own text as the selection's text",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(4);
             b.setSelLength(0);
             b.setSelText(b.text());
         },
         [](QString& t) { t.insert(4, QString(t)); }},
        {"cut a stretch",
         [](TextBox& b, TestPlatform&) {
             b.setSelStart(9);
             b.setSelLength(25);
             b.userKeyPress(KeyCode::CtrlX);
         },
         [](QString& t) { t.remove(9, 25); }},
        {"append", [](TextBox& b, TestPlatform&) { b.appendText(u"tail } more\r\n"); },
         [](QString& t) { t.append(QStringLiteral("tail } more\r\n")); }},
        {"type after an append", typeAt(3, QStringLiteral("k")),
         [](QString& t) { t.insert(3, u'k'); }},
        {"set a text that shares a head",
         [](TextBox& b, TestPlatform&) { b.setText(b.text().left(12) + QStringLiteral("new")); },
         [](QString& t) { t = t.left(12) + QStringLiteral("new"); }},
        {"empty", [](TextBox& b, TestPlatform&) { b.setText(QString()); },
         [](QString& t) { t.clear(); }},
        {"type into the empty box", typeAt(0, QStringLiteral("abc")),
         [](QString& t) { t = QStringLiteral("abc"); }},
        {"a limit cuts the typing",
         [](TextBox& b, TestPlatform&) {
             // Three characters are held, so only the keys 1 and 2 still fit.
             b.setMaxLength(5);
             b.setSelStart(1);
             for (QChar c : QStringLiteral("12345")) {
                 b.userKeyPress(c.unicode());
             }
         },
         [](QString& t) { t.insert(1, QStringLiteral("12")); }},
        {"a limit cuts the appended text, a character outside the BMP counting one",
         [](TextBox& b, TestPlatform&) {
             // The limit counts characters, not units. Five are held and 7 allowed, so two of the
             // three pairs go in, and the text then has 9 units.
             b.setMaxLength(7);
             b.appendText(kHigh + kHigh + kHigh);
         },
         [](QString& t) { t.append(kHigh + kHigh); }},
        {"a limit cuts a paste",
         [](TextBox& b, TestPlatform& p) {
             // Seven characters are held, so P and Q go in. The limit stays for the next step,
             // where one pair and eight letters make nine.
             b.setMaxLength(9);
             p.clipboard = QStringLiteral("PQRS");
             b.setSelStart(2);
             b.userKeyPress(KeyCode::CtrlV);
         },
         [](QString& t) { t.insert(2, QStringLiteral("PQ")); }},
        {"a limit cuts an assigned text",
         [](TextBox& b, TestPlatform&) { b.setText(kHigh + QStringLiteral("abcdefghijk")); },
         [](QString& t) { t = kHigh + QStringLiteral("abcdefgh"); }},
    };
    QString expected;
    for (const Step& s : steps) {
        s.act(box, platform);
        s.expect(expected);
        expectSameText(box.content(), expected, s.name);
        // Once more after the gap was closed and an edit opens it again.
        EXPECT_EQ(watcher.after, box.text()) << s.name;
    }
}

TEST(TextContent, KeysAtOnePlaceOfALongTextMoveNoOtherCharacter) {
    TestPlatform platform;
    Form form{platform, QStringLiteral("F")};
    TextBox box{form, nullptr, QStringLiteral("box"), true};
    const QString text(1 << 20, u'a');
    box.setText(text);
    box.setSelStart(1 << 19);
    // The keys follow one another from the middle on: moving the tail for each would cost 200
    // times 524288 units, over 100 million, against a bound of about one text length below.
    for (int i = 0; i < 200; ++i) {
        box.userKeyPress(u'x');
    }
    box.userKeyPress(KeyCode::Backspace);
    // The first key copies the text once into a buffer with a gap; every other key moves
    // nothing.
    EXPECT_LE(box.content().movedUnits(), (1 << 20) + 1000);
    // Counted from here, so that the first copy does not hide the cost of the next key. The caret
    // goes from 199 units behind the middle to 100 before it: 299 units lie between, under the
    // bound of 400.
    const qint64 moved = box.content().movedUnits();
    box.setSelStart((1 << 19) - 100);
    box.userKeyPress(u'y');
    EXPECT_LE(box.content().movedUnits() - moved, 400) << "a key nearby moves only what is between";
    EXPECT_EQ(box.text().size(), text.size() + 200);
}

// Long insertions inside the text outgrow the gap again and again, also with the string held
// elsewhere meanwhile (a shared buffer is copied, not written over).
TEST(TextContent, InsertionsLongerThanTheGapKeepTheText) {
    QString expected;
    for (int i = 0; i < 20000; ++i) {
        expected.append(QChar(u'a' + i % 26));
    }
    TextContent content(expected);
    const QString chunk = QString(6000, QChar(u'Z')) + QStringLiteral("\r\n");
    // The places jump back and forth: 10003 lies inside the first chunk, 2 far in front of it,
    // 25000 far behind.
    const qsizetype places[] = {10000, 10003, 2, 25000, 0, 17};
    QString held;
    for (std::size_t k = 0; k < std::size(places); ++k) {
        const qsizetype at = std::min(places[k], expected.size());
        content.replace(at, 1, chunk);
        expected.replace(at, 1, chunk);
        expectSameText(content, expected, "insertion");
        // Kept while three more insertions follow; its size must stay that of three rounds, 20000
        // + 3 * 6001 = 38003.
        if (k == 2) {
            held = content.whole();
        }
    }
    EXPECT_EQ(held.size(), 20000 + 3 * (qsizetype(chunk.size()) - 1));
}
