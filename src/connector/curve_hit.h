#pragma once
// Whether a point lies on a link's curve, for a press that selects the link.

#include "connector/curve.h"

#include <SFML/System/Vector2.hpp>

// The distance in canvas units from `p` to the curve from `from` to `to`,
// measured to the curve sampled at curve_hit_segments straight pieces (closer
// to it than a pixel at any zoom a person reads links at).
constexpr int curve_hit_segments = 32;
float distance_to_curve(sf::Vector2f from, sf::Vector2f to, sf::Vector2f p, CurveLoop loop = {});
