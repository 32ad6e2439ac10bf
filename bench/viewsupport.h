#pragma once

// The real view for the benchmarks: the main window shown, with a temporary program folder and
// settings in memory, and the waits that make a benchmark time an operation to its painted
// result.

#include "model/dispatcher.h"
#include "qt/formview.h"
#include "qt/framepacer.h"
#include "qt/qtplatform.h"
#include "qt/textboxwidgets.h"
#include "runningprogram.h"
#include "workspace/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <vector>

namespace trelvane::bench {

// Counts the paint events a widget takes.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Runs events until nothing waits to be shown: no pane holds model changes, no window holds a
// paint, and no event is pending. Gives up after `limitMs`.
inline bool settle(const std::vector<QWidget*>& windows, int limitMs = 60000) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < limitMs) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        bool pending = false;
        for (QWidget* window : windows) {
            pending = pending || FramePacer::holds(*window);
            for (PaneEdit* pane : window->findChildren<PaneEdit*>()) {
                pending = pending || pane->hasPendingUpdate();
            }
        }
        if (!pending) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return false;
}

// Runs events for `ms`, so the next change comes after a quiet time (as a key press does).
inline void idle(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, ms);
    }
}

// The main window on the real view, as the GUI tests run it.
struct MainWindow : RunningProgram {
    MainWindow() { settle(); }

    void writeSlot(const QByteArray& bytes) {
        QFile f(folder.filePath(QStringLiteral("slot1.tsf")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(bytes);
        }
    }
    // Every window of the program that is open.
    std::vector<QWidget*> windows() const {
        std::vector<QWidget*> all;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (dynamic_cast<FormView*>(w) && w->isVisible()) {
                all.push_back(w);
            }
        }
        return all;
    }
    bool settle(int limitMs = 60000) { return bench::settle(windows(), limitMs); }
    PaneEdit* pane(int number) const {
        return view->findChild<PaneEdit*>(number == 1 ? QStringLiteral("boxtesto1")
                                                      : QStringLiteral("boxtesto2"));
    }
    QWidget* byName(const char* name) const {
        return view->findChild<QWidget*>(QLatin1String(name));
    }
};

// Starts the application for a benchmark program of the real view: on the X display the bench
// command starts, or offscreen when there is none.
inline void chooseDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace trelvane::bench
