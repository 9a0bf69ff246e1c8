#pragma once
// The bytes of a PNG file, made here so that they can be written through the
// same safe replacement as every other file.

#include <cstdint>
#include <vector>

// A PNG file of `width` x `height` pixels of 8-bit RGBA, rows top to bottom
// (`rgba` holds width * height * 4 bytes, as sf::Image gives them).
std::vector<std::uint8_t> png_file(const std::uint8_t* rgba, unsigned width, unsigned height);
