#pragma once
// The two files of one class as bytes, every line break already CR LF.

#include "codegen/class_source.h"
#include "codegen/relations.h"

#include <iostream>
#include <string>
#include <vector>

struct Skeleton {
    std::string header;  // ends with "#endif" and no line break
    std::string source;  // ends with a line break
    std::vector<std::string> warnings; // what the class's kind or lines keep out of the code
};

// `relations` is what the diagram's links add to the class (relate()). Traces
// each line as it goes.
Skeleton make_skeleton(const ClassSource& cls, const ClassRelations& relations, std::ostream& trace = std::cout);

// Each piece runs up to and including an LF; the rest after the last LF is
// the last piece, even when empty.
std::vector<std::string> split_pieces(const std::string& text);
