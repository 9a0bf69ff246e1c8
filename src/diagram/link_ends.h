#pragma once
// Where a link's curve runs: from its subject's handle to its object's, and
// whether it is a loop from a class back to itself.

#include "connector/curve.h"
#include "diagram/records.h"

struct LinkEnds {
    sf::Vector2f from, to;
    CurveLoop loop;
};

LinkEnds link_ends(const LinkRecord& l);
