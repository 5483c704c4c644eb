#pragma once

#include <algorithm>

#include <QElapsedTimer>
#include <QTimer>

// The event loop's pulse: a timer ticking every 5 ms, and the longest wait between two
// ticks (or from the start, or up to the stop) while it runs: how long the window could
// not answer the user.
class EventPulse
{
public:
    EventPulse()
    {
        m_ticks.setInterval(5);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longestMs = 0;
        m_sinceTick.start();
        m_ticks.start();
    }

    // Stops the pulse; the wait up to now counts too.
    void stop()
    {
        tick();
        m_ticks.stop();
    }

    double longestWaitMs() const { return m_longestMs; }

private:
    void tick()
    {
        m_longestMs = std::max(m_longestMs, m_sinceTick.nsecsElapsed() / 1e6);
        m_sinceTick.restart();
    }

    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};
