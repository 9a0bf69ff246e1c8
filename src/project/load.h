#pragma once
// Reading a project file back into class_list and link_list.

#include "diagram/node_view.h"
#include "project/parse.h"

#include <cstdint>
#include <string>
#include <vector>

// A project file as read and checked before anything of it reaches the
// diagram. Reading it touches nothing shared and prints nothing, so it may
// run on any thread; what it found is told when it is loaded.
struct ProjectFileRead {
    enum class Stop { none, not_opened, no_size, too_large, short_read };
    Stop stop = Stop::none;
    std::string why_not_opened;
    std::int64_t size = 0;       // the file's length
    std::int64_t got = 0;        // the bytes read of it
    std::vector<std::uint8_t> bytes;  // unmasked
    ParseResult parsed;          // when the whole file was read
};

ProjectFileRead read_project_file(const std::wstring& path);

// Replaces the diagram with the project in the file at `path`, through the
// loader editor's staging members. A file that cannot be read, or that is not
// one whole project, is reported and changes nothing; returns false then.
bool load_data(NodeView& editor, std::wstring path);

// The same with the file at `path` already read by read_project_file.
bool load_read(NodeView& editor, const std::wstring& path, ProjectFileRead read);

// Replaces the diagram with the masked project bytes in Share_value::Data_MCTS;
// `source` names them in messages. Returns false, changing nothing, when the
// bytes are not one whole project.
bool load_buffer(NodeView& editor, const std::string& source);

// Appends the parsed project's classes, then its links, in file order.
void convert_function(NodeView& editor, const ParsedProject& project);

// Stages the class entry in the editor's CM and appends a copy of it to class_list.
void read_class(NodeView& editor, const ParsedClass& entry);

// Appends the link entry's link when both its keys name a class; `keys`, when
// given, are class_list's (class_keys).
void read_link(NodeView& editor, const ParsedLink& entry, const ClassKeys* keys = nullptr);

// Six trace lines per class: keys, position and texts.
void print_classes();
