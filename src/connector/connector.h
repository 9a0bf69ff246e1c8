#pragma once
// Draws a link as a sampled cubic Bezier curve that leaves its start and reaches
// its end horizontally, as four parallel strips so that it looks thicker than
// one pixel.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>

class Connector {
public:
    Connector();

    // Builds and draws one curve. Returns 'x' when `released` is true, 'a' otherwise.
    char draw_curve(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, bool released);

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
};
