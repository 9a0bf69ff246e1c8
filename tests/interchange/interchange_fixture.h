#pragma once
// Small diagrams for the text import and export tests, and ways to look at one.

#include "interchange/text_diagram.h"

#include <string>
#include <vector>

// A class as a test writes it: name, attribute lines, method lines, kind, place.
struct ClassSpec {
    std::string name, attributes, methods;
    ClassKind kind = ClassKind::plain;
    float x = 0.f, y = 0.f;
};

DiagramState diagram_of(const std::vector<ClassSpec>& classes, const std::vector<LinkState>& links = {});

LinkState link(std::uint32_t from, std::uint32_t to, LinkKind kind, std::string from_mult = "",
               std::string from_role = "", std::string to_mult = "", std::string to_role = "",
               std::string label = "");

// "Name" of each class, in order.
std::vector<std::string> names_of(const TextImport& t);
// "Circle -generalization-> Shape [1 a|* b] label" for each link.
std::vector<std::string> links_of(const TextImport& t);
const ClassState& class_at(const TextImport& t, std::size_t i);
