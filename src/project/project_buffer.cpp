/*
 * Defines the shared project buffer and masks bytes in place.
 */
#include "project/project_format.h"

namespace Share_value {
std::vector<std::uint8_t> Data_MCTS;
}

void mask_bytes(std::vector<std::uint8_t>& bytes)
{
    for (std::uint8_t& b : bytes) b ^= byte_mask;
}
