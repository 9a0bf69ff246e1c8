#pragma once
// What the links of a diagram add to each class's files: bases, members,
// includes and forward declarations, and the problems found on the way. The
// standard headers the members need follow from the declarations themselves.

#include "codegen/class_source.h"
#include "codegen/member_line.h"

#include <string>
#include <vector>

struct RelationMember {
    std::string declaration; // "std::vector<Wheel*> wheels;"
    Access access = Access::unmarked;
};

struct ClassRelations {
    std::vector<std::string> bases;                // class names, in link order
    std::vector<std::string> header_includes;      // classes whose header the header includes
    std::vector<std::string> forward_declarations; // "class Wheel;", "enum class Colour;"
    std::vector<std::string> source_includes;      // classes whose header the source includes
    std::vector<RelationMember> members;           // in link order
};

struct RelatedDiagram {
    std::vector<ClassRelations> classes; // one for each class of the diagram, in its order
    std::vector<std::string> problems;   // error and warning lines, in the order found
};

// A link whose class index is out of range is left out.
RelatedDiagram relate(const DiagramSource& diagram);
