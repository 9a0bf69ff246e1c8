#include "app/document_steps.h"

#include "app/app_context.h"
#include "diagram/interaction.h"
#include "document/recovery.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "project/load.h"
#include "project/pack.h"
#include "report/message_line.h"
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
    const auto step = [&] {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        if (undo ? doc.history.undo() : doc.history.redo()) doc.recovery.changed();
    };
    if (doc.history.leaves_document(undo))
        switch_document(doc, step);
    else
        step();
}

// Tells what waits to be restored, the newest first; clears the notice when
// nothing does.
void offer_next(const DocumentSession& doc)
{
    if (doc.offered.empty()) {
        clear_notice();
        return;
    }
    // On standard output too: the window's line is gone after a while.
    const std::string notice = recovery_notice(doc.offered.front(), doc.offered.size());
    std::cout << notice << '\n';
    post_notice(notice);
}

// The copy the notice named becomes the diagram, as one step that can be
// undone. The copy is taken over as this program's copy of the restored work,
// so that it is on disk at every moment until that work is saved.
void restore_copy(AppContext& app)
{
    DocumentSession& doc = app.document;
    settle_document(doc, app.canvas_editor);
    while (!doc.offered.empty()) {
        const RecoveryCopy copy = doc.offered.front();
        doc.offered.erase(doc.offered.begin());
        const std::filesystem::path own = doc.recovery.fresh_file();
        // Gone meanwhile: another program took it, or it was pruned.
        if (!claim_recovery_copy(copy, own)) continue;
        bool loaded = false;
        switch_document(doc, [&] {
            loaded = load_data(app.loader_editor, platform::from_utf8(own.u8string()));
            if (loaded) doc.history.commit_document(copy.source, false);
        });
        if (loaded) doc.recovery.enter(doc.history.document(), own);
        offer_next(doc);
        return;
    }
    clear_notice();
    report_info(wording::nothing_to_restore());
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
    prune_recovery_copies(doc.folder, std::time(nullptr));
    doc.offered = recovery_copies(doc.folder);
    if (!doc.offered.empty()) offer_next(doc);
}

void switch_document(DocumentSession& doc, const std::function<void()>& change)
{
    doc.recovery.leave(doc.history.modified(), doc.history.path(), pack_live());
    change();
    doc.recovery.enter(doc.history.document());
}

void settle_document(DocumentSession& doc, NodeView& canvas)
{
    std::lock_guard<std::mutex> lock(diagram_mutex);
    end_all_editing(canvas);
    if (doc.history.commit()) doc.recovery.changed();
}

void settle_edit_before_change(AppContext& app)
{
    NodeView& canvas = app.canvas_editor;
    if (!text_edit_active(canvas)) return;
    if (!ui_flags.test(Ui::delete_request) && !mode_flags.test(Mode::add_class_request)) return;
    std::lock_guard<std::mutex> lock(diagram_mutex);
    end_edit(canvas);
    if (app.document.history.commit()) app.document.recovery.changed();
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
    // A press that went from one text straight into another ended an edit
    // while the next began: the ended one is a step of its own.
    const bool edit_ended = canvas.edits_ended != app.loop.edits_seen;
    app.loop.edits_seen = canvas.edits_ended;
    if ((look && !busy(canvas)) || edit_ended) {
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
    // Every copy is on disk now: the lock may tell others this program ended.
    doc.lock.reset();
}
