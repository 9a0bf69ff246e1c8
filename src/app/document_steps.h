#pragma once
// The frame loop's document steps: history and recovery copy around the
// diagram. Main thread only.

#include "app/document_session.h"
#include "diagram/node_view.h"

struct AppContext;

// At start-up: old copies are pruned and the newest one left by another
// program is announced.
void announce_recovery(DocumentSession& doc);

// Ends every drag and edit of the canvas (what was typed stays) and records
// what changed as a step: before the diagram is replaced, saved, undone or redone.
void settle_document(DocumentSession& doc, NodeView& canvas);

// The last step of a pass, after drawing, so that an edit's box has followed
// its text: Tab's move to the class's next text, undo, redo and restore when asked for; a finished change recorded
// as a step when the pass had input; the recovery copy kept. Leaves in
// app.loop.recovery_due when the copy next wants a pass.
void keep_document(AppContext& app, bool input);

// The close glyph ended the session: a last copy when the project is
// modified, none when it is not.
void close_document(AppContext& app);
