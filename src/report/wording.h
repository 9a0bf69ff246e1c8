#pragma once
// The words of every message the user is shown, in one place: the message
// line and the console line of a message come from the same function.
// Paths are UTF-8; `reason` is a short clause such as "No space left on device".

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wording {

std::string saved(const std::string& path);
std::string cannot_save(const std::string& path, const std::string& reason);
// A project holding what its file could not hold back.
std::string cannot_save_project(const std::string& problem);
std::string replace_changed_question(const std::string& path);
std::string not_saved_changed(const std::string& path);
// Saved, with `name` (and `others` more names) cut to the `kept` bytes a file holds.
std::string saved_names_cut(const std::string& path, const std::string& name, std::size_t kept, std::size_t others);

std::string opened(const std::string& path, std::size_t classes, std::size_t links, std::size_t links_skipped);
std::string cannot_open(const std::string& path, const std::string& reason);
// A text diagram refused at its line `line` (1-based).
std::string cannot_open_text(const std::string& path, std::size_t line, const std::string& reason);
std::string text_too_large(std::uintmax_t bytes);
std::string link_skipped(const std::string& from, const std::string& to, const std::string& missing);

std::string generated(std::size_t files, const std::string& folder);
std::string name_cannot_be_file(const std::string& name);
std::string same_files_as(const std::string& name, const std::string& later);
std::string cannot_write(const std::string& path);
// What generation tells about links and class kinds it cannot turn into code as drawn.
std::string generalization_cycle(const std::vector<std::string>& classes);
std::string containment_cycle(const std::string& whole, const std::string& part, const std::string& member);
std::string abstract_part(const std::string& whole, const std::string& part, const std::string& member);
std::string unreadable_multiplicity(const std::string& subject, const std::string& object, const std::string& text);
std::string role_not_identifier(const std::string& subject, const std::string& object, const std::string& role);
std::string enumeration_link(const std::string& enumeration, const std::string& other);
std::string enumeration_base(const std::string& derived, const std::string& enumeration);
std::string interface_data_member(const std::string& interface_name, const std::string& line);
std::string enumeration_method(const std::string& enumeration, const std::string& line);
std::string not_an_enumerator(const std::string& enumeration, const std::string& line);
std::string keyword_member(const std::string& class_name, const std::string& name);
std::string no_object_to_return(const std::string& class_name, const std::string& line);
std::string not_a_folder();
std::string filesystem_error(const std::string& what);
std::string other_error(const std::string& what);
std::string linked_output_folder(const std::string& path);
// Asked before a save into a chosen folder replaces files that differ.
std::string replace_question(std::size_t files, const std::string& folder);
std::string nothing_written(const std::string& folder);

// What the import of a text diagram leaves out, one kind of line each.
enum class Skipped {
    note,
    note_link,
    skinparam,
    hide_show,
    title,
    legend,
    direction,
    together,
    preprocessor,
    setting,
    style,
    click,
    front_matter,
    directive,
    stereotype,
    package,
    member_overflow,
    unknown,
};
constexpr std::size_t skipped_kind_count = 18;

// "3 notes, 2 skinparam lines"; "" when nothing was left out. `counts` holds
// skipped_kind_count numbers, in the order of Skipped.
std::string skipped_summary(const std::size_t* counts);
// "Opened design.puml: 12 classes, 14 relations (skipped: 3 notes)".
std::string opened_text(const std::string& path, std::size_t classes, std::size_t relations,
                        const std::string& skipped);

// Why a text diagram is refused, for cannot_open's "line N: <reason>".
std::string binary_text();
std::string no_startuml();
// `kind` such as "sequence diagram".
std::string not_a_class_diagram(const std::string& kind);
// `what` such as "the body of class Shape": opened on the line named, never closed.
std::string never_closed(const std::string& what);
std::string no_enduml();
std::string no_classes();
std::string no_mermaid_block();

std::string exported(const std::string& path);
std::string nothing_to_export();
std::string cannot_export(const std::string& path, const std::string& reason);
// The editor started where no display can be reached.
std::string no_display_for_editor();

std::string no_dialog_program();

// `when` is a local time such as "2026-12-16 09:26"; `source` the project's
// file, or empty for an untitled project; `older` how many older copies wait
// after this one.
std::string unsaved_work(const std::string& when, const std::string& source, std::size_t older);
std::string nothing_to_restore();
std::string cannot_keep_recovery_copy(const std::string& path, const std::string& reason);

// A typed character none of the fonts of the edited text can show.
std::string cannot_show_character(char32_t c);
// Characters a paste left out: control characters, ones the fonts cannot show,
// line breaks in a name, what did not fit, the field end bytes.
std::string paste_left_out(std::size_t characters);
// A typed character the edited text has no room for (`capacity` bytes), and a
// key that would put into it the bytes that end a field in a project file.
std::string text_full(std::size_t capacity);
std::string not_typed_field_end();
std::string not_deleted_field_end();

// The title strip: the project's file name, or "Untitled", and a mark while it
// has unsaved changes.
std::string project_title(const std::string& path, bool modified);

// The last part of a path, which is what a message names when it tells of success.
std::string file_name_of(const std::string& path);

// The find field on the message line, with what the text typed so far finds.
std::string find_field(const std::string& query, std::size_t matches);
std::string no_class_named(const std::string& query);

// The clipboard's classes.
std::string copied(std::size_t classes, std::size_t links);
std::string nothing_to_copy();
std::string pasted(std::size_t classes, std::size_t links);
std::string nothing_pasted(const std::string& why);
// ... because of line `line` of the text (1-based), as a refused open names it.
std::string nothing_pasted(std::size_t line, const std::string& why);
std::string clipboard_empty();

} // namespace wording
