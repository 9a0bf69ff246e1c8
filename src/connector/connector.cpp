#include "connector/connector.h"

namespace {

void fill_strip(sf::VertexArray& strip, const std::array<sf::Vector2f, curve_samples>& points)
{
    strip.resize(curve_samples);
    for (std::size_t i = 0; i < curve_samples; ++i) strip[i] = sf::Vertex(points[i], sf::Color::White);
}

// A strip of n points as its n - 1 segments.
void append_segments(std::vector<sf::Vertex>& out, const std::array<sf::Vector2f, curve_samples>& points)
{
    for (std::size_t i = 1; i < curve_samples; ++i) {
        out.emplace_back(points[i - 1], sf::Color::White);
        out.emplace_back(points[i], sf::Color::White);
    }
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
    build(from, to);
    append_segments(batch_, trace_.minus1);
    append_segments(batch_, trace_.plus2);
    append_segments(batch_, trace_.centre);
    append_segments(batch_, trace_.plus1);
    ++batched_;
}

void Connector::draw_batch(sf::RenderTarget& target)
{
    if (!batch_.empty()) target.draw(batch_.data(), batch_.size(), sf::Lines);
    batch_.clear();
    batched_ = 0;
}
