#pragma once
// A small UTF-8 codec over wchar_t strings (UTF-32 where wchar_t has 32 bits,
// UTF-16 where it has 16). Invalid input becomes U+FFFD; nothing throws.

#include <string>

namespace utf8 {

std::string encode(const std::wstring& wide);
std::wstring decode(const std::string& bytes);

} // namespace utf8
