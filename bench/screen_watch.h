#pragma once

// Reads rows of an X screen back, as fast as the display answers, on a thread with its
// own display connection: whether a window is there (its top rows, the menu and tool
// bars a shown window always has, are neither black nor the screen's bare background)
// and whether a colour shows in an area. Xlib stays in its own file: its macros (Bool,
// None, KeyPress…) would clash with Qt's names.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class ScreenWatch
{
public:
    struct Rect
    {
        int x, y, width, height;
    };
    struct Frame
    {
        double ms;     // ScreenWatch::nowMs() when it was read
        bool blank;    // the window's top rows were black or bare background
        bool colour;   // the colour showed in the area
        bool unmapped; // the window was unmapped or gone
    };

    // window: the X window to follow; top: its top rows in screen coordinates; area:
    // where the colour (0xRRGGBB) is looked for.
    ScreenWatch(unsigned long window, Rect top, Rect area, unsigned long colour);
    ~ScreenWatch();

    std::vector<Frame> frames();
    bool colourShown() const { return m_colour; }

    // A monotonic clock in milliseconds, the one the frames are stamped with.
    static double nowMs();
    // The shown top-level windows of a process (by _NET_WM_PID, which Qt sets), a
    // window's width, the screen's size.
    static std::vector<unsigned long> shownTopLevels(long long pid);
    static int width(unsigned long window);
    static int screenWidth();
    static int screenHeight();

private:
    void run();

    unsigned long m_window;
    Rect m_top;
    Rect m_area;
    unsigned long m_colourValue;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_colour{false};
    std::mutex m_lock;
    std::vector<Frame> m_frames;
    std::thread m_thread;
};
