/*
 * Reads screen pixels back over its own Xlib connection on a thread started by the constructor.
 * Each pass of run records a Frame with the time, whether the followed window is unmapped, whether
 * its top rows are blank and whether the colour shows in the area. It appends the frame under
 * m_lock and publishes the colour flag atomically. frames() copies the list under the same lock,
 * and the destructor sets m_stop and joins. The static helpers each open and close a connection of
 * their own for a single query.
 */
#include "bench/screen_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <ctime>

namespace {

// Replaces Xlib's default error handler, which would end the program, with one that ignores the
// error.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

ScreenWatch::ScreenWatch(unsigned long window, Rect top, Rect area, unsigned long colour)
    : m_window(window), m_top(top), m_area(area), m_colourValue(colour)
{
    // m_thread is declared last, so every member the thread reads is already initialised when it
    // starts.
    m_thread = std::thread([this] { run(); });
}

ScreenWatch::~ScreenWatch()
{
    // The loop checks m_stop once per frame, so joining waits at most for one frame read and its 3
    // ms pause.
    m_stop = true;
    m_thread.join();
}

std::vector<ScreenWatch::Frame> ScreenWatch::frames()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    // A copy is returned, so the caller can read it while the thread keeps appending.
    return m_frames;
}

double ScreenWatch::nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // A monotonic clock is unaffected by changes to the wall clock; 2 s and 500000000 ns give 2500
    // ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void ScreenWatch::run()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // A window that is gone answers with an error, which is what is looked for.
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    // Counts the pixels of one screen row that the test accepts.
    const auto countRow = [display, root](int x, int y, int width, auto accept) {
        int n = 0;
        // A failed one-row read counts no pixels. The mask keeps the 24 RGB bits, so values
        // compare with 0xRRGGBB.
        if (XImage* row = XGetImage(display, root, x, y, unsigned(width), 1, AllPlanes, ZPixmap)) {
            for (int i = 0; i < width; ++i)
                n += accept(XGetPixel(row, i, 0) & 0xffffff) ? 1 : 0;
            XDestroyImage(row);
        }
        return n;
    };
    while (!m_stop) {
        Frame frame{nowMs(), false, false, false};
        XWindowAttributes attributes{};
        // Attributes cannot be read for a destroyed window, and that counts as unmapped.
        frame.unmapped = !XGetWindowAttributes(display, m_window, &attributes) ||
                         attributes.map_state != IsViewable;
        // Black before a new window's first frame; the screen's background (Xvfb's black
        // and white weave) once it is unmapped.
        int pixels = 0;
        int empty = 0;
        // Every twelfth row from 4 pixels below the top is sampled; a top 30 pixels high gives
        // rows at 4, 16 and 28.
        for (int y = m_top.y + 4; y < m_top.y + m_top.height; y += 12) {
            pixels += m_top.width;
            empty += countRow(m_top.x, y, m_top.width,
                              [](unsigned long p) { return p == 0 || p == 0xffffff; });
        }
        // Blank means at least 90% of the sampled pixels are black or white, tested in integers:
        // width 100 over three rows gives 300 pixels and needs 270. A rect with no sampled rows is
        // never blank.
        frame.blank = pixels > 0 && empty * 10 >= pixels * 9;
        int coloured = 0;
        // Rows every 80 pixels, keeping 40 pixels from the area's top and bottom edges. More than
        // 200 matching pixels in total mean the colour is shown.
        for (int y = m_area.y + 40; y < m_area.y + m_area.height - 40; y += 80)
            coloured += countRow(m_area.x, y, m_area.width,
                                 [this](unsigned long p) { return p == m_colourValue; });
        frame.colour = coloured > 200;
        // Atomic, so colourShown reads the latest frame without taking the lock.
        m_colour = frame.colour;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_frames.push_back(frame);
        }
        // A pause between frames, so that the reading takes little of the machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    XCloseDisplay(display);
}

std::vector<unsigned long> ScreenWatch::shownTopLevels(long long pid)
{
    std::vector<unsigned long> found;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return found;
    XSetErrorHandler(ignoreErrors);
    // With only_if_exists set, an atom no window has defined comes back as 0, and the list stays
    // empty.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are examined, and of those only viewable ones.
    if (pidAtom &&
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &after, &data) == Success &&
                data) {
                // Xlib hands format-32 property data back as an array of long, hence the unsigned
                // long read of the one item.
                if (items == 1 && format == 32 &&
                    static_cast<long long>(*reinterpret_cast<unsigned long*>(data)) == pid)
                    found.push_back(children[i]);
                XFree(data);
            }
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

// Returns 0 when the display cannot be opened or the window's attributes cannot be read.
int ScreenWatch::width(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    XSetErrorHandler(ignoreErrors);
    XWindowAttributes attributes{};
    const int w = XGetWindowAttributes(display, window, &attributes) ? attributes.width : 0;
    XCloseDisplay(display);
    return w;
}

// 0 when the display cannot be opened; the same holds for the height.
int ScreenWatch::screenWidth()
{
    Display* display = XOpenDisplay(nullptr);
    const int w = display ? DisplayWidth(display, DefaultScreen(display)) : 0;
    if (display)
        XCloseDisplay(display);
    return w;
}

int ScreenWatch::screenHeight()
{
    Display* display = XOpenDisplay(nullptr);
    const int h = display ? DisplayHeight(display, DefaultScreen(display)) : 0;
    if (display)
        XCloseDisplay(display);
    return h;
}
