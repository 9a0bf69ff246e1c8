#include "app/key_pan.h"

#include <gtest/gtest.h>

TEST(KeyPan, StepsLandOnWholePixelsAndCarryTheRest)
{
    struct Case {
        float origin, step, pixels_per_unit, rest;
        float moved, rest_after;
    } const cases[] = {
        {10.f, 3.25f, 1.f, 0.f, 3.f, 0.25f},
        {13.f, 3.25f, 1.f, 0.25f, 3.f, 0.5f},
        {16.f, 3.25f, 1.f, 0.75f, 4.f, 0.f},      // the rest makes up a pixel
        {10.f, -3.25f, 1.f, 0.f, -4.f, 0.75f},    // leftwards, to the pixel before
        {10.5f, 3.f, 1.f, 0.f, 2.5f, 0.5f},       // an edge between pixels comes onto one
        {10.f, 3.f, 0.5f, 0.f, 2.f, 0.5f},        // two units a pixel
        {10.f, 0.25f, 2.f, 0.f, 0.f, 0.5f},       // less than a pixel waits for the next step
    };
    for (const Case& c : cases) {
        float rest = c.rest;
        EXPECT_FLOAT_EQ(whole_pixel_pan(c.origin, c.step, c.pixels_per_unit, rest), c.moved)
            << c.origin << " + " << c.step;
        EXPECT_FLOAT_EQ(rest, c.rest_after) << c.origin << " + " << c.step;
    }
}

TEST(KeyPan, HeldStepsKeepTheSpeed)
{
    float origin = 0.f, rest = 0.f;
    for (int i = 0; i < 100; ++i) origin += whole_pixel_pan(origin, 13.37f, 1.f, rest);
    EXPECT_NEAR(origin, 1337.f, 1.f);
    EXPECT_EQ(origin, static_cast<float>(static_cast<int>(origin)));
}
