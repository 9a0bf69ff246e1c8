/*
 * Drives the find field with hand-made SFML events, so no window or keyboard is needed, and checks
 * the name matching it serves. find_event edits the query and raises flags such as next and close,
 * which stay in the field for its caller to read; open_find starts afresh.
 */
#include "app/find_field.h"

#include "diagram/find_classes.h"

#include <gtest/gtest.h>

namespace {

sf::Event typed(sf::Uint32 code)
{
    // The event's data share one union, so the type must agree with the member that is filled in.
    sf::Event e{};
    e.type = sf::Event::TextEntered;
    e.text.unicode = code;
    return e;
}

sf::Event key(sf::Keyboard::Key code)
{
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = code;
    return e;
}

} // namespace

// Case is ignored for the letters A to Z only: "rö" is found in "Größe" but "RÖ" is not, and ß
// does not equal "SS".
TEST(FindMatching, ANameMatchesWhenItHoldsTheQueryWhateverTheCaseOfItsLetters)
{
    struct Case {
        const char* name;
        const char* query;
        bool matches;
    };
    const Case cases[] = {
        {"Shape", "sha", true},  {"Shape", "APE", true},     {"ShapeList", "elis", true},
        {"Shape", "shapes", false}, {"Circle", "sha", false}, {"Größe", "gröSS", false},
        {"Größe", "RÖ", false},  {"Größe", "rö", true},      {"a_b", "A_B", true},
    };
    for (const Case& c : cases) EXPECT_EQ(name_matches(c.name, c.query), c.matches) << c.name << " / " << c.query;
}

TEST(FindField, TypingBackspaceEnterAndEscape)
{
    FindField f;
    EXPECT_FALSE(find_event(f, typed('a'))) << "closed: the keys are the diagram's";
    open_find(f);
    EXPECT_TRUE(f.open);
    for (sf::Uint32 c : {sf::Uint32('S'), sf::Uint32(0xE9), sf::Uint32(6), sf::Uint32(127), sf::Uint32('x')})
        EXPECT_TRUE(find_event(f, typed(c)));
    EXPECT_EQ(f.query, "S\xC3\xA9x") << "control codes and Delete type nothing";
    // The query holds four bytes here. The first Backspace takes x, the second both bytes of é.
    find_event(f, typed(8));
    find_event(f, typed(8));
    EXPECT_EQ(f.query, "S") << "Backspace takes a whole character";
    EXPECT_TRUE(f.changed);
    EXPECT_FALSE(f.next);
    find_event(f, typed(13));
    EXPECT_TRUE(f.next);
    EXPECT_TRUE(find_event(f, key(sf::Keyboard::Delete))) << "no key reaches the diagram while it is open";
    EXPECT_FALSE(f.close);
    find_event(f, key(sf::Keyboard::Escape));
    EXPECT_TRUE(f.close);
    open_find(f);
    EXPECT_EQ(f.query, "");
    EXPECT_FALSE(f.close);
}
