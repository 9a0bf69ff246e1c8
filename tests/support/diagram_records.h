#pragma once
// Class and link records built for a test, appended to the diagram's lists the
// two ways the program makes a class: filled field by field, as a loaded file
// fills one, or added as the add button adds one and then given its texts.

#include "diagram/records.h"

#include <string>

struct NodeView;

// A class record holding exactly these fields; its line counts follow the texts.
ClassRecord* append_filled_class(const std::string& key, const std::string& name, const std::string& attributes,
                                 const std::string& methods, float px, float py, float width, float height);

// A class added at (x, y) as the add button makes one, then given its texts.
ClassRecord* append_added_class(NodeView& view, const std::string& key, float x, float y,
                                const std::string& attributes, const std::string& methods);

LinkRecord* append_link_record(ClassRecord* from, char from_side, ClassRecord* to, char to_side);
