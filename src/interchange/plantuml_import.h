#pragma once
// Reading the first class diagram of a PlantUML text.

#include "interchange/text_diagram.h"

#include <string_view>

TextImport import_plantuml(std::string_view text);
