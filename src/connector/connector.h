#pragma once
// Draws a link as a sampled cubic Bezier curve that leaves its start and reaches
// its end horizontally, as four parallel strips so that it looks thicker than
// one pixel. The curve's arithmetic lives in connector/curve.h.

#include "connector/curve.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <memory>
#include <vector>

class Connector {
public:
    Connector();

    // Builds and draws one curve as four strips, four draw calls. Returns 'x'
    // when `released` is true, 'a' otherwise. The strips are empty afterwards.
    char draw_curve(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, bool released);

    // Many curves in one draw call: each added curve's four strips become line
    // segments of one shared array, which draw_batch draws and then starts
    // over. With all segments (curve_samples - 1) and strips, the pixels are
    // those of draw_curve for each curve in turn, since every vertex is opaque
    // white; fewer segments (see curve_segments) draw a coarser curve, and one
    // strip (see curve_strips) the centre strip alone. A curve added with the
    // same ends, segments and strips as the one added in its place the frame
    // before, at the same place in the array, keeps its segments: only curves
    // whose ends moved, or that follow one whose size changed, are built again.
    // A dashed curve draws its segments in dashes (see link_notation.h).
    void add_to_batch(sf::Vector2f from, sf::Vector2f to, std::size_t segments = curve_samples - 1,
                      std::size_t strips = curve_strips_all, bool dashed = false, CurveLoop loop = {});
    void draw_batch(sf::RenderTarget& target);
    std::size_t batched_curves() const { return batched_; }
    std::size_t curves_built() const { return built_; }  // since construction

    float offset_a = 0.f;
    float offset_b = 0.f;
    sf::Vector2f step;
    int last_index = -1;
    sf::Vector2f point;
    float half_dx = 0.f;
    sf::Vector2f control1;
    sf::Vector2f control2;
    std::unique_ptr<sf::VertexArray> strip_centre;
    sf::VertexArray strip_plus1;
    sf::VertexArray strip_plus2;
    sf::VertexArray strip_minus1;
    float heading = 1.f;

private:
    void build(sf::Vector2f from, sf::Vector2f to, std::size_t segments, CurveLoop loop = {});

    // A curve's place in batch_, and what it was built from.
    struct Slot {
        sf::Vector2f from, to;
        std::size_t offset, size, strips;
        bool dashed;
        CurveLoop loop;
        bool operator==(const Slot& o) const
        {
            return from == o.from && to == o.to && offset == o.offset && size == o.size && strips == o.strips &&
                   dashed == o.dashed && loop.on == o.loop.on && loop.from_side == o.loop.from_side &&
                   loop.to_side == o.loop.to_side;
        }
    };

    CurveTrace trace_{};
    std::vector<sf::Vertex> batch_;  // the curves' segments, one after another
    std::vector<Slot> batch_slots_;
    std::size_t batched_ = 0;
    std::size_t built_ = 0;
};
