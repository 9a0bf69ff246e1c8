/*
 * Compresses bytes into a zlib stream that holds one deflate block with fixed Huffman codes. At
 * each position zlib_stream compares the data with itself at up to three distances back and takes
 * the longest repeat, written by match, or else the single byte, written by symbol. BitWriter
 * packs both into the output, and the Adler-32 of the uncompressed data ends the stream.
 */
#include "picture/zlib_stream.h"

#include <algorithm>

namespace {

constexpr std::size_t shortest_match = 3;
constexpr std::size_t longest_match = 258;
constexpr std::size_t farthest_match = 32768;

// Symbol 257 + i stands for lengths from length_base[i] on; length_extra[i] further bits pick the
// one meant. The distance tables work the same way.
constexpr unsigned length_base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr unsigned length_extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr unsigned distance_base[] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                      33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr unsigned distance_extra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out from the lowest of each byte up; Huffman codes go most
// significant bit first, extra bits least significant first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void bits(std::uint32_t value, unsigned count)
    {
        for (unsigned i = 0; i < count; ++i) {
            if (used_ == 0) out_.push_back(0);
            out_.back() = static_cast<std::uint8_t>(out_.back() | (((value >> i) & 1u) << used_));
            used_ = (used_ + 1) % 8;
        }
    }
    void code(std::uint32_t value, unsigned count)
    {
        for (unsigned i = count; i-- > 0;) bits((value >> i) & 1u, 1);
    }

private:
    // Bits go into the vector's last byte, so nothing else may append to it until the last code is
    // out.
    std::vector<std::uint8_t>& out_;
    unsigned used_ = 0;  // bits of the last byte already taken
};

// The fixed literal/length code of a symbol from 0 to 287.
void symbol(BitWriter& w, unsigned s)
{
    if (s < 144) w.code(0x30 + s, 8);
    else if (s < 256) w.code(0x190 + (s - 144), 9);
    else if (s < 280) w.code(s - 256, 7);
    else w.code(0xC0 + (s - 280), 8);
}

// The last entry not above `value`, which must be at least base[0] for the search to stop.
template <std::size_t N>
unsigned slot_of(const unsigned (&base)[N], std::size_t value)
{
    unsigned i = N - 1;
    while (base[i] > value) --i;
    return i;
}

// Length 20 at distance 100 gives symbol 269 with 1 in 2 extra bits, then distance code 13 with 3
// in 5 extra bits.
void match(BitWriter& w, std::size_t length, std::size_t distance)
{
    const unsigned l = slot_of(length_base, length);
    symbol(w, 257 + l);
    w.bits(static_cast<std::uint32_t>(length - length_base[l]), length_extra[l]);
    const unsigned d = slot_of(distance_base, distance);
    w.code(d, 5);
    w.bits(static_cast<std::uint32_t>(distance - distance_base[d]), distance_extra[d]);
}

// Needs distance <= at. The two ranges may overlap: in a run of 100 equal bytes, distance 1
// matches the last 99.
std::size_t match_length(const std::vector<std::uint8_t>& data, std::size_t at, std::size_t distance)
{
    const std::size_t most = std::min(longest_match, data.size() - at);
    std::size_t n = 0;
    while (n < most && data[at + n] == data[at + n - distance]) ++n;
    return n;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

} // namespace

std::vector<std::uint8_t> zlib_stream(const std::vector<std::uint8_t>& data, std::size_t pixel, std::size_t row)
{
    // Deflate with a 32 KiB window, no preset dictionary, fastest level.
    std::vector<std::uint8_t> out{0x78, 0x01};
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    std::vector<std::size_t> distances{1};
    // Deflate cannot reach beyond 32768 bytes, so a longer row is not tried.
    for (std::size_t d : {pixel, row})
        if (d > 1 && d <= farthest_match) distances.push_back(d);
    for (std::size_t at = 0; at < data.size();) {
        std::size_t best = 0, best_distance = 0;
        for (std::size_t d : distances) {
            if (d > at) continue;
            const std::size_t n = match_length(data, at, d);
            // On a tie the distance listed first stays.
            if (n > best) {
                best = n;
                best_distance = d;
            }
        }
        if (best >= shortest_match) {
            match(w, best, best_distance);
            at += best;
        } else {
            symbol(w, data[at]);
            ++at;
        }
    }
    symbol(w, 256);  // end of block; the stream goes on at a whole byte
    const std::uint32_t check = adler32(data);
    // The checksum goes out as whole bytes, most significant first, past the bit writer.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(check >> shift));
    return out;
}
