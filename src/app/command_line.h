#pragma once
// What the command line asks for. The parser only reads the arguments: it
// opens nothing and prints nothing, so every case is checked without a window.

#include <string>
#include <vector>

enum class CommandMode {
    run,          // the editor, opening `project` on the first frame when it is set
    help,         // usage on standard output, exit 0
    version,      // the version on standard output, exit 0
    export_picture,  // `project` drawn into `picture`, then exit
    generate,     // sources generated without a window from `generate_args`
    usage_error,  // `error` and the usage on standard error, exit 2
};

struct CommandLine {
    CommandMode mode = CommandMode::run;
    std::wstring project;  // empty when none was given
    std::wstring picture;
    std::vector<std::string> generate_args;  // UTF-8, after "--generate"
    std::string error;
    bool quiet = false;  // --quiet: no trace lines on standard output
};

// `args` are the program's arguments, program name first. The first argument
// that is not an option is the project; any after it are ignored, as they
// always were. "--" ends the options, so a project may begin with "-".
CommandLine parse_command_line(const std::vector<std::wstring>& args);

// Whether the editor runs without its trace lines: --quiet was given, or the
// environment variable QUILLHAVEN_QUIET holds `environment_quiet` "1".
bool quiet_wanted(const CommandLine& command, const std::string& environment_quiet);

// The text --help prints, ending with a line break.
std::string usage_text();

// "quillhaven 1.0.0" and a line break.
std::string version_text();

// Exit status of a usage error.
constexpr int usage_error_status = 2;
