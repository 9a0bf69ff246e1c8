#pragma once
// The names a user reads for each kind: in the chooser, the stereotype above a
// class's name, and the messages.

#include "uml/uml_kinds.h"

#include <string_view>

std::string_view link_kind_name(LinkKind kind);    // "plain", "generalization", ...
std::string_view class_kind_name(ClassKind kind);  // "class", "abstract", ...

// The stereotype drawn above a class's name ("«interface»"), in UTF-8; empty for a plain class.
std::string_view stereotype_of(ClassKind kind);

// Whether a link of this kind carries multiplicities and role names at its ends.
bool has_end_texts(LinkKind kind);
