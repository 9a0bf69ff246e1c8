// Writes the 1,000-class project of the benchmarks to the path given, through
// the program's own packing and saving, so that the file is one the program made.
// Usage: make_big_project OUTPUT.qhv [CLASSES]   (default 1,000 classes)

#include "big_project.h"
#include "support/console_capture.h"

#include "platform/platform.h"
#include "project/pack.h"
#include "project/save.h"

#include "diagram/records.h"

#include <filesystem>
#include <iostream>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const int classes = argc == 3 ? std::atoi(argv[2]) : big_class_count;
    if ((argc != 2 && argc != 3) || classes < 1) {
        std::cerr << "usage: make_big_project OUTPUT.qhv [CLASSES]\n";
        return 2;
    }
    build_big_project(classes);
    pack_data();
    const std::string problem = unstorable_field(class_list);
    if (!problem.empty()) {
        std::cerr << problem << '\n';
        return 1;
    }
    {
        StdoutToNull quiet;
        save_data(platform::from_utf8(argv[1]));
    }
    free_diagram();
    std::error_code ec;
    const auto size = std::filesystem::file_size(argv[1], ec);
    if (ec) return 1; // save_data has said why on standard error
    std::cout << argv[1] << ": " << classes << " classes, " << classes << " links, " << size
              << " bytes\n";
    return 0;
}
