#include "connector/connector.h"

Connector::Connector()
    : strip_centre(std::make_unique<sf::VertexArray>(sf::LineStrip)),
      strip_plus1(sf::LineStrip),
      strip_plus2(sf::LineStrip),
      strip_minus1(sf::LineStrip)
{
}
