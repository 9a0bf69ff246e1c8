// Windows file choosers: the COM common item dialogs. Each call initialises COM
// on its own thread, shows one dialog and releases everything before returning.
// The question is a message box.

#include "platform/file_dialog.h"

#include <windows.h>
#include <shobjidl.h>

#include <mutex>
#include <set>

namespace {

// The threads showing a chooser or a question now, so that another thread can
// close their dialogs, and whether the program is quitting (then no new dialog
// starts).
std::mutex dialogs_mutex;
// A chooser creates its window inside Show, so its thread id is kept instead, and
// cancel_open_dialogs finds the window by enumerating that thread's windows. dialogs_mutex guards
// this set and the two variables below.
std::set<DWORD> dialog_threads;
// Kept apart from the choosers because a question has to be ended with a different message.
std::set<DWORD> question_threads;
bool closing = false;

// Lists the calling thread in one of the two sets while its dialog is up. It must be destroyed on
// the thread that made it, since the destructor erases the id of whichever thread runs it.
struct ShowingDialog {
    explicit ShowingDialog(std::set<DWORD>& threads) : threads_(threads)
    {
        std::lock_guard<std::mutex> lock(dialogs_mutex);
        threads_.insert(GetCurrentThreadId());
    }
    ~ShowingDialog()
    {
        std::lock_guard<std::mutex> lock(dialogs_mutex);
        threads_.erase(GetCurrentThreadId());
    }
    // A copy's destructor would take the thread off the list while the original's dialog is still
    // up.
    ShowingDialog(const ShowingDialog&) = delete;
    ShowingDialog& operator=(const ShowingDialog&) = delete;

private:
    std::set<DWORD>& threads_;
};

bool is_closing()
{
    std::lock_guard<std::mutex> lock(dialogs_mutex);
    return closing;
}

// Posts instead of sending: the caller holds dialogs_mutex, and a dialog thread waiting for that
// mutex in ~ShowingDialog could not process a sent message, so both would hang. Returning TRUE
// carries the enumeration on to the thread's next window.
BOOL CALLBACK close_window(HWND window, LPARAM)
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// A message box with "Yes" and "No" ignores WM_CLOSE; it ends on its button.
BOOL CALLBACK answer_no(HWND window, LPARAM)
{
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
    return TRUE;
}

// The frame shared by the four choosers: `setup` configures the dialog between its creation and
// Show. The path travels in the return value, while dialog.result keeps the marker even after a
// successful choice.
template <class Dialog, class Setup>
std::wstring choose(FileDialog& dialog, REFCLSID dialog_class, DWORD context, REFIID interface_id,
                    Setup setup)
{
    dialog.result = nothing_chosen;
    std::wstring result = dialog.result;
    if (is_closing()) return result;
    // A success here, also when COM was already initialised on this thread, must be paired with
    // one CoUninitialize; a failure must not be, hence the early return.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
        return result;
    Dialog* d = nullptr;
    if (SUCCEEDED(CoCreateInstance(dialog_class, nullptr, context, interface_id,
                                   reinterpret_cast<void**>(&d)))) {
        setup(*d);
        HRESULT shown;
        {
            // The inner scope takes the thread off the list as soon as Show returns, so a later
            // cancel posts nothing to other windows of this thread.
            ShowingDialog showing(dialog_threads);
            shown = d->Show(nullptr);
        }
        IShellItem* item = nullptr;
        // Show reports a cancelled dialog as a failure, so GetResult is skipped and the marker
        // stays in `result`.
        if (SUCCEEDED(shown) && SUCCEEDED(d->GetResult(&item))) {
            PWSTR path = nullptr;
            // An item without a file-system path fails here and also leaves the marker. The
            // returned string belongs to the caller and is freed once copied.
            if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
                result = path;
                CoTaskMemFree(path);
            }
            item->Release();
        }
        // Interfaces are released before CoUninitialize, which may unload the code behind them.
        d->Release();
    }
    CoUninitialize();
    return result;
}

} // namespace

std::wstring open_chooser(FileDialog& dialog)
{
    return choose<IFileOpenDialog>(dialog, CLSID_FileOpenDialog, CLSCTX_ALL, IID_IFileOpenDialog,
                                   [](IFileOpenDialog& d) {
                                       static const COMDLG_FILTERSPEC types[] = {
                                           {L"Diagrams",
                                            L"*.qhv;*.puml;*.plantuml;*.pu;*.iuml;*.mmd;*.mermaid;*.md"},
                                           {L"Quillhaven projects", L"*.qhv"},
                                           {L"PlantUML", L"*.puml;*.plantuml;*.pu;*.iuml"},
                                           {L"Mermaid", L"*.mmd;*.mermaid"},
                                           {L"Markdown", L"*.md"},
                                           {L"All Files", L"*.*"}};
                                       // The count must equal the number of rows in `types`; a new
                                       // filter needs both changed.
                                       d.SetFileTypes(6, types);
                                       d.SetTitle(L"Quillhaven Open");
                                   });
}

std::wstring save_chooser(FileDialog& dialog)
{
    return choose<IFileSaveDialog>(dialog, CLSID_FileSaveDialog, CLSCTX_INPROC_SERVER,
                                   IID_IFileSaveDialog, [](IFileSaveDialog& d) {
                                       static const COMDLG_FILTERSPEC types[] = {
                                           {L"Text Files", L"*.qhv"}, {L"All Files", L"*.*"}};
                                       d.SetFileName(L"Project.qhv");
                                       d.SetFileTypes(2, types);
                                       d.SetTitle(L"Quillhaven Save");
                                   });
}

std::wstring folder_chooser(FileDialog& dialog)
{
    return choose<IFileDialog>(dialog, CLSID_FileOpenDialog, CLSCTX_INPROC_SERVER, IID_IFileDialog,
                               [](IFileDialog& d) {
                                   // Turns the open dialog into a folder chooser; that is why this
                                   // function asks for the open dialog's class.
                                   d.SetOptions(FOS_PICKFOLDERS);
                                   d.SetTitle(L"Quillhaven Save");
                               });
}

std::wstring export_chooser(FileDialog& dialog)
{
    return choose<IFileSaveDialog>(dialog, CLSID_FileSaveDialog, CLSCTX_INPROC_SERVER,
                                   IID_IFileSaveDialog, [](IFileSaveDialog& d) {
                                       static const COMDLG_FILTERSPEC types[] = {
                                           {L"SVG picture", L"*.svg"}, {L"PNG picture", L"*.png"},
                                           {L"PlantUML", L"*.puml"}, {L"Mermaid", L"*.mmd"}};
                                       d.SetFileName(L"Diagram.svg");
                                       d.SetFileTypes(4, types);
                                       // Added to a name typed without an extension. Because it is
                                       // set before Show, the dialog switches it with the chosen
                                       // filter: "plan" becomes "plan.svg", or "plan.png" under
                                       // the PNG filter.
                                       d.SetDefaultExtension(L"svg");
                                       d.SetTitle(L"Quillhaven Export");
                                   });
}

bool ask_yes_no(const std::wstring& title, const std::wstring& question)
{
    if (is_closing()) return false;
    ShowingDialog showing(question_threads);
    // The second button, "No", is the default. MessageBoxW returns 0 when it fails, which differs
    // from IDYES and so counts as "No".
    return MessageBoxW(nullptr, question.c_str(), title.c_str(),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND) == IDYES;
}

void cancel_open_dialogs()
{
    std::lock_guard<std::mutex> lock(dialogs_mutex);
    // Set under the same lock as the walk over the sets, and not cleared again: later calls see it
    // through is_closing and return without a dialog.
    closing = true;
    for (DWORD thread : dialog_threads) EnumThreadWindows(thread, close_window, 0);
    for (DWORD thread : question_threads) EnumThreadWindows(thread, answer_no, 0);
}
