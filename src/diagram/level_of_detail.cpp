/*
 * Turns the view's scale into drawing choices by strict comparisons, so a value exactly on a
 * threshold gets the finer detail.
 */
#include "diagram/level_of_detail.h"

bool text_as_bars(unsigned character_size, float pixels_per_unit)
{
    return static_cast<float>(character_size) * pixels_per_unit < readable_text_pixels;
}

Detail detail_at(float pixels_per_unit, unsigned name_size, unsigned text_size)
{
    // The lower threshold is tested first: a scale of 0.3 is below both.
    const HandleDetail handles = pixels_per_unit < square_handle_scale ? HandleDetail::square
                                 : pixels_per_unit < small_handle_scale ? HandleDetail::fewer_points
                                                                        : HandleDetail::round;
    return {handles, text_as_bars(name_size, pixels_per_unit),
            text_as_bars(text_size, pixels_per_unit)};
}
