#pragma once
// The generation window's file browser: the names of a folder's regular files,
// a whole file as bytes, and moving through the names with wrap-around.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Appends the last path component of every regular file directly in `folder`
// (links followed), in the order the file system lists them. The list is not
// cleared first. Errors are reported on standard error and end the listing.
void list_files(const std::filesystem::path& folder, std::vector<std::string>& list);

// Puts the names of `list` in the order of `order` (names as the platform
// shows them): those that `order` holds first, in its order, then the others
// as they were listed.
void order_files(std::vector<std::string>& list, const std::vector<std::wstring>& order);

// Appends the file's bytes, untranslated, to `buffer`.
void read_file(const std::string& path, std::vector<char>& buffer);

// What the preview shows of a file: its bytes up to the first zero byte.
std::string preview_of(const std::string& path);

// The index shown after "<-" or "->" among `count` names. With no names the
// index stays where it is.
std::int32_t page_back_index(std::int32_t index, std::size_t count);
std::int32_t page_forward_index(std::int32_t index, std::size_t count);
