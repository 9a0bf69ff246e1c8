/*
 * Parses the command line and hands over to one mode, whose result becomes the exit status. Help,
 * version and usage errors are answered here; the export and generate modes run with traces off,
 * and only a plain run goes past the switch to the application.
 */
#include "app/command_line.h"
#include "app/export_mode.h"
#include "app/generate_mode.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "report/traces.h"

#include <iostream>

int main(int argc, char** argv)
{
    const CommandLine command = parse_command_line(platform::wide_arguments(argc, argv));
    switch (command.mode) {
    case CommandMode::help:
        std::cout << usage_text();
        return 0;
    case CommandMode::version:
        std::cout << version_text();
        return 0;
    case CommandMode::usage_error:
        std::cerr << "quillhaven: " << command.error << "\n\n" << usage_text();
        return usage_error_status;
    case CommandMode::export_picture:
        set_traces(false);  // the modes print their own results and nothing else
        return run_export_mode(command.picture, command.project);
    case CommandMode::generate:
        set_traces(false);
        return run_generate_mode(command.generate_args);
    case CommandMode::run:
        break;
    }
    // Settled before the application starts, so its first traces already follow the choice.
    set_traces(!quiet_wanted(command, platform::environment_value("QUILLHAVEN_QUIET")));
    return run_application(command.project);
}
