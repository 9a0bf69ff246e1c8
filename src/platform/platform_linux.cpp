// Linux/X11 counterparts of the Windows calls the program makes.

#include "platform/console.h"
#include "platform/platform.h"
#include "platform/utf8.h"

#include <SFML/Window/VideoMode.hpp>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace platform {

void hide_console() {}

std::vector<std::wstring> wide_arguments(int argc, char** argv)
{
    std::vector<std::wstring> args;
    for (int i = 0; i < argc; ++i) args.push_back(utf8::decode(argv[i]));
    return args;
}

std::wstring executable_path()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return utf8::decode(std::string(buf, static_cast<std::size_t>(n)));
}

wchar_t path_separator() { return L'/'; }

std::string to_utf8(const std::wstring& wide) { return utf8::encode(wide); }
std::wstring from_utf8(const std::string& bytes) { return utf8::decode(bytes); }
std::wstring from_locale_text(const std::string& text) { return utf8::decode(text); }

std::string environment_value(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool display_available()
{
    // DISPLAY may name a server that is not there: only a connection tells.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

namespace {

void (*display_lost_words)() = nullptr;
std::thread::id display_lost_thread;

int display_lost(Display*)
{
    static const char message[] = "The connection to the display was lost\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    if (display_lost_words && std::this_thread::get_id() == display_lost_thread) display_lost_words();
    _exit(1);
}

} // namespace

void on_display_lost(void (*last_words)())
{
    display_lost_words = last_words;
    display_lost_thread = std::this_thread::get_id();
    XSetIOErrorHandler(display_lost);
}

void on_session_end(NativeWindow, void (*)()) {}

namespace {

volatile std::sig_atomic_t end_signal = 0;

void keep_end_signal(int signal) { end_signal = signal; }

} // namespace

void watch_end_requests()
{
    struct sigaction action {};
    action.sa_handler = keep_end_signal;
    sigemptyset(&action.sa_mask);
    // The calls a signal interrupts carry on; the frame wait looks for the request.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored from the start stays ignored: started with nohup,
        // or in the background of a script, the program is not to end by it.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int end_request() { return end_signal; }

void finish_end_request(int request)
{
    std::signal(request, SIG_DFL);
    std::raise(request);
}

ScreenSize screen_size()
{
    const sf::VideoMode mode = sf::VideoMode::getDesktopMode();
    return {static_cast<int>(mode.width), static_cast<int>(mode.height)};
}

namespace {

// Each call opens a short-lived connection of its own, so these are safe to
// call from either thread.
struct DisplayConnection {
    Display* display = XOpenDisplay(nullptr);
    ~DisplayConnection()
    {
        if (display) {
            XFlush(display);
            XCloseDisplay(display);
        }
    }
};

} // namespace

void minimize_window(NativeWindow w)
{
    DisplayConnection c;
    if (!c.display || !w) return;
    XIconifyWindow(c.display, static_cast<Window>(w), DefaultScreen(c.display));
}

void set_topmost(NativeWindow w, bool on)
{
    DisplayConnection c;
    if (!c.display || !w) return;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = static_cast<Window>(w);
    ev.xclient.message_type = XInternAtom(c.display, "_NET_WM_STATE", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = on ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
    ev.xclient.data.l[1] = static_cast<long>(XInternAtom(c.display, "_NET_WM_STATE_ABOVE", False));
    ev.xclient.data.l[2] = 0;
    ev.xclient.data.l[3] = 1; // the request comes from an application
    XSendEvent(c.display, DefaultRootWindow(c.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &ev);
}

// SFML already creates the window borderless and it stays opaque.
void make_popup_window(NativeWindow) {}

WindowWatch::WindowWatch(NativeWindow w)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    if (!w) {
        XCloseDisplay(display);
        return;
    }
    // Every one of these may be selected by any number of clients; ButtonPress,
    // which only one may select, is SFML's.
    XSelectInput(display, static_cast<Window>(w),
                 ExposureMask | KeyPressMask | KeyReleaseMask | PointerMotionMask | EnterWindowMask |
                     LeaveWindowMask | FocusChangeMask | StructureNotifyMask);
    XFlush(display);
    connection_ = display;
}

WindowWatch::~WindowWatch()
{
    if (connection_) XCloseDisplay(static_cast<Display*>(connection_));
}

bool WindowWatch::take_events()
{
    Display* display = static_cast<Display*>(connection_);
    bool any = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        any = true;
        exposed_ = exposed_ || event.type == Expose;
    }
    return any;
}

bool WindowWatch::exposed()
{
    if (!connection_) return false;
    take_events();
    const bool was = exposed_;
    exposed_ = false;
    return was;
}

bool WindowWatch::wait_for_input(std::chrono::milliseconds limit)
{
    if (!connection_) {
        std::this_thread::sleep_for(limit);
        return false;
    }
    if (take_events()) return true;
    pollfd connection{ConnectionNumber(static_cast<Display*>(connection_)), POLLIN, 0};
    return poll(&connection, 1, static_cast<int>(limit.count())) > 0 && take_events();
}

} // namespace platform

namespace console {

void wide_out(const std::wstring& text) { std::cout << utf8::encode(text); }
void wide_err(const std::wstring& text) { std::cerr << utf8::encode(text); }

} // namespace console
