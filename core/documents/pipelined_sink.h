#pragma once

#include "core/documents/document_file.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QByteArray>

namespace Tagomat {

// Hands the pieces to another sink on a thread of its own, in order, so that reading
// and decoding the next pieces go on while the target takes the last ones. At most
// maxWaitingBytes wait between the two (one piece always may); append waits for room.
class PipelinedSink : public TextSink
{
public:
    PipelinedSink(TextSink& target, qsizetype maxWaitingBytes);
    // Drops what still waits and ends the thread: the target takes nothing more.
    ~PipelinedSink() override;
    PipelinedSink(const PipelinedSink&) = delete;
    PipelinedSink& operator=(const PipelinedSink&) = delete;

    // Copies the piece; false once the target has refused one.
    bool append(const char* utf8, qsizetype size) override;
    // Waits until the target has taken every piece; false when it refused one.
    bool finish();

private:
    void run();

    TextSink& m_target;
    const qsizetype m_maxWaiting;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_waiting;
    qsizetype m_waitingBytes = 0;
    bool m_taking = false; // the target is taking a piece right now
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace Tagomat
