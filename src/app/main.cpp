#include "app/generate_mode.h"
#include "app/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv)
{
    const std::vector<std::wstring> args = platform::wide_arguments(argc, argv);
    // Generation from the command line builds nothing that needs a display.
    if (args.size() > 1 && args[1] == L"--generate") {
        std::vector<std::string> rest;
        for (std::size_t i = 2; i < args.size(); ++i) rest.push_back(platform::to_utf8(args[i]));
        return run_generate_mode(rest);
    }
    return run_application(args);
}
