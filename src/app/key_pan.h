#pragma once
// A keyboard pan lands on whole pixels, the rest of a pixel carried to the
// next step: at one pixel a unit, the canvas's texts are then drawn from
// pictures of them (see diagram/text_picture.h), and the speed is kept.

// How far to move along one axis, in canvas units: the view's edge at
// `origin` moves about `step` units to the next whole pixel at or before
// where it would land; `rest` (pixels, in [0, 1)) carries what is left over.
float whole_pixel_pan(float origin, float step, float pixels_per_unit, float& rest);
