#pragma once
// The generation window's own bit words. Like the shared flag words, each has
// its bit type, so a bit can never be set on the wrong word; unlike them they
// are plain integers, since the worker thread alone reads and writes them.

#include <cstdint>
#include <type_traits>

// Bits of GatesW::state_bits.
enum class GatesState : std::uint32_t {
    dragging = 0x04,
    left_held = 0x08,
    clicked = 0x20,  // the left button was released in this frame
    over_glyph = 0x40,
};

// Bits of GatesW::hover_bits: which texts carry their hover tint.
enum class GatesHover : std::uint32_t {
    back = 0x1,
    next = 0x2,
    button = 0x4,  // "Save" or "Close"
};

template <class Bit>
class BitWord {
public:
    using Word = std::underlying_type_t<Bit>;

    void set(Bit b) { word_ |= static_cast<Word>(b); }
    void clear(Bit b) { word_ &= ~static_cast<Word>(b); }
    bool test(Bit b) const { return (word_ & static_cast<Word>(b)) != 0; }
    void put(Bit b, bool on) { on ? set(b) : clear(b); }
    Word raw() const { return word_; }

private:
    Word word_ = 0;
};
