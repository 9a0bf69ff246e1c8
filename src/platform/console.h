#pragma once
// "Wide" console output. On Linux a C stream used once for wide output drops
// narrow output afterwards, so wide text is written as UTF-8 on the narrow
// streams; on Windows it goes to the wide streams.

#include <string>

namespace console {

void wide_out(const std::wstring& text);
void wide_err(const std::wstring& text);

} // namespace console
