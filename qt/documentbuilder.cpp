/*
 * Runs a worker thread that owns a text document and applies queued edits to it in the order they
 * were given. The owning thread queues edits and tracks the expected length on its side, then asks
 * for the result and blocks until the worker publishes it. One mutex guards the queue, the flags
 * and the result pointer; the document itself is touched by one thread at a time.
 */
#include "qt/documentbuilder.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QThread>
#include <exception>
#include <utility>

namespace trelvane {

DocumentBuilder::DocumentBuilder(QString seed)
    : m_length(static_cast<int>(seed.size())), m_target(QThread::currentThread()) {
    m_worker = std::thread([this, seed = std::move(seed)]() mutable { run(std::move(seed)); });
}

DocumentBuilder::~DocumentBuilder() {
    {
        // Set under the lock, so the worker cannot test its wait condition and then fall asleep
        // past the notification.
        const std::lock_guard lock(m_mutex);
        m_abandon = true;
    }
    m_work.notify_all();
    m_worker.join();
    delete m_result; // moved to this thread, never taken
}

void DocumentBuilder::replace(int from, int to, QString text) {
    // Replacing [2, 5) with two characters in a text of length 10 gives 10 + 2 - 3 = 9.
    m_length += static_cast<int>(text.size()) - (to - from);
    {
        const std::lock_guard lock(m_mutex);
        m_edits.push_back(Edit{from, to, std::move(text)});
    }
    m_work.notify_one();
}

std::unique_ptr<QTextDocument> DocumentBuilder::take() {
    {
        const std::lock_guard lock(m_mutex);
        m_finish = true;
    }
    m_work.notify_all();
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return m_done; });
    std::unique_ptr<QTextDocument> built(std::exchange(m_result, nullptr));
    // characterCount() includes the final paragraph separator, so an empty document counts 1 for a
    // length of 0.
    if (built && built->characterCount() - 1 != m_length) {
        built.reset();
    }
    return built;
}

void replaceRange(QTextCursor& cursor, int from, int to, const QString& text) {
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    if (text.isEmpty()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(text);
    }
}

namespace {

// Gives each paragraph from `first` to `last` its layout object.
void makeLayouts(QTextBlock first, const QTextBlock& last) {
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        block.layout();
        if (block == last) {
            break;
        }
    }
}

} // namespace

void DocumentBuilder::run(QString seed) {
    std::unique_ptr<QTextDocument> document;
    bool handedOver = false;
    try {
        document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        QTextCursor cursor(document.get());
        cursor.insertText(seed);
        seed = QString();
        makeLayouts(document->begin(), document->lastBlock());
        for (;;) {
            Edit edit;
            {
                std::unique_lock lock(m_mutex);
                m_work.wait(lock, [this] { return m_abandon || m_finish || !m_edits.empty(); });
                // Abandoning drops edits still queued, while finishing takes effect only once the
                // queue is empty.
                if (m_abandon) {
                    break;
                }
                if (m_edits.empty()) {
                    handedOver = true;
                    break;
                }
                edit = std::move(m_edits.front());
                m_edits.pop_front();
            }
            replaceRange(cursor, edit.from, edit.to, edit.text);
            // While the next edits come in: the paragraphs this one made get their layouts.
            makeLayouts(document->findBlock(edit.from), cursor.block());
        }
        if (handedOver) {
            makeLayouts(document->begin(), document->lastBlock());
            // A QObject can only be pushed to another thread from the one it lives in, so the
            // worker does this before publishing.
            document->moveToThread(m_target);
        }
    } catch (const std::exception&) {
        handedOver = false;
    }
    if (!handedOver) {
        // Still this thread's: it goes here.
        document.reset();
    }
    const std::lock_guard lock(m_mutex);
    m_result = document.release();
    // Set after a failure too, with a null result; otherwise take() would wait forever.
    m_done = true;
    m_ready.notify_all();
}

} // namespace trelvane
