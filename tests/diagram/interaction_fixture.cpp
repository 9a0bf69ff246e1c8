/*
 * Drives the interaction pass by setting the shared pointer and button state and then running one
 * frame. A press or release changes the flags first and calls `frame`, which runs the drawing pass
 * too once `draw_frames` has made a canvas. Button flags stay as they were left, so a plain frame
 * after a press is a drag.
 */
#include "interaction_fixture.h"

#include "diagram/draw_pass.h"
#include "state/shared_state.h"

void InteractionTest::SetUp()
{
    // The capture starts after the base set-up and ends before the base tear-down, so it spans
    // only the test itself.
    DiagramTest::SetUp();
    console_.emplace();
}

void InteractionTest::TearDown()
{
    console_.reset();
    DiagramTest::TearDown();
}

std::size_t InteractionTest::link_count() const
{
    std::size_t n = 0;
    for (const LinkRecord* l = link_list; l; l = l->next) ++n;
    return n;
}

bool InteractionTest::has_link(const ClassRecord* from, char from_side, const ClassRecord* to,
                               char to_side) const
{
    for (const LinkRecord* l = link_list; l; l = l->next)
        if (l->from == from && l->from_side == from_side && l->to == to && l->to_side == to_side)
            return true;
    return false;
}

void InteractionTest::draw_frames()
{
    canvas_ = std::make_unique<sf::RenderTexture>();
    ASSERT_TRUE(canvas_->create(1200, 820));
}

void InteractionTest::frame(float x, float y)
{
    mouse_canvas = {x, y};
    update_classes(*view);
    if (canvas_) draw_classes_pass(*view, *canvas_);
}

void InteractionTest::press(float x, float y)
{
    ui_flags.set(Ui::left_down);
    mouse_flags.set(Mouse::left_pending);
    frame(x, y);
}

void InteractionTest::release(float x, float y)
{
    ui_flags.clear(Ui::left_down);
    mouse_flags.clear(Mouse::left_pending);
    frame(x, y);
}

std::string InteractionTest::traces()
{
    return console_->take_out();
}
