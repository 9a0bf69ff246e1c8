/*
 * Wraps raw RGBA pixels as a complete PNG in memory. png_file puts a filter byte before each row,
 * has zlib_stream compress the lot, and lets chunk frame each piece with its length, type and
 * checksum.
 */
#include "picture/png_file.h"

#include "picture/zlib_stream.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace {

// Readers need no chunk to be larger; a big picture gets several.
constexpr std::size_t largest_chunk = std::size_t(1) << 20;

// Works on the raw register: the caller passes all ones to start and inverts the result, as PNG
// asks.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc;
}

// Most significant byte first, as PNG stores integers: 258 becomes 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size)
{
    put32(out, static_cast<std::uint32_t>(size));
    // The checksum covers the type and the data but not the length, so it starts here.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    put32(out, ~crc32(out.data() + start, 4 + size, 0xFFFFFFFFu));
}

} // namespace

std::vector<std::uint8_t> png_file(const std::uint8_t* rgba, unsigned width, unsigned height)
{
    const std::size_t row = std::size_t(width) * 4;
    // Each row starts with its filter: none.
    std::vector<std::uint8_t> rows;
    rows.reserve((row + 1) * height);
    for (unsigned y = 0; y < height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), rgba + y * row, rgba + (y + 1) * row);
    }
    // A row repeats at row + 1 bytes, because its filter byte counts too.
    const std::vector<std::uint8_t> pixels = zlib_stream(rows, 4, row + 1);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a sample, RGBA, deflate, filters per row, not interlaced
    chunk(out, "IHDR", header.data(), header.size());
    // The chunks are cuts of one zlib stream, which readers join again, so a cut may fall
    // anywhere.
    for (std::size_t at = 0; at < pixels.size(); at += largest_chunk)
        chunk(out, "IDAT", pixels.data() + at, std::min(largest_chunk, pixels.size() - at));
    chunk(out, "IEND", nullptr, 0);
    return out;
}
