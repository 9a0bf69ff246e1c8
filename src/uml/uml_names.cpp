/*
 * Maps the UML kinds to fixed texts and tells which links have texts at their ends. The switches
 * list every enumerator without a default, so compilers that warn of unhandled ones can point out
 * a newly added kind; a value outside the enum falls through to the plain kind's text. The views
 * refer to string literals and stay valid for the whole run.
 */
#include "uml/uml_names.h"

std::string_view link_kind_name(LinkKind kind)
{
    switch (kind) {
    case LinkKind::plain: return "plain";
    case LinkKind::generalization: return "generalization";
    case LinkKind::realization: return "realization";
    case LinkKind::association: return "association";
    case LinkKind::aggregation: return "aggregation";
    case LinkKind::composition: return "composition";
    case LinkKind::dependency: return "dependency";
    }
    return "plain";
}

std::string_view class_kind_name(ClassKind kind)
{
    switch (kind) {
    case ClassKind::plain: return "class";
    case ClassKind::abstract_class: return "abstract";
    case ClassKind::interface_class: return "interface";
    case ClassKind::enumeration: return "enumeration";
    case ClassKind::struct_class: return "struct";
    }
    return "class";
}

std::string_view stereotype_of(ClassKind kind)
{
    switch (kind) {
    case ClassKind::plain: return "";
    // The literal is split because a hex escape takes in every hex digit after it, and the "a" of
    // "abstract" is one.
    case ClassKind::abstract_class: return "\xC2\xAB" "abstract\xC2\xBB";
    case ClassKind::interface_class: return "\xC2\xAB" "interface\xC2\xBB";
    case ClassKind::enumeration: return "\xC2\xAB" "enumeration\xC2\xBB";
    case ClassKind::struct_class: return "\xC2\xAB" "struct\xC2\xBB";
    }
    return "";
}

bool has_end_texts(LinkKind kind)
{
    return kind == LinkKind::association || kind == LinkKind::aggregation || kind == LinkKind::composition;
}
