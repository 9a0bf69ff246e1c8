// What the resting frame loop learns of its window: the exposure, reported once
// the window is uncovered and only then; input, which ends a sleep early.

#include "platform/platform.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Whether the watch reports an exposure within half a second.
bool exposed_soon(platform::WindowWatch& watch)
{
    for (int i = 0; i < 50; ++i) {
        if (watch.exposed()) return true;
        sf::sleep(sf::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(WindowWatch, ReportsTheWindowUncoveredOnce)
{
    sf::RenderWindow window(sf::VideoMode(300, 200), "watched", sf::Style::None);
    window.setPosition({100, 100});
    platform::WindowWatch watch(platform::native(window.getSystemHandle()));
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

TEST(WindowWatch, InputEndsASleepAndNothingElseDoes)
{
    using namespace std::chrono;
    sf::RenderWindow window(sf::VideoMode(300, 200), "watched", sf::Style::None);
    window.setPosition({100, 100});
    platform::WindowWatch watch(platform::native(window.getSystemHandle()));
    window.clear();
    window.display();
    sf::Mouse::setPosition({500, 500});
    sf::sleep(sf::milliseconds(200));
    watch.wait_for_input(milliseconds(0));

    auto start = steady_clock::now();
    EXPECT_FALSE(watch.wait_for_input(milliseconds(150)));
    EXPECT_GE(steady_clock::now() - start, milliseconds(140)) << "nothing came: the whole sleep";

    // The pointer moved onto the window while nobody waited, and during a sleep.
    sf::Mouse::setPosition({150, 150});
    sf::sleep(sf::milliseconds(100));
    start = steady_clock::now();
    EXPECT_TRUE(watch.wait_for_input(seconds(5)));
    EXPECT_FALSE(watch.wait_for_input(milliseconds(0))) << "taken once";
    std::thread mover([] {
        std::this_thread::sleep_for(milliseconds(100));
        sf::Mouse::setPosition({160, 170});
    });
    EXPECT_TRUE(watch.wait_for_input(seconds(5)));
    EXPECT_LT(steady_clock::now() - start, seconds(4)) << "ended by the motion, not by the limit";
    mover.join();
    EXPECT_FALSE(watch.exposed()) << "input is no exposure";
}
