#pragma once
// What a frame of the main window shows, in brief, and the rule that decides
// whether a pass presents a frame: no visible change, no frame. A pass whose
// look equals that of the frame on screen would draw the very same pixels (the
// pointer moved over empty canvas, a release ended nothing), so it draws
// nothing, and the software renderer of a machine without a graphics card
// rests.

#include "app/canvas_picture.h"
#include "app/pixel_rects.h"
#include "diagram/node_view.h"
#include "panel/side_panel.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstdint>
#include <optional>

struct FrameLook {
    sf::Vector2u window_size;
    sf::Vector2i window_position;
    sf::Vector2f view_center, view_size;
    float view_rotation = 0.f;
    std::uint64_t diagram = 0;   // diagram_digest()
    std::uint64_t message = 0;   // serial of the message shown; 0 while none is
    std::uint64_t highlights = 0;  // the hover bits of the panel's buttons, "+" and the title glyphs
    sf::Vector2f button_highlight;
    sf::FloatRect title_highlight;
    sf::Color title_fill;
    sf::String project_title;  // the file name and unsaved mark in the title strip
    // An edit's text, caret and selection, and whether Enter is still to end a name edit.
    std::size_t edit_text = 0;  // a hash
    std::size_t caret_at = 0, caret_anchor = 0;
    bool skip_enter = false;
    // Where the highlights lie, in window pixels.
    sf::IntRect button_pixels, title_pixels;
};

bool operator==(const FrameLook& a, const FrameLook& b);
inline bool operator!=(const FrameLook& a, const FrameLook& b) { return !(a == b); }

// What makes a pass draw whatever the look says.
struct FrameForce {
    bool lost = false;  // the window's content was lost (uncovered, shown again)
    bool due = false;   // the rare safety redraw of a resting window
    // A link drag, a text edit, a chooser offered: the drawing pass itself
    // follows the pointer with the link's end, ends the drag, blinks the caret,
    // sizes the box and lays out the chooser.
    bool live = false;
};

// Whether a pass presents a frame: nothing drawn yet, a forced one, or a look
// that differs from the one on screen.
bool frame_wanted(const std::optional<FrameLook>& shown, const FrameLook& now, const FrameForce& force);

// The look of the main window as the pass leaves it before drawing: the
// window's place and size, the canvas view, the diagram, the message line and
// the panel's highlights (layout_panel has hit-tested the pointer).
FrameLook look_of(const sf::RenderWindow& window, const sf::View& view, const NodeView& editor,
                  const SidePanel& panel);

// The part of the look the canvas shows: the diagram, the view, the window's size.
CanvasKey canvas_of(const FrameLook& look);

// The window pixels a frame must draw when the one on screen, `shown`, is
// still in the window's buffer and only what lies over the canvas changed:
// the highlights that moved, and the message lines when the message changed.
// None when the frame must be drawn everywhere.
std::optional<sf::IntRect> overlay_damage(const FrameLook& shown, const FrameLook& now);

// The window pixels the message line and the notice above it may cover.
sf::IntRect message_pixels(sf::Vector2u window);

// The window pixels a rectangle of the canvas covers, two pixels more about it
// for the edges' smoothing, within the window.
sf::IntRect canvas_pixels(const sf::RenderWindow& window, const sf::View& view, const sf::FloatRect& r);

// Whether the drawing pass itself changes what it shows from frame to frame.
bool live_drawing(const NodeView& editor);
