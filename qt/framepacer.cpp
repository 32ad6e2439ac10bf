/*
 * Filters a window's events so that each update request either passes or waits. pace() attaches a
 * pacer to the window, the constructor installs it as event filter, and eventFilter() lets a
 * request through or swallows it and starts the timer, whose timeout posts a fresh request that
 * runs through the same filter again.
 */
#include "qt/framepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace trelvane {

void FramePacer::pace(QWidget& window, std::function<bool()> inBatch) {
    new FramePacer(window, std::move(inBatch));
}

bool FramePacer::holds(const QWidget& window) {
    for (QObject* child : window.children()) {
        if (const auto* pacer = dynamic_cast<const FramePacer*>(child)) {
            return pacer->m_held.isActive();
        }
    }
    return false;
}

FramePacer::FramePacer(QWidget& window, std::function<bool()> inBatch)
    : QObject(&window), m_window(window), m_inBatch(std::move(inBatch)) {
    m_held.setSingleShot(true);
    connect(&m_held, &QTimer::timeout, this, [this] {
        QCoreApplication::postEvent(&m_window, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
    window.installEventFilter(this);
}

bool FramePacer::eventFilter(QObject* watched, QEvent* e) {
    if (watched != &m_window) {
        return false;
    }
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        m_reshaped = true;
        return false;
    case QEvent::UpdateRequest:
        break;
    default:
        return false;
    }
    // Before the first paint the clock is invalid and counts as a full frame. With 5 ms gone in a
    // batch, the request is held for 16 - 5 = 11 ms.
    const qint64 since = m_sincePaint.isValid() ? m_sincePaint.elapsed() : kFrameMs;
    if (since >= kFrameMs || m_reshaped || !m_inBatch()) {
        // Stopped here so that a request held earlier does not fire after this one.
        m_held.stop();
        m_sincePaint.start();
        m_reshaped = false;
        return false;
    }
    // The window keeps its request as sent until it is taken, so it asks no more meanwhile:
    // the held request stands for every change until then.
    if (!m_held.isActive()) {
        m_held.start(static_cast<int>(kFrameMs - since));
    }
    return true;
}

} // namespace trelvane
