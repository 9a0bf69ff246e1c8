// Windows implementation of the platform layer.

#include "platform/console.h"
#include "platform/platform.h"

#include <windows.h>
#include <dwmapi.h>
#include <shellapi.h>

#include <iostream>

namespace platform {

// Started from Explorer, the program gets a console of its own, which it
// hides; started from cmd or PowerShell, it shares the user's console, which
// must stay.
void hide_console()
{
    DWORD users[2];
    const HWND console = GetConsoleWindow();
    if (console && GetConsoleProcessList(users, 2) == 1) ShowWindow(console, SW_HIDE);
}

std::vector<std::wstring> wide_arguments(int, char**)
{
    // The narrow arguments are in the ANSI code page; the wide command line is exact.
    std::vector<std::wstring> args;
    int n = 0;
    if (LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 0; i < n; ++i) args.emplace_back(list[i]);
        LocalFree(list);
    }
    return args;
}

std::wstring executable_path()
{
    wchar_t buf[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
    if (n == 0) return {};
    return std::wstring(buf, n);
}

wchar_t path_separator() { return L'\\'; }

std::string to_utf8(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::wstring from_utf8(const std::string& bytes)
{
    if (bytes.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                      nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

std::wstring from_locale_text(const std::string& text)
{
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string environment_value(const char* name)
{
    const std::wstring wide_name = from_utf8(name);
    const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
    value.resize(length < size ? length : 0);
    return to_utf8(value);
}

bool display_available() { return true; }

void on_display_lost(void (*)()) {}

namespace {

WNDPROC session_window_proc = nullptr;
void (*session_last_words)() = nullptr;

LRESULT CALLBACK watch_session_end(HWND w, UINT message, WPARAM wp, LPARAM lp)
{
    // The system may end the process as soon as this message is answered.
    // Ended here instead, without running what other threads still wait on.
    if (message == WM_ENDSESSION && wp) {
        if (session_last_words) session_last_words();
        TerminateProcess(GetCurrentProcess(), 1);
    }
    return CallWindowProcW(session_window_proc, w, message, wp, lp);
}

} // namespace

void on_session_end(NativeWindow w, void (*last_words)())
{
    session_last_words = last_words;
    session_window_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(reinterpret_cast<HWND>(w), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch_session_end)));
}

namespace {

volatile LONG console_end = 0;

BOOL WINAPI keep_console_end(DWORD event)
{
    // A console closing, a logoff or a shutdown ends the process when this
    // returns, whatever it answers: only the keys can wait for the editor.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    InterlockedExchange(&console_end, static_cast<LONG>(event) + 1);
    return TRUE;
}

} // namespace

void watch_end_requests() { SetConsoleCtrlHandler(keep_console_end, TRUE); }

int end_request() { return static_cast<int>(console_end); }

void finish_end_request(int) {}

ScreenSize screen_size() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

void minimize_window(NativeWindow w) { ShowWindow(reinterpret_cast<HWND>(w), SW_MINIMIZE); }

void set_topmost(NativeWindow w, bool on)
{
    if (on)
        SetWindowPos(reinterpret_cast<HWND>(w), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    else
        SetWindowPos(reinterpret_cast<HWND>(w), HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}

void make_popup_window(NativeWindow w)
{
    const HWND hwnd = reinterpret_cast<HWND>(w);
    SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    const MARGINS margins{-1, -1, -1, -1};
    DwmExtendFrameIntoClientArea(hwnd, &margins);
    SetLayeredWindowAttributes(hwnd, 0, 125, LWA_ALPHA);
}

WindowWatch::WindowWatch(NativeWindow) {}
WindowWatch::~WindowWatch() = default;
bool WindowWatch::exposed() { return false; }
bool WindowWatch::take_events() { return false; }

bool WindowWatch::wait_for_input(std::chrono::milliseconds limit)
{
    // The window belongs to the calling thread: any message for it ends the sleep.
    return MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(limit.count()), QS_ALLINPUT) ==
           WAIT_OBJECT_0;
}

} // namespace platform

namespace console {

// The C runtime's wide streams convert through the C locale and stop for good
// at the first character it cannot encode (any non-ASCII path), so wide text
// goes out as UTF-8 on the narrow streams, in order with the narrow traces.
void wide_out(const std::wstring& text) { std::cout << platform::to_utf8(text); }
void wide_err(const std::wstring& text) { std::cerr << platform::to_utf8(text); }

} // namespace console
