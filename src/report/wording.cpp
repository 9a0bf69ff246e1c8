/*
 * Builds the texts of the messages the user is shown from the values a caller passes in; nothing
 * is displayed, logged or stored here. Small helpers for quotes, counted nouns and file names keep
 * the wording uniform from one message to the next. Some functions return a complete message,
 * others a lower-case clause that a caller hands on as the reason inside a refusal such as
 * cannot_open_text. The functions share no state that changes, so they need no order of calls.
 */
#include "report/wording.h"

#include <cstdio>

namespace wording {

namespace {

// The text goes in as it is: a double quote inside it is not escaped, so the result is for
// reading, not for parsing back.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Both forms of the noun are passed in because plurals such as "classes" are not made by adding an
// s. Only 1 takes the singular: 0 gives "0 classes", 1 gives "1 class".
std::string count(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string file_name_of(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    // A path without a separator is already a name. One that ends in a separator, such as "out/",
    // has nothing after the cut, so it is returned whole rather than as an empty name;
    // "out/a.puml" gives "a.puml".
    if (cut == std::string::npos || cut + 1 == path.size()) return path;
    return path.substr(cut + 1);
}

std::string cannot_show_character(char32_t c)
{
    // The longest result is "U+", eight hex digits and the closing zero, 11 bytes in all, so 16
    // hold any 32-bit value.
    char code[16];
    // At least four digits, padded with zeros, as code points are usually written: 0x41 gives
    // U+0041, while 0x1F600 keeps its five digits. The cast gives %X the unsigned int it requires.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string("Not typed: the fonts have no letter for ") + code;
}

std::string paste_left_out(std::size_t characters)
{
    return "Pasted without " + count(characters, "character", "characters") + " the text cannot hold";
}

std::string text_full(std::size_t capacity)
{
    return "Not typed: this text holds at most " + std::to_string(capacity) + " bytes";
}

std::string not_typed_field_end()
{
    // The escapes in the literal come out as the three characters \_$ between double quotes.
    return "Not typed: a project file cannot store \"\\_$\" in a text";
}

std::string not_deleted_field_end()
{
    return "Not deleted: a project file cannot store \"\\_$\" in a text";
}

std::string project_title(const std::string& path, bool modified)
{
    // An empty path stands for a project without a file yet. The mark is spelled as its UTF-8
    // bytes, so it does not depend on the encoding the compiler assumes for the source.
    return (path.empty() ? std::string("Untitled") : file_name_of(path)) + (modified ? " \xE2\x80\xA2" : "");
}

std::string saved(const std::string& path) { return "Saved " + file_name_of(path); }

std::string cannot_save(const std::string& path, const std::string& reason)
{
    // Failures quote the whole path, so the user sees which place was refused, where saved() gives
    // just the file name. The closing words are a promise to the user: call this only when the old
    // file really was left alone.
    return "Cannot save " + quoted(path) + ": " + reason + "; the previous file is unchanged";
}

std::string cannot_save_project(const std::string& problem) { return "Cannot save the project: " + problem; }

std::string replace_changed_question(const std::string& path)
{
    return file_name_of(path) + " was changed by another program since it was opened or saved here. "
                                "Replace it with this diagram?";
}

std::string not_saved_changed(const std::string& path)
{
    return "Not saved: " + file_name_of(path) +
           " was changed by another program since it was opened or saved here; Save writes the diagram under "
           "another name";
}

// One name serves as the example and the rest are only counted, so `others` must not include
// `name`. With kept 8 and others 2, "CustomerList" is reported as kept as "Customer", followed by
// "(and 2 more)".
std::string saved_names_cut(const std::string& path, const std::string& name, std::size_t kept, std::size_t others)
{
    std::string s = saved(path) + ", but a project file keeps only the first " + std::to_string(kept) +
                    " bytes of a class name: " + quoted(name) + " is kept as " + quoted(name.substr(0, kept));
    if (others > 0) s += " (and " + std::to_string(others) + " more)";
    return s + "; shorten the names to keep them whole";
}

std::string opened(const std::string& path, std::size_t classes, std::size_t links, std::size_t links_skipped)
{
    std::string s = "Opened " + file_name_of(path) + ": " + count(classes, "class", "classes") + ", " +
                    count(links, "link", "links");
    // The skipped links are reported apart from `links`, and the bracket is dropped when there are
    // none. Two classes, one link and one skipped link read "2 classes, 1 link (1 link skipped:
    // unknown class)".
    if (links_skipped > 0) s += " (" + count(links_skipped, "link", "links") + " skipped: unknown class)";
    return s;
}

std::string cannot_open(const std::string& path, const std::string& reason)
{
    return "Cannot open " + quoted(path) + ": " + reason + "; the diagram is unchanged";
}

std::string cannot_open_text(const std::string& path, std::size_t line, const std::string& reason)
{
    // `reason` follows "line N: " directly, so it should be a clause without a capital or a full
    // stop; the text about the unchanged diagram is added after it.
    return "Cannot open " + file_name_of(path) + ": line " + std::to_string(line) + ": " + reason +
           "; the diagram is unchanged";
}

// Gives a clause rather than a whole message: it starts in lower case and names no file. The
// widest unsigned type takes any file size without narrowing.
std::string text_too_large(std::uintmax_t bytes)
{
    return "the file is " + std::to_string(bytes) + " bytes long, too large to be a diagram";
}

std::string link_skipped(const std::string& from, const std::string& to, const std::string& missing)
{
    return "Link from " + quoted(from) + " to " + quoted(to) + " not created: no class carries the key " +
           quoted(missing);
}

// Reads skipped_kind_count numbers through the pointer, which carries no length, so a shorter
// array would be read past its end.
std::string skipped_summary(const std::size_t* counts)
{
    // Each row holds the singular and plural for the enumerator of Skipped at the same position,
    // so the two must be reordered together. A new kind needs its enumerator, its row and a higher
    // skipped_kind_count: a surplus row does not compile, but a lacking one leaves null pointers
    // that count() would turn into a string.
    static const char* const words[skipped_kind_count][2] = {
        {"note", "notes"},
        {"note link", "note links"},
        {"skinparam line", "skinparam lines"},
        {"hide or show line", "hide or show lines"},
        {"title", "titles"},
        {"legend", "legends"},
        {"direction line", "direction lines"},
        {"together block", "together blocks"},
        {"preprocessor line", "preprocessor lines"},
        {"setting line", "setting lines"},
        {"style line", "style lines"},
        {"click or link line", "click or link lines"},
        {"front matter block", "front matter blocks"},
        {"directive", "directives"},
        {"stereotype", "stereotypes"},
        {"package name", "package names"},
        {"member line beyond a box's 1024 bytes", "member lines beyond a box's 1024 bytes"},
        {"unknown line", "unknown lines"},
    };
    std::string s;
    for (std::size_t k = 0; k < skipped_kind_count; ++k) {
        if (counts[k] == 0) continue;
        // The comma depends on the text so far and not on k, since the kinds before this one may
        // all have been zero and left nothing to separate.
        if (!s.empty()) s += ", ";
        s += count(counts[k], words[k][0], words[k][1]);
    }
    return s;
}

std::string opened_text(const std::string& path, std::size_t classes, std::size_t relations,
                        const std::string& skipped)
{
    std::string s = "Opened " + file_name_of(path) + ": " + count(classes, "class", "classes") + ", " +
                    count(relations, "relation", "relations");
    // `skipped` is the finished list from skipped_summary, whose empty result means nothing was
    // left out, so no empty bracket appears.
    if (!skipped.empty()) s += " (skipped: " + skipped + ")";
    return s;
}

std::string binary_text() { return "binary data, not a text diagram"; }
std::string no_startuml() { return "no @startuml line: not a PlantUML diagram"; }
std::string not_a_class_diagram(const std::string& kind)
{
    // Picks the article by the first letter: "sequence diagram" gives "a sequence diagram",
    // "object diagram" gives "an object diagram".
    const bool vowel = !kind.empty() && std::string("aeiouAEIOU").find(kind[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + kind + ", not a class diagram";
}
// "Here" makes sense only behind a line number, so the caller has to report the line that opens
// the block, not the one where reading stopped.
std::string never_closed(const std::string& what) { return what + " opens here and is never closed"; }
// "This line" likewise relies on the line number put in front of the clause.
std::string no_enduml() { return "the diagram breaks off: no @enduml after this line"; }
std::string no_classes() { return "the diagram holds no class"; }
std::string no_mermaid_block() { return "no ```mermaid block holds a classDiagram"; }

std::string generated(std::size_t files, const std::string& folder)
{
    return "Generated " + count(files, "file", "files") + " in " + folder;
}

std::string name_cannot_be_file(const std::string& name)
{
    return "Error: the class name " + quoted(name) + " cannot be a file name; no files written for it";
}

std::string same_files_as(const std::string& name, const std::string& later)
{
    // Equal names need no explanation. Different ones, such as "Shape" and "shape", get the note
    // on case, so callers may pass two different names only when they differ in nothing but case.
    const std::string why = name == later ? "" : " (file names that differ only in case are one file on Windows)";
    return "Error: the class " + quoted(name) + " is not generated: the class " + quoted(later) +
           " after it writes the same files" + why;
}

std::string cannot_write(const std::string& path) { return "Error: could not write " + path; }

std::string generalization_cycle(const std::vector<std::string>& classes)
{
    std::string names;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // The last name is joined with "and", those between with commas: three classes read "A",
        // "B" and "C", two read "A" and "B", and a single one gets no joiner.
        if (i > 0) names += i + 1 == classes.size() ? " and " : ", ";
        names += quoted(classes[i]);
    }
    return "Error: the generalizations of " + names + " form a cycle; their bases are left out";
}

std::string containment_cycle(const std::string& whole, const std::string& part, const std::string& member)
{
    return "Warning: " + quoted(whole) + " cannot contain " + quoted(part) +
           " by value: the compositions form a cycle; its member " + member + " is a pointer";
}

std::string abstract_part(const std::string& whole, const std::string& part, const std::string& member)
{
    return "Warning: " + quoted(whole) + " cannot contain the abstract " + quoted(part) + " by value; its member " +
           member + " is a pointer";
}

std::string unreadable_multiplicity(const std::string& subject, const std::string& object, const std::string& text)
{
    return "Warning: the multiplicity " + quoted(text) + " of the link from " + quoted(subject) + " to " +
           quoted(object) + " cannot be read; its member is generated as for 0..1";
}

std::string role_not_identifier(const std::string& subject, const std::string& object, const std::string& role)
{
    return "Warning: the role " + quoted(role) + " of the link from " + quoted(subject) + " to " + quoted(object) +
           " is not a C++ identifier";
}

std::string enumeration_link(const std::string& enumeration, const std::string& other)
{
    return "Warning: " + quoted(enumeration) + " is an enumeration; its link to " + quoted(other) + " is left out";
}

std::string enumeration_base(const std::string& derived, const std::string& enumeration)
{
    return "Warning: " + quoted(derived) + " cannot derive from the enumeration " + quoted(enumeration) +
           "; the base is left out";
}

std::string interface_data_member(const std::string& interface_name, const std::string& line)
{
    return "Warning: the interface " + quoted(interface_name) + " holds a data member: " + line;
}

std::string enumeration_method(const std::string& enumeration, const std::string& line)
{
    return "Warning: the enumeration " + quoted(enumeration) + " has a method line, left out: " + line;
}

std::string not_an_enumerator(const std::string& enumeration, const std::string& line)
{
    return "Warning: " + quoted(line) + " in the enumeration " + quoted(enumeration) +
           " is not an enumerator (name or name = value); left out";
}

std::string keyword_member(const std::string& class_name, const std::string& name)
{
    return "Warning: " + quoted(name) + " in " + quoted(class_name) + " is a C++ keyword and cannot name a member";
}

std::string no_object_to_return(const std::string& class_name, const std::string& line)
{
    return "Warning: " + quoted(line) + " in " + quoted(class_name) +
           " returns a deduced reference and has no object to return; no definition is generated";
}

std::string not_a_folder() { return "The provided path is not a directory."; }

std::string filesystem_error(const std::string& what) { return "Filesystem error: " + what; }

std::string other_error(const std::string& what) { return "Error: " + what; }

std::string linked_output_folder(const std::string& path)
{
    return "Error: " + path + " is a symbolic link; nothing is deleted or generated through it";
}

std::string replace_question(std::size_t files, const std::string& folder)
{
    // One file has its own sentence because the verb's object changes too ("the generated one",
    // "it"), which count() cannot do. The plural branch also serves 0.
    return files == 1 ? "1 file in " + quoted(folder) + " would be replaced by the generated one. Replace it?"
                      : count(files, "file", "files") + " in " + quoted(folder) +
                            " would be replaced by the generated ones. Replace them?";
}

std::string nothing_written(const std::string& folder)
{
    return "Nothing written into " + quoted(folder) + ": the files there stay as they were";
}

std::string exported(const std::string& path) { return "Exported the diagram to " + file_name_of(path); }

std::string nothing_to_export() { return "Nothing to export: the diagram is empty"; }

std::string cannot_export(const std::string& path, const std::string& reason)
{
    return "Cannot export to " + quoted(path) + ": " + reason;
}

std::string no_display_for_editor()
{
    return "Cannot start the editor: no display can be reached; --generate, and --export to SVG, PlantUML or "
           "Mermaid, work without one";
}

std::string no_dialog_program() { return "No file dialog program found: install zenity or kdialog"; }

std::string unsaved_work(const std::string& when, const std::string& source, std::size_t older)
{
    // An empty source is shown as "untitled"; otherwise it appears as given, with its folders.
    std::string text = "Unsaved work from " + when + " (" + (source.empty() ? "untitled" : source) +
                       "): press Ctrl+R to restore it";
    // `older` does not include the copy offered now, so 0 adds nothing; 1 and larger numbers need
    // different verbs and endings.
    if (older == 1) text += "; 1 older copy waits, Ctrl+R again takes it";
    if (older > 1) text += "; " + std::to_string(older) + " older copies wait, Ctrl+R again takes the next";
    return text;
}

std::string nothing_to_restore() { return "No unsaved work to restore"; }

std::string cannot_keep_recovery_copy(const std::string& path, const std::string& reason)
{
    return "Cannot keep a copy of the unsaved work in " + quoted(path) + ": " + reason;
}

std::string no_class_named(const std::string& query) { return "no class named " + query; }

std::string find_field(const std::string& query, std::size_t matches)
{
    const std::string field = "Find: " + query + "   ";
    // The empty query is tested before the matches, so an untouched field shows how to use it
    // whatever number is passed, instead of reporting that no class was found.
    if (query.empty()) return field + "type part of a class name; Enter goes to the next, Escape closes";
    if (matches == 0) return field + no_class_named(query);
    return field + std::to_string(matches) + (matches == 1 ? " class" : " classes") + "; Enter goes to the next";
}

std::string copied(std::size_t classes, std::size_t links)
{
    return "Copied " + count(classes, "class", "classes") + " and " + count(links, "link", "links") +
           " as PlantUML";
}

std::string nothing_to_copy() { return "Nothing to copy: no class is selected"; }

std::string pasted(std::size_t classes, std::size_t links)
{
    return "Pasted " + count(classes, "class", "classes") + " and " + count(links, "link", "links");
}

std::string nothing_pasted(const std::string& why) { return "Nothing pasted: " + why; }

std::string nothing_pasted(std::size_t line, const std::string& why)
{
    return nothing_pasted("line " + std::to_string(line) + ": " + why);
}

std::string clipboard_empty() { return "the clipboard holds no text"; }

} // namespace wording
