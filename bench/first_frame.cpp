// Watches the X display for the program's main window: prints the wall-clock
// time (seconds since the epoch, microsecond digits) at which a window named
// "Quillhaven" is first viewable, then the time at which a canvas pixel of it
// first shows the canvas gray, which only a drawn frame puts there.
// Usage: first_frame [TIMEOUT_SECONDS]      Output: "mapped T" and "frame T".
// Exit status 1 when the window or its frame does not come within the timeout.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr char window_name[] = "Quillhaven";
constexpr int probe_x = 600; // the middle of the 1200 x 820 canvas, clear of
constexpr int probe_y = 400; // the panel and, in the benchmarks' project, of every box
constexpr unsigned long canvas_gray = 63;

double now()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Window find_window(Display* d, Window w)
{
    XWindowAttributes a;
    char* name = nullptr;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && XFetchName(d, w, &name) && name) {
        const bool match = std::strcmp(name, window_name) == 0;
        XFree(name);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = find_window(d, children[i]);
        if (children) XFree(children);
    }
    return found;
}

unsigned long channel(unsigned long pixel, unsigned long mask)
{
    if (!mask) return 0;
    while (!(mask & 1)) {
        mask >>= 1;
        pixel >>= 1;
    }
    return pixel & mask;
}

bool shows_canvas(Display* d, Window w)
{
    const Window root = DefaultRootWindow(d);
    int x = 0, y = 0;
    Window child;
    if (!XTranslateCoordinates(d, w, root, probe_x, probe_y, &x, &y, &child)) return false;
    XImage* image = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long p = XGetPixel(image, 0, 0);
    const bool gray = channel(p, image->red_mask) == canvas_gray && channel(p, image->green_mask) == canvas_gray &&
                      channel(p, image->blue_mask) == canvas_gray;
    XDestroyImage(image);
    return gray;
}

int ignore_errors(Display*, XErrorEvent*)
{
    return 0; // windows come and go between the calls
}

} // namespace

int main(int argc, char** argv)
{
    const double timeout = argc > 1 ? std::atof(argv[1]) : 60.0;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    const double end = now() + timeout;
    const auto pause = std::chrono::milliseconds(2);

    Window w = 0;
    while (!(w = find_window(d, DefaultRootWindow(d)))) {
        if (now() > end) return 1;
        std::this_thread::sleep_for(pause);
    }
    std::printf("mapped %.6f\n", now());
    std::fflush(stdout);
    while (!shows_canvas(d, w)) {
        if (now() > end) return 1;
        std::this_thread::sleep_for(pause);
    }
    std::printf("frame %.6f\n", now());
    XCloseDisplay(d);
    return 0;
}
