#include "model/dispatcher.h"
#include "qt/formview.h"
#include "qt/qtplatform.h"
#include "qt/textboxwidgets.h"
#include "runningprogram.h"
#include "states/slotfile.h"
#include "workspace/form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <deque>
#include <memory>

using namespace trelvane;

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void startupShowsTheDesignWindow();
    void typingGoesThroughKeyPressAndRaisesChange();
    void maxLengthStopsTyping();
    void enterInsertsCrLfAndTheWidgetShowsTwoLines();
    void modelSelectionMovesTheCaretAndNavigationReportsBack();
    void appendsAreIncrementalEdits();
    void aRunOfAppendsReachesTheDocumentAsFewEdits();
    void aStreamOfChangesPaintsEachWindowOnceAFrame();
    void aStateLoadShowsItsTextsAndCountsWhenItEnds();
    void aTextGivenBackLeavesTheDocumentAsItIs();
    void editsLeaveTheModelsTextWhereItIs();
    void aLoadsTextIsLaidOutBesideTheWindowAndTakenWhole();
    void aVeryLongLineShowsAsRowsAndMapsPositions();
    void theArrowsCrossARowEdgeByOneCharacter();
    void menuShortcutsGoFirstWhileTheItemIsEnabled();
    void closingWithAChangedPaneAsksAndNoKeepsTheWindow();
    void modelChangesReachTheWidgets();
    void aDisabledWindowDropsKeysClicksAndShortcuts();
    void oneLineBoxesPaceByTheBatchAloneNotByTheWindowsInput();
};

void ViewTest::startupShowsTheDesignWindow() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QCOMPARE(p.view->windowTitle(), QStringLiteral("Tr3lv4n3 - Versione 1.1.1"));
    // 11880 x 7875 twips, grown to hold the status row (moved 180 down here) and Text6 whole.
    QCOMPARE(p.view->client()->size(), QSize(793, 535));
    auto* label1 = p.widget<QLabel>("Label1");
    QVERIFY(label1);
    QCOMPARE(label1->text(), QStringLiteral("Testo originale (testo 1):"));
    QCOMPARE(p.widget<QLineEdit>("Text1")->text(),
             QStringLiteral("Benvenuto in Trelvane, un programma realizzato da Ossiran"));
    // Controls sit at their twip geometry inside their container.
    QWidget* pane1 = p.widget<QWidget>("boxtesto1");
    QCOMPARE(pane1->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(pane1->geometry(), QRect(8, 24, 761, 157));
    QCOMPARE(p.pane2()->parentWidget(), p.view->client());
    QVERIFY(!p.widget<QLabel>("Label8")->isVisibleTo(p.view));
    QVERIFY(!p.widget<QWidget>("num1")->isEnabled());
    QVERIFY(QFontInfo(p.pane2()->font()).fixedPitch());
    // The menu bar: captions with their access keys, shortcuts, states.
    QMenuBar* bar = p.view->menuBar();
    QCOMPARE(bar->actions().size(), 4);
    QCOMPARE(bar->actions().at(0)->text(), QStringLiteral("&File"));
    QAction* edit2 = p.view->actionFor(p.form->edit2);
    QCOMPARE(edit2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!edit2->isEnabled());
    QVERIFY(p.view->actionFor(p.form->mnSep1)->isSeparator());
    QVERIFY(p.view->actionFor(p.form->opz7)->isChecked());
    QCOMPARE(p.view->actionFor(p.form->fileopzstate12)->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F2));
    // Without a language file start-up says so, in a box with the program's title.
    if (!QFile::exists(p.folder.filePath(QStringLiteral("lang_file.ini")))) {
        QCOMPARE(p.boxes.size(), size_t(1));
        QCOMPARE(p.boxes[0].title, QStringLiteral("Trelvane"));
        QCOMPARE(p.boxes[0].style, MsgBox::Critical);
    }
    QVERIFY(p.saveScreenshot("startup"));
}

void ViewTest::typingGoesThroughKeyPressAndRaisesChange() {
    RunningProgram p;
    std::vector<int> codes;
    int changes = 0;
    p.form->boxtesto2.onKeyPress = [&](int& code) {
        codes.push_back(code);
        if (code == 'x') {
            code = 0; // discarded
        }
    };
    p.form->boxtesto2.onChange = [&] { ++changes; };
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("caxo"));
    QCOMPARE(codes, (std::vector<int>{'c', 'a', 'x', 'o'}));
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("cao"));
    QCOMPARE(changes, 3);
    QCOMPARE(pane->toPlainText(), QStringLiteral("cao"));
    // Backspace is an edit key: KeyPress 8, then the model deletes.
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(codes.back(), 8);
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("ca"));
    // Delete raises no KeyPress.
    QTest::keyClick(pane, Qt::Key_Home);
    const size_t before = codes.size();
    QTest::keyClick(pane, Qt::Key_Delete);
    QCOMPARE(codes.size(), before);
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("a"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("a"));
    // A locked box takes no typing, but its KeyPress still runs.
    p.form->boxtesto2.setLocked(true);
    QTest::keyClicks(pane, QStringLiteral("z"));
    QCOMPARE(codes.back(), int('z'));
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("a"));
}

void ViewTest::maxLengthStopsTyping() {
    RunningProgram p;
    p.form->boxtesto2.setMaxLength(3);
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("abcdef"));
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("abc"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("abc"));
    // Enter needs room for both characters.
    p.form->boxtesto2.setMaxLength(4);
    QTest::keyClick(pane, Qt::Key_Return);
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("abc"));
}

void ViewTest::enterInsertsCrLfAndTheWidgetShowsTwoLines() {
    RunningProgram p;
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("ab"));
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, QStringLiteral("cd"));
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("ab\r\ncd"));
    QCOMPARE(pane->document()->blockCount(), 2);
    QCOMPARE(pane->document()->findBlockByNumber(1).text(), QStringLiteral("cd"));
    QCOMPARE(p.form->boxtesto2.selStart(), 6);
    QCOMPARE(pane->textCursor().position(), 5);
    // Backspace at the start of the second line removes the whole CR LF.
    QTest::keyClick(pane, Qt::Key_Home);
    QCOMPARE(p.form->boxtesto2.selStart(), 4);
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("abcd"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("abcd"));
    // A file with LF line ends shows its lines too, and positions map consistently.
    p.form->boxtesto2.setText(QStringLiteral("one\ntwo\rthree"));
    QTRY_COMPARE(pane->document()->blockCount(), 3);
    p.form->boxtesto2.setSelStart(8);
    QCOMPARE(pane->textCursor().block().text(), QStringLiteral("three"));
}

void ViewTest::modelSelectionMovesTheCaretAndNavigationReportsBack() {
    RunningProgram p;
    QPlainTextEdit* pane = p.pane2();
    TextBox& box = p.form->boxtesto2;
    box.setText(QStringLiteral("line1\r\nline2\r\nline3"));
    box.setSelStart(16); // "li|ne3"
    QTRY_COMPARE(pane->textCursor().position(), 14);
    box.setSelLength(3);
    QCOMPARE(pane->textCursor().selectedText(), QStringLiteral("ne3"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("line1\nline2\nline3"));
    pane->setFocus();
    std::vector<int> keyUps;
    box.onKeyUp = [&](int code, int) { keyUps.push_back(code); };
    QTest::keyClick(pane, Qt::Key_Up);
    QCOMPARE(box.selLength(), 0);
    QCOMPARE(box.selStart(), pane->textCursor().position() + 1); // one CR LF before it
    QTest::keyClick(pane, Qt::Key_Home);
    QCOMPARE(box.selStart(), 7);
    QTest::keyClick(pane, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(box.selStart(), 7);
    QCOMPARE(box.selLength(), 5);
    QCOMPARE(keyUps, (std::vector<int>{0x26, 0x24, 0x23, 0x10})); // Shift released last
    // A mouse press reports the selection before MouseDown runs.
    int downButton = 0;
    int selAtDown = -1;
    box.onMouseDown = [&](int button, int, int, int) {
        downButton = button;
        selAtDown = box.selStart();
    };
    const QRect first = pane->cursorRect(QTextCursor(pane->document()));
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(downButton, 1);
    QCOMPARE(selAtDown, 0);
    QTest::mouseClick(pane->viewport(), Qt::RightButton, {}, first.center());
    QCOMPARE(downButton, 2);
}

void ViewTest::appendsAreIncrementalEdits() {
    RunningProgram p;
    QPlainTextEdit* pane = p.pane2();
    TextBox& box = p.form->boxtesto2;
    QString big;
    for (int i = 0; i < 2000; ++i) {
        big += QStringLiteral("riga numero %1\r\n").arg(i);
    }
    box.setText(big);
    QTRY_COMPARE(pane->toPlainText(), LineBreakMap::display(big));
    struct Change {
        int position, removed, added;
    };
    std::vector<Change> changes;
    QObject::connect(pane->document(), &QTextDocument::contentsChange,
                     [&](int pos, int removed, int added) {
                         changes.push_back({pos, removed, added});
                     });
    const int shownLength = pane->document()->characterCount() - 1;
    box.setSelStart(static_cast<int>(big.size()));
    QCOMPARE(changes.size(), size_t(0)); // a selection change leaves the text alone
    box.setSelText(QStringLiteral("fine\r\nend"));
    QTRY_COMPARE(changes.size(), size_t(1));
    QCOMPARE(changes[0].position, shownLength);
    QCOMPARE(changes[0].removed, 0);
    QCOMPARE(changes[0].added, 8);
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_X);
    QTRY_COMPARE(changes.size(), size_t(2));
    QCOMPARE(changes[1].position, shownLength + 8);
    QCOMPARE(changes[1].added, 1);
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
}

void ViewTest::aRunOfAppendsReachesTheDocumentAsFewEdits() {
    RunningProgram p;
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    TextBox& box = p.form->boxtesto2;
    box.setText(QStringLiteral("inizio\r\n"));
    QTRY_COMPARE(pane->toPlainText(), QStringLiteral("inizio\n"));
    int edits = 0;
    QObject::connect(pane->document(), &QTextDocument::contentsChange,
                     [&](int, int, int) { ++edits; });
    // Appends as a state load makes them, with no event in between; every CR LF is split
    // between two appends.
    const auto appendRun = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            box.setText(box.text() +
                        (i % 2 ? QStringLiteral("\nriga ") : QStringLiteral("%1\r").arg(i)));
        }
    };
    appendRun(0, 500);
    QTRY_COMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
    QVERIFY2(edits <= 2, qPrintable(QString::number(edits)));
    QCOMPARE(pane->document()->blockCount(), 252);
    QCOMPARE(pane->textCursor().position(), 0); // an assignment puts the caret at the start
    QCOMPARE(pane->toModelPosition(pane->document()->characterCount() - 1),
             static_cast<int>(box.text().size()));

    // A key that comes while appends still wait sees them: Ctrl+End reports the model's end.
    appendRun(500, 101);
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
    QCOMPARE(box.selStart(), static_cast<int>(box.text().size()));
    QCOMPARE(pane->textCursor().position(), pane->document()->characterCount() - 1);
}

namespace {
// Counts the paint events a widget takes.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

void ViewTest::aStreamOfChangesPaintsEachWindowOnceAFrame() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    auto* count = p.widget<QLineEdit>("num1");
    auto* title = p.widget<QLabel>("Label1");
    PaintCounter countPaints;
    PaintCounter titlePaints;
    count->installEventFilter(&countPaints);
    title->installEventFilter(&titlePaints);
    // A change and a pause of pending events, over and over, as a state load makes them.
    QElapsedTimer clock;
    clock.start();
    int changes = 0;
    int paintsAtLastChange = 0;
    p.form->beginBatch();
    while (clock.elapsed() < 300) {
        ++changes;
        p.form->num1.setText(QString::number(changes));
        p.form->Label1.setCaption(QStringLiteral("titolo %1").arg(changes));
        paintsAtLastChange = countPaints.paints;
        p.platform.processPendingEvents();
    }
    p.form->endBatch();
    const qint64 frames = clock.elapsed() / 16 + 2;
    QVERIFY2(changes > 2 * frames, "the changes should come faster than the frames");
    QVERIFY2(countPaints.paints <= frames, qPrintable(QString::number(countPaints.paints)));
    QVERIFY2(titlePaints.paints <= frames, qPrintable(QString::number(titlePaints.paints)));
    // The last change is painted all the same (in its own pause or after the loop).
    QTRY_VERIFY(countPaints.paints > paintsAtLastChange);
    QCOMPARE(count->text(), QString::number(changes));
    QCOMPARE(title->text(), QStringLiteral("titolo %1").arg(changes));
    QTRY_VERIFY(titlePaints.paints > 0);
}

void ViewTest::aStateLoadShowsItsTextsAndCountsWhenItEnds() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    SlotFile::Content content;
    for (int line = 0; content.text1.size() < 100000; ++line) {
        content.text1 += QByteArray(48, static_cast<char>('a' + line % 26)) + "\r\n";
    }
    content.text2 = content.text1.toUpper() + "FINE";
    content.counterMode = 1;
    content.breakAsOne = 1;
    QFile slot(p.folder.filePath(QStringLiteral("slot1.tsf")));
    QVERIFY(slot.open(QIODevice::WriteOnly));
    slot.write(SlotFile::compose(content));
    slot.close();
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    auto* count1 = p.widget<QLineEdit>("num1");
    auto* count2 = p.widget<QLineEdit>("num2");
    int countTexts = 0;
    QObject::connect(count2, &QLineEdit::textChanged, [&] { ++countTexts; });
    int paneEdits = 0;
    QObject::connect(pane->document(), &QTextDocument::contentsChange,
                     [&](int, int, int) { ++paneEdits; });
    QElapsedTimer clock;
    clock.start();
    dispatchUserEvent([&] { p.form->filelstate_Click(); });
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(p.form->boxtesto2.text().size(), content.text2.size());
    // Each of the 200 chunks set the counts: the boxes took them at most once a frame, the
    // panes now and then; and as soon as the load is over the boxes show the last counts.
    QVERIFY2(countTexts <= elapsed / 16 + 2, qPrintable(QString::number(countTexts)));
    QVERIFY2(paneEdits <= elapsed / 500 + 2, qPrintable(QString::number(paneEdits)));
    QCOMPARE(count1->text(), p.form->num1.text());
    QCOMPARE(count2->text(), p.form->num2.text());
    QCOMPARE(count2->text(), QString::number(content.text2.size() - content.text2.count("\r\n")));
    // The panes take the rest of the texts at once, the caret where the model has it; each
    // pane on its own timer, so both are waited for.
    auto* pane1 = static_cast<PaneEdit*>(p.widget<QPlainTextEdit>("boxtesto1"));
    QTRY_VERIFY(!pane->hasPendingUpdate() && !pane1->hasPendingUpdate());
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(p.form->boxtesto2.text()));
    QCOMPARE(pane1->toPlainText(), LineBreakMap::display(p.form->boxtesto1.text()));
    QCOMPARE(pane->toModelPosition(pane->textCursor().position()), p.form->boxtesto2.selStart());
}

void ViewTest::editsLeaveTheModelsTextWhereItIs() {
    RunningProgram p;
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    TextBox& box = p.form->boxtesto2;
    QString text;
    for (int line = 0; line < 4000; ++line) {
        text += QStringLiteral("riga %1 del testo\r\n").arg(line);
    }
    box.setText(text);
    text = QString();
    const auto typeAt = [&](int position, char16_t c) {
        dispatchUserEvent([&] {
            box.setSelStart(position);
            box.userKeyPress(c);
        });
    };
    // The first key may give the text room to grow; from then on the model edits it in place,
    // the pane holding no share of it that an edit would have to copy.
    typeAt(30000, u'x');
    QTRY_VERIFY(!pane->hasPendingUpdate());
    const QChar* data = box.text().constData();
    for (int i = 0; i < 20; ++i) {
        typeAt(30000 + i, u'y');
        if (i % 3 == 0) {
            QTRY_VERIFY(!pane->hasPendingUpdate());
        }
        QCOMPARE(box.text().constData(), data);
    }
    // Edits far apart before one frame, one of them given back: the document shows them all.
    typeAt(10, u'a');
    typeAt(60000, u'b');
    dispatchUserEvent([&] { box.userDelete(); });
    typeAt(5, u'c');
    QCOMPARE(box.text().constData(), data);
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
    QCOMPARE(box.text().constData(), data);
}

void ViewTest::aTextGivenBackLeavesTheDocumentAsItIs() {
    RunningProgram p;
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    TextBox& box = p.form->boxtesto2;
    const QString text = QStringLiteral("prima riga\r\nseconda riga\r\nterza");
    box.setText(text);
    QTRY_COMPARE(pane->toPlainText(), LineBreakMap::display(text));
    QTRY_VERIFY(!pane->hasPendingUpdate());
    int edits = 0;
    QObject::connect(pane->document(), &QTextDocument::contentsChange,
                     [&](int, int, int) { ++edits; });
    // Cleared and given back, as a recount does; then a change undone before the frame.
    box.setText(QString());
    box.setText(text);
    QTRY_VERIFY(!pane->hasPendingUpdate());
    box.setText(text + QStringLiteral("!"));
    box.setText(text);
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QCOMPARE(edits, 0);
    // A change inside what was given back still reaches the document, exactly.
    box.setText(QString());
    box.setText(QStringLiteral("prima riga\r\nSECONDA riga\r\nterza"));
    QTRY_COMPARE(pane->toPlainText(), QStringLiteral("prima riga\nSECONDA riga\nterza"));
    QCOMPARE(edits, 1);
    QCOMPARE(pane->toModelPosition(pane->document()->characterCount() - 1),
             static_cast<int>(box.text().size()));
}

void ViewTest::aLoadsTextIsLaidOutBesideTheWindowAndTakenWhole() {
    RunningProgram p;
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    TextBox& box = p.form->boxtesto2;
    box.setText(QStringLiteral("inizio\r\n"));
    QTRY_VERIFY(!pane->hasPendingUpdate());
    const QPointer<QTextDocument> before = pane->document();
    const QFont font = before->defaultFont();
    const QTextOption option = before->defaultTextOption();
    const qreal margin = before->documentMargin();
    const bool designMetrics = before->useDesignMetrics();
    const Qt::CursorMoveStyle moveStyle = before->defaultCursorMoveStyle();
    // Appends between pauses, as a state load makes them, every CR LF split between two.
    const auto loadChunks = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            box.appendText(i % 2 ? QStringLiteral("\nriga ") : QStringLiteral("%1\r").arg(i));
            QTest::qSleep(1);
            p.platform.processPendingEvents();
        }
    };
    p.form->beginBatch();
    loadChunks(0, 120);
    // Within the half second the pane still shows what it showed; the text went to the
    // document being built.
    QVERIFY(pane->hasPendingUpdate());
    QCOMPARE(before->toPlainText(), QStringLiteral("inizio\n"));
    // Cleared and given back meanwhile, as the load's recount does.
    const QString loaded = box.text();
    box.setText(QString());
    box.setText(loaded);
    p.platform.processPendingEvents();
    p.form->endBatch();
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QVERIFY(pane->document() != before);
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
    QCOMPARE(pane->document()->defaultFont(), font);
    const QTextOption taken = pane->document()->defaultTextOption();
    QCOMPARE(taken.wrapMode(), option.wrapMode());
    QCOMPARE(taken.flags(), option.flags());
    QCOMPARE(taken.alignment(), option.alignment());
    QCOMPARE(taken.tabStopDistance(), option.tabStopDistance());
    QCOMPARE(taken.textDirection(), option.textDirection());
    QCOMPARE(pane->document()->documentMargin(), margin);
    QCOMPARE(pane->document()->useDesignMetrics(), designMetrics);
    QCOMPARE(pane->document()->defaultCursorMoveStyle(), moveStyle);
    QCOMPARE(pane->toModelPosition(pane->document()->characterCount() - 1),
             static_cast<int>(box.text().size()));
    QCOMPARE(pane->toModelPosition(pane->textCursor().position()), box.selStart());
    // What reaches the new document without the model is still undone, and logged.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("boxtesto2.*without the model")));
    QTextCursor(pane->document()).insertText(QStringLiteral("X"));
    QTRY_COMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));

    // A key that comes while a document is being built sees the whole text.
    const Form::Batch batch(*p.form);
    loadChunks(120, 41);
    QVERIFY(pane->hasPendingUpdate());
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(!pane->hasPendingUpdate());
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
    QCOMPARE(box.selStart(), static_cast<int>(box.text().size()));
    QCOMPARE(pane->textCursor().position(), pane->document()->characterCount() - 1);

    // Closed while one is being built: the worker is dropped with the pane.
    loadChunks(161, 30);
    QVERIFY(pane->hasPendingUpdate());
}

void ViewTest::aVeryLongLineShowsAsRowsAndMapsPositions() {
    RunningProgram p;
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    TextBox& box = p.form->boxtesto2;
    QString line;
    for (int i = 0; i < 5000; ++i) {
        line += QChar(u'a' + i % 26);
    }
    box.setText(QStringLiteral("prima\r\n") + line + QStringLiteral("\r\nultima"));
    const int lineStart = 7;
    QTRY_VERIFY(!pane->hasPendingUpdate());
    // 5000 characters: nine rows of 512 and one of 392, between the two short lines.
    QCOMPARE(pane->document()->blockCount(), 12);
    QCOMPARE(pane->document()->findBlockByNumber(1).text(), line.left(512));
    QCOMPARE(pane->document()->findBlockByNumber(10).text(), line.mid(9 * 512));
    QCOMPARE(pane->toModelPosition(pane->document()->characterCount() - 1),
             static_cast<int>(box.text().size()));
    // The model's caret shows where it is, and the widget's positions come back as the model's.
    box.setSelStart(lineStart + 3000);
    QCOMPARE(pane->toModelPosition(pane->textCursor().position()), lineStart + 3000);
    QCOMPARE(pane->textCursor().block().blockNumber(), 1 + 3000 / 512);
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_Z);
    QCOMPARE(box.text().mid(lineStart + 3000, 2), QStringLiteral("z") + line.at(3000));
    QCOMPARE(box.selStart(), lineStart + 3001);
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QVERIFY(pane->textCursor().block().text().contains(QStringLiteral("z") + line.at(3000)));
    // End goes to the end of the row, which is a place in the line.
    QTest::keyClick(pane, Qt::Key_End);
    const int rowEnd = box.selStart();
    QVERIFY(rowEnd > lineStart + 3001 && rowEnd < lineStart + 5001);
    // Shortened to a line that fits a row, it is one row again.
    box.setSelStart(lineStart + 100);
    box.setSelLength(4600);
    box.setSelText(QString());
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QCOMPARE(pane->document()->blockCount(), 3);
    QCOMPARE(pane->toPlainText(), LineBreakMap::display(box.text()));
}

// A row edge of a long line is no character: each press of Left or Right moves the caret by
// one, and Shift+Right selects one character more, across the edge as inside a row.
void ViewTest::theArrowsCrossARowEdgeByOneCharacter() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowActive(p.view));
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    TextBox& box = p.form->boxtesto2;
    box.setText(QStringLiteral("x\r\n") + QString(2000, QLatin1Char('a')));
    const int edge = 3 + 512; // the second row begins here
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QVERIFY(pane->document()->blockCount() > 2);
    pane->setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int selStart;
        int selLength;
    };
    const struct {
        int from;
        std::vector<Step> steps;
    } cases[] = {
        {edge - 2,
         {{Qt::Key_Right, Qt::NoModifier, edge - 1, 0},
          {Qt::Key_Right, Qt::NoModifier, edge, 0},
          {Qt::Key_Right, Qt::NoModifier, edge + 1, 0},
          {Qt::Key_Left, Qt::NoModifier, edge, 0},
          {Qt::Key_Left, Qt::NoModifier, edge - 1, 0}}},
        {edge + 1,
         {{Qt::Key_Left, Qt::NoModifier, edge, 0}, {Qt::Key_Left, Qt::NoModifier, edge - 1, 0}}},
        {edge - 2,
         {{Qt::Key_Right, Qt::ShiftModifier, edge - 2, 1},
          {Qt::Key_Right, Qt::ShiftModifier, edge - 2, 2},
          {Qt::Key_Right, Qt::ShiftModifier, edge - 2, 3},
          {Qt::Key_Right, Qt::ShiftModifier, edge - 2, 4}}},
    };
    for (const auto& c : cases) {
        box.setSelStart(c.from);
        QTRY_VERIFY(!pane->hasPendingUpdate());
        int press = 0;
        for (const Step& s : c.steps) {
            QTest::keyClick(pane, s.key, s.modifiers);
            const QByteArray what =
                QByteArray::number(c.from) + " press " + QByteArray::number(++press);
            QVERIFY2(box.selStart() == s.selStart && box.selLength() == s.selLength,
                     (what + ": " + QByteArray::number(box.selStart()) + "+" +
                      QByteArray::number(box.selLength()))
                         .constData());
        }
    }
    QCOMPARE(box.text().size(), 2003);
}

void ViewTest::menuShortcutsGoFirstWhileTheItemIsEnabled() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowActive(p.view));
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    int finds = 0;
    p.form->edit4.onClick = [&] { ++finds; };
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(finds, 1);

    std::vector<int> codes;
    p.form->boxtesto2.onKeyPress = [&](int& code) { codes.push_back(code); };
    int undos = 0;
    p.form->edit2.onClick = [&] { ++undos; };
    // While "Annulla Azione" is disabled, Ctrl+Z is the pane's own undo key.
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(codes, std::vector<int>{KeyCode::CtrlZ});
    QCOMPARE(undos, 0);
    // Enabled, the menu takes it.
    p.form->edit2.setEnabled(true);
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undos, 1);
    QCOMPARE(codes.size(), size_t(1));
    // A menu above the item that is disabled stops it as well.
    p.form->editmnu.setEnabled(false);
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undos, 1);
    QCOMPARE(codes.size(), size_t(2));
    // Ctrl+C and Ctrl+V stay with the pane: the model copies and pastes.
    p.form->boxtesto2.setText(QStringLiteral("copia"));
    p.form->boxtesto2.setSelLength(5);
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(p.platform.clipboardText(), QStringLiteral("copia"));
    p.form->boxtesto2.setSelStart(5);
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("copiacopia"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("copiacopia"));
}

void ViewTest::closingWithAChangedPaneAsksAndNoKeepsTheWindow() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    p.boxes.clear();
    p.form->nonsalvato1 = QStringLiteral("True");
    p.answers.push_back(MsgBox::AnswerNo);
    p.view->close();
    QCOMPARE(p.boxes.size(), size_t(1));
    QCOMPARE(p.boxes[0].style, MsgBox::YesNo | MsgBox::Information);
    QVERIFY(p.view->isVisible());
    QVERIFY(!p.form->isClosed());
    QVERIFY(!p.mainClosed);
    QVERIFY(p.form->Timer1.enabled());
    // Yes lets the close go through, and the program ends.
    p.answers.push_back(MsgBox::AnswerYes);
    p.view->close();
    QVERIFY(p.form->isClosed());
    QVERIFY(p.mainClosed);
    QTRY_VERIFY(!p.view->isVisible());
}

void ViewTest::modelChangesReachTheWidgets() {
    RunningProgram p;
    Form1& f = *p.form;
    f.Label1.setCaption(QStringLiteral("Original text:"));
    QCOMPARE(p.widget<QLabel>("Label1")->text(), QStringLiteral("Original text:"));
    f.boxtesto1.move(120, 360, 6000, 1500);
    QCOMPARE(p.widget<QWidget>("boxtesto1")->geometry(), QRect(8, 24, 400, 100));
    f.dtelist.setVisible(true);
    QVERIFY(p.widget<QWidget>("dtelist")->isVisibleTo(p.view));
    f.boxtesto1.setFontName(QStringLiteral("MS Sans Serif"));
    QVERIFY(!QFontInfo(p.widget<QWidget>("boxtesto1")->font()).fixedPitch());
    f.Text2.setToolTipText(QStringLiteral("note"));
    QCOMPARE(p.widget<QWidget>("Text2")->toolTip(), QStringLiteral("note"));
    f.opz6.setChecked(false);
    QVERIFY(!p.view->actionFor(f.opz6)->isChecked());
    f.filerecenti12.setCaption(QStringLiteral("&1 C:/a.txt"));
    f.filerecenti12.setVisible(true);
    QVERIFY(p.view->actionFor(f.filerecenti12)->isVisible());
    QCOMPARE(p.view->actionFor(f.filerecenti12)->text(), QStringLiteral("&1 C:/a.txt"));
    f.setCaption(QStringLiteral("other"));
    QCOMPARE(p.view->windowTitle(), QStringLiteral("other"));
    f.Check3.setValue(1);
    QVERIFY(p.widget<QCheckBox>("Check3")->isChecked());
    // The timer ticks the model.
    int ticks = 0;
    f.Timer1.onTimer = [&] { ++ticks; };
    QTRY_VERIFY(ticks > 2);
}

// While a form is disabled (a state load runs) nothing the user does reaches it, and nothing
// is kept for later; the window takes input again once it is enabled.
void ViewTest::aDisabledWindowDropsKeysClicksAndShortcuts() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowActive(p.view));
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    QTRY_VERIFY(pane->hasFocus());
    int clicks = 0;
    p.form->Command2.onClick = [&] { ++clicks; };
    auto* button = p.widget<QWidget>("Command2");

    dispatchUserEvent([&] { p.form->setEnabled(false); });
    QTest::keyClicks(pane, QStringLiteral("QQ"));
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier); // Find
    QCoreApplication::processEvents();
    QCOMPARE(p.form->boxtesto2.text(), QString());
    QCOMPARE(pane->toPlainText(), QString());
    QCOMPARE(clicks, 0);
    QVERIFY(!p.form->Find.isLoaded());

    dispatchUserEvent([&] { p.form->setEnabled(true); });
    QCoreApplication::processEvents();
    QCOMPARE(p.form->boxtesto2.text(), QString()); // nothing was held back
    QTest::keyClicks(pane, QStringLiteral("ok"));
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("ok"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(p.form->Find.isLoaded());
}

// A one-line box shows each change at once, also while its window takes no input; only inside
// a batch it shows the model's text once a frame, and the batch's end shows the last one.
void ViewTest::oneLineBoxesPaceByTheBatchAloneNotByTheWindowsInput() {
    RunningProgram p;
    auto* count = p.widget<QLineEdit>("num1");
    dispatchUserEvent([&] { p.form->setEnabled(false); });
    for (const QString& text : {QStringLiteral("1"), QStringLiteral("2")}) {
        p.form->num1.setText(text);
        QCOMPARE(count->text(), text);
    }
    dispatchUserEvent([&] { p.form->setEnabled(true); });
    p.form->beginBatch();
    p.form->num1.setText(QStringLiteral("3"));
    p.form->num1.setText(QStringLiteral("4"));
    QCOMPARE(count->text(), QStringLiteral("2"));
    p.form->endBatch();
    QCOMPARE(count->text(), QStringLiteral("4"));
}

QTEST_MAIN(ViewTest)
#include "view_test.moc"
