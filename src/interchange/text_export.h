#pragma once
// What both writers share: the name a class goes by in the text, its member
// lines, the relations and the places kept in comments.

#include "document/diagram_state.h"

#include <string>
#include <string_view>
#include <vector>

// Letters, digits and '_', not starting with a digit.
bool plain_identifier(std::string_view s);

// Per class, the name it goes by in relations and comments: the one `wanted`
// gives, when it gives one that no class before took, else "C<n>", never a
// name that `wanted` gives another class.
std::vector<std::string> text_ids(const DiagramState& diagram, std::string (*wanted)(const ClassState&));

// Calls `f` with each of a text's lines, blank ones left out. Lines end in LF,
// CR LF or the LF CR that Enter writes: no CR is part of a line.
template <typename F>
void for_each_member_line(std::string_view text, F f)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '\r') line.remove_prefix(1);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) f(line);
        start = end + 1;
    }
}

bool has_member_line(std::string_view text);

// What a writer is about to write, for reserving room: the texts and a line's worth a class and a link.
std::size_t expected_size(const DiagramState& diagram);

// A text in double quotes; neither language has an escape for a quote
// inside, so one there becomes a single quote.
std::string quoted(const std::string& text);

// One relation as both languages write it: "Shape <|-- Circle",
// "Car "1" *-- "4 wheels" Wheel : has". Bases and interfaces stand to the
// left, so that a picture draws them above; the whole stands to the left of
// its diamond.
void write_relation(std::string& out, const LinkState& l, const std::vector<std::string>& ids);

// Each class's place and each relation's handles, one comment a line behind
// the language's comment `mark`.
void write_places(std::string& out, const DiagramState& diagram, const std::vector<std::string>& ids,
                  const char* mark);
