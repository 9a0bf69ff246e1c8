#include "diagram/interaction.h"

#include "app/shared_state.h"
#include "diagram/box_of.h"
#include "diagram/text_admission.h"

#include <iostream>

namespace {

// What tells the three editors apart.
struct Editor {
    bool in_zone;
    const char* hover_line;
    const char* copy_line;
    char (&key)[name_capacity];
    bool& editing;
    bool is_name;
};

// The field an editor writes: a class name, or a text block with its line count.
struct Field {
    char (*name)[name_capacity];
    TextBlock* block;
    std::uint32_t* lines;

    std::string read() const { return name ? name_of(*name) : text_of(*block); }
    std::size_t capacity() const { return name ? name_capacity - 1 : text_capacity; }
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

// "$1@" can never be a key from unique_name: it marks an edit left by a press elsewhere.
constexpr char left_edit_key[] = "$1@";

void run_editor(NodeView& v, const Editor& e, const Field& f)
{
    const ClassRecord& r = *v.cursor;
    const bool pressed = mouse_flags.test(Mouse::left_pending);

    if (e.in_zone && !v.dragging) {
        std::cout << e.hover_line << '\n';
        if (pressed) {
            if (e.is_name) {
                std::cout << "chang name\n";
                mode_flags.set(Mode::skip_enter);
            }
            store_name(e.key, r.PrimaryKey);
            e.editing = true;
            input_buffer = f.read();
            mode_flags.set(Mode::text_input);
        }
    } else if (pressed && same_key(e.key, r.PrimaryKey)) {
        std::cout << "ative attributeEdite out rest\n";
        e.editing = false;
        if (e.is_name) mode_flags.clear(Mode::skip_enter);
        store_name(e.key, left_edit_key);
    }

    if (!e.editing || !same_key(e.key, r.PrimaryKey)) return;
    const std::string stored = f.read();
    if (stored == input_buffer) return;
    // The buffer is trimmed to what the field accepts, so the user sees what is stored.
    input_buffer = admit_typing(stored, input_buffer, f.capacity());
    if (stored == input_buffer) return;
    std::cout << e.copy_line << '\n';
    f.write(input_buffer);
    std::cout << input_buffer << '\n';
}

} // namespace

void edit_name(NodeView& view)
{
    ClassRecord& r = *view.cursor;
    const BoxRect b = box_of(r);
    const sf::FloatRect k = text_bounds(view, view.name_text, r.PrimaryKey);
    view.name_text.setPosition(b.x + b.w / 2 - k.width / 2, b.y);
    run_editor(view,
               {in_name_zone(b, k.width, k.height, pointer()), "ative NameEdite",
                "edit mode  NameEdite", view.name_edit_key, view.name_editing, true},
               {&r.UserName, nullptr, nullptr});
}

void edit_attributes(NodeView& view)
{
    ClassRecord& r = *view.cursor;
    run_editor(view,
               {in_attr_zone(box_of(r), r.attr_lines, pointer()), "ative attributeEdite",
                "edit mode  attributeEdite", view.attr_edit_key, view.attr_editing, false},
               {nullptr, r.AD, &r.attr_lines});
}

void edit_methods(NodeView& view)
{
    ClassRecord& r = *view.cursor;
    run_editor(view,
               {in_method_zone(box_of(r), r.attr_lines, pointer()), "ative methodEdite",
                "edit mode  MethodeEdite", view.method_edit_key, view.method_editing, false},
               {nullptr, r.MD, &r.method_lines});
}
