/*
 * Checks where the panel's elements and hit boxes lie, by computing the layout for several views
 * of one window and comparing the results in window pixels. Each case builds a view, passes it to
 * compute_panel_layout, and either maps the canvas positions back to pixels or hands the layout to
 * panel_hit with a pointer position. The expected numbers are the same for every view, because the
 * panel has to look fixed while the canvas moves beneath it. Bounds that rounding could blur are
 * checked at zoom 1 alone.
 */
#include "panel/panel_layout.h"
#include "panel_fixture.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

namespace {

// The same size as W and H below. The views are built from this one and canvas_to_pixel divides by
// the others, so they have to change together.
const sf::Vector2u window_size{1200, 820};
constexpr int W = 1200;
constexpr int H = 820;

struct ViewCase {
    const char* name;
    float zoom;
    sf::Vector2f pan;
};
// The odd fractions make the conversions round, which whole numbers would hide. The last view lies
// tens of thousands of units from the origin, where a float has the fewest digits left for
// fractions of a pixel.
const ViewCase views[] = {
    {"zoom 1", 1.f, {0.f, 0.f}},
    {"zoomed in, panned", 0.7351f, {123.37f, -56.71f}},
    {"zoomed out, panned", 1.913f, {-1000.25f, 333.3f}},
    {"far away", 3.3f, {25013.6f, -17111.9f}},
};

// The window pixel of a canvas point, for checking that elements keep their place.
sf::Vector2f canvas_to_pixel(const sf::View& v, sf::Vector2f p)
{
    // A view stores its centre, so the corner is half a size away. At zoom 2 without pan the
    // corner is (-600, -410) and the canvas point (0, 0) falls on pixel (600 * 1200 / 2400, 410 *
    // 820 / 1640) = (300, 205).
    const sf::Vector2f top_left = v.getCenter() - v.getSize() / 2.f;
    return {(p.x - top_left.x) * W / v.getSize().x, (p.y - top_left.y) * H / v.getSize().y};
}

} // namespace

TEST(PanelLayout, PixelToCanvasMatchesTheRenderTarget)
{
    // Needed only as SFML's own answer to compare with; nothing is drawn on it.
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(window_size.x, window_size.y));
    for (const ViewCase& c : views) {
        const sf::View v = canvas_view_for(window_size, c.zoom, c.pan);
        target.setView(v);
        // The comparison is exact, so pixel_to_canvas has to round just as SFML does. The pixel at
        // x = -30 lies outside the window and has to convert like the others.
        for (sf::Vector2i p : {sf::Vector2i(0, 0), sf::Vector2i(-30, 0), sf::Vector2i(18, 778),
                               sf::Vector2i(1125, 5), sf::Vector2i(1199, 819)})
            EXPECT_EQ(pixel_to_canvas(v, window_size, p), target.mapPixelToCoords(p)) << c.name;
    }
}

TEST(PanelLayout, ElementsKeepTheirPixelPlaceAndSizeAtAnyPanAndZoom)
{
    // The pointer to member lets one loop read any position out of the layout, so a new element
    // needs just one more row here.
    struct Place {
        const char* name;
        sf::Vector2f PanelLayout::*member;
        sf::Vector2f pixel;
    } const places[] = {
        {"glyph strip", &PanelLayout::glyph_strip_pos, {1125, 5}},
        {"logo", &PanelLayout::logo_pos, {578, 4}},
        {"background", &PanelLayout::back_pos, {0, 0}},
        {"add", &PanelLayout::add_pos, {1150, 755}},
        {"+", &PanelLayout::label_add, {1160, 758}},
        {"Generation", &PanelLayout::label_generation, {18, 50}},
        {"Arrange", &PanelLayout::label_arrange, {18, 84}},
        {"New", &PanelLayout::label_new, {18, 710}},
        {"Open", &PanelLayout::label_open, {18, 744}},
        {"Save", &PanelLayout::label_save, {18, 778}},
        {"Ki", &PanelLayout::deco_ki, {3, 127}},
        {"Lo", &PanelLayout::deco_lo, {3, 368}},
        {"Save row", &PanelLayout::row_save, {0, 777}},
        {"Open row", &PanelLayout::row_open, {0, 743}},
        {"New row", &PanelLayout::row_new, {0, 709}},
        {"Generation row", &PanelLayout::row_generation, {0, 48}},
        {"Arrange row", &PanelLayout::row_arrange, {0, 82}},
        {"close highlight", &PanelLayout::highlight_close, {1169, 0}},
        {"maximise highlight", &PanelLayout::highlight_maximize, {1143, 0}},
        {"minimise highlight", &PanelLayout::highlight_minimize, {1117, 0}},
    };
    // Sizes are kept apart from places because they are only scaled, while a place also depends on
    // where the view lies.
    struct Size {
        const char* name;
        sf::Vector2f PanelLayout::*member;
        sf::Vector2f pixels;
    } const sizes[] = {
        {"glyph strip", &PanelLayout::glyph_strip_size, {100, 100}},
        {"logo", &PanelLayout::logo_size, {40, 40}},
        {"background", &PanelLayout::back_size, {155.15f, 820}},
        {"button", &PanelLayout::button_size, {122.727f, 26}},
        {"add", &PanelLayout::add_size, {122.727f, 42}},
        {"title highlight", &PanelLayout::title_highlight_size, {26, 20}},
    };
    for (const ViewCase& c : views) {
        const sf::View v = canvas_view_for(window_size, c.zoom, c.pan);
        const PanelLayout l = compute_panel_layout(v, window_size);
        // k is the number of canvas units in one window pixel: at zoom 1.913 the view is 820 *
        // 1.913 units high, so k is 1.913.
        EXPECT_FLOAT_EQ(l.k, v.getSize().y / H) << c.name;
        // Far from the origin a float holds canvas units to about 1/500 pixel.
        for (const Place& p : places) {
            const sf::Vector2f px = canvas_to_pixel(v, l.*p.member);
            EXPECT_NEAR(px.x, p.pixel.x, 2e-3) << c.name << ": " << p.name;
            EXPECT_NEAR(px.y, p.pixel.y, 2e-3) << c.name << ": " << p.name;
        }
        for (const Size& s : sizes) {
            // Dividing by k turns canvas units back into pixels. A button 122.727 pixels wide
            // measures about 234.8 units at zoom 1.913 and comes back as 122.727.
            EXPECT_NEAR((l.*s.member).x / l.k, s.pixels.x, 2e-3) << c.name << ": " << s.name;
            EXPECT_NEAR((l.*s.member).y / l.k, s.pixels.y, 2e-3) << c.name << ": " << s.name;
        }
    }
}

TEST(PanelLayout, HitBoxesStayOnTheSamePixels)
{
    // A window pixel and the whole answer expected there. All three parts are checked for each
    // probe, so a hit on one element that also reports another fails too.
    struct Probe {
        int x, y;
        TitleButton title;
        PanelButton button;
        bool add;
    };
    // Short names that keep the table below readable. Its probes come in pairs on either side of a
    // bound: x = 1147 misses the add box and 1148 hits it, although the add background is drawn
    // from 1150.
    const TitleButton no_title = TitleButton::none;
    const PanelButton no_button = PanelButton::none;
    // "Save" spans x 18 to 140.7 and y 778 to 804, every bound strict.
    const Probe probes[] = {
        {18, 790, no_title, no_button, false},
        {19, 790, no_title, PanelButton::save, false},
        {140, 790, no_title, PanelButton::save, false},
        {141, 790, no_title, no_button, false},
        {50, 778, no_title, no_button, false},
        {50, 779, no_title, PanelButton::save, false},
        {50, 803, no_title, PanelButton::save, false},
        {50, 805, no_title, no_button, false},
        {50, 774, no_title, no_button, false}, // between Open and Save
        {50, 745, no_title, PanelButton::open, false},
        {50, 769, no_title, PanelButton::open, false},
        {50, 711, no_title, PanelButton::new_project, false},
        {50, 735, no_title, PanelButton::new_project, false},
        {50, 740, no_title, no_button, false},
        {50, 50, no_title, no_button, false},
        {50, 51, no_title, PanelButton::generation, false},
        {140, 75, no_title, PanelButton::generation, false},
        {50, 80, no_title, no_button, false}, // between Generation and Arrange
        {50, 85, no_title, PanelButton::arrange, false},
        {140, 109, no_title, PanelButton::arrange, false},
        {50, 111, no_title, no_button, false},
        {5, 60, no_title, no_button, false}, // the highlight's left part is no hit box
        // Close is tested first; both bounds between close and maximise are strict.
        {W - 30, 10, TitleButton::close, no_button, false},
        {W - 4, 10, TitleButton::close, no_button, false},
        {W - 3, 10, no_title, no_button, false},
        {W - 30, 0, no_title, no_button, false},
        {W - 30, 17, TitleButton::close, no_button, false},
        {W - 30, 18, no_title, no_button, false},
        {W - 31, 10, TitleButton::maximize, no_button, false},
        {W - 56, 10, TitleButton::maximize, no_button, false},
        {W - 57, 10, no_title, no_button, false},
        {W - 58, 10, TitleButton::minimize, no_button, false},
        {W - 82, 10, TitleButton::minimize, no_button, false},
        {W - 83, 10, no_title, no_button, false},
        {W - 52, H - 66, no_title, no_button, true},
        {W - 1, H - 21, no_title, no_button, true},
        {W - 53, H - 40, no_title, no_button, false},
        {W - 10, H - 67, no_title, no_button, false},
        {W - 10, H - 20, no_title, no_button, false},
        {W, H - 40, no_title, no_button, false},
    };
    for (const ViewCase& c : views) {
        const sf::View v = canvas_view_for(window_size, c.zoom, c.pan);
        const PanelLayout l = compute_panel_layout(v, window_size);
        for (const Probe& p : probes) {
            // panel_hit takes the pointer twice, as a window pixel and as a canvas point. Both
            // have to come from the same pixel and the same view as the layout, or the probe would
            // test two different places.
            const sf::Vector2f mouse_window(static_cast<float>(p.x), static_cast<float>(p.y));
            const PanelHit hit = panel_hit(l, mouse_window, pixel_to_canvas(v, window_size, {p.x, p.y}));
            EXPECT_EQ(hit.title, p.title) << c.name << " at " << p.x << "," << p.y;
            EXPECT_EQ(hit.button, p.button) << c.name << " at " << p.x << "," << p.y;
            EXPECT_EQ(hit.add, p.add) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST(PanelLayout, AtZoomOneTheSaveBoxEndsExactlyOnItsBottomRow)
{
    // The box is 26 pixels high from row 778: row 804 is outside. (Zoomed, that
    // boundary lies within a rounding error of the row, so it is checked here only.)
    const sf::View v = canvas_view_for(window_size, 1.f, {0.f, 0.f});
    const PanelLayout l = compute_panel_layout(v, window_size);
    // In this view canvas units and window pixels are the same, so one pair of numbers can stand
    // for both arguments.
    EXPECT_EQ(panel_hit(l, {50, 804}, {50, 804}).button, PanelButton::none);
    EXPECT_EQ(panel_hit(l, {50, 803}, {50, 803}).button, PanelButton::save);
    // The right bound is 18 + 122.727 = 140.727, so 140 is the last whole pixel column inside the
    // box.
    EXPECT_NEAR(l.label_save.x + l.button_size.x, 140.727f, 1e-3);
}

TEST(PanelLayout, HighlightsLieOverWhatTheyHighlight)
{
    // With this view the highlight positions, which are in canvas units, can be compared directly
    // with pixels.
    const sf::View v = canvas_view_for(window_size, 1.f, {0.f, 0.f});
    const PanelLayout l = compute_panel_layout(v, window_size);
    const PanelHit save = panel_hit(l, {50, 790}, {50, 790});
    EXPECT_EQ(save.button_highlight_pos, sf::Vector2f(0, 777)); // 18 pixels left of the hit box
    // The canvas point is left at (0, 0), so a title button has to be found from the window pixel
    // alone. The three highlights start at 1169, 1143 and 1117, each 26 pixels from the next,
    // which is just their width: they touch without overlapping.
    EXPECT_EQ(panel_hit(l, {W - 30, 10}, {0, 0}).title_highlight_pos, sf::Vector2f(W - 31, 0));
    EXPECT_EQ(panel_hit(l, {W - 40, 10}, {0, 0}).title_highlight_pos, sf::Vector2f(W - 57, 0));
    EXPECT_EQ(panel_hit(l, {W - 70, 10}, {0, 0}).title_highlight_pos, sf::Vector2f(W - 83, 0));
}
