// Linux file choosers and question: zenity, or kdialog when zenity is missing,
// run as a child process with an argument vector (no shell ever parses a title
// or a path). The calling thread blocks until the child ends; a chooser's
// standard output is the path, a question's exit status the answer.

#include "platform/file_dialog.h"
#include "platform/platform.h"

#include "platform/utf8.h"
#include "report/report.h"
#include "report/wording.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

extern char** environ;

namespace {

enum class Chooser { open, save, folder, picture };

std::string find_on_path(const std::string& name)
{
    const char* env = std::getenv("PATH");
    const std::string dirs = env ? env : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/" + name;
        struct stat st{};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// GTK's "*.*" would hide files without a dot, so "All Files" is "*" here.
std::vector<std::string> zenity_arguments(Chooser kind)
{
    switch (kind) {
    case Chooser::open:
        return {"zenity", "--file-selection", "--title=Quillhaven Open",
                "--file-filter=Diagrams | *.qhv *.puml *.plantuml *.pu *.iuml *.mmd *.mermaid *.md",
                "--file-filter=Quillhaven projects | *.qhv",
                "--file-filter=PlantUML | *.puml *.plantuml *.pu *.iuml",
                "--file-filter=Mermaid | *.mmd *.mermaid", "--file-filter=Markdown | *.md",
                "--file-filter=All Files | *"};
    case Chooser::save:
        return {"zenity", "--file-selection", "--save", "--confirm-overwrite",
                "--title=Quillhaven Save", "--filename=Project.qhv",
                "--file-filter=Text Files | *.qhv", "--file-filter=All Files | *"};
    case Chooser::folder:
        return {"zenity", "--file-selection", "--directory", "--title=Quillhaven Save"};
    case Chooser::picture:
        return {"zenity", "--file-selection", "--save", "--confirm-overwrite",
                "--title=Quillhaven Export", "--filename=Diagram.svg",
                "--file-filter=SVG picture | *.svg", "--file-filter=PNG picture | *.png",
                "--file-filter=PlantUML | *.puml", "--file-filter=Mermaid | *.mmd"};
    }
    return {};
}

std::vector<std::string> kdialog_arguments(Chooser kind)
{
    switch (kind) {
    case Chooser::open:
        return {"kdialog", "--title", "Quillhaven Open", "--getopenfilename", ".",
                "*.qhv *.puml *.plantuml *.pu *.iuml *.mmd *.mermaid *.md|Diagrams\n*.qhv|Quillhaven projects\n"
                "*.puml *.plantuml *.pu *.iuml|PlantUML\n*.mmd *.mermaid|Mermaid\n*.md|Markdown\n*|All Files"};
    case Chooser::save:
        return {"kdialog", "--title", "Quillhaven Save", "--getsavefilename", "Project.qhv",
                "*.qhv|Text Files\n*|All Files"};
    case Chooser::folder:
        return {"kdialog", "--title", "Quillhaven Save", "--getexistingdirectory"};
    case Chooser::picture:
        return {"kdialog", "--title", "Quillhaven Export", "--getsavefilename", "Diagram.svg",
                "*.svg|SVG picture\n*.png|PNG picture\n*.puml|PlantUML\n*.mmd|Mermaid"};
    }
    return {};
}

// The choosers running now, so that another thread can end them, and whether the
// program is quitting (then no new chooser starts).
std::mutex children_mutex;
std::set<pid_t> children;
bool closing = false;

// Runs the program and collects its standard output; true when it exited with 0.
bool run_dialog(const std::string& program, const std::vector<std::string>& args, std::string& out)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int spawned = -1;
    {
        std::lock_guard<std::mutex> lock(children_mutex);
        if (!closing) {
            spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
            if (spawned == 0) children.insert(pid);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }

    // A request to end the program ends its dialog: the editor cannot close
    // while it waits for an answer. The wait looks for one ten times a second.
    char buf[4096];
    pollfd answer{fds[0], POLLIN, 0};
    bool ended = false;
    for (;;) {
        if (!ended && platform::end_request()) {
            kill(pid, SIGTERM);
            ended = true;
        }
        const int ready = poll(&answer, 1, 100);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0) out.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(fds[0]);

    // Wait for the end without reaping first: until the pid leaves `children`
    // it cannot be reused, so cancel_open_dialogs never signals a stranger.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    int status = 0;
    {
        std::lock_guard<std::mutex> lock(children_mutex);
        children.erase(pid);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The first dialog program on the PATH with its arguments: zenity, or kdialog
// when zenity is missing; an empty program when there is neither.
struct DialogProgram {
    std::string path;
    std::vector<std::string> args;
};

DialogProgram find_dialog_program(std::vector<std::string> zenity, std::vector<std::string> kdialog)
{
    std::string path = find_on_path("zenity");
    if (!path.empty()) return {path, std::move(zenity)};
    path = find_on_path("kdialog");
    if (!path.empty()) return {path, std::move(kdialog)};
    report_problem(wording::no_dialog_program());
    return {};
}

std::wstring choose(FileDialog& dialog, Chooser kind)
{
    dialog.result = nothing_chosen;
    std::wstring result = dialog.result;

    const DialogProgram program = find_dialog_program(zenity_arguments(kind), kdialog_arguments(kind));
    if (program.path.empty()) return result;

    std::string out;
    if (!run_dialog(program.path, program.args, out)) return result;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    if (!out.empty()) result = utf8::decode(out);
    return result;
}

} // namespace

std::wstring open_chooser(FileDialog& dialog)
{
    return choose(dialog, Chooser::open);
}

std::wstring save_chooser(FileDialog& dialog)
{
    return choose(dialog, Chooser::save);
}

std::wstring folder_chooser(FileDialog& dialog)
{
    return choose(dialog, Chooser::folder);
}

std::wstring export_chooser(FileDialog& dialog)
{
    return choose(dialog, Chooser::picture);
}

// Plain text, not markup, so that a folder name holding '&' or '<' shows as
// it is.
bool ask_yes_no(const std::wstring& title, const std::wstring& question)
{
    const std::string t = utf8::encode(title);
    const std::string q = utf8::encode(question);
    const DialogProgram program =
        find_dialog_program({"zenity", "--question", "--no-markup", "--default-cancel", "--title=" + t, "--text=" + q},
                            {"kdialog", "--title", t, "--warningyesno", q});
    if (program.path.empty()) return false;
    std::string out;
    return run_dialog(program.path, program.args, out);
}

void cancel_open_dialogs()
{
    std::lock_guard<std::mutex> lock(children_mutex);
    closing = true;
    for (pid_t pid : children) kill(pid, SIGTERM);
}
