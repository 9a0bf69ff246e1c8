#pragma once
// What generation needs of a diagram, copied out of the live records so that
// the worker thread never reads a record the main thread may change or free.

#include "uml/uml_kinds.h"

#include <cstddef>
#include <string>
#include <vector>

struct ClassSource {
    std::string name;        // UserName: class name and base of the file names (UTF-8)
    std::string attributes;  // AD text, lines separated by LF
    std::string methods;     // MD text, lines separated by LF
    ClassKind kind = ClassKind::plain;
};

// A link as generation reads it: from the subject to the object, both given
// as indices into the diagram's classes. Only the object's end shapes code:
// the member the subject holds is named by its role and typed by its
// multiplicity.
struct RelationSource {
    std::size_t subject = 0;
    std::size_t object = 0;
    LinkKind kind = LinkKind::plain;
    std::string object_multiplicity;
    std::string object_role;
};

struct DiagramSource {
    std::vector<ClassSource> classes;
    std::vector<RelationSource> relations; // in link order
};
