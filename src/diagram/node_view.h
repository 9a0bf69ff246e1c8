#pragma once
// The one object that draws and edits every class: its shapes, texts and
// editing state are applied to each record of class_list in turn. The shapes
// and texts hold the style (fonts, sizes, colours, outlines) and where the
// current class's pieces go; the batch turns them into triangles.

#include "connector/connector.h"
#include "diagram/chooser.h"
#include "diagram/class_pieces.h"
#include "diagram/draw_batch.h"
#include "diagram/link_fields.h"
#include "diagram/link_pieces.h"
#include "diagram/records.h"
#include "text/press_repeat.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Clock.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

struct PendingLink {
    ClassRecord* from = nullptr;
    std::uint8_t from_side = 0;
    ClassRecord* to = nullptr;
    std::uint8_t to_side = 0;
};

struct NodeView {
    NodeView();
    ~NodeView();
    NodeView(const NodeView&) = delete;
    NodeView& operator=(const NodeView&) = delete;

    Connector connector;
    bool linking = false;
    bool link_target_set = false;
    sf::Clock caret_clock;
    sf::RectangleShape caret;
    sf::RectangleShape select_frame;
    sf::Text name_text;
    sf::Text attr_text;
    sf::Text method_text;
    float handle_margin = 5.f;
    char drag_key[name_capacity] = {};
    bool dragging = false;
    char attr_edit_key[name_capacity] = {};
    bool attr_editing = false;
    char method_edit_key[name_capacity] = {};
    bool method_editing = false;
    char name_edit_key[name_capacity] = {};
    bool name_editing = false;
    // The press that placed the caret in the edited text is still held: the
    // pointer's moves select from there.
    bool text_drag = false;
    // The presses on the edited text, for its double clicks, and the word a
    // double click selected while its press is held: dragging on extends from it.
    PressRepeat text_presses;
    std::optional<std::pair<std::size_t, std::size_t>> drag_word;
    // The edited field's text and its box's size when the edit began: an edit
    // that has not changed the text leaves the box as it was.
    std::string edit_start_text;
    // Grows whenever an edit ends, so that the document records each edit as a
    // step of its own even when a press goes straight into another text.
    unsigned edits_ended = 0;
    float edit_start_width = 0.f;
    float edit_start_height = 0.f;
    char active_key[name_capacity] = {};
    bool active = false;
    // The left press being held belongs to one class at most: the topmost under
    // the pointer when it came down (null on empty canvas). Edits, drags and
    // link drags start only in the pass that first sees the press.
    bool press_seen = false;
    bool press_fresh = false;
    const ClassRecord* press_target = nullptr;
    // The press was the chooser's: it neither reaches a class nor draws a band.
    bool press_claimed = false;
    // The classes selected together, by key; the active class is one of them.
    std::unordered_set<std::string> selected;
    // The rubber band, from the press on empty canvas to the pointer, while
    // that press is held; with Shift it adds to band_base, what was selected.
    bool banding = false;
    sf::Vector2f band_from, band_to;
    std::unordered_set<std::string> band_base;
    // A header drag of a selected class moves every selected class: the
    // dragged one's move in this pass, which the others follow.
    bool group_drag = false;
    sf::Vector2f group_step;
    // A plain press on a selected class among several: let go unmoved, it
    // selects that class alone; Shift+press on a class: it joins or leaves.
    std::string collapse_key;
    std::string shift_key;
    sf::CircleShape handle_left;
    sf::CircleShape handle_right;
    sf::CircleShape handle_bottom;
    sf::Vector2f grab_offset;
    sf::RectangleShape box;
    sf::RectangleShape edit_field;
    sf::Vertex header_line[2];
    sf::Vertex section_line[2];
    ClassRecord CM{};
    ClassRecord* cursor = nullptr;
    PendingLink pending_link;
    LinkRecord load_link{};

    DrawBatch batch;
    ShapeMesh handle_mesh;        // a handle as its shape is drawn
    ShapeMesh handle_mesh_small;  // the same with fewer points, once a handle is a few pixels wide
    ShapeMesh handle_mesh_square; // a square of the same area, once it is hardly more than three
    TextLayout name_layout, attr_layout, method_layout;
    TextLayout link_text_layout, stereotype_layout;
    // The link a press selected (null when none): highlighted, offered the chooser, removed by Delete.
    LinkRecord* selected_link = nullptr;
    // The link text being edited, in the same input buffer as a class's texts.
    bool link_editing = false;
    LinkRecord* link_edit = nullptr;
    LinkField link_edit_field = LinkField::label;
    sf::Text link_edit_text;  // the edited text as it stands, for its caret
    // The chooser on offer, for the selected link or for the class keyed
    // chooser_class_key, beside the window point where it was asked for. Its
    // layout is the one last drawn, so that a press hits what is seen.
    bool chooser_open = false;
    bool chooser_for_class = false;
    char chooser_class_key[name_capacity] = {};
    sf::Vector2f chooser_at;
    ChooserLayout chooser_layout;
    std::vector<LinkPieces> link_pieces;  // one per link, in list order
    std::vector<ClassPieces> pieces;  // one per class, in list order
    std::size_t pieces_used = 0;      // classes drawn so far this frame
    ClassTurn turn;
};

// The bounds of `s` in the font and size of `text`, as `text` would measure it.
sf::FloatRect text_bounds(NodeView& view, const sf::Text& text, const std::string& s);

// The size of the part of a class's header that is its name: the name it shows,
// and never less than its key's text, where an emptied name is still found.
// Only a press inside the box acts on its name, so with the pointer elsewhere
// the key's text is all that is measured: the pass over every class stays cheap.
sf::Vector2f name_extent(NodeView& view, const ClassRecord& r);

// Creates a class record and appends it to class_list. With from_CM false the
// record is a new class keyed `name` at (x, y); with from_CM true it is a copy
// of the view's staging record CM (name, x and y are then ignored).
void copy_data(NodeView& view, std::string name, bool from_CM, float x, float y);

// A key no record carries yet: "Class", or else the first free "Class(n)".
std::string unique_name();

// The view lets go of record `r`, or of every record when `r` is null: its
// header drag, link drag, text edits, active mark, selection, cursor and held press end,
// so that nothing points at a record about to be freed and no class that later
// takes its key inherits them. What was typed is not copied back (end_edit does that).
void forget_records(NodeView& view, const ClassRecord* r);

// Finds the record keyed `key`; leaves *out unchanged when there is none.
bool FindName(std::string key, ClassRecord** out);

// Each key of class_list to its first class, the one FindName finds.
using ClassKeys = std::unordered_map<std::string, ClassRecord*>;
ClassKeys class_keys();
// FindName in `keys` (made by class_keys from the list as it is), with the
// same traces: for a loader that looks up both ends of a thousand links.
bool FindName(const std::string& key, ClassRecord** out, const ClassKeys& keys);
