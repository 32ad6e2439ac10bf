/*
 * Runs the program's real window and checks what its widgets show against the text the form holds.
 * The tests build their own RunningProgram, act on it with key presses or menu actions, then
 * compare. The form keeps line breaks as CR LF while the pane gives back a single LF, so the two
 * sides need different expected strings. File dialogs are answered by hooks, which must be set
 * before the menu action is triggered. Widget contents are mostly polled with the QTRY macros, so
 * an update may arrive after the event that caused it.
 */
#include "runningprogram.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace trelvane;

namespace {
// What a file dialog returns for a file of the program's test folder.
FileDialogResult chosenFile(const RunningProgram& p, const QString& path) {
    FileDialogResult r;
    r.ok = true;
    r.path = path;
    r.fileTitle = QFileInfo(path).fileName();
    // The folder comes from p, not from path, so the path passed in must lie directly in the
    // program's test folder.
    r.folder = p.folder.path() + QLatin1Char('/');
    return r;
}
} // namespace

// The translator's main road on the real view: counting under a maximum, opening a file.
class WorkflowTest : public QObject {
    Q_OBJECT

private slots:
    void typingUnderAMaximumShowsTheCountAndStops();
    void openingAFileShowsItInThePaneWithItsTitle();
    void aBinaryFileShowsInThePaneAndSavesBackWhole();
    void anEnglishStartShowsEnglishTextsAndNoMissingOne();
};

void WorkflowTest::typingUnderAMaximumShowsTheCountAndStops() {
    RunningProgram p;
    // The maximum must be in place before the first key, so that the limit stops the typing
    // itself.
    dispatchUserEvent([&] { p.form->max2.setText(QStringLiteral("5")); });
    QPlainTextEdit* pane = p.pane2();
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("ab"));
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, QStringLiteral("cdefgh"));
    // The line break counts as one character: a, b, break, c, d fill the maximum of 5.
    QCOMPARE(p.form->boxtesto2.text(), QStringLiteral("ab\r\ncd"));
    QTRY_COMPARE(pane->toPlainText(), QStringLiteral("ab\ncd"));
    QTRY_COMPARE(p.widget<QLineEdit>("num2")->text(), QStringLiteral("5"));
    QTRY_COMPARE(p.widget<QLineEdit>("rem2")->text(), QStringLiteral("0"));
    QVERIFY(p.saveScreenshot("maximum"));
    // The caret stands after the d, so one character goes: 4 are counted and 5 - 4 = 1 remains.
    QTest::keyClick(pane, Qt::Key_Backspace);
    QTRY_COMPARE(p.widget<QLineEdit>("num2")->text(), QStringLiteral("4"));
    QTRY_COMPARE(p.widget<QLineEdit>("rem2")->text(), QStringLiteral("1"));
}

void WorkflowTest::openingAFileShowsItInThePaneWithItsTitle() {
    RunningProgram p;
    const QString path = p.folder.filePath(QStringLiteral("script.txt"));
    {
        // The inner block destroys the QFile, which flushes and closes it before the program reads
        // the path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(p.platform.codec().encode(QString::fromUtf8("Ciao\r\nmondo €")));
    }
    std::vector<FileDialogOptions> asked;
    p.platform.openFileHook = [&](const FileDialogOptions& options) {
        asked.push_back(options);
        return chosenFile(p, path);
    };
    QAction* open1 = p.view->actionFor(p.form->filemenu1);
    QVERIFY(open1);
    open1->trigger();
    // Compared without polling: the dialog must have been asked for exactly once by the time
    // trigger() returns.
    QCOMPARE(asked.size(), std::size_t(1));
    QTRY_COMPARE(p.widget<QPlainTextEdit>("boxtesto1")->toPlainText(),
                 QString::fromUtf8("Ciao\nmondo €"));
    QCOMPARE(p.form->boxtesto1.text(), QString::fromUtf8("Ciao\r\nmondo €"));
    QTRY_VERIFY(p.widget<QLabel>("Label1")->text().contains(QStringLiteral("\"script.txt\"):")));
    QTRY_COMPARE(p.widget<QLineEdit>("num1")->text(), QStringLiteral("12"));
}

// Bytes of no character (lone surrogates in the text), NULs and characters outside the BMP on
// the real view: the pane shows them, typing beside them works, and the save gives every byte.
void WorkflowTest::aBinaryFileShowsInThePaneAndSavesBackWhole() {
    RunningProgram p;
    // This constructor stops at the first NUL, so the literal must hold none. The NUL comes from
    // the loop below, which adds each of the 256 byte values once.
    QByteArray bytes = QByteArray("\xEF\xBB\xBF\xF0\x9D\x84\x9E\r\n");
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // product wraps modulo 2^32; the first step gives 3429651764, whose top byte is 204.
    quint32 x = 7;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 24);
    }
    const QString path = p.folder.filePath(QStringLiteral("data.bin"));
    const QString copy = p.folder.filePath(QStringLiteral("copy.bin"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    p.platform.openFileHook = [&](const FileDialogOptions&) { return chosenFile(p, path); };
    p.view->actionFor(p.form->filemenu1)->trigger();
    auto* pane = p.widget<QPlainTextEdit>("boxtesto1");
    QTRY_VERIFY(!pane->toPlainText().isEmpty());
    QVERIFY(pane->grab().width() > 0); // painted without a fault
    // Taken once the pane has filled, this is the reference for both edits below.
    const QString read = p.form->boxtesto1.text();
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_Z); // at the caret, the start of the text
    QTRY_COMPARE(p.form->boxtesto1.text(), u'z' + read);
    QTest::keyClick(pane, Qt::Key_Backspace);
    QTRY_COMPARE(p.form->boxtesto1.text(), read);
    // Saving to a second path keeps the source file from satisfying the comparison below.
    p.platform.saveFileHook = [&](const FileDialogOptions&) { return chosenFile(p, copy); };
    p.view->actionFor(p.form->filemenu4)->trigger();
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
}

void WorkflowTest::anEnglishStartShowsEnglishTextsAndNoMissingOne() {
    RunningProgram p(QStringLiteral("eng"));
    QVERIFY(p.boxes.empty());
    QCOMPARE(p.view->menuBar()->actions().at(2)->text(), QStringLiteral("&Options"));
    QCOMPARE(p.widget<QLineEdit>("rem1")->text(), QStringLiteral("unlimited"));
    // Every caption, text and menu entry is a real text; only the number boxes hold "0".
    const QStringList numberBoxes = {QStringLiteral("num1"), QStringLiteral("num2"),
                                     QStringLiteral("max1"), QStringLiteral("max2")};
    // A lookup with the default "0" gives that text for an absent key. The number boxes are exempt
    // by name, since 0 is a real number there.
    const QString missing = QStringLiteral("0");
    for (QLabel* label : p.view->findChildren<QLabel*>()) {
        QVERIFY2(label->text() != missing, qPrintable(label->objectName()));
    }
    for (QLineEdit* box : p.view->findChildren<QLineEdit*>()) {
        if (!numberBoxes.contains(box->objectName())) {
            QVERIFY2(box->text() != missing, qPrintable(box->objectName()));
        }
    }
    for (QAbstractButton* button : p.view->findChildren<QAbstractButton*>()) {
        QVERIFY2(button->text() != missing, qPrintable(button->objectName()));
    }
    // Only "0" is refused, so an action without text, such as a separator, passes.
    for (QAction* action : p.view->findChildren<QAction*>()) {
        QVERIFY2(action->text() != missing, qPrintable(action->objectName()));
    }
    QVERIFY(p.saveScreenshot("english"));
}

QTEST_MAIN(WorkflowTest)
#include "workflow_test.moc"
