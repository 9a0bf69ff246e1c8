/*
 * Runs the class drawing pass under the diagram mutex, returning before it locks when
 * Mode::draw_classes is off.
 */
#include "app/draw_classes_step.h"

#include "app/app_context.h"
#include "diagram/draw_pass.h"
#include "state/shared_state.h"

#include <mutex>

void draw_classes_step(AppContext& app, sf::RenderTarget& target)
{
    if (!mode_flags.test(Mode::draw_classes)) return;
    std::lock_guard<std::mutex> lock(diagram_mutex);
    draw_classes_pass(app.canvas_editor, target);
}
