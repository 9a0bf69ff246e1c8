/*
 * Checks the zoom steps, where the caller multiplies its scale by the returned factor and the
 * state remembers the run of steps in one direction. Zooming out raises the scale towards its
 * maximum, zooming in lowers it towards its minimum.
 */
#include "app/zoom.h"

#include <gtest/gtest.h>

TEST(Zoom, StepsAccelerateAndRestartAfterAChangeOfDirection)
{
    ZoomState s;
    const double scale = 1.0;
    EXPECT_FLOAT_EQ(zoom_out_step(s, scale), 1.01f);
    EXPECT_FLOAT_EQ(zoom_out_step(s, scale), 1.02f);
    EXPECT_FLOAT_EQ(zoom_out_step(s, scale), 1.03f);
    // The run starts again at 0.99 and does not continue down from the 1.03 just reached.
    EXPECT_FLOAT_EQ(zoom_in_step(s, scale), 0.99f);
    EXPECT_FLOAT_EQ(zoom_in_step(s, scale), 0.98f);
    EXPECT_FLOAT_EQ(zoom_out_step(s, scale), 1.01f);
}

TEST(Zoom, ScaleStaysWithinItsBoundsAndNeverInverts)
{
    for (bool in : {true, false}) {
        ZoomState s;
        double scale = 1.0;
        for (int i = 0; i < 500; ++i) {
            const float f = in ? zoom_in_step(s, scale) : zoom_out_step(s, scale);
            ASSERT_GT(f, 0.f);
            scale *= f;
            // The small slack absorbs rounding from multiplying by a float factor.
            ASSERT_GE(scale, min_canvas_scale * 0.999);
            ASSERT_LE(scale, max_canvas_scale * 1.001);
        }
        EXPECT_NEAR(scale, in ? min_canvas_scale : max_canvas_scale, 1e-4);
        // Losing 0.01 at each step without a stop would bring the factor to zero after 100 steps.
        EXPECT_GT(s.zoom_factor, 0.0);
    }
}

TEST(Zoom, AStepAtTheBoundChangesNothing)
{
    ZoomState s;
    const ZoomState before = s;
    // A refused step returns exactly 1 and must not count towards the run; otherwise the last step
    // below would give 0.98.
    EXPECT_EQ(zoom_out_step(s, max_canvas_scale), 1.f);
    EXPECT_EQ(s.zoom_factor, before.zoom_factor);
    EXPECT_EQ(zoom_in_step(s, min_canvas_scale), 1.f);
    EXPECT_EQ(s.zoom_in_run, before.zoom_in_run);
    // Leaving a bound works at once.
    EXPECT_FLOAT_EQ(zoom_in_step(s, max_canvas_scale), 0.99f);
}
