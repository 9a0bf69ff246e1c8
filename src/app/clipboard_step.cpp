#include "app/clipboard_step.h"

#include "app/app_context.h"
#include "app/document_steps.h"
#include "app/text_diagram_file.h"
#include "diagram/clipboard_diagram.h"
#include "diagram/interaction.h"
#include "interchange/text_diagram.h"
#include "layout/arrange.h"
#include "platform/clipboard.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <iostream>
#include <mutex>

namespace {

// Room between a selection and its duplicate, in canvas units.
constexpr float duplicate_gap = 40.f;

bool take(Ui bit)
{
    const bool asked = ui_flags.test(bit);
    ui_flags.clear(bit);
    return asked;
}

DiagramState selected_part(const NodeView& canvas)
{
    std::lock_guard<std::mutex> lock(diagram_mutex);
    return part_of(capture_diagram(class_list, link_list, nullptr), canvas.selected);
}

void copy(NodeView& canvas, bool cut)
{
    const DiagramState part = selected_part(canvas);
    if (part.classes.empty()) {
        report_info(wording::nothing_to_copy());
        return;
    }
    platform::set_clipboard_text(export_plantuml(part));
    std::cout << "copied:" << part.classes.size() << '\n';
    report_info(wording::copied(part.classes.size(), part.links.size()));
    if (!cut) return;
    std::lock_guard<std::mutex> lock(diagram_mutex);
    delete_selection(canvas);
}

// Where pasted classes land: around the pointer when it is over the window,
// else in the middle of the view.
LayoutPoint paste_point(const sf::RenderWindow& window)
{
    const sf::Vector2u size = window.getSize();
    if (mouse_window.x >= 0 && mouse_window.y >= 0 && mouse_window.x < size.x && mouse_window.y < size.y)
        return {mouse_canvas.x, mouse_canvas.y};
    return {canvas_view.getCenter().x, canvas_view.getCenter().y};
}

// The part joins the diagram after its last class, with fresh keys where they
// collide, as one step; it comes selected.
void add_part(AppContext& app, const DiagramState& part)
{
    NodeView& canvas = app.canvas_editor;
    DocumentSession& doc = app.document;
    // An edit under way is a step of its own, before the paste.
    settle_document(doc, canvas);
    std::lock_guard<std::mutex> lock(diagram_mutex);
    const DiagramState whole = capture_diagram(class_list, link_list, nullptr);
    std::unordered_set<std::string> taken;
    for (const auto& c : whole.classes) taken.insert(c->key);
    const DiagramState fresh = with_fresh_keys(part, taken);
    restore_diagram(joined(whole, fresh));
    canvas.selected.clear();
    for (const auto& c : fresh.classes) canvas.selected.insert(c->key);
    if (doc.history.commit()) doc.recovery.changed();
    std::cout << "pasted:" << fresh.classes.size() << '\n';
    report_info(wording::pasted(fresh.classes.size(), fresh.links.size()));
}

TextLanguage language_of(const std::string& text)
{
    if (text.find("@startuml") != std::string::npos) return TextLanguage::plantuml;
    if (text.find("```") != std::string::npos) return TextLanguage::markdown;
    if (text.find("classDiagram") != std::string::npos) return TextLanguage::mermaid;
    return TextLanguage::plantuml;
}

void paste(AppContext& app)
{
    const std::string text = platform::clipboard_text();
    if (text.empty()) {
        std::cout << "nothing pasted\n";
        report_info(wording::nothing_pasted(wording::clipboard_empty()));
        return;
    }
    const TextImport imported = import_text(text, language_of(text));
    if (!imported.ok) {
        std::cout << "nothing pasted\n";
        // Refused as a refused open is, and as exactly: the line that stopped it.
        report_problem(imported.error_line ? wording::nothing_pasted(imported.error_line, imported.reason)
                                           : wording::nothing_pasted(imported.reason));
        return;
    }
    DiagramState part = imported.diagram;
    widen_boxes(part);
    // Classes the text gives no place are laid out by Graphviz among themselves.
    for (bool placed : imported.placed)
        if (!placed) {
            part = place_classes(part, imported.placed, {0.f, 0.f});
            break;
        }
    add_part(app, centred_on(part, paste_point(app.window)));
}

void duplicate(AppContext& app)
{
    const DiagramState part = selected_part(app.canvas_editor);
    const std::optional<Bounds> b = bounds_of(part);
    if (!b) return;
    add_part(app, moved_by(part, b->right - b->left + duplicate_gap, 0.f));
}

} // namespace

void clipboard_step(AppContext& app)
{
    const bool cut = take(Ui::cut_request);
    if (take(Ui::copy_request) || cut) copy(app.canvas_editor, cut);
    if (take(Ui::paste_request)) paste(app);
    if (take(Ui::duplicate_request)) duplicate(app);
}
