// The window's exposure: reported once the window is uncovered, and only then.

#include "platform/platform.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

namespace {

// Whether the watch reports an exposure within half a second.
bool exposed_soon(platform::ExposureWatch& watch)
{
    for (int i = 0; i < 50; ++i) {
        if (watch.exposed()) return true;
        sf::sleep(sf::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(ExposureWatch, ReportsTheWindowUncoveredOnce)
{
    sf::RenderWindow window(sf::VideoMode(300, 200), "watched", sf::Style::None);
    window.setPosition({100, 100});
    platform::ExposureWatch watch(platform::native(window.getSystemHandle()));
    window.clear();
    window.display();
    // Whatever the window's first showing brought is taken, then nothing comes.
    sf::sleep(sf::milliseconds(200));
    watch.exposed();
    EXPECT_FALSE(exposed_soon(watch));

    {
        sf::RenderWindow cover(sf::VideoMode(200, 150), "cover", sf::Style::None);
        cover.setPosition({150, 130});
        cover.clear(sf::Color::Red);
        cover.display();
        sf::sleep(sf::milliseconds(200));
    }
    EXPECT_TRUE(exposed_soon(watch)) << "the window was uncovered";
    EXPECT_FALSE(exposed_soon(watch)) << "reported once";
}
