// One pass of the main window's frame loop. The order of the steps is fixed:
// later steps read bits that earlier steps of the same pass set.

#include "app/app_context.h"
#include "app/arrange_step.h"
#include "app/clipboard_step.h"
#include "app/document_steps.h"
#include "app/draw_classes_step.h"
#include "app/draw_region.h"
#include "app/new_class_step.h"
#include "app/project_steps.h"
#include "app/see_through.h"
#include "app/selection_steps.h"
#include "diagram/interaction.h"
#include "panel/side_panel.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <iostream>
#include <mutex>

namespace {

void sample_pointer(sf::RenderWindow& window)
{
    const sf::Vector2i p = sf::Mouse::getPosition(window);
    mouse_window = {static_cast<float>(p.x), static_cast<float>(p.y)};
    mouse_canvas = window.mapPixelToCoords(p);
    const sf::Vector2i d = sf::Mouse::getPosition();
    mouse_desktop = {static_cast<float>(d.x), static_cast<float>(d.y)};
}

// A latch is set while the left button is down and its condition holds, stays
// set while the button stays down, and is cleared once the button is up.
void latch(Ui bit, bool condition)
{
    if (!ui_flags.test(Ui::left_down))
        ui_flags.clear(bit);
    else if (condition)
        ui_flags.set(bit);
}

void update_latches()
{
    latch(Ui::resize_right, ui_flags.test(Ui::hover_right_edge) && !ui_flags.test(Ui::resize_left));
    latch(Ui::resize_left, ui_flags.test(Ui::hover_left_edge) && !ui_flags.test(Ui::resize_right));
    latch(Ui::resize_bottom, ui_flags.test(Ui::hover_bottom_edge));
    latch(Ui::resize_top, ui_flags.test(Ui::hover_top_edge));
    latch(Ui::drag_window, ui_flags.test(Ui::hover_title));
}

void middle_button_pan()
{
    if (!ui_flags.test(Ui::pan_active)) return;
    canvas_view.setCenter(pan_press_mouse.x - mouse_window.x + pan_press_center.x,
                          pan_press_mouse.y - mouse_window.y + pan_press_center.y);
}

double canvas_scale(const sf::RenderWindow& window)
{
    return canvas_view.getSize().y / static_cast<double>(window.getSize().y);
}

// The keypad's + and - zoom only while no text is edited: there they are typed.
void zoom_steps(AppContext& app)
{
    ZoomState& z = app.loop.zoom;
    const bool keys = !text_edit_active(app.canvas_editor);
    if ((keys && ui_flags.test(Ui::zoom_out_key)) || ui_flags.test(Ui::zoom_out_step)) {
        std::cout << "zsca:" << z.zoom_out_run << '\n';
        canvas_view.zoom(zoom_out_step(z, canvas_scale(app.window)));
        ui_flags.clear(Ui::zoom_out_step);
    }
    if ((keys && ui_flags.test(Ui::zoom_in_key)) || ui_flags.test(Ui::zoom_in_step)) {
        std::cout << "size:" << z.zoom_factor << '\n';
        canvas_view.zoom(zoom_in_step(z, canvas_scale(app.window)));
        ui_flags.clear(Ui::zoom_in_step);
    }
    ui_flags.clear(Ui::zoom_out_key);
    ui_flags.clear(Ui::zoom_in_key);
}

void record_geometry(AppContext& app)
{
    if (!ui_flags.test(Ui::hover_frame) || ui_flags.test(Ui::frame_busy)) return;
    GeometrySnapshot& s = app.loop.snap;
    s.mouse = sf::Mouse::getPosition();
    s.window_pos = app.window.getPosition();
    s.window_size = sf::Vector2f(app.window.getSize());
    s.center = {static_cast<int>(canvas_view.getCenter().x),
                static_cast<int>(canvas_view.getCenter().y)};
}

void resize_and_drag(AppContext& app)
{
    struct Step {
        Ui latch;
        FrameDrag kind;
    };
    static constexpr Step steps[] = {
        {Ui::resize_bottom, FrameDrag::resize_bottom},
        {Ui::resize_top, FrameDrag::resize_top},
        {Ui::resize_right, FrameDrag::resize_right},
        {Ui::resize_left, FrameDrag::resize_left},
        {Ui::drag_window, FrameDrag::move_window},
    };
    bool busy = false;
    const sf::Vector2f desktop = mouse_desktop;
    for (const Step& step : steps) {
        if (!ui_flags.test(step.latch)) continue;
        busy = true;
        ui_flags.set(Ui::frame_busy);
        FrameGeometry g{sf::Vector2i(app.window.getSize()), app.window.getPosition(),
                        canvas_view.getSize(), canvas_view.getCenter()};
        const FrameGeometry next = apply_frame_drag(step.kind, app.loop.snap, desktop, g);
        if (next.window_size != g.window_size)
            app.window.setSize(sf::Vector2u(next.window_size));
        if (next.window_pos != g.window_pos) app.window.setPosition(next.window_pos);
        canvas_view.setSize(next.view_size);
        canvas_view.setCenter(next.view_center);
        if (step.kind != FrameDrag::move_window) app.window.setView(canvas_view);
    }
    if (!busy) ui_flags.clear(Ui::frame_busy);
}

// A text edit whose drawing changes nothing but the caret's blink while its
// look stays the same.
bool blinking_only(const NodeView& editor)
{
    return text_edit_active(editor) && !editor.linking && !(editor.chooser_open && editor.chooser_layout.rows.empty());
}

// The region of the window a frame must draw, when the frame on screen is
// still in the window's buffer: what changed over the canvas, or the caret of
// an edit that only blinks (its drawing pass runs whole, for what it does
// besides drawing, and draws only there). None: everywhere.
std::optional<sf::IntRect> drawn_region(const AppContext& app, const FrameLook& look, const FrameForce& force)
{
    const FrameLoopState& loop = app.loop;
    if (!loop.kept.keeps() || !loop.shown || force.lost || force.due) return std::nullopt;
    if (!force.live) return overlay_damage(*loop.shown, look);
    if (*loop.shown != look || !blinking_only(app.canvas_editor) || !loop.caret_pixels) return std::nullopt;
    return loop.caret_pixels;
}

// The canvas comes from the picture of the one drawn before when only what
// lies over it changed and the drawing pass has nothing to do but draw.
void draw_frame(AppContext& app, const FrameLook& look, const FrameForce& force)
{
    app.loop.kept.drawing(app.window);
    const std::optional<sf::IntRect> region = drawn_region(app, look, force);
    const CanvasKey canvas = canvas_of(look);
    const bool settled = app.loop.shown && canvas_of(*app.loop.shown) == canvas;
    const bool lines_shown = look.message != 0 || shown_notice();
    const CanvasFrame frame{canvas, !force.live, settled,
                            see_through_regions(app.window, canvas_view, app.panel, lines_shown), region};
    {
        const DrawRegion only(app.window, region ? &*region : nullptr);
        draw_canvas(app.loop.picture, app.window, frame, [&](sf::RenderTarget& target) {
            target.clear(sf::Color(63, 63, 63, 255));
            draw_classes_step(app, target);
        });
        app.loop.message_bar.draw(app.window, font_message);
        draw_panel(app.panel);
        app.window.setView(canvas_view);
    }
    const NodeView& editor = app.canvas_editor;
    app.loop.caret_pixels.reset();
    if (text_edit_active(editor))
        app.loop.caret_pixels = canvas_pixels(app.window, canvas_view, editor.caret.getGlobalBounds());
    app.loop.kept.presenting(app.window);
    app.window.display();
}

FrameLook look_now(const AppContext& app)
{
    return look_of(app.window, canvas_view, app.canvas_editor, app.panel);
}

// Draws and presents a frame when the pass changed what the window shows, or
// when the window must be drawn whatever it shows.
void present(AppContext& app)
{
    FrameLoopState& loop = app.loop;
    app.window.setMouseCursor(main_cursor());
    const FrameLook look = look_now(app);
    const FrameClock::time_point now = FrameClock::now();
    const FrameForce force{app.main_w.exposed, now - loop.shown_at >= idle_redraw,
                           live_drawing(app.canvas_editor)};
    loop.look_changed = !loop.shown || *loop.shown != look;
    loop.pace.presented = frame_wanted(loop.shown, look, force);
    if (!loop.pace.presented) return;
    draw_frame(app, look, force);
    app.main_w.exposed = false;
    loop.shown = look;
    loop.shown_at = now;
    // The drawing pass changed the diagram (a box grew with its text, a link
    // drag ended with a link): the next pass shows it.
    if (look_now(app) != look) loop.look_changed = true;
}

} // namespace

void run_frame(AppContext& app)
{
    sample_pointer(app.window);
    app.main_w.events();
    update_latches();
    middle_button_pan();
    settle_edit_before_change(app);
    add_requested_class(app);
    if (mode_flags.test(Mode::classes_active)) {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        selection_keys(app.canvas_editor);
        update_classes(app.canvas_editor);
    }
    ui_flags.clear(Ui::escape_request);
    ui_flags.clear(Ui::select_all_request);
    zoom_steps(app);
    fit_step(app);
    find_step(app);
    clipboard_step(app);
    record_geometry(app);
    resize_and_drag(app);
    layout_panel(app.panel);
    save_step(app.file_dialog, app.document);
    export_step(app.file_dialog, app.window);
    new_step(app.canvas_editor, app.document);
    open_step(app.loader_editor, app.canvas_editor, app.file_dialog, app.startup_path, app.document,
              app.window.getSize(), &app.startup_read);
    arrange_step(app.canvas_editor, app.document);
    ui_flags.clear(Ui::left_released);
    present(app);
    keep_document(app, app.main_w.input);
    std::cout.flush();
}
