#pragma once
// A diagram as an importer collects it: classes found by the names and
// aliases the text gives them, their member lines, relations between them and
// what was skipped. finish() turns it into the state the editor shows.

#include "interchange/member_text.h"
#include "interchange/relation_arrow.h"
#include "interchange/text_diagram.h"
#include "report/wording.h"
#include "uml/uml_kinds.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct DraftClass {
    std::string name;
    std::vector<std::string> attributes, methods;
    ClassKind kind = ClassKind::plain;
    bool placed = false;
    float x = 0.f, y = 0.f;
};

// A relation end as the text writes it: a multiplicity, a role, or both
// ("1..* wheels").
struct EndText {
    std::string multiplicity, role;
};
EndText end_text(const std::string& written);

class DiagramDraft {
public:
    // The class the text calls `id`, created with that name when the text names it first.
    std::size_t class_named(const std::string& id);
    // The class called `id`, if any: by the exact id, else by the last part of
    // a qualified one ("net.shapes.Circle", "shapes::Circle").
    std::optional<std::size_t> find(const std::string& id) const;
    // Lets `id` name the class at `index` as well.
    void add_alias(const std::string& id, std::size_t index);
    DraftClass& at(std::size_t index) { return classes_[index]; }
    std::size_t size() const { return classes_.size(); }

    // A member line, in the section the language's reading gave it.
    void add_member(std::size_t cls, const MemberText& member);
    // A comment's text: a class's place or a relation's handles as an export
    // writes them is taken; anything else is left. True when taken.
    bool take_place_comment(std::string_view comment);

    void add_relation(std::size_t subject, std::size_t object, LinkKind kind, const std::string& subject_end,
                      const std::string& object_end, const std::string& label);
    // A relation as written "left arrow right", the arrow saying which side is the subject.
    void add_written_relation(std::size_t left, std::size_t right, const RelationArrow& arrow,
                              const std::string& left_end, const std::string& right_end, const std::string& label);
    // Links' handles as written by an export, in relation order.
    void set_sides(std::size_t relation, std::uint8_t from_side, std::uint8_t to_side);

    void skip(wording::Skipped what, std::size_t n = 1) { skipped_[static_cast<std::size_t>(what)] += n; }

    TextImport finish();

private:
    std::vector<DraftClass> classes_;
    std::unordered_map<std::string, std::size_t> ids_;
    std::vector<LinkState> links_;
    std::vector<bool> sides_given_;
    std::size_t skipped_[wording::skipped_kind_count] = {};
};

// The class kind a stereotype or annotation names ("interface", "abstract",
// "enum", "enumeration", "struct", "structure", in any case), if any.
std::optional<ClassKind> kind_of_stereotype(std::string_view stereotype);

// A refusal: the line it names (1-based) and why.
TextImport refused(std::size_t line, std::string reason);
