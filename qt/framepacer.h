#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace trelvane {

// Paints a window at most once a frame. Every widget of a window is painted when the window
// takes its update request; a request that comes within a frame of the last one is held and
// taken when the frame is over, with every change made meanwhile. The first request after a
// quiet time goes through at once, so a single change shows without delay, and what the window
// shows in the end is the same.
//
// A state load lets pending events run after every chunk it appends, and each chunk moves the
// progress bars and the count boxes: without this, every pause would repaint them. Requests are
// held only while the window's form is in a batch of changes (Form::beginBatch), and never
// after the window was resized, moved, shown or changed state: those paint at once, as without
// pacing.
class FramePacer final : public QObject {
public:
    // Paces `window` (a top-level widget) while `inBatch` says its form is in a batch; the
    // pacer is its child and goes with it.
    static void pace(QWidget& window, std::function<bool()> inBatch);
    // True while a paint of `window` waits for its frame.
    static bool holds(const QWidget& window);

    // The shortest time between two paints of a window.
    static constexpr int kFrameMs = 16;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    FramePacer(QWidget& window, std::function<bool()> inBatch);

    QWidget& m_window;
    std::function<bool()> m_inBatch;
    QElapsedTimer m_sincePaint;
    QTimer m_held;
    bool m_reshaped = true; // resized, moved, shown or changed state since the last paint
};

} // namespace trelvane
