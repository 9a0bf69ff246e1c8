#pragma once
// Reading a project file back into class_list and link_list.

#include "diagram/node_view.h"
#include "project/parse.h"

#include <string>

// Replaces the diagram with the project in the file at `path`, through the
// loader editor's staging members. A file that cannot be read, or that is not
// one whole project, is reported and changes nothing; returns false then.
bool load_data(NodeView& editor, std::wstring path);

// Replaces the diagram with the masked project bytes in Share_value::Data_MCTS;
// `source` names them in messages. Returns false, changing nothing, when the
// bytes are not one whole project.
bool load_buffer(NodeView& editor, const std::string& source);

// Appends the parsed project's classes, then its links, in file order.
void convert_function(NodeView& editor, const ParsedProject& project);

// Stages the class entry in the editor's CM and appends a copy of it to class_list.
void read_class(NodeView& editor, const ParsedClass& entry);

// Appends the link entry's link when both its keys name a class.
void read_link(NodeView& editor, const ParsedLink& entry);

// Six trace lines per class: keys, position and texts.
void print_classes();
