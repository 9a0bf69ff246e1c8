#pragma once
// Compressing bytes into a zlib stream (deflate with fixed codes), the form a
// PNG file holds its pixels in.

#include <cstddef>
#include <cstdint>
#include <vector>

// `data` as one zlib stream. Back-references are looked for at the distances
// pictures repeat themselves at: the byte before, the pixel of `pixel` bytes
// before and the row of `row` bytes above; a plain diagram shrinks to a few
// per cent of its bytes.
std::vector<std::uint8_t> zlib_stream(const std::vector<std::uint8_t>& data, std::size_t pixel, std::size_t row);
