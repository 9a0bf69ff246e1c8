#include "app/zoom.h"

#include <algorithm>

namespace {

// Relative tolerance, so a view that was shortened onto a bound counts as on it.
constexpr double bound_tolerance = 1e-6;

} // namespace

float zoom_out_step(ZoomState& s, double scale)
{
    if (scale >= max_canvas_scale * (1.0 - bound_tolerance)) return 1.f;
    s.zoom_factor += s.zoom_in_run * 0.01;
    s.zoom_in_run = 1;
    s.zoom_out_run += 1;
    const double factor = std::min(s.zoom_factor, max_canvas_scale / scale);
    return static_cast<float>(factor);
}

float zoom_in_step(ZoomState& s, double scale)
{
    if (scale <= min_canvas_scale * (1.0 + bound_tolerance)) return 1.f;
    s.zoom_factor -= s.zoom_out_run * 0.01;
    s.zoom_out_run = 1;
    s.zoom_in_run += 1;
    const double factor = std::max(s.zoom_factor, min_canvas_scale / scale);
    return static_cast<float>(factor);
}
