/*
 * These steps act on the canvas selection and on the view over it, driven by request bits that
 * other code raises in ui_flags and by the state of the find field. Fitting gathers records,
 * measures their extent and turns that into a view size and centre; finding matches the query,
 * then selects a match and centres the view on it. Both move the shared canvas_view, and both walk
 * class records under diagram_mutex.
 */
#include "app/selection_steps.h"

#include "app/app_context.h"
#include "app/fit_view.h"
#include "diagram/find_classes.h"
#include "diagram/interaction.h"
#include "diagram/selection.h"
#include "report/message_line.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <iostream>
#include <mutex>

namespace {

// Canvas units per window pixel, measured on the heights: a view 1640 units high in a window 820
// pixels high gives 2.
float canvas_scale(const sf::RenderWindow& window)
{
    return canvas_view.getSize().y / static_cast<float>(window.getSize().y);
}

// Reads a live class record, so the caller must hold diagram_mutex, as find_step does.
void go_to(AppContext& app, const ClassRecord& r)
{
    NodeView& canvas = app.canvas_editor;
    select_only(canvas, r.PrimaryKey);
    canvas.active = true;
    store_name(canvas.active_key, r.PrimaryKey);
    const sf::Vector2u window = app.window.getSize();
    const sf::Vector2f middle{r.px + r.width / 2, r.py + r.height / 2};
    canvas_view.setCenter(centre_in_area(middle, canvas_area(window), window, canvas_scale(app.window)));
    std::cout << "found:" << r.PrimaryKey << '\n';
}

} // namespace

void selection_keys(NodeView& canvas)
{
    // The escape bit is still set on leaving. The select-all bit is cleared even when a text edit
    // kept it from acting, so it cannot fire once that edit ends.
    if (ui_flags.test(Ui::escape_request)) {
        if (text_edit_active(canvas)) end_edit(canvas);
        else clear_selection(canvas);
    }
    if (ui_flags.test(Ui::select_all_request) && !text_edit_active(canvas)) select_all(canvas);
    ui_flags.clear(Ui::select_all_request);
}

void fit_step(AppContext& app)
{
    const bool whole = ui_flags.test(Ui::fit_request);
    const bool selection = ui_flags.test(Ui::fit_selection_request);
    ui_flags.clear(Ui::fit_request);
    ui_flags.clear(Ui::fit_selection_request);
    // Both bits are already taken by now, so neither request repeats on a later frame; when both
    // were raised, the whole diagram wins.
    if (!whole && !selection) return;
    std::vector<const ClassRecord*> records;
    {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        if (whole) {
            for (const ClassRecord* r = class_list; r; r = r->next) records.push_back(r);
        } else {
            for (const ClassRecord* r : selected_records(app.canvas_editor)) records.push_back(r);
        }
        const std::optional<Edges> extent = extent_of(records);
        // With no extent, as for an empty selection, the view stays as it was.
        if (!extent) return;
        const sf::Vector2u window = app.window.getSize();
        const ViewPlace place =
            fit_view(*extent, canvas_area(window), window, min_canvas_scale, max_canvas_scale);
        canvas_view.setSize(place.size);
        canvas_view.setCenter(place.center);
    }
    app.window.setView(canvas_view);
    std::cout << "fit:" << records.size() << '\n';
}

void find_step(AppContext& app)
{
    FindField& f = app.main_w.find;
    if (!f.open) return;
    if (f.close) {
        // Resetting the whole field also drops its close request and its count of matches passed.
        f = FindField{};
        clear_field();
        return;
    }
    std::lock_guard<std::mutex> lock(diagram_mutex);
    // Keys go to the field now: an edit under way ends.
    if (text_edit_active(app.canvas_editor)) end_edit(app.canvas_editor);
    const std::vector<const ClassRecord*> found = classes_named(f.query);
    if (f.changed) f.passed = 0;
    // The emptiness test guards the modulo against zero. The count wraps round the matches: with
    // three found, a count of 4 picks index 1, the second.
    if (f.next && !found.empty()) go_to(app, *found[f.passed++ % found.size()]);
    if (f.changed || f.next) post_message(MessageKind::field, wording::find_field(f.query, found.size()));
    f.changed = false;
    f.next = false;
}
