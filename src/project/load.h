#pragma once
// Reading a project file back into class_list and link_list.

#include "diagram/node_view.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Replaces the diagram with the project in the file at `path`, through the
// loader editor's staging members. A file that cannot be read, or that is not
// one whole project, is reported and changes nothing; returns false then.
bool load_data(NodeView& editor, std::wstring path);

// Replaces the diagram with the masked project bytes in Share_value::Data_MCTS;
// `source` names them in messages. Returns false, changing nothing, when the
// bytes are not one whole project.
bool load_buffer(NodeView& editor, const std::string& source);

// Rebuilds the classes and links from the first `size` plain bytes of the buffer.
void convert_function(NodeView& editor, std::size_t size);

// Reads the class entry at `pos` into the editor's CM and appends a copy of it to
// class_list. Returns true when another class entry follows.
bool read_class(NodeView& editor, std::int64_t& pos);

// Reads the link entry at `pos` and appends the link when both its keys name a class.
void read_link(NodeView& editor, std::int64_t& pos);

// Six trace lines per class: keys, position and texts.
void print_classes();
