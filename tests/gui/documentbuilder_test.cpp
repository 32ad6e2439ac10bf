/*
 * Checks that a DocumentBuilder, which fills a QTextDocument on a worker thread, gives the same
 * document as direct edits. The same seed and edits go through replace() and take() on one side
 * and through a cursor in editedHere on the other, and the raw texts must match. Positions refer
 * to the text as the edits before left it, so order matters on both sides. The other tests look at
 * the state of the document handed over and at builders destroyed without take().
 */
#include "qt/documentbuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>

using namespace trelvane;

namespace {

struct Edit {
    int from;
    int to;
    QString text;
};

// The same edits on a document of this thread, as a pane makes them on its own.
QString editedHere(const QString& seed, const std::vector<Edit>& edits) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(seed);
    for (const Edit& e : edits) {
        cursor.setPosition(e.from);
        cursor.setPosition(e.to, QTextCursor::KeepAnchor);
        cursor.insertText(e.text);
    }
    return document.toRawText();
}

} // namespace

class DocumentBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void editsGiveTheDocumentTheyGiveHere_data();
    void editsGiveTheDocumentTheyGiveHere();
    void theDocumentComesToTheTakersThreadReadyForAView();
    void aBuilderDroppedUntakenStopsAtOnce();
};

// The seed line block has 12 characters, so {12, 12} and {24, 24} append after one and two of
// them.
void DocumentBuilderTest::editsGiveTheDocumentTheyGiveHere_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<std::vector<Edit>>("edits");
    const QString lines = QStringLiteral("uno\ndue\ntre\n");
    QTest::newRow("appends") << QString()
                             << std::vector<Edit>{
                                    {0, 0, lines}, {12, 12, lines}, {24, 24, QStringLiteral("x")}};
    QTest::newRow("seed, then inside")
        << lines << std::vector<Edit>{{4, 7, QStringLiteral("DUE\nmezzo")}, {0, 3, QString()}};
    // Of the 24 characters the first edit removes 2 to 13, which joins "un" to the second "o" and
    // leaves a single "uno\ndue\ntre\n"; the second then makes it "no\ndue\ntre\n".
    QTest::newRow("removals across paragraphs")
        << lines + lines << std::vector<Edit>{{2, 14, QString()}, {0, 1, QString()}};
    QTest::newRow("everything replaced")
        << lines << std::vector<Edit>{{0, 12, QStringLiteral("nuovo")}, {5, 5, lines}};
    QTest::newRow("separators a view may hold")
        << QString() << std::vector<Edit>{{0, 0, QStringLiteral("a\u2029b\u2028c\u00a0\td")}};
}

void DocumentBuilderTest::editsGiveTheDocumentTheyGiveHere() {
    QFETCH(QString, seed);
    QFETCH(std::vector<Edit>, edits);
    DocumentBuilder builder(seed);
    for (const Edit& e : edits) {
        builder.replace(e.from, e.to, e.text);
    }
    const std::unique_ptr<QTextDocument> built = builder.take();
    QVERIFY(built);
    // toPlainText() would turn a no-break space into an ordinary one and hide a difference.
    QCOMPARE(built->toRawText(), editedHere(seed, edits));
}

void DocumentBuilderTest::theDocumentComesToTheTakersThreadReadyForAView() {
    QString text;
    for (int i = 0; i < 2000; ++i) {
        text += QStringLiteral("riga %1\n").arg(i);
    }
    // The cut falls inside a line: "riga 567" starts at 4993, so the seed ends with "riga 56" and
    // the edit begins with "7". The pieces must join without a paragraph between them.
    DocumentBuilder builder(text.left(5000));
    builder.replace(5000, 5000, text.mid(5000));
    const std::unique_ptr<QTextDocument> built = builder.take();
    QVERIFY(built);
    QCOMPARE(built->thread(), QThread::currentThread());
    // The unique_ptr owns the document; a parent would delete it a second time.
    QCOMPARE(built->parent(), nullptr);
    // 2000 line ends make 2001 paragraphs, the last one empty.
    QCOMPARE(built->blockCount(), 2001);
    QVERIFY(!built->isUndoRedoEnabled());
    // No layout is set: the view sets its own.
    QVERIFY(built->findChildren<QAbstractTextDocumentLayout*>().isEmpty());
    // Each paragraph has its layout object, and nothing laid out yet.
    for (QTextBlock block = built->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.layout()->lineCount(), 0);
    }
}

void DocumentBuilderTest::aBuilderDroppedUntakenStopsAtOnce() {
    QString big(4 << 20, QLatin1Char('a'));
    // Breaks the text into lines of 60 characters.
    for (qsizetype i = 60; i < big.size(); i += 61) {
        big[i] = QLatin1Char('\n');
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i) {
        DocumentBuilder builder{QString()};
        for (int chunk = 0; chunk < 100; ++chunk) {
            // A hundred chunks make 4 million characters of work per builder, none of it taken.
            builder.replace(0, 0, big.left(40000));
        }
    }
    {
        // Dropped while the seed is still going in: the worker finishes what it does and goes.
        DocumentBuilder builder(big);
    }
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(DocumentBuilderTest)
#include "documentbuilder_test.moc"
