// The message line's place and fitting, and what it draws.

#include "app/message_bar.h"
#include "report/message_line.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <string>

// The area starts 175 pixels from the left, ends 60 short of the right edge and has its top 48
// above the bottom. For 1200 x 820 that gives a width of 1200 - 175 - 60 = 965 and a top of 772.
// The narrowest area allowed is 40 wide, reached at a window width of 275; one pixel less yields
// an empty rectangle, as does a window too low to hold the line.
TEST(MessageBarTest, AreaStaysClearOfThePanelAndPlus)
{
    const struct {
        sf::Vector2u window;
        sf::FloatRect area;
    } cases[] = {
        {{1200, 820}, {175.f, 772.f, 965.f, 30.f}},
        {{2560, 2008}, {175.f, 1960.f, 2325.f, 30.f}},
        {{275, 820}, {175.f, 772.f, 40.f, 30.f}},
        {{274, 820}, {}},  // no room left between the panel and "+"
        {{1200, 40}, {}},
    };
    for (const auto& c : cases) {
        const sf::FloatRect a = message_area(c.window);
        EXPECT_EQ(a, c.area) << c.window.x << " x " << c.window.y;
    }
}

// A text that fits whole is shown whole, with no room set aside for an ellipsis. Otherwise the
// longest start that fits together with the ellipsis is kept: 31 characters need 310 units, so in
// 300 the cut gives 10 * 29 + 10 = 300, hence 29. When not even the ellipsis fits, the result is
// 0.
TEST(MessageBarTest, LongTextKeepsTheLongestStartThatFits)
{
    // Ten units a character and ten for the ellipsis.
    const auto measure = [](std::size_t n) { return 10.f * static_cast<float>(n) + 10.f; };
    const struct {
        std::size_t length;
        float room;
        std::size_t shown;
    } cases[] = {
        {30, 300.f, 30}, {31, 300.f, 29}, {100, 300.f, 29}, {100, 305.f, 29}, {100, 310.f, 30}, {100, 5.f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown_length(c.length, 10.f * static_cast<float>(c.length), c.room, measure), c.shown)
            << c.length << " in " << c.room;
}

TEST(MessageBarTest, DrawsOnlyInItsAreaAndOnlyWhileAMessageShows)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(QH_BINARY_DIR "/font/FiraCode-SemiBold.ttf"));
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(600, 300));
    // The bar is placed in window pixels, so it must switch views to draw and put this one back.
    // Its centre is (-1000 + 150, -1000 + 75), the (-850, -925) checked at the end.
    target.setView(sf::View(sf::FloatRect(-1000.f, -1000.f, 300.f, 150.f)));  // any canvas view
    const sf::Color canvas(63, 63, 63);
    // Each call uses a new MessageBar, so no layout is carried over from one picture to the next.
    const auto draw = [&] {
        MessageBar bar;
        target.clear(canvas);
        bar.draw(target, &font);
        // display() finishes the render texture; only after it may the pixels be read back.
        target.display();
        return target.getTexture().copyToImage();
    };

    reset_message_line();
    const sf::Image nothing = draw();
    post_message(MessageKind::problem,
                 "Cannot save \"/mnt/full/shapes.qhv\": writing failed: No space left on device; the previous "
                 "file is unchanged");
    const sf::Image shown = draw();
    reset_message_line();

    const sf::FloatRect area = message_area({600, 300});
    int changed_inside = 0, changed_outside = 0;
    for (unsigned y = 0; y < 300; ++y)
        for (unsigned x = 0; x < 600; ++x) {
            // With no message posted, the picture must be plain canvas everywhere.
            EXPECT_EQ(nothing.getPixel(x, y), canvas);
            if (shown.getPixel(x, y) == canvas) continue;
            // The outline of a problem stands one pixel out.
            const bool inside = sf::FloatRect(area.left - 1, area.top - 1, area.width + 2, area.height + 2)
                                    .contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            (inside ? changed_inside : changed_outside) += 1;
        }
    EXPECT_GT(changed_inside, 0);
    EXPECT_EQ(changed_outside, 0) << "a long message is cut, never drawn past its area";
    EXPECT_EQ(target.getView().getCenter(), sf::Vector2f(-850.f, -925.f)) << "the view is left as it was";
}

TEST(MessageBarTest, TheNoticeStandsAboveTheMessageAndAloneTakesItsPlace)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(QH_BINARY_DIR "/font/FiraCode-SemiBold.ttf"));
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(600, 300));
    const sf::Color canvas(63, 63, 63);
    // One bar serves all the draws here, so it also has to notice when the message or the notice
    // changes between them.
    MessageBar bar;
    // How many pixels of each area the bar changed.
    const auto drawn = [&](sf::FloatRect a) {
        // The target is cleared on each call, so the count covers this draw alone and not
        // leftovers of an earlier one.
        target.clear(canvas);
        bar.draw(target, &font);
        target.display();
        const sf::Image image = target.getTexture().copyToImage();
        int n = 0;
        for (unsigned y = 0; y < 300; ++y)
            for (unsigned x = 0; x < 600; ++x)
                if (image.getPixel(x, y) != canvas &&
                    a.contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                    ++n;
        return n;
    };
    const sf::FloatRect message = message_area({600, 300});
    const sf::FloatRect notice = notice_area({600, 300});
    // An empty notice area would make the zero counts below pass without proving anything.
    ASSERT_GT(notice.width, 0.f);
    EXPECT_LE(notice.top + notice.height, message.top) << "the two lines never overlap";

    reset_message_line();
    post_notice("Unsaved work from 2026-12-16 09:26 (untitled): press Ctrl+R to restore it");
    EXPECT_GT(drawn(message), 0);
    EXPECT_EQ(drawn(notice), 0) << "alone, the notice takes the message's line";
    post_message(MessageKind::info, "Opened p.qhv: 2 classes, 1 link");
    EXPECT_GT(drawn(message), 0);
    EXPECT_GT(drawn(notice), 0) << "a message that follows leaves the notice in sight";
    clear_notice();
    // With the notice gone, the message stays on its own line and the place above it is empty
    // again.
    EXPECT_EQ(drawn(notice), 0);
    reset_message_line();
}
