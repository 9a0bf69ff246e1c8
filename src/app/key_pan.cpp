/*
 * Rounds the landing point down to a whole pixel and hands the fraction to the next step.
 */
#include "app/key_pan.h"

#include <cmath>

float whole_pixel_pan(float origin, float step, float pixels_per_unit, float& rest)
{
    const float from = origin * pixels_per_unit;
    const float to = from + step * pixels_per_unit + rest;
    const float landed = std::floor(to);
    rest = to - landed;
    return (landed - from) / pixels_per_unit;
}
