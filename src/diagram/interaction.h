#pragma once
// The per-frame interaction pass over all classes: selection, header drags,
// link drags from the handles, deletion of the active class, and the three
// text editors. Runs on the main thread under diagram_mutex, after the window's
// events and before the drawing pass of the same frame.

#include "diagram/node_view.h"
#include "diagram/zones.h"

#include <cstdint>
#include <optional>

void update_classes(NodeView& view);

// The class a press at `p` acts on: the last in list order whose box or handle
// holds it, as it is drawn over the others; null on empty canvas.
const ClassRecord* topmost_class_at(Point p, float handle_margin);

// Link selection and the chooser: a fresh press on a link (on empty canvas,
// never through a class) selects it and offers its chooser, a right press
// offers the chooser of the link or class under it, a press on the chooser or
// a chooser key while it is offered makes that choice, a press elsewhere puts
// it away. Runs right after the press is resolved, before the classes' steps.
void update_choosing(NodeView& view);

// Deletes the selected link; false when no link is selected.
bool delete_selected_link(NodeView& view);

// Per-class steps over view.cursor.
void handle_links(NodeView& view);
void drag_class(NodeView& view);

// Removes the active class and every link touching it.
void delete_active(NodeView& view);
// Removes every selected class (the active one when none is selected) with
// every link touching them.
void delete_selection(NodeView& view);

// The one operation that removes single links. With *letter == 'A' on entry it
// removes the first link that starts or ends at B. Otherwise it removes the first
// link between A and B whose B end is on side S and stores that link's A side in
// *letter. Returns whether a link was removed.
bool same_data(ClassRecord* B, std::uint8_t S, ClassRecord* A, std::uint8_t* letter);

// The text editors of a class's name, attribute lines and method lines. At most
// one text is edited at a time.
void edit_name(NodeView& view);
void edit_attributes(NodeView& view);
void edit_methods(NodeView& view);

enum class TextSection { name, attributes, methods };

// The class and the text being edited.
struct EditPlace {
    ClassRecord* record;
    TextSection section;
};
std::optional<EditPlace> edit_place(const NodeView& view);

// The text Tab (Shift+Tab: `back`) moves on to: name, attributes, methods, and
// round to the name again.
TextSection tab_order(TextSection from, bool back);

// Starts editing a class's text as a press on it would, with the caret at its
// end; any other edit is ended first.
void start_edit(NodeView& view, ClassRecord& r, TextSection section);

// A press on stop `stop` of the text being edited (a class's or a link's): the
// caret goes there and dragging on from there selects; the second press of a
// double click selects the word there instead. `fresh`: the press started the
// edit, and leaves the caret where the edit put it.
void press_edited_text(NodeView& view, std::size_t stop, bool fresh);
// The pointer on stop `stop` while the press on the edited text is held.
void drag_edited_text(NodeView& view, std::size_t stop);

// Whether a name, attribute or method text is being edited.
bool text_edit_active(const NodeView& view);

// Ends the text edit in progress, if any, as a press elsewhere does; what was
// typed is copied into its field first.
void end_edit(NodeView& view);

// A link's multiplicities, roles and label are edited in place like a class's
// texts. A press on a text a link shows, or on an empty text's spot of the
// selected link, starts its edit with the caret at the end; a press in the
// text being edited places the caret, and dragging on selects. Enter, Escape
// or a press elsewhere ends it.
struct LinkSpot {
    LinkRecord* link;
    LinkField field;
};
// The text under `p`, of the last link in list order that has one there.
std::optional<LinkSpot> link_spot_at(NodeView& view, Point p);
// A fresh left press on empty canvas at `spot`.
void press_link_text(NodeView& view, const LinkSpot& spot);
void start_link_edit(NodeView& view, LinkRecord& l, LinkField field);
// What was typed goes into the field; an edit whose link is gone, or that Enter
// ended, ends. Every pass, before presses are acted on.
void keep_link_edit(NodeView& view);
void end_link_edit(NodeView& view);

// Ends the text edit (with its copy-back), the header drag and the link drag,
// clears skip_enter and forgets the press being held. Called before the records
// are replaced, so that nothing points at them and no new class inherits an edit.
void end_all_editing(NodeView& view);
