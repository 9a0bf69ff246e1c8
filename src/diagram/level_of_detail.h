#pragma once
// How finely a class is drawn at the view's scale. Zoomed far out, detail
// nobody can see costs vertices all the same: handles take fewer points once
// they are a few pixels wide, and become squares once they are hardly more
// than three; a text whose glyphs would be too small to read is drawn as one
// thin bar of its colour a line.

// Pixels a canvas unit covers below which handles are drawn with fewer points,
// and below which (a handle, outline and all, is under four pixels across) as
// squares of the same area.
constexpr float small_handle_scale = 0.5f;
constexpr float square_handle_scale = 1.f / 3.f;
// Character size on the screen, in pixels, below which a text is drawn as bars.
constexpr float readable_text_pixels = 5.f;

bool text_as_bars(unsigned character_size, float pixels_per_unit);

enum class HandleDetail : unsigned char { round, fewer_points, square };

struct Detail {
    HandleDetail handles = HandleDetail::round;
    bool name_bars = false;
    bool text_bars = false;  // attributes and methods
    bool operator==(const Detail& o) const
    {
        return handles == o.handles && name_bars == o.name_bars && text_bars == o.text_bars;
    }
};

Detail detail_at(float pixels_per_unit, unsigned name_size, unsigned text_size);
