#pragma once
// The diagram document: class records and link records in two hand-made lists.
// The main thread alone creates, changes and frees them (under diagram_mutex).

#include <cstddef>
#include <cstdint>
#include <string>

#include "uml/uml_kinds.h"

constexpr std::size_t name_capacity = 128;   // 127 bytes and the NUL
constexpr std::size_t text_capacity = 1024;  // a text fills its block, NUL or not
// The bytes of a name a project file keeps: an edit stops there, so a saved
// name never comes back cut.
constexpr std::size_t kept_name_bytes = 32;

struct TextBlock {
    char name[text_capacity];
    char unused[8];
};

struct ClassRecord {
    char PrimaryKey[name_capacity];
    char UserName[name_capacity];
    TextBlock* AD;
    TextBlock* MD;
    float width;
    float height;
    std::uint32_t attr_lines;
    std::uint32_t method_lines;
    float px;
    float py;
    ClassRecord* next;
    ClassRecord* prev;
    ClassKind kind;
};

struct LinkRecord {
    ClassRecord* from;
    std::uint8_t from_side;
    ClassRecord* to;
    std::uint8_t to_side;
    LinkRecord* next;
    LinkKind kind;
    // Multiplicity and role name at each end, and the label: NUL-terminated.
    char from_mult[link_text_bytes + 1];
    char from_role[link_text_bytes + 1];
    char to_mult[link_text_bytes + 1];
    char to_role[link_text_bytes + 1];
    char label[link_text_bytes + 1];
};

extern ClassRecord* class_list;
extern LinkRecord* link_list;

// Zero-filled heap records; a class record owns its two text blocks.
ClassRecord* new_class_record();
void free_class_record(ClassRecord* r);
TextBlock* new_text_block();

// A link from `from`'s side to `to`'s side, in no list yet.
LinkRecord* new_link_record(ClassRecord* from, std::uint8_t from_side, ClassRecord* to, std::uint8_t to_side);

// A class as the add button makes it: 250 by 95, one (empty) line in each text.
void set_class_defaults(ClassRecord& r);

// Whether `l` is one of link_list's links (a pointer kept from an earlier frame may not be).
bool link_listed(const LinkRecord* l);

void append_class(ClassRecord* r);
void append_link(LinkRecord* l);

// Takes `r` out of class_list and frees it.
void remove_class(ClassRecord* r);
// Takes `l` out of link_list and frees it; `before` is the link ahead of it in
// the list, or null when `l` is the first.
void remove_link(LinkRecord* l, LinkRecord* before);

// Frees every link and returns how many there were; link_list becomes null.
std::size_t free_all_links();

// Frees every class record, last first, tracing each key; class_list becomes null.
void clear_classes();

// Empties both lists as New and Open do, with their traces: the classes', a 0,
// and how many links were freed.
void clear_diagram();

// Frees every class and link record and empties both lists, without a trace.
void free_diagram();

// A text block's content: bytes up to its first NUL, at most text_capacity.
std::string text_of(const TextBlock& b);
// A name field's content: bytes up to its first NUL, at most 127.
std::string name_of(const char (&field)[name_capacity]);

// Clears the field and copies at most its capacity of bytes from src; a name
// always keeps its terminating NUL.
void store_name(char (&field)[name_capacity], const std::string& src);
void store_text(TextBlock& b, const std::string& src);

// A link's multiplicity, role or label field: bytes up to its NUL.
using LinkText = char[link_text_bytes + 1];
std::string link_text_of(const LinkText& field);
// Clears the field and copies at most link_text_bytes bytes from src.
void store_link_text(LinkText& field, const std::string& src);

bool same_key(const char* a, const char* b);

// 1 + the number of LF in the first NUL-terminated run of at most text_capacity bytes.
std::uint32_t count_lines(const TextBlock& b);
