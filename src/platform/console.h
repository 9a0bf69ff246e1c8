#pragma once
// "Wide" console output, written as UTF-8 on the narrow streams. On Linux a C
// stream used once for wide output drops narrow output afterwards; on Windows
// the wide streams give up at the first character outside the C locale.

#include <string>

namespace console {

void wide_out(const std::wstring& text);
void wide_err(const std::wstring& text);

} // namespace console
