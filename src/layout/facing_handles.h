#pragma once
// Which handles a link between two boxes joins: the pair that face each other
// across the gap, the nearest such pair when several do.

#include <cstdint>

struct HandleBox {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
};

struct HandlePair {
    std::uint8_t from_side = 'R', to_side = 'L';
};

// A box has handles at its left middle ('L'), right middle ('R') and bottom
// centre ('D'); it has none at its top, so a box below another turns the side
// nearest the other's bottom handle towards it.
HandlePair facing_handles(const HandleBox& from, const HandleBox& to);
