#include "diagram/records.h"

#include <cstdlib>
#include <algorithm>
#include <cstring>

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
    std::free(r->AD);
    std::free(r->MD);
    std::free(r);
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
    std::memcpy(field, src.data(), std::min(src.size(), name_capacity - 1));
}

void store_text(TextBlock& b, const std::string& src)
{
    std::memset(b.name, 0, text_capacity);
    std::memcpy(b.name, src.data(), std::min(src.size(), text_capacity));
}

bool same_key(const char* a, const char* b)
{
    return std::strncmp(a, b, name_capacity) == 0;
}

std::uint32_t count_lines(const TextBlock& b)
{
    std::uint32_t n = 1;
    for (std::size_t i = 0; i < text_capacity && b.name[i]; ++i)
        if (b.name[i] == '\n') ++n;
    return n;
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
