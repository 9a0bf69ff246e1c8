// Linux: the XDG state folder, and the process id.

#include "platform/state_folder.h"

#include "platform/utf8.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {

std::wstring state_folder()
{
    // A relative XDG_STATE_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && xdg[0] == '/') return utf8::decode(std::string(xdg) + "/quillhaven/");

    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        home = pw->pw_dir;
    }
    if (home.empty()) return {};
    return utf8::decode(home + "/.local/state/quillhaven/");
}

unsigned long process_id()
{
    return static_cast<unsigned long>(getpid());
}

} // namespace platform
