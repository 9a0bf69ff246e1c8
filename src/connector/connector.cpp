/*
 * Turns the curves traced by trace_curve into vertices by two routes. draw_curve fills four line
 * strips, draws them at once and empties them. add_to_batch writes line segments into an array
 * shared by the frame's curves, and one draw_batch then draws the array and resets the count.
 * Curves are matched to the previous frame's by the order they are added, so a steady order lets
 * unchanged ones skip the rebuild. Both routes go through build, which overwrites the one trace.
 */
#include "connector/connector.h"

#include "connector/link_notation.h"

#include <cmath>

#include <algorithm>

namespace {

void fill_strip(sf::VertexArray& strip, const std::array<sf::Vector2f, curve_samples>& points)
{
    strip.resize(curve_samples);
    for (std::size_t i = 0; i < curve_samples; ++i) strip[i] = sf::Vertex(points[i], sf::Color::White);
}

// Each strip's segments are lines of two vertices.
constexpr std::size_t vertices_per_segment = 2;

// Which segments a dashed curve draws: those whose middle lies in a dash,
// measured along the centre strip. A gap keeps its vertices, made clear, so
// that the curve takes the same room in the batch either way.
using Shown = std::array<bool, curve_samples>;

// Entry i stands for the segment from point i - 1 to point i, so entry 0 is never set;
// write_segments starts at 1 as well. With segments of length 4 and 6, the middles tested are 2
// and 7.
void dash_segments(const std::array<sf::Vector2f, curve_samples>& centre, std::size_t n, Shown& shown)
{
    float along = 0.f;
    for (std::size_t i = 1; i < n; ++i) {
        const sf::Vector2f d = centre[i] - centre[i - 1];
        const float length = std::hypot(d.x, d.y);
        shown[i] = in_dash(along + length / 2);
        along += length;
    }
}

// A strip's first n points as its n - 1 segments; returns the end of what it wrote.
sf::Vertex* write_segments(sf::Vertex* out, const std::array<sf::Vector2f, curve_samples>& points, std::size_t n,
                           const Shown* shown = nullptr)
{
    for (std::size_t i = 1; i < n; ++i) {
        const sf::Color c = !shown || (*shown)[i] ? sf::Color::White : sf::Color::Transparent;
        *out++ = sf::Vertex(points[i - 1], c);
        *out++ = sf::Vertex(points[i], c);
    }
    return out;
}

} // namespace

Connector::Connector()
    : strip_centre(std::make_unique<sf::VertexArray>(sf::LineStrip)),
      strip_plus1(sf::LineStrip),
      strip_plus2(sf::LineStrip),
      strip_minus1(sf::LineStrip)
{
}

// The public fields describe the curve built last; a curve kept in the batch leaves them alone.
void Connector::build(sf::Vector2f from, sf::Vector2f to, std::size_t segments, CurveLoop loop)
{
    trace_curve(from, to, trace_, segments, loop);
    offset_a = trace_.offsets.a;
    offset_b = trace_.offsets.b;
    step = trace_.last_step.step;
    heading = trace_.last_step.heading;
    half_dx = trace_.controls.half_dx;
    control1 = trace_.controls.control1;
    control2 = trace_.controls.control2;
    point = trace_.centre[trace_.points - 1];
}

char Connector::draw_curve(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, bool released)
{
    // fill_strip copies all curve_samples points, so the curve has to be traced with every
    // segment.
    build(from, to, curve_samples - 1);
    fill_strip(*strip_centre, trace_.centre);
    fill_strip(strip_plus1, trace_.plus1);
    fill_strip(strip_plus2, trace_.plus2);
    fill_strip(strip_minus1, trace_.minus1);
    last_index = static_cast<int>(curve_samples) - 1;

    target.draw(strip_minus1);
    target.draw(strip_plus2);
    target.draw(*strip_centre);
    target.draw(strip_plus1);

    strip_centre->clear();
    strip_plus1.clear();
    strip_plus2.clear();
    strip_minus1.clear();
    last_index = -1;
    return released ? 'x' : 'a';
}

void Connector::add_to_batch(sf::Vector2f from, sf::Vector2f to, std::size_t segments, std::size_t strips,
                             bool dashed, CurveLoop loop)
{
    // The slot's size is worked out from these counts before the curve is traced, so they must
    // match what trace_curve will produce: 10 segments in 4 strips take 10 * 4 * 2 = 80 vertices.
    segments = std::clamp<std::size_t>(segments, 1, curve_samples - 1);
    strips = strips < curve_strips_all ? 1 : curve_strips_all;
    const std::size_t slot = batched_++;
    const std::size_t offset = slot == 0 ? 0 : batch_slots_[slot - 1].offset + batch_slots_[slot - 1].size;
    const Slot wanted{from, to, offset, segments * strips * vertices_per_segment, strips, dashed, loop};
    // The slot already counts in batched_, so a kept curve is still drawn. The offset takes part
    // in the comparison because an earlier curve that changed size moves this one's place.
    if (slot < batch_slots_.size() && batch_slots_[slot] == wanted) return;
    if (slot == batch_slots_.size()) batch_slots_.push_back(wanted);
    batch_slots_[slot] = wanted;
    // The array only grows here, and growing may move the vertices, so the write pointer is taken
    // afterwards.
    if (batch_.size() < offset + wanted.size) batch_.resize(offset + wanted.size);
    build(from, to, segments, loop);
    const std::size_t n = trace_.points;
    sf::Vertex* out = batch_.data() + offset;
    Shown shown;
    if (dashed) dash_segments(trace_.centre, n, shown);
    const Shown* dashes = dashed ? &shown : nullptr;
    if (strips == 1) {
        write_segments(out, trace_.centre, n, dashes);
    } else {
        out = write_segments(out, trace_.minus1, n, dashes);
        out = write_segments(out, trace_.plus2, n, dashes);
        out = write_segments(out, trace_.centre, n, dashes);
        write_segments(out, trace_.plus1, n, dashes);
    }
    ++built_;
}

void Connector::draw_batch(sf::RenderTarget& target)
{
    if (batched_ > 0) {
        // The end of the last slot is this frame's vertex count; batch_ may hold more from a
        // fuller frame.
        const Slot& last = batch_slots_[batched_ - 1];
        target.draw(batch_.data(), last.offset + last.size, sf::Lines);
    }
    // Slots past the last one used may lie where this frame's curves were written.
    batch_slots_.resize(batched_);
    batched_ = 0;
}
