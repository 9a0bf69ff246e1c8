#pragma once
// The project file's fixed bytes and limits, and the buffer that holds a
// project's bytes between packing and writing, or between reading and parsing.
//
// A file is: class entries, the end marker, link entries, every byte XORed with
// byte_mask. A class entry is key, name, attribute text and method text, each
// followed by the field separator, then six little-endian numbers: width,
// height, px, py (float) and attr_lines, method_lines (u32). A link entry is the
// two keys, each followed by the separator, then the two side letters.
//
// A diagram whose links or classes have a UML kind, or whose links carry end
// texts or a label, says so after the last link entry: uml_marker, then one
// kind byte per class in list order, then per link in list order its kind byte
// and five texts (subject multiplicity, subject role, object multiplicity,
// object role, label), each a length byte of at most link_text_bytes and its
// bytes. Nothing in it can form a field separator, so a reader that knows only
// link entries finds no end to the "key" it starts there and refuses the file.

#include "diagram/records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Share_value {
extern std::vector<std::uint8_t> Data_MCTS;
}

// Every file ever saved must keep opening: this value never changes.
constexpr std::uint8_t byte_mask = 0x5A;

constexpr std::uint8_t field_separator[3] = {'\\', '_', '$'};
constexpr std::uint8_t class_end_marker[3] = {'.', '^', '$'};

// At most this many bytes of a key or name are written; a text is written whole.
constexpr std::size_t stored_name_limit = kept_name_bytes;
constexpr std::size_t stored_text_limit = 1024;
// Far beyond any diagram a person draws (a class takes at most about 2 KB), and
// small enough that reading a wrong file by mistake cannot exhaust memory.
constexpr std::uint64_t largest_project = 256ull * 1024 * 1024;
// The class end marker again, then "UML" and the layout's version.
constexpr std::uint8_t uml_marker[7] = {'.', '^', '$', 'U', 'M', 'L', 1};

// width, height, px, py, attr_lines, method_lines: four bytes each.
constexpr std::size_t class_number_bytes = 24;

// XORs every byte with byte_mask: the same call masks and unmasks.
void mask_bytes(std::vector<std::uint8_t>& bytes);
