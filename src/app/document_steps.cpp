#include "app/document_steps.h"

#include "app/app_context.h"
#include "diagram/interaction.h"
#include "document/recovery.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "project/load.h"
#include "project/pack.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/frame_requests.h"
#include "state/shared_state.h"

#include <iostream>
#include <mutex>

namespace {

// A drag or an edit is under way: its changes become one step when it ends.
bool busy(const NodeView& v)
{
    return v.dragging || v.linking || text_edit_active(v);
}

RecoveryKeeper::Pack pack_live()
{
    return [] {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        return pack_project(class_list, link_list);
    };
}

void undo_or_redo(DocumentSession& doc, NodeView& canvas, bool undo)
{
    settle_document(doc, canvas);
    std::lock_guard<std::mutex> lock(diagram_mutex);
    if (undo ? doc.history.undo() : doc.history.redo()) doc.recovery.changed();
}

// The newest copy another program left becomes the diagram, as one step that
// can be undone; the copy itself is gone then.
void restore_copy(AppContext& app)
{
    DocumentSession& doc = app.document;
    const std::vector<RecoveryCopy> copies = recovery_copies(doc.folder, doc.recovery.file());
    if (copies.empty()) {
        report_info(wording::nothing_to_restore());
        return;
    }
    const RecoveryCopy& copy = copies.front();
    settle_document(doc, app.canvas_editor);
    if (!load_data(app.loader_editor, platform::from_utf8(copy.file.u8string()))) return;
    doc.history.commit_document(copy.source, false);
    doc.recovery.changed();
    remove_recovery_copy(copy.file);
}

// Tab ends the edit as a step of its own and edits the class's next text; from
// the methods it comes round to the name again, and Shift+Tab goes the other way.
void tab_to_next_text(DocumentSession& doc, NodeView& canvas, bool back)
{
    const std::optional<EditPlace> place = edit_place(canvas);
    if (!place) return;
    const std::string key = place->record->PrimaryKey;
    settle_document(doc, canvas);
    std::lock_guard<std::mutex> lock(diagram_mutex);
    ClassRecord* r = class_list;
    while (r && !same_key(r->PrimaryKey, key.c_str())) r = r->next;
    if (!r) return;
    start_edit(canvas, *r, tab_order(place->section, back));
    canvas.active = true;
    store_name(canvas.active_key, r->PrimaryKey);
}

} // namespace

void announce_recovery(DocumentSession& doc)
{
    if (doc.folder.empty()) return;
    prune_recovery_copies(doc.folder, std::time(nullptr), doc.recovery.file());
    const std::vector<RecoveryCopy> copies = recovery_copies(doc.folder, doc.recovery.file());
    if (copies.empty()) return;
    // On standard output too: the window's line is gone after a few seconds.
    const std::string notice = recovery_notice(copies.front());
    std::cout << notice << '\n';
    report_info(notice);
}

void settle_document(DocumentSession& doc, NodeView& canvas)
{
    std::lock_guard<std::mutex> lock(diagram_mutex);
    end_all_editing(canvas);
    if (doc.history.commit()) doc.recovery.changed();
}

void keep_document(AppContext& app, bool input)
{
    DocumentSession& doc = app.document;
    NodeView& canvas = app.canvas_editor;
    if (ui_flags.test(Ui::tab_request) || ui_flags.test(Ui::back_tab_request)) {
        tab_to_next_text(doc, canvas, ui_flags.test(Ui::back_tab_request));
        ui_flags.clear(Ui::tab_request);
        ui_flags.clear(Ui::back_tab_request);
    }
    if (ui_flags.test(Ui::undo_request) || ui_flags.test(Ui::redo_request)) {
        undo_or_redo(doc, canvas, ui_flags.test(Ui::undo_request));
        ui_flags.clear(Ui::undo_request);
        ui_flags.clear(Ui::redo_request);
    }
    if (ui_flags.test(Ui::restore_request)) {
        restore_copy(app);
        ui_flags.clear(Ui::restore_request);
    }

    // Only a pass with input (or the one after it, which adds a class asked for
    // by a press) can have changed the diagram; other passes cost nothing here.
    const bool look = input || app.loop.input_before;
    app.loop.input_before = input;
    if (look && !busy(canvas)) {
        if (doc.history.commit()) doc.recovery.changed();
        app.loop.unrecorded = false;
    } else if (look) {
        // Typing into an edit not yet ended: the copy takes the text so far.
        app.loop.unrecorded = doc.history.differs();
        if (app.loop.unrecorded) doc.recovery.changed();
    }
    const bool modified = doc.history.modified() || app.loop.unrecorded;
    doc.recovery.tick(RecoveryKeeper::Clock::now(), modified, doc.history.path(), pack_live());
    app.loop.recovery_due = doc.recovery.due(modified);

    const std::string title = wording::project_title(platform::to_utf8(doc.history.path()), modified);
    if (title != app.loop.project_title) {
        app.loop.project_title = title;
        set_project_title(app.panel, title);
        request_frame();
    }
}

void close_document(AppContext& app)
{
    DocumentSession& doc = app.document;
    const bool modified = doc.history.modified() || doc.history.differs();
    doc.recovery.close(modified, doc.history.path(), pack_live());
}
