/*
 * Keeps the document's class and link lists and the fixed-size text fields of their records. A new
 * record is in no list until it is appended at the tail, so list order is the order of adding.
 * Classes are linked both ways and can be taken out by themselves; links run forward only, so
 * removal needs the one before. Links point at classes without owning them, and freeing a class
 * leaves its links as they are.
 */
#include "diagram/records.h"

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iostream>

ClassRecord* class_list = nullptr;
LinkRecord* link_list = nullptr;

ClassRecord* new_class_record()
{
    return static_cast<ClassRecord*>(std::calloc(1, sizeof(ClassRecord)));
}

TextBlock* new_text_block()
{
    return static_cast<TextBlock*>(std::calloc(1, sizeof(TextBlock)));
}

void free_class_record(ClassRecord* r)
{
    if (!r) return;
    // free accepts null, so a record without text blocks can be freed too.
    std::free(r->AD);
    std::free(r->MD);
    std::free(r);
}

LinkRecord* new_link_record(ClassRecord* from, std::uint8_t from_side, ClassRecord* to, std::uint8_t to_side)
{
    auto* l = static_cast<LinkRecord*>(std::calloc(1, sizeof(LinkRecord)));
    l->from = from;
    l->from_side = from_side;
    l->to = to;
    l->to_side = to_side;
    return l;
}

void set_class_defaults(ClassRecord& r)
{
    r.width = 250.f;
    r.height = 95.f;
    r.attr_lines = 1;
    r.method_lines = 1;
}

void append_class(ClassRecord* r)
{
    r->next = nullptr;
    if (!class_list) {
        r->prev = nullptr;
        class_list = r;
        return;
    }
    ClassRecord* tail = class_list;
    while (tail->next) tail = tail->next;
    tail->next = r;
    r->prev = tail;
}

void append_link(LinkRecord* l)
{
    l->next = nullptr;
    if (!link_list) {
        link_list = l;
        return;
    }
    LinkRecord* tail = link_list;
    while (tail->next) tail = tail->next;
    tail->next = l;
}

void remove_class(ClassRecord* r)
{
    if (!r->prev) {
        class_list = r->next;
        if (r->next) r->next->prev = nullptr;
    } else if (r->next) {
        r->prev->next = r->next;
        r->next->prev = r->prev;
    } else {
        r->prev->next = nullptr;
    }
    free_class_record(r);
}

void remove_link(LinkRecord* l, LinkRecord* before)
{
    // `before` may be null for the first link only: a null makes l->next the head, and links ahead
    // of l would drop out of the list.
    if (before)
        before->next = l->next;
    else
        link_list = l->next;
    std::free(l);
}

std::size_t free_all_links()
{
    std::size_t n = 0;
    for (LinkRecord* l = link_list; l;) {
        LinkRecord* next = l->next;
        std::free(l);
        l = next;
        ++n;
    }
    link_list = nullptr;
    return n;
}

std::string text_of(const TextBlock& b)
{
    return std::string(b.name, strnlen(b.name, text_capacity));
}

std::string name_of(const char (&field)[name_capacity])
{
    return std::string(field, strnlen(field, name_capacity - 1));
}

void store_name(char (&field)[name_capacity], const std::string& src)
{
    std::memset(field, 0, name_capacity);
    // At most 127 bytes go in, so the last byte keeps its zero from memset: of a 200-byte name the
    // first 127 stay.
    std::memcpy(field, src.data(), std::min(src.size(), name_capacity - 1));
}

void store_text(TextBlock& b, const std::string& src)
{
    std::memset(b.name, 0, text_capacity);
    // A text of 1024 bytes or more leaves no NUL, so readers have to stop at text_capacity.
    std::memcpy(b.name, src.data(), std::min(src.size(), text_capacity));
}

std::string link_text_of(const LinkText& field)
{
    return std::string(field, strnlen(field, link_text_bytes));
}

void store_link_text(LinkText& field, const std::string& src)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, src.data(), std::min(src.size(), link_text_bytes));
}

// Compares addresses without reading through l, so l need not point at a live link.
bool link_listed(const LinkRecord* l)
{
    for (const LinkRecord* k = link_list; k; k = k->next)
        if (k == l) return true;
    return false;
}

bool same_key(const char* a, const char* b)
{
    return std::strncmp(a, b, name_capacity) == 0;
}

std::uint32_t count_lines(const TextBlock& b)
{
    // An empty text counts as one line, and a final LF adds one: a, LF, b, LF gives 3.
    std::uint32_t n = 1;
    for (std::size_t i = 0; i < text_capacity && b.name[i]; ++i)
        if (b.name[i] == '\n') ++n;
    return n;
}

void clear_classes()
{
    std::cout << "step1\n";
    if (!class_list) return;
    ClassRecord* r = class_list;
    while (r->next) r = r->next;
    std::cout << "step2\n";
    while (r) {
        ClassRecord* prev = r->prev;
        std::cout << "name_user:" << name_of(r->PrimaryKey) << '\n';
        free_class_record(r);
        r = prev;
    }
    class_list = nullptr;
    std::cout << "step3\n";
}

void clear_diagram()
{
    // The links still hold the freed classes' addresses after this; free_all_links follows only
    // next, so it never reads them.
    clear_classes();
    std::cout << 0 << '\n';
    std::cout << free_all_links() << '\n';
}

void free_diagram()
{
    free_all_links();
    for (ClassRecord* r = class_list; r;) {
        ClassRecord* next = r->next;
        free_class_record(r);
        r = next;
    }
    class_list = nullptr;
}
