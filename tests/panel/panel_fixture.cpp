/*
 * Sets up and tears down the globals the panel reads, and supplies the reference drawing, views
 * and image comparison the panel tests share. The fan-by-fan drawing works out its sizes from the
 * target's current view, so the view has to be set before the call. The comparison then counts
 * pixels between two images read back from a target.
 */
#include "panel_fixture.h"

#include "state/shared_state.h"

#include <SFML/Graphics/VertexArray.hpp>

#include <cstring>

PanelResources::PanelResources()
{
    font_.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf");
    font_title = &font_;
    exe_dir = L"" QH_BINARY_DIR "/";
}

PanelResources::~PanelResources()
{
    // Members are destroyed after this body runs, so the global pointer is cleared while font_
    // still exists and never dangles.
    font_title = nullptr;
    exe_dir.clear();
}

void draw_cubes_fan_by_fan(sf::RenderTarget& target, const sf::Color (&colors)[6], float px, float py)
{
    sf::VertexArray face_top(sf::TriangleFan, 4);
    sf::VertexArray face_left(sf::TriangleFan, 4);
    sf::VertexArray face_right(sf::TriangleFan, 4);
    bool toggle = true;

    // The start is given in window pixels and turned into canvas units once; all later offsets are
    // in canvas units.
    const sf::Vector2f o = target.mapPixelToCoords({static_cast<int>(px), static_cast<int>(py)});
    const float ox = o.x;
    const float oy = o.y;
    const sf::Vector2u size = target.getSize();
    const sf::Vector2f view = target.getView().getSize();
    // Canvas units that cover 40 pixels: at zoom 2 on a 1200 pixel window, 40 / 1200 * 2400 = 80.
    const float cw = 40.f / size.x * view.x;
    const float ch = 20.f / size.y * view.y;
    const float hw = cw * 0.5f;
    const float hh = ch * 0.5f;
    const double step = ch * 1.5;
    // Rows lie 1.5 cube heights apart, 30 pixels. With 820 / 20 = 41 rows the pattern runs past
    // the bottom edge.
    const unsigned n = size.y / 20;

    float d = 0.f;
    for (unsigned r = 0; r < n; ++r) {
        // The offset is summed in double and narrowed each row; another order of rounding could
        // move an edge by a pixel.
        if (r != 0) d = static_cast<float>(d + step);
        const float y0 = oy + d;
        float s = (r % 2 == 0) ? hw : 0.f;
        for (int c = 0; c < 4; ++c) {
            // Four cubes a row flip the toggle an even number of times, so every row starts with
            // the first colour set.
            const int set = toggle ? 0 : 3;
            toggle = !toggle;
            for (int i = 0; i < 4; ++i) {
                face_top[i].color = colors[set];
                face_left[i].color = colors[set + 1];
                face_right[i].color = colors[set + 2];
            }
            const float xl = ox + s;
            const float xm = (ox + hw) + s;
            const float xr = (ox + cw) + s;
            const float low = static_cast<float>(oy + step + d);
            face_top[0].position = {xl, y0};
            face_top[1].position = {xm, y0 + hh};
            face_top[2].position = {xr, y0};
            face_top[3].position = {xm, y0 - hh};
            face_left[0].position = {xl, y0};
            face_left[1].position = {xl, y0 + ch};
            face_left[2].position = {xm, low};
            face_left[3].position = {xm, y0 + hh};
            face_right[0].position = {xm, y0 + hh};
            face_right[1].position = {xm, low};
            face_right[2].position = {xr, y0 + ch};
            face_right[3].position = {xr, y0};
            target.draw(face_top);
            target.draw(face_left);
            target.draw(face_right);
            s = s + cw;
        }
    }
}

sf::View canvas_view_for(sf::Vector2u size, float zoom, sf::Vector2f pan)
{
    sf::View v(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y)));
    // Zooming scales the size about the centre, so pan stays in canvas units: 1200 x 820 at zoom 2
    // spans 2400 x 1640 from (-600, -410).
    v.zoom(zoom);
    v.move(pan);
    return v;
}

int differing_pixels(const sf::Image& a, const sf::Image& b)
{
    // A count is never negative, so -1 also fails a test that expects 0.
    if (a.getSize() != b.getSize()) return -1;
    const sf::Uint8* pa = a.getPixelsPtr();
    const sf::Uint8* pb = b.getPixelsPtr();
    int count = 0;
    for (std::size_t i = 0; i < std::size_t(a.getSize().x) * a.getSize().y; ++i)
        if (std::memcmp(pa + 4 * i, pb + 4 * i, 4) != 0) ++count;
    return count;
}
