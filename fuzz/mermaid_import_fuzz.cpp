// The Mermaid importer under libFuzzer: the input is the text of a .md file,
// read as Markdown, so that the search for the diagram's block is fuzzed too.

#include "text_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check_text_import(data, size, TextLanguage::markdown);
    return 0;
}
