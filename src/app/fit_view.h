#pragma once
// Fitting the canvas view to a part of the diagram, as plain arithmetic: the
// classes' extent in canvas units goes into the canvas beside the side panel,
// between the title strip and the message line, with a margin, at a scale the
// zoom allows; the view keeps the window's aspect.

#include "diagram/box_geometry.h"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <vector>

struct ClassRecord;

struct ViewPlace {
    sf::Vector2f center, size;
};

// The window pixels left to the diagram: right of the panel, below the title
// strip, above the message line.
Edges canvas_area(sf::Vector2u window);

// Everything a class shows, its stereotype above and its handles below included.
Edges class_extent(const ClassRecord& r);

// The extent of all those records; none when there are none.
std::optional<Edges> extent_of(const std::vector<const ClassRecord*>& records);

// The view that shows `extent` whole and centred in `area` of a window of
// `window` pixels; units per pixel within [min_scale, max_scale].
ViewPlace fit_view(const Edges& extent, const Edges& area, sf::Vector2u window, double min_scale,
                   double max_scale);

// The view centre that puts canvas point `p` in the middle of `area`, at
// `scale` canvas units per pixel.
sf::Vector2f centre_in_area(sf::Vector2f p, const Edges& area, sf::Vector2u window, float scale);
