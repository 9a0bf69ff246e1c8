/*
 * Builds a synthetic diagram in two passes. The first fills, sizes and places the classes, all
 * sharing the same two texts; the second links them into a ring through the pointers kept in
 * records.
 */
#include "big_project.h"

#include "diagram/box_geometry.h"
#include "diagram/records.h"

#include <string>
#include <vector>

namespace {

// Appends `line(k)` for k = 0, 1, ... while the text stays within `limit` bytes.
template <class Line>
std::string filled_text(std::size_t limit, Line line)
{
    std::string text;
    for (int k = 0;; ++k) {
        const std::string next = (k ? "\n" : "") + line(k);
        // The newline is counted too, so a line goes in whole or not at all: the attributes stop
        // after 26 lines at 977 bytes, as the next 38 would exceed 1000.
        if (text.size() + next.size() > limit) return text;
        text += next;
    }
}

} // namespace

void build_big_project(int classes)
{
    free_diagram();
    const std::string attributes = filled_text(1000, [](int k) {
        return "attribute_" + std::to_string(k) + ":std::vector<std::string>";
    });
    const std::string methods = filled_text(1000, [](int k) {
        return "method_" + std::to_string(k) + "(a:int, b:const std::string&):bool";
    });

    std::vector<ClassRecord*> records;
    for (int i = 0; i < classes; ++i) {
        ClassRecord* r = new_class_record();
        r->AD = new_text_block();
        r->MD = new_text_block();
        const std::string key = "Class" + std::to_string(i);
        store_name(r->PrimaryKey, key);
        store_name(r->UserName, key);
        store_text(*r->AD, attributes);
        store_text(*r->MD, methods);
        r->attr_lines = count_lines(*r->AD);
        r->method_lines = count_lines(*r->MD);
        r->width = 250.f;
        r->height = box_geometry(*r).edited_height;
        r->px = static_cast<float>((i % 40) * 320);
        // Integer division gives the row: class 41 lands in column 1, row 1. Rows align only while
        // all boxes are equally tall.
        r->py = static_cast<float>((i / 40) * (r->height + 80.f));
        append_class(r);
        records.push_back(r);
    }

    for (int i = 0; i < classes; ++i) {
        // The modulo closes the ring, 999 back to 0; a single class links to itself.
        append_link(new_link_record(records[static_cast<std::size_t>(i)], 'R',
                                    records[static_cast<std::size_t>((i + 1) % classes)], 'L'));
    }
}

