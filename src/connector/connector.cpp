#include "connector/connector.h"

#include <algorithm>

namespace {

void fill_strip(sf::VertexArray& strip, const std::array<sf::Vector2f, curve_samples>& points)
{
    strip.resize(curve_samples);
    for (std::size_t i = 0; i < curve_samples; ++i) strip[i] = sf::Vertex(points[i], sf::Color::White);
}

// Each strip's segments are lines of two vertices.
constexpr std::size_t vertices_per_segment = 2;

// A strip's first n points as its n - 1 segments; returns the end of what it wrote.
sf::Vertex* write_segments(sf::Vertex* out, const std::array<sf::Vector2f, curve_samples>& points, std::size_t n)
{
    for (std::size_t i = 1; i < n; ++i) {
        *out++ = sf::Vertex(points[i - 1], sf::Color::White);
        *out++ = sf::Vertex(points[i], sf::Color::White);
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

void Connector::build(sf::Vector2f from, sf::Vector2f to, std::size_t segments)
{
    trace_curve(from, to, trace_, segments);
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

void Connector::add_to_batch(sf::Vector2f from, sf::Vector2f to, std::size_t segments, std::size_t strips)
{
    segments = std::clamp<std::size_t>(segments, 1, curve_samples - 1);
    strips = strips < curve_strips_all ? 1 : curve_strips_all;
    const std::size_t slot = batched_++;
    const std::size_t offset = slot == 0 ? 0 : batch_slots_[slot - 1].offset + batch_slots_[slot - 1].size;
    const Slot wanted{from, to, offset, segments * strips * vertices_per_segment, strips};
    if (slot < batch_slots_.size() && batch_slots_[slot] == wanted) return;
    if (slot == batch_slots_.size()) batch_slots_.push_back(wanted);
    batch_slots_[slot] = wanted;
    if (batch_.size() < offset + wanted.size) batch_.resize(offset + wanted.size);
    build(from, to, segments);
    const std::size_t n = trace_.points;
    sf::Vertex* out = batch_.data() + offset;
    if (strips == 1) {
        write_segments(out, trace_.centre, n);
    } else {
        out = write_segments(out, trace_.minus1, n);
        out = write_segments(out, trace_.plus2, n);
        out = write_segments(out, trace_.centre, n);
        write_segments(out, trace_.plus1, n);
    }
    ++built_;
}

void Connector::draw_batch(sf::RenderTarget& target)
{
    if (batched_ > 0) {
        const Slot& last = batch_slots_[batched_ - 1];
        target.draw(batch_.data(), last.offset + last.size, sf::Lines);
    }
    // Slots past the last one used may lie where this frame's curves were written.
    batch_slots_.resize(batched_);
    batched_ = 0;
}
