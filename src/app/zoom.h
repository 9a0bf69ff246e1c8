#pragma once
// The accelerating zoom steps of the canvas. Each step multiplies the view size
// by the current factor; steps in one direction move the factor 0.01 further
// from 1 each time, and the first step after a change of direction starts again
// at 1.01 or 0.99.

struct ZoomState {
    double zoom_factor = 1.0;
    int zoom_out_run = 1;
    int zoom_in_run = 1;
};

// The canvas scale (canvas units per window pixel) stays within these bounds, so
// the view can never shrink to nothing, turn over or overflow.
constexpr double min_canvas_scale = 1.0 / 16.0;
constexpr double max_canvas_scale = 16.0;

// Advance the state by one step and return the multiplier for the view size.
// `scale` is the canvas scale before the step. A step at the bound in its own
// direction changes nothing and returns 1; a step that would pass the bound is
// shortened to end on it.
float zoom_out_step(ZoomState& s, double scale);
float zoom_in_step(ZoomState& s, double scale);
