/*
 * Builds class and link records and puts them in the diagram's lists, so that a test can start
 * from a known diagram. One class builder fills a new record itself and appends it last; the other
 * lets copy_data make the record and then changes its texts. The pointers returned are to the
 * records in the lists, so a test can go on changing them there.
 */
#include "support/diagram_records.h"

#include "diagram/node_view.h"

ClassRecord* append_filled_class(const std::string& key, const std::string& name, const std::string& attributes,
                                 const std::string& methods, float px, float py, float width, float height)
{
    ClassRecord* r = new_class_record();
    // The text blocks must exist before store_text, which is handed what AD and MD point to.
    r->AD = new_text_block();
    r->MD = new_text_block();
    store_name(r->PrimaryKey, key);
    store_name(r->UserName, name);
    store_text(*r->AD, attributes);
    store_text(*r->MD, methods);
    r->width = width;
    r->height = height;
    r->px = px;
    r->py = py;
    // Counted from the stored blocks, so these lines have to come after both store_text calls.
    r->attr_lines = count_lines(*r->AD);
    r->method_lines = count_lines(*r->MD);
    append_class(r);
    return r;
}

ClassRecord* append_added_class(NodeView& view, const std::string& key, float x, float y,
                                const std::string& attributes, const std::string& methods)
{
    copy_data(view, key, false, x, y);
    // The new class is taken to be the last in the list, so this relies on copy_data having
    // appended one.
    ClassRecord* r = class_list;
    while (r->next) r = r->next;
    store_text(*r->AD, attributes);
    store_text(*r->MD, methods);
    r->attr_lines = count_lines(*r->AD);
    r->method_lines = count_lines(*r->MD);
    return r;
}

LinkRecord* append_link_record(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    LinkRecord* l = new_link_record(from, from_side, to, to_side);
    append_link(l);
    return l;
}
