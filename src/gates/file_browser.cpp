/*
 * Supplies the file browser with names, file contents and index steps. The functions share no
 * state: the caller owns the list, the buffer and the index. list_files fills a list that
 * order_files can then rearrange, and preview_of builds on read_file.
 */
#include "gates/file_browser.h"

#include "platform/console.h"
#include "platform/platform.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace fs = std::filesystem;

void list_files(const fs::path& folder, std::vector<std::string>& list)
{
    try {
        if (!fs::exists(folder) || !fs::is_directory(folder)) {
            console::wide_err(L"The provided path is not a directory or does not exist.\n");
            return;
        }
        // Names added before an error stay in the list.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) list.push_back(entry.path().filename().string());
    } catch (const fs::filesystem_error& e) {
        console::wide_err(L"Filesystem error: " + platform::from_utf8(e.what()) + L"\n");
    } catch (const std::exception& e) {
        console::wide_err(L"Error: " + platform::from_utf8(e.what()) + L"\n");
    }
}

// Gives each name its place in `order` and sorts by that. With list c, a, b and order b, c the
// places are 1, 2 and 0, which gives b, c, a.
void order_files(std::vector<std::string>& list, const std::vector<std::wstring>& order)
{
    std::unordered_map<std::wstring, std::size_t> place;
    // emplace keeps the first place of a name that `order` holds twice.
    for (std::size_t i = 0; i < order.size(); ++i) place.emplace(order[i], i);
    std::vector<std::pair<std::size_t, std::string>> ranked;
    ranked.reserve(list.size());
    for (std::string& name : list) {
        const auto found = place.find(platform::from_locale_text(name));
        ranked.emplace_back(found == place.end() ? order.size() : found->second, std::move(name));
    }
    // Names missing from `order` all share the place order.size(), so only a stable sort keeps
    // them as they were listed.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = std::move(ranked[i].second);
}

void read_file(const std::string& path, std::vector<char>& buffer)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "Failed to open the file!\n";
        return;
    }
    buffer.insert(buffer.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string preview_of(const std::string& path)
{
    std::vector<char> buffer;
    read_file(path, buffer);
    // Ends the text for the string constructor below, also when the file is empty, could not be
    // opened or holds no zero byte.
    buffer.push_back('\0');
    return std::string(buffer.data());
}

std::int32_t page_back_index(std::int32_t index, std::size_t count)
{
    if (count == 0) return index;
    --index;
    // Among 3 names, going back from 0 gives -1 and so 2.
    if (index < 0) index = static_cast<std::int32_t>(count) - 1;
    return index;
}

std::int32_t page_forward_index(std::int32_t index, std::size_t count)
{
    if (count == 0) return index;
    ++index;
    if (index >= static_cast<std::int32_t>(count)) index = 0;
    return index;
}
