#pragma once

#include <QString>
#include <QTextDocument>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class QTextCursor;
class QThread;

namespace trelvane {

// Replaces document range [from, to) with `text`, as a pane edits its document; `cursor` ends
// after the new text.
void replaceRange(QTextCursor& cursor, int from, int to, const QString& text);

// Builds a plain text document on a worker thread from a stream of edits, so that a long text
// streaming into a pane (a state load) is laid into paragraphs beside the window's thread
// rather than on it. The pane goes on showing its own document meanwhile and takes the built
// one when it next updates.
//
// Edits are given as a QTextCursor takes them: document positions and the text to insert. The
// built document has undo turned off, no layout set, and a layout object on each paragraph, so
// a view that takes it lays it out without creating them one by one.
class DocumentBuilder final {
public:
    // Starts the worker with a document holding `seed`.
    explicit DocumentBuilder(QString seed);
    // Stops the worker; a document not taken is destroyed with it.
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    // Replaces document range [from, to) with `text`.
    void replace(int from, int to, QString text);
    // The document's length once every edit given so far is in (each character of the text
    // given is one position; a line break is one paragraph break).
    int length() const { return m_length; }
    // Waits until every edit is in and gives the document, moved to the thread that made the
    // builder; null when the worker could not build it (out of memory) or built it otherwise
    // than the edits say. Call once.
    std::unique_ptr<QTextDocument> take();

private:
    struct Edit {
        int from = 0;
        int to = 0;
        QString text;
    };
    void run(QString seed);

    std::mutex m_mutex;
    std::condition_variable m_work;  // the worker waits for edits
    std::condition_variable m_ready; // the taker waits for the document
    std::deque<Edit> m_edits;
    int m_length = 0;            // the taker's thread only
    QThread* m_target = nullptr; // the thread the document goes to
    bool m_finish = false;       // no more edits: hand the document over
    bool m_abandon = false;      // no more edits: drop the document
    bool m_done = false;
    QTextDocument* m_result = nullptr;
    std::thread m_worker;
};

} // namespace trelvane
