#pragma once
// Every operating-system call the program makes, behind small functions.
// platform_linux.cpp and platform_windows.cpp implement them; nothing else
// includes an OS header.

#include <chrono>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// The native handle of a window as SFML gives it (HWND on Windows, an X11
// Window id on Linux), carried as an integer so callers need no OS header.
using NativeWindow = std::uintptr_t;

// SFML's window handle is a pointer on Windows and an integer on X11.
template <class Handle>
NativeWindow native(Handle h)
{
    if constexpr (std::is_pointer_v<Handle>)
        return reinterpret_cast<NativeWindow>(h);
    else
        return static_cast<NativeWindow>(h);
}

// Hides the console window when no other process shares it: the one the
// system opened for the program, never the user's own command prompt.
void hide_console();

// The command-line arguments as wide strings, program name first.
std::vector<std::wstring> wide_arguments(int argc, char** argv);

// Full path of the running executable; empty when the system cannot tell.
std::wstring executable_path();

// The folder separator the paths of this platform use.
wchar_t path_separator();

std::string to_utf8(const std::wstring& wide);
std::wstring from_utf8(const std::string& utf8);
// Narrow text as the platform reads it by default: UTF-8 on Linux, the ANSI
// code page on Windows. Used for file names and file contents shown on screen.
std::wstring from_locale_text(const std::string& text);

// The value of the environment variable `name` in UTF-8; empty when it is not set.
std::string environment_value(const char* name);

// Whether a display is there to make windows and off-screen drawing targets
// on: on Linux the graphics library ends the process when it finds none.
bool display_available();

// When the connection to the display breaks (the X server ended or went away),
// `last_words` runs, if the break was found on the thread that called this,
// and the program ends at once with status 1. Ending the usual way would run
// the destructors of objects that other threads still wait on, and the
// program would hang, holding its lock on its recovery copies. Windows has no
// such break: there it does nothing.
void on_display_lost(void (*last_words)());

// When the desktop session ends (a logoff, a restart or a shutdown on
// Windows, told to the window `w`), `last_words` runs before the system ends
// the process, and the program ends at once with status 1. On Linux a session's
// end comes as a signal (see watch_end_requests) or the display's loss: there
// it does nothing.
void on_session_end(NativeWindow w, void (*last_words)());

// From this call on, a request from outside to end the program (SIGTERM,
// SIGINT or SIGHUP on Linux; Ctrl+C or Ctrl+Break in its console on Windows)
// no longer ends the process at once: it is kept for end_request, so that the
// editor can close its window and bring its recovery copy up to date first.
// A signal the program was started ignoring (nohup) stays ignored.
void watch_end_requests();
// The request that came (its signal number on Linux), or 0 while none has.
int end_request();
// Ends the process as the request would have ended it unwatched (on Linux, by
// the signal itself, so the parent sees why); returns where there is no such way.
void finish_end_request(int request);

struct ScreenSize {
    int width;
    int height;
};
ScreenSize screen_size();

void minimize_window(NativeWindow w);
void set_topmost(NativeWindow w, bool on);
// Popup style, frame extension and constant opacity for the generation window.
void make_popup_window(NativeWindow w);

// What happens to a window between the frames of a resting frame loop: whether
// its content was lost, and a sleep that input for it ends early. On Linux a
// display connection of its own watches the window's events, which leaves
// SFML's untouched: Expose (SFML does not report it), keys, pointer motion,
// entering and leaving, focus and changes of size or place. A button press is
// not among them: only one client may select it, and SFML does. On Windows the
// desktop keeps a window's content, and the sleep ends with any message for
// the thread.
class WindowWatch {
public:
    explicit WindowWatch(NativeWindow w);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Whether the window's content was lost since the last call (the window was
    // uncovered or shown again) and must be drawn again.
    bool exposed();

    // Sleeps for `limit`, or less once input for the window comes (at once if
    // some came since the last call); whether it did. With a zero limit it only
    // takes what came.
    bool wait_for_input(std::chrono::milliseconds limit);

private:
    // Takes every event that came; whether there was one.
    bool take_events();

    void* connection_ = nullptr;
    bool exposed_ = false;
};

} // namespace platform
