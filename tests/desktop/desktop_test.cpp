#include "../gui/runningprogram.h"
#include "language/helpwindows.h"
#include "qt/systemintegration.h"
#include "qt/textboxwidgets.h"
#include "states/statesession.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>

using namespace trelvane;

// This tier runs beside the other suites, and on a busy machine the X server and the window
// manager can take more than QTest's 5 s to settle a window: every wait here allows 20 s. A wait
// ends as soon as what it waits for holds, so a passing run takes no longer.
constexpr int kDesktopWaitMs = 20000;
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kDesktopWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, kDesktopWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kDesktopWaitMs)
// Waits until a comparison of the screen with what the widgets paint has held once: QTRY checks
// its expression once more after the wait, and a grab taken while a later paint is on its way
// may differ for a moment.
#define QTRY_SHOWN(check, message)                                                                 \
    do {                                                                                           \
        bool shown = false;                                                                        \
        QTRY_VERIFY2((shown = shown || (check)), message);                                         \
    } while (false)

namespace {
// Counts the activations a window receives, however briefly it keeps them.
class ActivationSpy final : public QObject {
public:
    explicit ActivationSpy(QWidget& window) : m_window(window) {
        m_window.installEventFilter(this);
    }
    ~ActivationSpy() override { m_window.removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowActivate) {
            ++count;
        }
        return false;
    }

private:
    QWidget& m_window;
};
} // namespace

// The program's windows on a real X desktop with openbox as the window manager (started by
// tests/desktop/xsession.sh): what the window manager makes of them, read back with xprop, and
// what the screen really shows.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aStartWithAFullPresetLeavesTheWindowMaximisedAndWhole();
    void fullToFullSwitchesPaintTheWholeMaximisedWindow();
    void everyLayoutShowsTheStatusRowWhole();
    void dialogsAreOwnedFixedWindowsWithoutMinimiseOrMaximise();
    void aDialogCannotBeLostAndShowingItAgainBringsItBack();
    void nothingTypedReachesAPaneDuringALoad();
    void escapeFromTheKeyboardClicksTheCancelButton();
    void aWindowThatHoldsTheUserIsActiveWhenItOpens();
    void thePopupTakesTheFirstKeyAndItsCloseBoxWritesNothing();
    void tabMovesTheFocusInTabOrderInEveryWindow();
    void ctrlTabTypesATabInAPane();
    void enterPressesTheFocusedButton();
    void disabledTextIsLegible();
    void theReadmeWindowIsCentredWithItsFrame();
    void aReducedPresetAfterAFullOneGoesBackToTheNormalPlace();
    void aMouseSelectionAcrossARowEdgeOffersTheTextAsItIs();
    void aFullPathTypedIntoTheSaveDialogAsksToReplaceIt();
};

namespace {

// Runs one of the X clients and gives what it printed.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString windowProperty(WId window, const char* name) {
    return runTool(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), QString::number(window), QLatin1String(name)});
}

QString rootProperty(const char* name) {
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(name)});
}

// The window ids a property lists (WM_TRANSIENT_FOR, _NET_ACTIVE_WINDOW, _NET_CLIENT_LIST...).
std::vector<WId> windowIds(const QString& text) {
    std::vector<WId> ids;
    const qsizetype at = text.indexOf(QLatin1Char('#'));
    if (at < 0) {
        return ids;
    }
    for (const QString& part : text.mid(at + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId id = part.trimmed().toULongLong(&ok, 16);
        if (ok) {
            ids.push_back(id);
        }
    }
    return ids;
}

constexpr unsigned long kMotifMove = 4;
constexpr unsigned long kMotifMinimize = 8;
constexpr unsigned long kMotifMaximize = 16;

// The functions the window asks of the window manager (_MOTIF_WM_HINTS); "all" when it names
// none.
unsigned long motifFunctions(WId window) {
    const QString text = windowProperty(window, "_MOTIF_WM_HINTS");
    const QStringList values = text.mid(text.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','));
    if (values.size() < 2 || !(values[0].trimmed().toULong(nullptr, 16) & 1)) {
        return ~0UL;
    }
    return values[1].trimmed().toULong(nullptr, 16);
}

bool iconic(WId window) {
    return windowProperty(window, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

bool isMaximised(WId window) {
    const QString state = windowProperty(window, "_NET_WM_STATE");
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// Whether the screen shows `area` of the widget as the widget itself paints it: a window the
// X server never got the pixels of shows black (or what lay beneath) there instead.
bool screenShows(QWidget& widget, const QRect& area) {
    if (area.isEmpty()) {
        return false;
    }
    const QPoint at = widget.mapToGlobal(area.topLeft());
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!QRect(QPoint(0, 0), screen->size()).contains(QRect(at, area.size()))) {
        return false; // (part of) it is off the screen
    }
    const QImage shown = screen->grabWindow(0, at.x(), at.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage painted = widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != painted.size()) {
        return false;
    }
    // Shades of an active or inactive window may differ a little; a missing repaint, a control
    // cut by its container or a black area differ a lot.
    const auto far = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
               std::abs(qBlue(a) - qBlue(b)) > 40;
    };
    qint64 differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += far(shown.pixel(x, y), painted.pixel(x, y));
        }
    }
    // A blinking caret or a tool tip may differ; a missing repaint differs everywhere.
    return differing * 50 <= static_cast<qint64>(shown.width()) * shown.height();
}

// The bottom-right corner of the client area and the whole status row, as the screen shows
// them.
bool wholeWindowPainted(RunningProgram& p) {
    QWidget* client = p.view->client();
    const QRect corner(client->width() - 40, client->height() - 40, 40, 40);
    if (!screenShows(*client, corner)) {
        return false;
    }
    for (const char* name : {"Text1", "Text4", "Text5", "Text6"}) {
        auto* field = p.widget<QLineEdit>(name);
        if (!field || !screenShows(*field, field->rect())) {
            return false;
        }
    }
    return true;
}

// The status row lies whole inside the client area, and the client area inside the screen.
bool statusRowWhole(RunningProgram& p) {
    QWidget* client = p.view->client();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!screen.contains(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()))) {
        return false;
    }
    for (const char* name : {"Text1", "Text4", "Text5", "Text6"}) {
        const QLineEdit* field = p.widget<QLineEdit>(name);
        if (!field || !client->rect().contains(field->geometry())) {
            return false;
        }
    }
    return true;
}

// A menu click, and the window updates it leaves for after the event.
void click(MenuItem& item) {
    dispatchUserEvent([&item] { item.userClick(); });
    QCoreApplication::processEvents();
}

// With TRELVANE_SCREENSHOT_DIR set, saves the whole screen as <size>-<name>.png there.
void screenshot(const QString& name) {
    const QString folder = QString::fromLocal8Bit(qgetenv("TRELVANE_SCREENSHOT_DIR"));
    if (folder.isEmpty()) {
        return;
    }
    QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString size =
        QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
    screen->grabWindow(0).save(folder + QLatin1Char('/') + size + QLatin1Char('-') + name +
                               QStringLiteral(".png"));
}

// Real keys from the X server to the active window, as a user types them.
void pressKeys(const QStringList& keys) {
    runTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
}

void typeText(const QString& text) {
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), text});
}

WId activeWindow() {
    const std::vector<WId> ids = windowIds(rootProperty("_NET_ACTIVE_WINDOW"));
    return ids.empty() ? 0 : ids.front();
}

// The window the window manager made active, and Qt too.
bool isActive(FormView& view) {
    return activeWindow() == view.winId() && view.isActiveWindow();
}

// The sides of the window manager's frame: left, right, top, bottom.
std::vector<int> frameExtents(WId window) {
    const QString extents = windowProperty(window, "_NET_FRAME_EXTENTS");
    std::vector<int> sides;
    for (const QString& side : extents.mid(extents.indexOf(QLatin1Char('=')) + 1)
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        sides.push_back(side.trimmed().toInt());
    }
    return sides;
}

// A real click of the left button at a place of the screen.
void clickScreenAt(QPoint at) {
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

// The controls of a form that Tab reaches, in its tab order: those that take the focus, shown
// and enabled.
QStringList tabStops(const Form& form) {
    QStringList names;
    for (const Control* control : form.tabOrder()) {
        bool shown = true;
        for (const Control* c = control; c; c = c->container()) {
            shown = shown && c->visible();
        }
        const ControlKind kind = control->kind();
        if (shown && control->enabled() && kind != ControlKind::Label &&
            kind != ControlKind::Frame && kind != ControlKind::Timer) {
            names << control->name();
        }
    }
    return names;
}

QString focusedName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

const char* const kFullPresets[] = {"800x600full", "1024x768full", "1280x1024full", "640x480full"};

// Whether a layout drawn for a screen of `width` x `height` has room on this screen.
bool fitsScreen(int width, int height) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return width <= screen.width() && height <= screen.height();
}

bool fitsScreen(const char* preset) {
    int width = 0;
    int height = 0;
    return std::sscanf(preset, "%dx%d", &width, &height) == 2 ? fitsScreen(width, height)
                                                              : fitsScreen(800, 600);
}

} // namespace

void DesktopTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "runs on an X server (tests/desktop/xsession.sh)");
    QVERIFY2(rootProperty("_NET_SUPPORTING_WM_CHECK").contains(QLatin1String("window id")),
             "needs a window manager");
}

void DesktopTest::aStartWithAFullPresetLeavesTheWindowMaximisedAndWhole() {
    for (const char* preset : kFullPresets) {
        RunningProgram p(QStringLiteral("ita"), QLatin1String(preset));
        QVERIFY(QTest::qWaitForWindowExposed(p.view));
        QCOMPARE(p.form->windowState(), WindowState::Maximized);
        QTRY_VERIFY2(isMaximised(p.view->winId()), preset);
        // The window manager's maximised size reaches the window: it fills the screen's width.
        QTRY_COMPARE(p.view->frameGeometry().width(),
                     QGuiApplication::primaryScreen()->availableGeometry().width());
        if (fitsScreen(preset)) {
            QTRY_VERIFY2(statusRowWhole(p), preset);
            QTRY_SHOWN(wholeWindowPainted(p), preset);
        }
        // No later re-layout takes the window out of its maximised state.
        QTest::qWait(200);
        QVERIFY2(isMaximised(p.view->winId()), preset);
        QCOMPARE(p.form->windowState(), WindowState::Maximized);
        screenshot(QStringLiteral("start-") + QLatin1String(preset));
    }
    // A stored choice that names no preset: the design layout in a normal window, whole.
    RunningProgram p(QStringLiteral("ita"), QStringLiteral("none"));
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QCOMPARE(p.form->windowState(), WindowState::Normal);
    if (fitsScreen(800, 600)) {
        QTRY_VERIFY(statusRowWhole(p));
        QTRY_SHOWN(wholeWindowPainted(p), "the whole window");
    }
    screenshot(QStringLiteral("start-design"));
}

void DesktopTest::fullToFullSwitchesPaintTheWholeMaximisedWindow() {
    RunningProgram p(QStringLiteral("ita"), QStringLiteral("800x600full"));
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(isMaximised(p.view->winId()));
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    MenuItem* const order[] = {&p.form->opz13, &p.form->opz15, &p.form->opz17,
                               &p.form->opz11, &p.form->opz15, &p.form->opz13};
    for (MenuItem* item : order) {
        const QByteArray name = item->caption().toUtf8();
        click(*item);
        QCOMPARE(p.form->windowState(), WindowState::Maximized);
        QTRY_VERIFY2(isMaximised(p.view->winId()), name.constData());
        QTRY_COMPARE(p.view->frameGeometry().width(), screenWidth);
        // The corner and whatever of the status row the screen holds are painted.
        QTRY_SHOWN(screenShows(*p.view->client(), p.view->client()->rect().intersected(QRect(
                                                      p.view->client()->width() - 40,
                                                      p.view->client()->height() - 40, 40, 40))),
                   name.constData());
        const QLineEdit* status = p.widget<QLineEdit>("Text1");
        const QRect shownStatus = status->rect().intersected(
            QRect(status->mapFrom(p.view->client(), QPoint(0, 0)), p.view->client()->size()));
        if (!shownStatus.isEmpty()) {
            QTRY_SHOWN(screenShows(*p.widget<QLineEdit>("Text1"), shownStatus), name.constData());
        }
    }
}

// Every size item, line mode and the DTE column: the status row whole inside the window, the
// window where it was (no jump after its first placement).
void DesktopTest::everyLayoutShowsTheStatusRowWhole() {
    RunningProgram p(QStringLiteral("ita"), QStringLiteral("800x600ridotto"));
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(!fitsScreen(800, 600) || statusRowWhole(p));
    QTest::qWait(100);
    const QPoint placed = p.view->frameGeometry().topLeft();
    click(p.form->opz12); // the same layout again: nothing moves
    QTest::qWait(200);
    QCOMPARE(p.view->frameGeometry().topLeft(), placed);
    if (fitsScreen(800, 600)) {
        click(p.form->opz18); // a smaller window keeps its place
        QTRY_VERIFY(p.view->client()->height() < 300);
        QTest::qWait(200);
        QCOMPARE(p.view->frameGeometry().topLeft(), placed);
    }

    struct Layout {
        MenuItem Form1::*item;
        const char* name;
    };
    const Layout layouts[] = {
        {&Form1::opz11, "800x600full"},   {&Form1::opz12, "800x600ridotto"},
        {&Form1::opz13, "1024x768full"},  {&Form1::opz14, "1024x768ridotto"},
        {&Form1::opz15, "1280x1024full"}, {&Form1::opz16, "1280x1024ridotto"},
        {&Form1::opz17, "640x480full"},   {&Form1::opz18, "linemode"},
    };
    for (const Layout& l : layouts) {
        click(p.form.get()->*l.item);
        if (!fitsScreen(l.name)) {
            screenshot(QStringLiteral("layout-") + QLatin1String(l.name));
            continue;
        }
        QTRY_VERIFY2(statusRowWhole(p), l.name);
        if (l.item == &Form1::opz18) {
            // Line mode ends right under the status row.
            const QLineEdit* status = p.widget<QLineEdit>("Text1");
            QTRY_COMPARE(p.view->client()->height(), status->geometry().bottom() + 1);
        }
        QTRY_SHOWN(wholeWindowPainted(p), l.name);
        screenshot(QStringLiteral("layout-") + QLatin1String(l.name));
    }

    // The DTE column: a table with a pair, DTE handling on, under each size that allows it.
    const QString table = QStringLiteral(TRELVANE_SOURCE_DIR "/tests/data/table_crlf.tbl");
    p.platform.openFileHook = [&](const FileDialogOptions&) {
        FileDialogResult r;
        r.ok = true;
        r.path = table;
        r.fileTitle = QStringLiteral("table_crlf.tbl");
        r.folder = QStringLiteral(TRELVANE_SOURCE_DIR "/tests/data/");
        return r;
    };
    click(p.form->opz11);
    click(p.form->opz31);
    click(p.form->opz33);
    QVERIFY(p.form->opz33.checked());
    for (const Layout& l : layouts) {
        if (l.item == &Form1::opz17 || l.item == &Form1::opz18) {
            continue; // both switch DTE handling off
        }
        click(p.form.get()->*l.item);
        QVERIFY(p.form->dtelist.visible());
        if (!fitsScreen(l.name)) {
            screenshot(QStringLiteral("dte-") + QLatin1String(l.name));
            continue;
        }
        QTRY_VERIFY2(statusRowWhole(p), l.name);
        QTRY_VERIFY2(p.view->client()->rect().contains(p.widget<QWidget>("dtelist")->geometry()),
                     l.name);
        QTRY_SHOWN(wholeWindowPainted(p), l.name);
        screenshot(QStringLiteral("dte-") + QLatin1String(l.name));
    }
}

void DesktopTest::dialogsAreOwnedFixedWindowsWithoutMinimiseOrMaximise() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    const WId main = p.view->winId();
    struct Dialog {
        const char* name;
        std::function<void()> open;
        std::function<Form*()> form;
        const char* type;
    };
    Form1& f = *p.form;
    const Dialog dialogs[] = {
        {"Find", [&] { click(f.edit4); }, [&] { return f.Find.ifLoaded(); },
         "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"StateFolder", [&] { click(f.fileopzstate2); },
         [&] { return f.states().StateFolder.ifLoaded(); }, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"StateNames", [&] { click(f.fileopzstate3); },
         [&] { return f.states().StateNames.ifLoaded(); }, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"ReadmeWin", [&] { click(f.help1); }, [&] { return f.helpWindows().ReadmeWin.ifLoaded(); },
         "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"frmAbout", [&] { click(f.help2); }, [&] { return f.helpWindows().frmAbout.ifLoaded(); },
         "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"Popup", [&] { dispatchUserEvent([&] { f.max1.userClick(); }); },
         [&] { return f.Popup.ifLoaded(); }, "_NET_WM_WINDOW_TYPE_UTILITY"},
    };
    // The main window keeps its own buttons.
    QTRY_VERIFY(windowProperty(main, "_NET_WM_ALLOWED_ACTIONS")
                    .contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")));
    QVERIFY(windowProperty(main, "_NET_WM_ALLOWED_ACTIONS")
                .contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_VERT")));
    for (const Dialog& d : dialogs) {
        d.open();
        Form* form = d.form();
        QVERIFY2(form && form->visible(), d.name);
        FormView* view = p.platform.viewOf(*form);
        QVERIFY2(view, d.name);
        QVERIFY2(QTest::qWaitForWindowExposed(view), d.name);
        const WId id = view->winId();
        QTRY_VERIFY2(windowProperty(id, "_NET_WM_WINDOW_TYPE").contains(QLatin1String(d.type)),
                     d.name);
        QCOMPARE(windowIds(windowProperty(id, "WM_TRANSIENT_FOR")), std::vector<WId>{main});
        QTRY_VERIFY2(windowProperty(id, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("CLOSE")),
                     d.name);
        // The window asks for neither a minimise nor a maximise function or button; openbox
        // takes minimise away from menus and toolbars alone, so that action stays listed.
        const unsigned long functions = motifFunctions(id);
        QVERIFY2(!(functions & kMotifMinimize) && !(functions & kMotifMaximize), d.name);
        const QString actions = windowProperty(id, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), d.name);
        QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), d.name);
        if (std::string(d.name) == "Popup") {
            QVERIFY2(!(functions & kMotifMove), d.name);
            // A title bar (with its close box, above) that shows no caption text.
            const std::vector<int> sides = frameExtents(id);
            QCOMPARE(sides.size(), std::size_t(4));
            QVERIFY2(sides[2] > sides[3] && sides[3] > 0,
                     qPrintable(windowProperty(id, "_NET_FRAME_EXTENTS")));
            const QString name = windowProperty(id, "_NET_WM_NAME");
            QVERIFY2(name.contains(QLatin1String("= \" \"")), qPrintable(name));
            QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")), d.name);
        }
        QVERIFY2(windowProperty(id, "_NET_WM_STATE").contains(QLatin1String("SKIP_TASKBAR")),
                 d.name);
        screenshot(QStringLiteral("dialog-") + QLatin1String(d.name));
        // Iconified, the dialog comes straight back, or goes with its owner (openbox iconifies
        // a window's owners with it); either way it is back, shown, when its owner is.
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(id)});
        QTest::qWait(300);
        QVERIFY2(!iconic(id) || iconic(main), d.name);
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QString::number(main)});
        QTRY_VERIFY2(!iconic(main) && !iconic(id) && view->isVisible(), d.name);
        // Both painted again, the owner where the dialog leaves it in sight.
        const QRect corner(p.view->client()->mapToGlobal(QPoint(0, 0)), QSize(40, 40));
        if (!corner.intersects(view->frameGeometry())) {
            QTRY_SHOWN(screenShows(*p.view->client(), QRect(0, 0, 40, 40)), d.name);
        }
        QTRY_SHOWN(screenShows(*view, QRect(0, 0, 40, 40)), d.name);
        dispatchUserEvent([form] { form->close(); });
        QCoreApplication::processEvents();
    }
}

void DesktopTest::aDialogCannotBeLostAndShowingItAgainBringsItBack() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    const WId main = p.view->winId();
    click(p.form->edit4);
    FormView* find = p.platform.viewOf(*p.form->Find.ifLoaded());
    QVERIFY(find && QTest::qWaitForWindowExposed(find));
    const WId dialog = find->winId();

    // The user brings the main window to the front: the window manager keeps Find above it.
    // Find takes the activation straight back (it holds the user until it is closed), so the
    // main window may be active only for a moment: wait for that moment, not for a state.
    ActivationSpy mainActivated(*p.view);
    runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(main)});
    QTRY_VERIFY(mainActivated.count > 0);
    const auto above = [&] {
        const std::vector<WId> stacking = windowIds(rootProperty("_NET_CLIENT_LIST_STACKING"));
        const auto m = std::find(stacking.begin(), stacking.end(), main);
        const auto d = std::find(stacking.begin(), stacking.end(), dialog);
        return m != stacking.end() && d != stacking.end() && d > m;
    };
    QTRY_VERIFY(above());

    // Iconified by other means, Find comes back, in front and active, when it is asked for.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(dialog)});
    QTest::qWait(200);
    click(p.form->edit4);
    QTRY_VERIFY(!windowProperty(dialog, "_NET_WM_STATE").contains(QLatin1String("HIDDEN")));
    QTRY_VERIFY(windowIds(rootProperty("_NET_ACTIVE_WINDOW")) == std::vector<WId>{dialog});
    QTRY_VERIFY(above());
}

void DesktopTest::nothingTypedReachesAPaneDuringALoad() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    const QString text(200000, QLatin1Char('a'));
    dispatchUserEvent([&] { p.form->boxtesto2.setText(text); });
    click(p.form->filesstate);
    QVERIFY(QFile::exists(p.folder.filePath(QStringLiteral("slot1.tsf"))));
    dispatchUserEvent([&] { p.form->boxtesto2.setText(QString()); });

    p.view->activateWindow();
    QTRY_VERIFY(p.view->isActiveWindow());
    p.pane2()->setFocus();
    QTRY_VERIFY(p.pane2()->hasFocus());

    // In the load's first pause: real keys from the X server, and the progress window's kind.
    bool loadExposed = false;
    bool loadPainted = false;
    bool loadBack = false;
    QString loadType;
    QString loadState;
    std::vector<WId> loadOwner;
    QTimer::singleShot(0, [&] {
        runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("QQ")});
        if (LoadDialogForm* dialog = p.form->states().LoadDialog.ifLoaded()) {
            if (FormView* view = p.platform.viewOf(*dialog)) {
                loadExposed = QTest::qWaitForWindowExposed(view, 2000);
                loadPainted = QTest::qWaitFor([&] { return screenShows(*view, view->rect()); });
                screenshot(QStringLiteral("dialog-LoadDialog"));
                loadType = windowProperty(view->winId(), "_NET_WM_WINDOW_TYPE");
                loadState = windowProperty(view->winId(), "_NET_WM_STATE");
                loadOwner = windowIds(windowProperty(view->winId(), "WM_TRANSIENT_FOR"));
                // Iconified by the window manager, the progress window comes straight back.
                runTool(QStringLiteral("xdotool"),
                        {QStringLiteral("windowminimize"), QString::number(view->winId())});
                loadBack = QTest::qWaitFor([&] {
                    return !windowProperty(view->winId(), "_NET_WM_STATE")
                                .contains(QLatin1String("HIDDEN")) &&
                           view->isVisible() && !view->isMinimized();
                });
            }
        }
    });
    click(p.form->filelstate);
    QTest::qWait(300);
    QCOMPARE(p.form->boxtesto2.text().size(), text.size());
    QCOMPARE(p.form->num2.text(), QStringLiteral("200000"));
    QTRY_VERIFY(!static_cast<PaneEdit*>(p.pane2())->hasPendingUpdate());
    screenshot(QStringLiteral("after-load"));
    QVERIFY(loadExposed);
    QVERIFY(loadPainted);
    QVERIFY(loadBack);
    QVERIFY(loadType.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")));
    QVERIFY(loadState.contains(QLatin1String("_NET_WM_STATE_MODAL")));
    QCOMPARE(loadOwner, std::vector<WId>{p.view->winId()});

    // After the load the same keys reach the pane: the test types for real.
    p.view->activateWindow();
    QTRY_VERIFY(p.view->isActiveWindow());
    p.pane2()->setFocus();
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("QQ")});
    QTRY_COMPARE(p.form->boxtesto2.text().size(), text.size() + 2);
}

// Esc from the X server (as a user or xdotool types it) reaches the active window: it clicks the
// cancel button where the form has one (the about box) and does nothing where it has none
// (`Find` closes only by its "Annulla" button or its close box).
void DesktopTest::escapeFromTheKeyboardClicksTheCancelButton() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    struct Case {
        MenuItem Form1::*item;
        std::function<Form*()> form;
        bool closes;
    };
    Form1& f = *p.form;
    const Case cases[] = {
        {&Form1::help2, [&] { return f.helpWindows().frmAbout.ifLoaded(); }, true},
        {&Form1::edit4, [&] { return f.Find.ifLoaded(); }, false},
    };
    for (const Case& c : cases) {
        click(f.*c.item);
        Form* form = c.form();
        QVERIFY(form && form->visible());
        FormView* view = p.platform.viewOf(*form);
        QVERIFY(view && QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY(windowIds(rootProperty("_NET_ACTIVE_WINDOW")) ==
                    std::vector<WId>{view->winId()});
        QTRY_VERIFY(view->isActiveWindow());
        const QByteArray name = form->name().toUtf8();
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        if (c.closes) {
            // Closed, the about box is unloaded: only its slot is asked.
            QTRY_VERIFY2(!c.form() || !c.form()->visible(), name.constData());
        } else {
            QTest::qWait(300);
            QVERIFY2(form->visible() && view->isVisible(), name.constData());
            dispatchUserEvent([form] { form->close(); });
            QCoreApplication::processEvents();
        }
    }
}

// A window that takes the focus back in its Deactivate is the active window as it opens.
void DesktopTest::aWindowThatHoldsTheUserIsActiveWhenItOpens() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(isActive(*p.view));
    Form1& f = *p.form;
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<Form*()> form;
    };
    const Case cases[] = {
        {"Popup", [&] { dispatchUserEvent([&] { f.max1.userClick(); }); },
         [&] { return f.Popup.ifLoaded(); }},
        {"Find", [&] { click(f.edit4); }, [&] { return f.Find.ifLoaded(); }},
        {"StateNames", [&] { click(f.fileopzstate3); },
         [&] { return f.states().StateNames.ifLoaded(); }},
        {"StateFolder", [&] { click(f.fileopzstate2); },
         [&] { return f.states().StateFolder.ifLoaded(); }},
    };
    for (const Case& c : cases) {
        c.open();
        Form* form = c.form();
        QVERIFY2(form && form->visible(), c.name);
        FormView* view = p.platform.viewOf(*form);
        QVERIFY2(view && QTest::qWaitForWindowExposed(view), c.name);
        QTRY_VERIFY2(isActive(*view), c.name);
        dispatchUserEvent([form] { form->close(); });
        QTRY_VERIFY2(isActive(*p.view), c.name);
    }
}

// "250" typed right after a click in a maximum box goes to the pop-up; its close box closes it
// and writes nothing.
void DesktopTest::thePopupTakesTheFirstKeyAndItsCloseBoxWritesNothing() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(isActive(*p.view));
    Form1& f = *p.form;
    auto* max1 = p.widget<QWidget>("max1");
    clickScreenAt(max1->mapToGlobal(max1->rect().center()));
    QTRY_VERIFY(f.Popup.ifLoaded() && f.Popup.ifLoaded()->visible());
    FormView* popup = p.platform.viewOf(*f.Popup.ifLoaded());
    QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
    QTRY_VERIFY(isActive(*popup));
    // The box shows "0" with the caret before it.
    pressKeys({QStringLiteral("Delete")});
    typeText(QStringLiteral("250"));
    pressKeys({QStringLiteral("Return")});
    QTRY_COMPARE(f.max1.text(), QStringLiteral("250"));
    QTRY_VERIFY(!f.Popup.ifLoaded());
    QCOMPARE(f.rem1.text(), QStringLiteral("250"));

    // Opened from the other box, a number typed, then the close box.
    auto* max2 = p.widget<QWidget>("max2");
    clickScreenAt(max2->mapToGlobal(max2->rect().center()));
    QTRY_VERIFY(f.Popup.ifLoaded() && f.Popup.ifLoaded()->visible());
    popup = p.platform.viewOf(*f.Popup.ifLoaded());
    QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
    QTRY_VERIFY(isActive(*popup));
    typeText(QStringLiteral("7"));
    QTRY_VERIFY(f.Popup.ifLoaded() && f.Popup.ifLoaded()->Text1.text() == QStringLiteral("70"));
    screenshot(QStringLiteral("popup-typed"));
    // The close box: the last button at the title bar's right end.
    const std::vector<int> sides = frameExtents(popup->winId());
    QCOMPARE(sides.size(), std::size_t(4));
    const QRect frame = popup->frameGeometry();
    clickScreenAt(QPoint(frame.right() - sides[1] - 8, frame.top() + sides[2] / 2));
    QTRY_VERIFY(!f.Popup.ifLoaded());
    QCOMPARE(f.max2.text(), QStringLiteral("0"));
    QCOMPARE(f.boxtesto2.maxLength(), 0);
    QTRY_VERIFY(isActive(*p.view));
}

// Tab and Shift+Tab from the X server go through each window's controls in tab order, leaving
// out what is disabled or hidden, and type nothing.
void DesktopTest::tabMovesTheFocusInTabOrderInEveryWindow() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    Form1& f = *p.form;
    dispatchUserEvent([&] { f.boxtesto1.setText(QStringLiteral("uno")); });
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<Form*()> form;
    };
    const Case cases[] = {
        {"Form1", [] {}, [&] { return &f; }},
        {"Find", [&] { click(f.edit4); }, [&] { return f.Find.ifLoaded(); }},
        {"StateNames", [&] { click(f.fileopzstate3); },
         [&] { return f.states().StateNames.ifLoaded(); }},
        {"StateFolder", [&] { click(f.fileopzstate2); },
         [&] { return f.states().StateFolder.ifLoaded(); }},
        {"ReadmeWin", [&] { click(f.help1); },
         [&] { return f.helpWindows().ReadmeWin.ifLoaded(); }},
        {"frmAbout", [&] { click(f.help2); }, [&] { return f.helpWindows().frmAbout.ifLoaded(); }},
        {"Popup", [&] { dispatchUserEvent([&] { f.max2.userClick(); }); },
         [&] { return f.Popup.ifLoaded(); }},
    };
    for (const Case& c : cases) {
        c.open();
        Form* form = c.form();
        QVERIFY2(form && form->visible(), c.name);
        FormView* view = p.platform.viewOf(*form);
        QVERIFY2(view && QTest::qWaitForWindowExposed(view), c.name);
        view->activateWindow();
        QTRY_VERIFY2(isActive(*view), c.name);
        const QStringList stops = tabStops(*form);
        QVERIFY2(!stops.isEmpty(), c.name);
        // From the first stop once round and back.
        QWidget* first = view->findChild<QWidget*>(stops.front());
        first->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(focusedName(), stops.front());
        for (qsizetype i = 1; i <= stops.size(); ++i) {
            pressKeys({QStringLiteral("Tab")});
            QTRY_COMPARE(focusedName(), stops.at(i % stops.size()));
        }
        for (qsizetype i = stops.size() - 1; i >= 0; --i) {
            pressKeys({QStringLiteral("shift+Tab")});
            QTRY_COMPARE(focusedName(), stops.at(i));
        }
        if (form != &f) {
            dispatchUserEvent([form] { form->close(); });
            QCoreApplication::processEvents();
        }
    }
    QCOMPARE(f.boxtesto1.text(), QStringLiteral("uno"));
    QCOMPARE(f.boxtesto2.text(), QString());
    QCOMPARE(f.Text2.text(), QString());
}

void DesktopTest::ctrlTabTypesATabInAPane() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(isActive(*p.view));
    Form1& f = *p.form;
    dispatchUserEvent([&] { f.boxtesto2.setText(QStringLiteral("a\tb")); });
    p.pane2()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(p.pane2()->hasFocus());
    dispatchUserEvent([&] { f.boxtesto2.setSelStart(3); });
    pressKeys({QStringLiteral("ctrl+Tab")});
    QTRY_COMPARE(f.boxtesto2.text(), QStringLiteral("a\tb\t"));
    QCOMPARE(f.num2.text(), QStringLiteral("4"));
    // A plain Tab leaves the pane and types nothing; the file's tab stays.
    pressKeys({QStringLiteral("Tab")});
    QTRY_VERIFY(!p.pane2()->hasFocus());
    QCOMPARE(f.boxtesto2.text(), QStringLiteral("a\tb\t"));
}

// Enter presses the focused button; where the window has no default or cancel button, Esc does
// nothing; the about box's OK takes both.
void DesktopTest::enterPressesTheFocusedButton() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    Form1& f = *p.form;
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<Form*()> form;
        const char* button; // focused before Enter; nullptr: left where the window puts it
    };
    const Case cases[] = {
        {"StateNames", [&] { click(f.fileopzstate3); },
         [&] { return f.states().StateNames.ifLoaded(); }, "OKButton"},
        {"StateFolder", [&] { click(f.fileopzstate2); },
         [&] { return f.states().StateFolder.ifLoaded(); }, "CancelButton"},
        {"ReadmeWin", [&] { click(f.help1); }, [&] { return f.helpWindows().ReadmeWin.ifLoaded(); },
         "Command1"},
        {"frmAbout", [&] { click(f.help2); }, [&] { return f.helpWindows().frmAbout.ifLoaded(); },
         nullptr},
    };
    for (const Case& c : cases) {
        c.open();
        Form* form = c.form();
        QVERIFY2(form && form->visible(), c.name);
        FormView* view = p.platform.viewOf(*form);
        QVERIFY2(view && QTest::qWaitForWindowExposed(view), c.name);
        QTRY_VERIFY2(isActive(*view), c.name);
        if (StateNamesForm* names = f.states().StateNames.ifLoaded(); names == form) {
            dispatchUserEvent([names] { names->Text1.setText(QStringLiteral("nome")); });
        }
        if (c.button) {
            pressKeys({QStringLiteral("Escape")});
            QTest::qWait(200);
            QVERIFY2(c.form() && form->visible(), c.name);
            view->findChild<QWidget*>(QLatin1String(c.button))->setFocus(Qt::OtherFocusReason);
            QTRY_COMPARE(focusedName(), QLatin1String(c.button));
        }
        pressKeys({QStringLiteral("Return")});
        QTRY_VERIFY2(!c.form(), c.name);
        QTRY_VERIFY2(isActive(*p.view), c.name);
    }
    // Enter on the slot names' OK saved them.
    QCOMPARE(p.platform.settings().getSetting(applicationTitle(), QStringLiteral("Options"),
                                              QStringLiteral("slot1name")),
             QStringLiteral("nome"));
}

namespace {
QColor darkestPixel(const QImage& image) {
    QColor darkest(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.lightness() < darkest.lightness()) {
                darkest = c;
            }
        }
    }
    return darkest;
}
} // namespace

// The count and remaining boxes are disabled: their text colour reads at least 4.5:1 on their
// white, and the screen shows their digits as dark as the design system's grey text (#6D6D6D)
// draws them there (its edges smoothed as every text here is).
void DesktopTest::disabledTextIsLegible() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_SHOWN(wholeWindowPainted(p), "the whole window");
    for (const char* name : {"num1", "rem1", "num2", "rem2"}) {
        auto* box = p.widget<QLineEdit>(name);
        QVERIFY2(box && !box->isEnabled(), name);
        const QColor base = box->palette().color(QPalette::Disabled, QPalette::Base);
        QCOMPARE(base, QColor(Qt::white));
        QVERIFY(contrastRatio(box->palette().color(QPalette::Disabled, QPalette::Text), base) >=
                4.5);
        const QRect inner = box->rect().adjusted(3, 3, -3, -3);
        const QPoint at = box->mapToGlobal(inner.topLeft());
        const QColor shown =
            darkestPixel(QGuiApplication::primaryScreen()
                             ->grabWindow(0, at.x(), at.y(), inner.width(), inner.height())
                             .toImage());
        const QPalette kept = box->palette();
        QPalette grey = kept;
        grey.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
        box->setPalette(grey);
        const QColor reference = darkestPixel(box->grab(inner).toImage());
        box->setPalette(kept);
        QVERIFY2(reference.lightness() < 200, name); // the box shows a text
        QVERIFY2(shown.lightness() <= reference.lightness() + 3,
                 qPrintable(QStringLiteral("%1: %2, grey text %3")
                                .arg(QLatin1String(name), shown.name(), reference.name())));
    }
    screenshot(QStringLiteral("counts"));
}

// Centred on the screen, the read-me window's whole frame is: its title bar as well.
void DesktopTest::theReadmeWindowIsCentredWithItsFrame() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    click(p.form->help1);
    Form* form = p.form->helpWindows().ReadmeWin.ifLoaded();
    QVERIFY(form && form->visible());
    FormView* view = p.platform.viewOf(*form);
    QVERIFY(view && QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(frameExtents(view->winId()).size() == 4);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = view->frameGeometry();
    if (frame.width() > area.width() || frame.height() > area.height()) {
        QVERIFY(area.contains(frame.topLeft()));
        return; // larger than the screen: kept on it from its top-left corner
    }
    QTRY_VERIFY2((view->frameGeometry().center() - area.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(view->frameGeometry().x())
                                .arg(view->frameGeometry().y())
                                .arg(view->frameGeometry().width())
                                .arg(view->frameGeometry().height())));
}

// A reduced preset after a full one: the window leaves the whole screen for its normal place,
// the centre of the screen where it started maximised, or where it stood before.
void DesktopTest::aReducedPresetAfterAFullOneGoesBackToTheNormalPlace() {
    if (!fitsScreen(800, 600)) {
        return; // the reduced window is moved onto the screen from its corner
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        RunningProgram p(QStringLiteral("ita"), QStringLiteral("800x600full"));
        QVERIFY(QTest::qWaitForWindowExposed(p.view));
        QTRY_VERIFY(isMaximised(p.view->winId()));
        click(p.form->opz12);
        QTRY_VERIFY(!isMaximised(p.view->winId()));
        QTRY_VERIFY(p.view->size() ==
                    p.view->client()->size() + QSize(0, p.view->menuBar()->height()));
        QTest::qWait(300);
        const QRect frame = p.view->frameGeometry();
        screenshot(QStringLiteral("full-then-reduced"));
        QVERIFY2((frame.center() - area.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    }
    // Shown normal first and moved by the user: back where the user put it.
    RunningProgram p(QStringLiteral("ita"), QStringLiteral("800x600ridotto"));
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTest::qWait(200);
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), QString::number(p.view->winId()), QStringLiteral("20"),
             QStringLiteral("30")});
    QTRY_VERIFY(p.view->frameGeometry().topLeft() != QPoint(0, 0));
    QTest::qWait(200);
    const QPoint placed = p.view->frameGeometry().topLeft();
    click(p.form->opz11);
    QTRY_VERIFY(isMaximised(p.view->winId()));
    click(p.form->opz12);
    QTRY_VERIFY(!isMaximised(p.view->winId()));
    QTest::qWait(300);
    QCOMPARE(p.view->frameGeometry().topLeft(), placed);
}

// A long line's rows are no line breaks of the text: a mouse selection across a row edge puts the
// text as the model holds it into X's primary selection.
void DesktopTest::aMouseSelectionAcrossARowEdgeOffersTheTextAsItIs() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(isActive(*p.view));
    QString line;
    for (int i = 0; i < 3000; ++i) {
        line += QChar(u'a' + i % 26);
    }
    dispatchUserEvent([&] { p.form->boxtesto2.setText(line); });
    auto* pane = static_cast<PaneEdit*>(p.pane2());
    QTRY_VERIFY(!pane->hasPendingUpdate());
    QVERIFY(pane->document()->blockCount() > 1);
    // From the first row's fifth character to the second row's fifth, where the pane shows them.
    QTextCursor at(pane->document());
    at.setPosition(4);
    const QPoint from = pane->cursorRect(at).center();
    at.setPosition(pane->document()->findBlockByNumber(1).position() + 4);
    const QPoint to = pane->cursorRect(at).center();
    QWidget* viewport = pane->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(p.form->boxtesto2.selStart(), 4);
    QCOMPARE(p.form->boxtesto2.selLength(), 512);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QVERIFY(clipboard->supportsSelection());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), line.mid(4, 512));
}

namespace {
// Acts on the modal window of type T once it shows and is active, from the loop that shows it.
template <typename T> void whenActive(std::function<void(T&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window && window->isVisible() && window->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
    });
    poll->start();
}
} // namespace

// The save dialog: the full path of a file of the folder it shows, typed key by key from the X
// server (the dialog's completer lists the matching files meanwhile), and one Enter: the
// question whether to replace it, and Yes saves there.
void DesktopTest::aFullPathTypedIntoTheSaveDialogAsksToReplaceIt() {
    RunningProgram p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QTRY_VERIFY(isActive(*p.view));
    const QString target = p.folder.filePath(QStringLiteral("old.txt"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    FileDialogOptions options;
    options.title = QStringLiteral("Salva");
    options.filters = {{QStringLiteral("Testo"), QStringLiteral("*.TXT")}};
    options.initialFolder = p.folder.path() + QLatin1Char('/'); // as the folder keys hold it
    options.defaultExtension = QStringLiteral("txt");
    options.pathMustExist = true;
    options.overwritePrompt = true;
    QString question;
    bool dialogLeftOpen = false;
    whenActive<QFileDialog>([&](QFileDialog& dialog) {
        whenActive<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::Yes)->click();
        });
        typeText(target);
        pressKeys({QStringLiteral("Return")});
        if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1500)) {
            dialogLeftOpen = true;
            dialog.reject();
        }
    });
    const FileDialogResult result = p.platform.saveFile(options);
    QVERIFY(!dialogLeftOpen);
    QVERIFY2(question.contains(QStringLiteral("old.txt")), qPrintable(question));
    QVERIFY(result.ok);
    QCOMPARE(result.path, target);
}

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
