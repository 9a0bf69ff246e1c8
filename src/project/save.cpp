#include "project/save.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "project/project_format.h"

#include <iostream>

void save_data(std::wstring path)
{
    std::vector<std::uint8_t>& buffer = Share_value::Data_MCTS;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        std::cout << "Share_value::Data_MCTS[" << i << "]:" << static_cast<char>(buffer[i]) << '\n';
    std::cout.flush();

    platform::ReplacementFile file(path);
    if (!file.is_open()) {
        std::cerr << "Failed to open fsave\n"
                  << "Cannot save \"" << platform::to_utf8(path) << "\": " << file.error() << '\n';
        return;
    }
    mask_bytes(buffer);
    std::cout << " buffer_size:" << buffer.size() << '\n';
    const bool saved = file.write(buffer.data(), buffer.size()) && file.commit();
    buffer.clear();
    if (!saved)
        std::cerr << "Cannot save \"" << platform::to_utf8(path) << "\": " << file.error()
                  << "; the previous file is unchanged\n";
}
