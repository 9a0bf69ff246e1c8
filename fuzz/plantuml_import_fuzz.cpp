// The PlantUML importer under libFuzzer: the input is the text of a .puml file.

#include "text_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check_text_import(data, size, TextLanguage::plantuml);
    return 0;
}
