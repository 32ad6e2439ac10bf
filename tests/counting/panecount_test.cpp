// The counts kept from change to change against a count of the whole text, over random texts,
// edits, pair lists and options; and a state load's final state against whole counts.

#include "fixture.h"
#include "states/slotfile.h"
#include "workspace/gamecount.h"
#include "workspace/panecount.h"

#include <QFile>
#include <random>

namespace trelvane {

namespace {

// ---- the whole count, written out as the rules read ----

qint64 wholeCharacters(const QString& t) {
    // The size of a QString is in UTF-16 units, so a character outside the first plane starts as
    // two. Each high half directly followed by a low half takes one off, while a lone half still
    // counts as one. An a followed by such a character has 3 units and gives 2.
    qint64 n = t.size();
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t.at(i).isHighSurrogate() && t.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    }
    return n;
}

// Each piece is searched over the whole text on its own. Matches of one piece do not overlap, but
// matches of different pieces may: aaa holds aa once, while aba holds ab and ba and gives 2. A
// piece listed twice is counted twice.
qint64 wholePairs(const QString& t, const QStringList& pieces) {
    qint64 n = 0;
    for (const QString& piece : pieces) {
        // An empty piece would match at once and move the search on by nothing, so the loop below
        // would never end.
        if (piece.isEmpty()) {
            continue;
        }
        for (qsizetype at = t.indexOf(piece); at >= 0; at = t.indexOf(piece, at + piece.size())) {
            ++n;
        }
    }
    return n;
}

qint64 wholeGroups(const QString& t) {
    if (!t.contains(u'{') || !t.contains(u'}')) {
        return 0;
    }
    // Splitting at the closing braces leaves each group at the end of its piece. The piece gives
    // the length from its first opening brace on, without the closing one: x{ab}c gives 3. A
    // second opening brace starts no new group, so {a{b} gives 4.
    const QStringList pieces = t.split(u'}');
    qint64 g = 0;
    // The last piece has no closing brace behind it and is left out, so {ab}{c gives 3.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const qsizetype open = pieces.at(i).indexOf(u'{');
        if (open >= 0) {
            g += pieces.at(i).size() - open;
        }
    }
    return g;
}

qint64 wholeEndStrings(const QString& t) {
    // Both line breaks belong to the marker, so {END} with a single break is not counted. The
    // search ignores case.
    const QString marker = QStringLiteral("{END}\r\n\r\n");
    qint64 n = 0;
    for (qsizetype at = t.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;
         at = t.indexOf(marker, at + marker.size(), Qt::CaseInsensitive)) {
        ++n;
    }
    return n;
}

// ---- random texts, edits and pair lists ----

// Runs of repeated characters, braces, end markers in both cases with and without their line
// breaks, lone CRs and LFs, characters outside the first plane, lone surrogate halves and
// characters above 255, so edits join and split every kind of match.
const QString kTokens[] = {
    QStringLiteral("a"),
    QStringLiteral("a"),
    QStringLiteral("aa"),
    QStringLiteral("aaa"),
    QStringLiteral("b"),
    QStringLiteral("ab"),
    QStringLiteral("ba"),
    QStringLiteral("{"),
    QStringLiteral("}"),
    QStringLiteral("{a}"),
    QStringLiteral("{END}"),
    QStringLiteral("{end}"),
    QStringLiteral("{EnD}\r\n"),
    QStringLiteral("\r\n"),
    QStringLiteral("\r"),
    QStringLiteral("\n"),
    QStringLiteral("\r\n\r\n"),
    QStringLiteral("{END}\r\n\r\n"),
    QStringLiteral("E"),
    QStringLiteral("n"),
    QStringLiteral("D"),
    QStringLiteral(" "),
    QString::fromUtf16(u"\U0001F600"),
    QString(QChar(0xD83D)),
    QString(QChar(0xDE00)),
    QString::fromUtf16(u"\u0100\u0100"),
    QString::fromUtf16(u"\u00E9"),
};

// Many pieces overlap each other or themselves, some cut into the end marker, and some are one,
// three or five units long, so an edit can make or break several matches at once.
const QString kPieces[] = {
    QStringLiteral("ab"),
    QStringLiteral("ba"),
    QStringLiteral("aa"),
    QStringLiteral("bb"),
    QStringLiteral("{E"),
    QStringLiteral("D}"),
    QStringLiteral("\r\n"),
    QStringLiteral("\n\r"),
    QStringLiteral("a{"),
    QStringLiteral("}a"),
    QStringLiteral("  "),
    QString::fromUtf16(u"\U0001F600"),
    QString::fromUtf16(u"\u0100\u0100"),
    QString::fromUtf16(u"\u0100a"),
    QStringLiteral("a"),
    QStringLiteral("aba"),
    QStringLiteral("aaa"),
    QStringLiteral("{END}"),
};

// The seed fixes the sequence, so the seed and step in a failure message lead back to the case.
// The standard leaves the algorithm of uniform_int_distribution open, so this holds for one
// standard library at a time.
struct Random {
    std::mt19937 rng;
    explicit Random(unsigned seed) : rng(seed) {}
    // Gives 0 to n - 1, and 0 when n is not positive, since the distribution needs a lower bound
    // no greater than the upper one.
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return below(100) < percent; }
    QString text(int tokens) {
        QString t;
        // The number of tokens may be 0, so empty texts occur too.
        const int n = below(tokens + 1);
        for (int i = 0; i < n; ++i) {
            t += kTokens[below(int(std::size(kTokens)))];
        }
        return t;
    }
    // A list as a table builds it ("ab|ba|"), now and then with more pieces than counted.
    std::pair<QString, int> pairList() {
        const int pieces = below(6);
        QString list;
        for (int i = 0; i < pieces; ++i) {
            list += kPieces[below(int(std::size(kPieces)))];
            list += u'|';
        }
        // Usually the count matches the list. Otherwise it lies between 0 and pieces + 1, so it
        // may be smaller than the list or one beyond its end.
        const int count = chance(70) ? pieces : below(pieces + 2);
        return {list, count};
    }
};

// The terms are compared one by one, so two errors cannot cancel out in a sum. The initialisers in
// wholeParts and keptParts rely on this order of the fields.
struct Parts {
    qint64 characters, lineBreaks, endStrings, pairs, groups;
    bool operator==(const Parts&) const = default;
};

// Googletest uses this to print both sides when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Parts& p) {
    return os << "characters " << p.characters << ", breaks " << p.lineBreaks << ", ends "
              << p.endStrings << ", pairs " << p.pairs << ", groups " << p.groups;
}

// Pairs and groups are 0 while their option is off; the other three are counted regardless. The
// list is split by the program's own dtePairsFromList, not by a rewrite.
Parts wholeParts(const QString& text, bool pairsOn, const QString& list, int count, bool groupsOn) {
    return {wholeCharacters(text), text.count(u'\r'), wholeEndStrings(text),
            pairsOn ? wholePairs(text, dtePairsFromList(list, count)) : 0,
            groupsOn ? wholeGroups(text) : 0};
}

Parts keptParts(const PaneCounter& c) {
    return {c.characters(), c.lineBreaks(), c.endStrings(), c.pairs(), c.groups()};
}

} // namespace

// A counter on a text box of its own, every part compared after every change.
TEST_F(CountingTest, KeptPartsEqualTheWholeCountAfterEveryRandomEdit) {
    TextBox& box = form.Text2;
    PaneCounter counter(box);
    // Box and counter outlive each seed, so a new seed starts on top of the state the last one
    // left. The options are set before the text, which is then counted under them.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Random r(seed);
        bool pairsOn = r.chance(70);
        auto [list, count] = r.pairList();
        bool groupsOn = r.chance(50);
        counter.countPairs(pairsOn, list, count);
        counter.countGroups(groupsOn);
        // 0 lifts the limit, so the random texts are not cut.
        box.setMaxLength(0);
        box.setText(r.text(40));
        for (int step = 0; step < 150; ++step) {
            const int size = static_cast<int>(box.text().size());
            // Replacing a selection takes three of the nine values, so it is the commonest step.
            switch (r.below(9)) {
            case 0:
            case 1:
            case 2: {
                const int start = r.below(size + 1);
                box.setSelStart(start);
                // The length is at most 12 and never reaches past the end: with size 5 and start 3
                // it is 0 to 2.
                box.setSelLength(r.below(std::min(size - start, 12) + 1));
                box.setSelText(r.text(3));
                break;
            }
            case 3:
                box.setSelStart(r.below(size + 1));
                box.applyKey(r.chance(50) ? KeyCode::Backspace : KeyCode::Enter);
                break;
            case 4:
                box.appendText(r.text(4));
                break;
            case 5:
                box.setText(r.chance(20) ? QString() : r.text(40));
                break;
            case 6: {
                const QString kept = box.text();
                // The box is emptied and then given the same text again, and the options may
                // change in between. After the return the counts must fit the options now in force
                // and not those from when the text was put aside.
                counter.keepUntilReturned(kept);
                box.setText(QString());
                if (r.chance(30)) {
                    groupsOn = !groupsOn;
                    counter.countGroups(groupsOn);
                }
                if (r.chance(30)) {
                    pairsOn = !pairsOn;
                    counter.countPairs(pairsOn, list, count);
                }
                box.setText(kept);
                counter.release();
                break;
            }
            case 7:
                if (r.chance(50)) {
                    // List and count are replaced together because they describe one table. Either
                    // branch ends in countPairs, so a mere switch of the option is tested as well.
                    std::tie(list, count) = r.pairList();
                } else {
                    pairsOn = !pairsOn;
                }
                counter.countPairs(pairsOn, list, count);
                break;
            default:
                // Undo brings back an earlier text that the step did not choose itself.
                box.applyKey(KeyCode::CtrlZ);
                break;
            }
            // Checked after every step, even one that changed only options. Percent encoding keeps
            // CR and LF visible in the message.
            ASSERT_EQ(keptParts(counter), wholeParts(box.text(), pairsOn, list, count, groupsOn))
                << "seed " << seed << ", step " << step << ", text "
                << box.text().toUtf8().toPercentEncoding().constData();
        }
    }
}

namespace {

// What the count box of a pane shows for its text with the options in force.
qint64 wholeCount(const Form1& f, const QString& text) {
    // Pairs count only while opz412 is off and groups only while it is on, so the two are never
    // subtracted together.
    const Parts p = wholeParts(text, f.opz33.checked() && !f.opz412.checked(), f.listadte,
                               f.quantedte, f.opz412.checked());
    // Every term shortens the count. An end marker has 9 characters; with breaks as one and end
    // strings on it counts 9 - 2 - 2 = 5, and with groups as well it loses 4 more and counts 1.
    qint64 count = p.characters;
    for (const qint64 term : {p.pairs, p.groups, f.opz42.checked() ? p.lineBreaks : 0,
                              f.opz43.checked() ? 2 * p.endStrings : 0}) {
        if (term > 0) {
            count -= term;
        }
    }
    return count;
}

} // namespace

// The panes of the main window under random edits, caps, recounts, options and tables: after
// every change the count box, the remaining box and the stored pair count are the whole
// count's.
TEST_F(CountingTest, PaneBoxesEqualTheWholeCountUnderRandomUse) {
    // The five arrays run in parallel: index 0 is text 1 with its boxes, index 1 is text 2.
    TextBox* panes[] = {&form.boxtesto1, &form.boxtesto2};
    TextBox* counts[] = {&form.num1, &form.num2};
    TextBox* remaining[] = {&form.rem1, &form.rem2};
    TextBox* maxima[] = {&form.max1, &form.max2};
    qint16* stored[] = {&form.dteusatetxt1, &form.dteusatetxt2};
    int changes[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        // The form's own handler is kept and runs first, so the wrapper only adds a tally of the
        // changes to each pane.
        auto handler = panes[i]->onChange;
        panes[i]->onChange = [handler, &changes, i] {
            handler();
            ++changes[i];
        };
    }
    for (unsigned seed = 1; seed <= 30; ++seed) {
        Random r(1000 + seed);
        std::tie(form.listadte, form.quantedte) = r.pairList();
        form.opz33.setChecked(r.chance(60));
        for (int step = 0; step < 200; ++step) {
            const int p = r.below(2);
            TextBox& pane = *panes[p];
            const int size = static_cast<int>(pane.text().size());
            // One action may change one pane, both or neither, so the tallies are noted before it
            // and compared afterwards.
            const int before[2] = {changes[0], changes[1]};
            user([&] {
                switch (r.below(12)) {
                case 0:
                case 1: {
                    const int start = r.below(size + 1);
                    pane.setSelStart(start);
                    pane.setSelLength(r.below(std::min(size - start, 10) + 1));
                    pane.setSelText(r.text(3));
                    break;
                }
                case 2:
                case 3: {
                    pane.setSelStart(r.below(size + 1));
                    // 13 and 8 are the character codes of Enter and Backspace. The repeated a
                    // makes runs of the same character more likely.
                    static const char16_t keys[] = {u'a', u'a', u'b', u'{', u'}', u'E',
                                                    u'n', u'd', 13,   8,    u' '};
                    pane.userKeyPress(keys[r.below(int(std::size(keys)))]);
                    break;
                }
                case 4:
                    pane.setSelStart(r.below(size + 1));
                    pane.userDelete();
                    break;
                case 5:
                    pane.setText(r.text(30));
                    break;
                case 6:
                    pane.appendText(r.text(5));
                    break;
                case 7:
                    // Asks for a recount with no edit, which must give the same numbers.
                    form.RecountBothTexts();
                    break;
                case 8:
                    switch (r.below(4)) {
                    case 0:
                        form.opz411_Click();
                        break;
                    case 1:
                        form.opz412_Click();
                        break;
                    case 2:
                        form.opz42_Click();
                        break;
                    default:
                        form.opz43_Click();
                        break;
                    }
                    break;
                case 9:
                    // A new table's pairs take effect at the next change.
                    if (r.chance(50)) {
                        std::tie(form.listadte, form.quantedte) = r.pairList();
                    } else {
                        // setChecked is followed by an explicit recount, so both panes take up the
                        // switched option within this step.
                        form.opz33.setChecked(!form.opz33.checked());
                        form.RecountBothTexts();
                    }
                    break;
                case 10:
                    // The caps of text 1 and text 2.
                    maxima[p]->setText(r.chance(30) ? QStringLiteral("0")
                                                    : QString::number(r.below(60)));
                    break;
                default:
                    pane.applyKey(KeyCode::CtrlZ);
                    break;
                }
            });
            for (int i = 0; i < 2; ++i) {
                // A pane that did not change may still show the counts of an earlier table, so it
                // is compared only at its next change. A new cap is checked then, too.
                if (changes[i] == before[i]) {
                    continue;
                }
                const qint64 count = wholeCount(form, panes[i]->text());
                ASSERT_EQ(counts[i]->text(), QString::number(count))
                    << "seed " << seed << ", step " << step << ", pane " << i + 1;
                // With a maximum of 0 the remaining box holds a text from the language file and no
                // number.
                if (maxima[i]->text() != QLatin1String("0")) {
                    // A cap of 20 with a count of 25 gives -5, for which the box must show error.
                    const qint64 left = maxima[i]->text().toLongLong() - count;
                    ASSERT_EQ(remaining[i]->text(),
                              left < 0 ? QStringLiteral("error") : QString::number(left))
                        << "seed " << seed << ", step " << step << ", pane " << i + 1;
                }
                // The stored number is compared only while pairs are being counted.
                if (form.opz33.checked() && !form.opz412.checked()) {
                    ASSERT_EQ(*stored[i],
                              wholePairs(panes[i]->text(),
                                         dtePairsFromList(form.listadte, form.quantedte)))
                        << "seed " << seed << ", step " << step << ", pane " << i + 1;
                }
            }
        }
    }
}

// A state load of texts that hold pairs, groups, end strings and line breaks ends with the
// counts, remaining boxes, limits and flags that counting its final texts whole gives.
TEST_F(CountingTest, StateLoadEndsWithTheWholeCountsOfItsTexts) {
    for (const int mode : {1, 2}) {
        Random r(77 + mode);
        SlotFile::Content content;
        while (content.text1.size() < 5000) {
            for (const QChar c : r.text(8)) {
                // Anything outside ASCII becomes x, so each character takes one byte and the sizes
                // of file text and pane can be compared later.
                content.text1 += c.unicode() < 128 ? char(c.unicode()) : 'x';
            }
        }
        // Upper case removes the small letters from text 2, so the added tail makes sure that ab,
        // {E and D} each occur at least once.
        content.text2 = content.text1.toUpper() + "{END}\r\n\r\nab";
        content.table = "80=ab\r\n81=aa\r\n82={E\r\n83=D}\r\n/00\r\n*0D";
        content.tableFlag = 1;
        content.dteFlag = 1;
        content.counterMode = mode;
        content.breakAsOne = 1;
        content.endString = 1;
        // 6000 lies above the stored length of text 1 and 4000 below that of text 2, so the load
        // meets one roomy and one tight maximum.
        content.max1 = 6000;
        content.max2 = 4000;
        content.caret = 17;
        QFile slot(platform.pathInProgramFolder(QStringLiteral("slot1.tsf")));
        ASSERT_TRUE(slot.open(QIODevice::WriteOnly | QIODevice::Truncate));
        slot.write(SlotFile::compose(content));
        // Closing writes out buffered data before the form opens the file itself.
        slot.close();
        user([&] { form.filelstate_Click(); });

        // The same texts given whole to a second window with the same table and options.
        TestPlatform otherPlatform;
        Form1 other{otherPlatform};
        other.load();
        // The table text has to be in place before ParseTblContent runs. The options follow, then
        // the texts and maxima, and the recount at the end brings everything to the final options.
        other.tblfilecontent = form.tblfilecontent;
        other.opz31.setChecked(true);
        other.ParseTblContent(QString());
        other.opz411.setChecked(form.opz411.checked());
        other.opz412.setChecked(form.opz412.checked());
        other.opz42.setChecked(form.opz42.checked());
        other.opz43.setChecked(form.opz43.checked());
        other.opz33.setChecked(form.opz33.checked());
        other.boxtesto1.setText(form.boxtesto1.text());
        other.boxtesto2.setText(form.boxtesto2.text());
        other.max1.setText(form.max1.text());
        other.max2.setText(form.max2.text());
        other.RecountBothTexts();

        // Makes sure that the whole of text 1 arrived before any counts are compared.
        ASSERT_EQ(form.boxtesto1.text().size(), content.text1.size());
        for (auto [mine, theirs, pane] : {std::tuple{&form.num1, &other.num1, &form.boxtesto1},
                                          {&form.num2, &other.num2, &form.boxtesto2}}) {
            // The count is held against two references: the rules written out above, and a window
            // that never went through a state load.
            EXPECT_EQ(mine->text(), QString::number(wholeCount(form, pane->text())));
            EXPECT_EQ(mine->text(), theirs->text());
        }
        EXPECT_EQ(form.rem1.text(), other.rem1.text());
        EXPECT_EQ(form.rem2.text(), other.rem2.text());
        EXPECT_EQ(form.boxtesto1.maxLength(), other.boxtesto1.maxLength());
        EXPECT_EQ(form.boxtesto2.maxLength(), other.boxtesto2.maxLength());
        if (mode == 1) {
            // In separated-byte mode the stored pair counts are those of the recount made
            // while the mode read from the file was not yet in force.
            EXPECT_EQ(form.dteusatetxt1, other.dteusatetxt1);
            EXPECT_EQ(form.dteusatetxt2, other.dteusatetxt2);
            // Rules out that the two pair counts agree merely because both are 0.
            EXPECT_GT(form.dteusatetxt2, 0);
        }
        EXPECT_EQ(form.nonsalvato1, QStringLiteral("True"));
        // The caret position 17 from the file must end up in pane 2.
        EXPECT_EQ(form.boxtesto2.selStart(), 17);
    }
}

} // namespace trelvane
