/*
 * Adds one class to the diagram, either a new one with default values at a given point or a copy
 * of the class held in the view's CM. The record gets its own text blocks first and joins the list
 * last, once it is filled in. When copying from CM, the name and position passed in are ignored.
 */
#include "diagram/node_view.h"

#include "report/traces.h"

#include <cstring>
#include <iostream>

void copy_data(NodeView& view, std::string name, bool from_CM, float x, float y)
{
    ClassRecord* r = new_class_record();
    r->AD = new_text_block();
    r->MD = new_text_block();
    if (!from_CM) {
        store_name(r->PrimaryKey, name);
        store_name(r->UserName, name);
        set_class_defaults(*r);
        r->px = x;
        r->py = y;
    } else {
        const ClassRecord& cm = view.CM;
        std::memcpy(r->PrimaryKey, cm.PrimaryKey, name_capacity);
        std::memcpy(r->UserName, cm.UserName, name_capacity);
        // The whole fields are copied as raw bytes, so the last byte is set to NUL to keep each
        // name ended whatever CM held.
        r->PrimaryKey[name_capacity - 1] = '\0';
        r->UserName[name_capacity - 1] = '\0';
        r->px = cm.px;
        r->py = cm.py;
        r->width = cm.width;
        r->height = cm.height;
        r->attr_lines = cm.attr_lines;
        r->method_lines = cm.method_lines;
        r->kind = cm.kind;
        const std::string attributes = text_of(*cm.AD);
        if (traces_on())
            for (char c : attributes) std::cout << c << '\n';
        // Only the text is carried over, into the blocks made above; copying the pointers would
        // leave two records sharing one block.
        store_text(*r->AD, attributes);
        const std::string methods = text_of(*cm.MD);
        store_text(*r->MD, methods);
        std::cout << "!copy_dataCM.MD->name::" << methods << '\n';
    }
    append_class(r);
}
