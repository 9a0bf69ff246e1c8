#include "connector/connector.h"

namespace {

void fill_strip(sf::VertexArray& strip, const std::array<sf::Vector2f, curve_samples>& points)
{
    strip.resize(curve_samples);
    for (std::size_t i = 0; i < curve_samples; ++i) strip[i] = sf::Vertex(points[i], sf::Color::White);
}

constexpr std::size_t vertices_per_curve = 4 * (curve_samples - 1) * 2;

// A strip of n points as its n - 1 segments; returns the end of what it wrote.
sf::Vertex* write_segments(sf::Vertex* out, const std::array<sf::Vector2f, curve_samples>& points)
{
    for (std::size_t i = 1; i < curve_samples; ++i) {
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

void Connector::build(sf::Vector2f from, sf::Vector2f to)
{
    trace_curve(from, to, trace_);
    offset_a = trace_.offsets.a;
    offset_b = trace_.offsets.b;
    step = trace_.last_step.step;
    heading = trace_.last_step.heading;
    half_dx = trace_.controls.half_dx;
    control1 = trace_.controls.control1;
    control2 = trace_.controls.control2;
    point = trace_.centre[curve_samples - 1];
}

char Connector::draw_curve(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, bool released)
{
    build(from, to);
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

void Connector::add_to_batch(sf::Vector2f from, sf::Vector2f to)
{
    const std::size_t slot = batched_++;
    if (slot < batch_ends_.size() && batch_ends_[slot].from == from && batch_ends_[slot].to == to) return;
    if (slot == batch_ends_.size()) {
        batch_ends_.push_back({from, to});
        batch_.resize(batch_.size() + vertices_per_curve);
    }
    batch_ends_[slot] = {from, to};
    build(from, to);
    sf::Vertex* out = batch_.data() + slot * vertices_per_curve;
    out = write_segments(out, trace_.minus1);
    out = write_segments(out, trace_.plus2);
    out = write_segments(out, trace_.centre);
    write_segments(out, trace_.plus1);
    ++built_;
}

void Connector::draw_batch(sf::RenderTarget& target)
{
    if (batched_ > 0) target.draw(batch_.data(), batched_ * vertices_per_curve, sf::Lines);
    batched_ = 0;
}
