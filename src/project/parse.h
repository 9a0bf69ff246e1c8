#pragma once
// Reading the project format (project_format.h) from plain bytes. The readers
// never look past the buffer and never guess: each says what is wrong instead.

#include "uml/uml_kinds.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ParsedClass {
    std::string key;
    std::string name;
    std::string attributes;
    std::string methods;
    float width = 0.f;
    float height = 0.f;
    float px = 0.f;
    float py = 0.f;
    std::uint32_t attr_lines = 0;
    std::uint32_t method_lines = 0;
    ClassKind kind = ClassKind::plain;
};

struct ParsedLink {
    std::string from;
    std::string to;
    std::uint8_t from_side = 0;
    std::uint8_t to_side = 0;
    LinkKind kind = LinkKind::plain;
    std::string from_mult, from_role, to_mult, to_role, label;
};

struct ParsedProject {
    std::vector<ParsedClass> classes;
    std::vector<ParsedLink> links;
};

// Reads the class entry at `pos` into `out` and moves `pos` past it; when the
// class end marker follows, `more` becomes false and `pos` moves past the marker
// too. Returns what is wrong with the entry, or an empty string.
std::string take_class(const std::uint8_t* data, std::size_t size, std::int64_t& pos,
                       ParsedClass& out, bool& more);

// Reads the link entry at `pos` into `out` and moves `pos` past it. Returns what
// is wrong with the entry, or an empty string.
std::string take_link(const std::uint8_t* data, std::size_t size, std::int64_t& pos,
                      ParsedLink& out);

// Reads the kinds and link texts that follow the last link entry at `pos`
// (from uml_marker on) into the entries of `project`, up to the end of the
// buffer. Returns what is wrong with them, or an empty string.
std::string take_uml_section(const std::uint8_t* data, std::size_t size, std::int64_t pos,
                             ParsedProject& project);

// Whether the bytes at `pos` begin the UML section rather than a link entry.
bool uml_section_at(const std::uint8_t* data, std::size_t size, std::int64_t pos);

struct ParseResult {
    std::string problem; // empty when the bytes are one whole project
    ParsedProject project;
};

// Checks that the bytes are one whole project and returns what they hold, entry
// by entry in file order; the loader builds the diagram from that, not the bytes.
ParseResult parse_project(const std::uint8_t* data, std::size_t size);
