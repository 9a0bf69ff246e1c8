#include "diagram/interaction.h"

#include "diagram/box_geometry.h"
#include "diagram/box_of.h"
#include "diagram/caret_geometry.h"
#include "diagram/text_admission.h"
#include "state/shared_state.h"
#include "text/caret_moves.h"

#include <iostream>

namespace {

using Section = TextSection;
constexpr Section sections[] = {Section::name, Section::attributes, Section::methods};

// One editor's state in the view, and its trace lines.
struct Slot {
    char (&key)[name_capacity];
    bool& editing;
    const char* hover_line;
    const char* copy_line;
};

Slot slot(NodeView& v, Section s)
{
    switch (s) {
    case Section::name:
        return {v.name_edit_key, v.name_editing, "ative NameEdite", "edit mode  NameEdite"};
    case Section::attributes:
        return {v.attr_edit_key, v.attr_editing, "ative attributeEdite", "edit mode  attributeEdite"};
    case Section::methods:
        break;
    }
    return {v.method_edit_key, v.method_editing, "ative methodEdite", "edit mode  MethodeEdite"};
}

// The field an editor writes: a class name, or a text block with its line count.
struct Field {
    char (*name)[name_capacity];
    TextBlock* block;
    std::uint32_t* lines;

    std::string read() const { return name ? name_of(*name) : text_of(*block); }
    std::size_t capacity() const { return name ? kept_name_bytes : text_capacity; }
    void write(const std::string& s) const
    {
        if (name) {
            store_name(*name, s);
        } else {
            store_text(*block, s);
            *lines = count_lines(*block);
        }
    }
};

Field field_of(ClassRecord& r, Section s)
{
    switch (s) {
    case Section::name:
        return {&r.UserName, nullptr, nullptr};
    case Section::attributes:
        return {nullptr, r.AD, &r.attr_lines};
    case Section::methods:
        break;
    }
    return {nullptr, r.MD, &r.method_lines};
}

// "$1@" can never be a key from unique_name: it marks an edit left by a press elsewhere.
constexpr char left_edit_key[] = "$1@";

ClassRecord* record_keyed(const char* key)
{
    for (ClassRecord* r = class_list; r; r = r->next)
        if (same_key(r->PrimaryKey, key)) return r;
    return nullptr;
}

void copy_back(const Slot& e, const Field& f)
{
    const std::string stored = f.read();
    if (stored == input_buffer) return;
    // The buffer is trimmed to what the field accepts, so the user sees what is stored.
    input_buffer = admit_typing(stored, input_buffer, f.capacity());
    if (stored == input_buffer) return;
    std::cout << e.copy_line << '\n';
    f.write(input_buffer);
    std::cout << input_buffer << '\n';
}

// Ends one editor's edit as a press elsewhere does. `r` is the edited record, or
// null when it is gone; what was typed since the last frame is copied into it first.
void leave(NodeView& v, Section s, ClassRecord* r)
{
    const Slot e = slot(v, s);
    if (e.editing && r) copy_back(e, field_of(*r, s));
    if (e.editing) ++v.edits_ended;
    std::cout << "ative attributeEdite out rest\n";
    // A name edit that Enter already ended no longer owns skip_enter.
    if (s == Section::name && e.editing) mode_flags.clear(Mode::skip_enter);
    // Keys no longer reach a text: Delete deletes the class again, arrows pan.
    if (e.editing) mode_flags.clear(Mode::text_input);
    e.editing = false;
    v.text_drag = false;
    store_name(e.key, left_edit_key);
}

// Where the section's text lies and how it is drawn, for placing the caret.
struct Placement {
    TextFace face;
    sf::Vector2f origin;
};

Placement placement(NodeView& v, Section s, const ClassRecord& r)
{
    const BoxGeometry g = box_geometry(r);
    switch (s) {
    case Section::name: {
        const sf::FloatRect n = text_bounds(v, v.name_text, name_of(r.UserName));
        return {{v.batch.atlas, v.name_text.getFont(), v.name_text.getCharacterSize()},
                name_geometry(g, {n.width, n.height}).text};
    }
    case Section::attributes:
        return {{v.batch.atlas, v.attr_text.getFont(), v.attr_text.getCharacterSize()}, g.attr_text};
    case Section::methods:
        break;
    }
    return {{v.batch.atlas, v.method_text.getFont(), v.method_text.getCharacterSize()}, g.method_text};
}

std::size_t stop_under_pointer(NodeView& v, Section s, const ClassRecord& r)
{
    const Placement p = placement(v, s, r);
    return stop_at(p.face, input_buffer, mouse_canvas - p.origin);
}

// The one input buffer serves one edit: whatever else was edited is ended first,
// with its copy-back, so that no keystroke goes into two fields.
void start(NodeView& v, Section s, ClassRecord& r)
{
    const Slot e = slot(v, s);
    const Field f = field_of(r, s);
    if (e.editing && same_key(e.key, r.PrimaryKey))
        copy_back(e, f);
    else
        end_edit(v);
    if (s == Section::name) {
        std::cout << "chang name\n";
        mode_flags.set(Mode::skip_enter);
    }
    store_name(e.key, r.PrimaryKey);
    e.editing = true;
    input_buffer = f.read();
    input_caret = EditCaret{};
    input_caret.capacity = f.capacity();
    input_caret.single_line = s == Section::name;
    input_caret.title_font = s == Section::name;
    v.edit_start_text = input_buffer;
    v.edit_start_width = r.width;
    v.edit_start_height = r.height;
    mode_flags.set(Mode::text_input);
}

void run_editor(NodeView& v, Section s, bool in_zone)
{
    ClassRecord& r = *v.cursor;
    const Slot e = slot(v, s);
    if (in_zone && !v.dragging) std::cout << e.hover_line << '\n';
    if (v.press_fresh) {
        // Only the class the press landed on starts an edit, and only when the
        // press started neither a header drag nor a link drag.
        if (in_zone && !v.dragging && !v.linking && v.press_target == &r) {
            const bool again = e.editing && same_key(e.key, r.PrimaryKey);
            start(v, s, r);
            // A press that starts an edit puts the caret at the end, ready to
            // add or take back.
            if (!again) place_caret(input_buffer, input_caret, input_buffer.size(), false);
            press_edited_text(v, stop_under_pointer(v, s, r), !again);
        } else if (same_key(e.key, r.PrimaryKey)) {
            leave(v, s, &r);
        }
    }
    if (!e.editing || !same_key(e.key, r.PrimaryKey)) return;
    copy_back(e, field_of(r, s));
    if (!mouse_flags.test(Mouse::left_pending)) v.text_drag = false;
    if (v.text_drag && !v.press_fresh)
        drag_edited_text(v, stop_under_pointer(v, s, r));
}

} // namespace

void press_edited_text(NodeView& view, std::size_t stop, bool fresh)
{
    if (fresh) view.text_presses.forget();
    const bool second = view.text_presses.second_press(stop, PressRepeat::Clock::now());
    view.text_drag = !fresh;
    view.drag_word.reset();
    if (fresh) return;
    if (!second) {
        place_caret(input_buffer, input_caret, stop, false);
        return;
    }
    select_word(input_buffer, input_caret, stop);
    view.drag_word.emplace(input_caret.anchor, input_caret.at);
}

void drag_edited_text(NodeView& view, std::size_t stop)
{
    if (view.drag_word) drag_from_word(input_buffer, input_caret, view.drag_word->first, view.drag_word->second, stop);
    else place_caret(input_buffer, input_caret, stop, true);
}

void edit_name(NodeView& view)
{
    ClassRecord& r = *view.cursor;
    const BoxRect b = box_of(r);
    const sf::Vector2f k = name_extent(view, r);
    view.name_text.setPosition(name_geometry(box_geometry(r), k).text);
    run_editor(view, Section::name, in_name_zone(b, k.x, k.y, pointer()));
}

void edit_attributes(NodeView& view)
{
    ClassRecord& r = *view.cursor;
    run_editor(view, Section::attributes, in_attr_zone(box_of(r), r.attr_lines, pointer()));
}

void edit_methods(NodeView& view)
{
    ClassRecord& r = *view.cursor;
    run_editor(view, Section::methods, in_method_zone(box_of(r), r.attr_lines, pointer()));
}

bool text_edit_active(const NodeView& view)
{
    return view.name_editing || view.attr_editing || view.method_editing || view.link_editing;
}

void end_edit(NodeView& view)
{
    end_link_edit(view);
    for (Section s : sections)
        if (slot(view, s).editing) leave(view, s, record_keyed(slot(view, s).key));
}

std::optional<EditPlace> edit_place(const NodeView& view)
{
    const struct {
        bool editing;
        const char* key;
        Section section;
    } edits[] = {{view.name_editing, view.name_edit_key, Section::name},
                 {view.attr_editing, view.attr_edit_key, Section::attributes},
                 {view.method_editing, view.method_edit_key, Section::methods}};
    for (const auto& e : edits)
        if (e.editing)
            if (ClassRecord* r = record_keyed(e.key)) return EditPlace{r, e.section};
    return std::nullopt;
}

TextSection tab_order(TextSection from, bool back)
{
    const std::size_t i = static_cast<std::size_t>(from);
    return sections[(i + (back ? 2 : 1)) % 3];
}

void start_edit(NodeView& view, ClassRecord& r, TextSection section)
{
    start(view, section, r);
    place_caret(input_buffer, input_caret, input_buffer.size(), false);
}

void end_all_editing(NodeView& view)
{
    end_edit(view);
    for (Section s : sections) store_name(slot(view, s).key, left_edit_key);
    mode_flags.clear(Mode::skip_enter);
    forget_records(view, nullptr);
}
