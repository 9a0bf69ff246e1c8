#pragma once
// The frame loop's document steps: history and recovery copy around the
// diagram. Main thread only.

#include "app/document_session.h"
#include "diagram/node_view.h"

#include <functional>

struct AppContext;

// At start-up: old copies are pruned, and those left by programs no longer
// running are offered, the newest named in a notice.
void announce_recovery(DocumentSession& doc);

// `change` makes another document's state the diagram (under the diagram lock
// it takes itself): the copy of the document it replaces keeps what that one
// holds unsaved, and the new one's copy follows it from then on.
void switch_document(DocumentSession& doc, const std::function<void()>& change);

// Ends every drag and edit of the canvas (what was typed stays) and records
// what changed as a step: before the diagram is replaced, saved, undone or redone.
void settle_document(DocumentSession& doc, NodeView& canvas);

// A class about to be added or deleted while a text is edited: the edit ends
// first (what was typed stays) and is recorded as a step of its own, so that
// undo takes the change back without the edit.
void settle_edit_before_change(AppContext& app);

// The last step of a pass, after drawing, so that an edit's box has followed
// its text: Tab's move to the class's next text, undo, redo and restore when asked for; a finished change recorded
// as a step when the pass had input; the recovery copy kept. Leaves in
// app.loop.recovery_due when the copy next wants a pass.
void keep_document(AppContext& app, bool input);

// The close glyph ended the session: a last copy when the project is
// modified, none when it is not.
void close_document(AppContext& app);
