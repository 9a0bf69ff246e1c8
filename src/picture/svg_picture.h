#pragma once
// A picture of the diagram as an SVG document, written from plain data: the
// boxes, lines, handles and texts the window draws, and each link as the same
// cubic Bezier curve. Nothing here measures text, so no display is needed.

#include "connector/curve.h"
#include "uml/uml_kinds.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

struct SvgClass {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    unsigned attr_lines = 1;  // where the method section starts
    std::string name;         // UTF-8 as stored; invalid bytes are shown as U+FFFD
    std::string attributes;   // lines separated by LF; CR is left out
    std::string methods;
    ClassKind kind = ClassKind::plain;  // shown as its stereotype above the box
};

struct SvgLink {
    sf::Vector2f from, control1, control2, to;
    LinkKind kind = LinkKind::plain;  // its line and end marks
    std::string from_mult, from_role, to_mult, to_role, label;
    CurveLoop loop;  // a link from a class to itself
};

struct SvgPicture {
    sf::FloatRect area;           // canvas units; one unit is one pixel of the picture
    float line_spacing = 18.f;    // between the lines of an attribute or method text
    std::vector<SvgClass> classes;  // in drawing order
    std::vector<SvgLink> links;
};

std::string svg_document(const SvgPicture& picture);

// `utf8` as XML character data: markup characters escaped, invalid UTF-8 and the
// control characters XML cannot hold replaced by U+FFFD.
std::string xml_text(const std::string& utf8);
