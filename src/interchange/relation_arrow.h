#pragma once
// The arrow between two class names in PlantUML and Mermaid: its heads, its
// line (solid "-" or dotted "."), and in PlantUML any direction word or
// "[style]" inside it ("-up->", "-[#red]-|>"), which place and colour a
// picture but say nothing of meaning.

#include "uml/uml_kinds.h"

#include <cstddef>
#include <optional>
#include <string_view>

struct RelationArrow {
    LinkKind kind = LinkKind::plain;
    // The class on the arrow's right is the subject ("A <|-- B": B is an A).
    bool right_is_subject = false;
};

// Reads the arrow at `pos` and moves `pos` past it; nullopt, leaving `pos`,
// when no arrow stands there.
std::optional<RelationArrow> read_arrow(std::string_view s, std::size_t& pos);
