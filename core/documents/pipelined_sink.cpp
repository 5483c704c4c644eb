/*
 * A caller thread queues copies of its pieces under one mutex while a worker thread, started by
 * the constructor, pops them in order and hands each to the target with the lock released. One
 * condition variable signals every change: room freed, pieces added, a piece taken, a refusal and
 * the stop.
 */
#include "core/documents/pipelined_sink.h"

#include <algorithm>

namespace Tagomat {

PipelinedSink::PipelinedSink(TextSink& target, qsizetype maxWaitingBytes)
    : m_target(target), m_maxWaiting(maxWaitingBytes), m_thread([this] { run(); })
{}

PipelinedSink::~PipelinedSink()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_waiting.clear();
        m_waitingBytes = 0;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool PipelinedSink::append(const char* utf8, qsizetype size)
{
    QByteArray piece(utf8, std::max<qsizetype>(size, 0));
    std::unique_lock lock(m_mutex);
    if (piece.isEmpty())
        return !m_failed;
    // A full queue blocks the caller until run takes pieces; an empty queue admits any piece, so
    // one larger than maxWaitingBytes still passes.
    m_changed.wait(lock, [this, size] {
        return m_failed || m_waiting.empty() || m_waitingBytes + size <= m_maxWaiting;
    });
    if (m_failed)
        return false;
    m_waitingBytes += size;
    m_waiting.push_back(std::move(piece));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

bool PipelinedSink::finish()
{
    std::unique_lock lock(m_mutex);
    // m_taking matters because the queue is already empty once run pops the last piece, before the
    // target has taken it.
    m_changed.wait(lock, [this] { return m_failed || (m_waiting.empty() && !m_taking); });
    return !m_failed;
}

void PipelinedSink::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_waiting.empty(); });
        if (m_stop)
            return;
        QByteArray piece = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_waitingBytes -= piece.size();
        m_taking = true;
        lock.unlock();
        m_changed.notify_all();
        const bool taken = m_target.append(piece.constData(), piece.size());
        piece = QByteArray();
        lock.lock();
        m_taking = false;
        if (!taken) {
            m_failed = true;
            m_waiting.clear();
            m_waitingBytes = 0;
        }
        m_changed.notify_all();
        if (m_failed)
            return;
    }
}

} // namespace Tagomat
