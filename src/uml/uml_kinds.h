#pragma once
// What a link and a class mean in UML. Both start at zero, the meaning every
// record has when it is allocated zero-filled: a plain link, a plain class.

#include <cstddef>
#include <cstdint>

// A link is read from the class it was dragged from (the subject) to the class
// it was dragged to (the object): "Circle is a Shape", "Car has Wheel".
enum class LinkKind : std::uint8_t {
    plain = 0,
    generalization,
    realization,
    association,
    aggregation,
    composition,
    dependency,
};
constexpr std::size_t link_kind_count = 7;

enum class ClassKind : std::uint8_t {
    plain = 0,
    abstract_class,
    interface_class,
    enumeration,
    struct_class,
};
constexpr std::size_t class_kind_count = 5;

// The bytes a multiplicity, a role name or a link's label keeps, as a name does.
constexpr std::size_t link_text_bytes = 32;
