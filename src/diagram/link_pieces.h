#pragma once
// What the drawing pass keeps of each link's notation between frames: the
// triangles of its marks, end texts, label and empty spots, in canvas
// coordinates, beside everything they were built from. A link whose ends,
// kind, texts, selection and the view's scale are as they were is drawn from
// them as they stand; the one whose text is being edited is built every frame.

#include "diagram/link_ends.h"

#include <SFML/Graphics/Vertex.hpp>

#include <vector>

struct LinkPieces {
    LinkEnds ends{};
    LinkKind kind = LinkKind::plain;
    float pixels_per_unit = 0.f;
    bool selected = false;
    char texts[5][link_text_bytes + 1] = {};
    bool built = false;
    std::vector<sf::Vertex> vertices;
};

// Whether the pieces were built from this link as it is now.
bool still_fits(const LinkPieces& p, const LinkRecord& l, const LinkEnds& ends, float pixels_per_unit,
                bool selected);

// Takes the link's values as the pieces' new source.
void take_link(LinkPieces& p, const LinkRecord& l, const LinkEnds& ends, float pixels_per_unit, bool selected);
