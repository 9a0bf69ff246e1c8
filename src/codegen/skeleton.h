#pragma once
// The two files of one class as bytes, every line break already CR LF.

#include "codegen/class_source.h"

#include <string>
#include <vector>

struct Skeleton {
    std::string header;  // ends with "};" and no line break
    std::string source;  // ends with a line break
};

// Prints the traces of each line as it goes.
Skeleton make_skeleton(const ClassSource& cls);

// Each piece runs up to and including an LF; the rest after the last LF is
// the last piece, even when empty.
std::vector<std::string> split_pieces(const std::string& text);
