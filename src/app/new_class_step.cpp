/*
 * Answers a pending add request by setting the class modes, choosing a place from the window size
 * and canvas view, and adding a class there under a fresh name.
 */
#include "app/new_class_step.h"

#include "app/app_context.h"
#include "app/new_class_place.h"
#include "diagram/draw_pass.h"
#include "state/shared_state.h"

#include <mutex>

void add_requested_class(AppContext& app)
{
    if (!mode_flags.test(Mode::add_class_request)) return;
    // Cleared at once, so that one request adds one class.
    mode_flags.clear(Mode::add_class_request);
    mode_flags.set(Mode::draw_classes);
    mode_flags.set(Mode::classes_active);
    mouse_flags.clear(Mouse::left_pending);

    const sf::Vector2u size = app.window.getSize();
    const PlaceBounds bounds = new_class_bounds(static_cast<float>(size.x), static_cast<float>(size.y),
                                                canvas_view.getSize(), canvas_view.getCenter());
    const sf::Vector2f place = draw_class_place(bounds, app.rng);

    // Held to the end of the function, over both unique_name and copy_data.
    std::lock_guard<std::mutex> lock(diagram_mutex);
    copy_data(app.canvas_editor, unique_name(), false, place.x, place.y);
}
