#include "diagram/text_admission.h"

#include <gtest/gtest.h>

TEST(TextAdmission, KeepsWhatFitsAndRefusesTheKeystrokeThatEndsAField)
{
    const struct {
        const char* stored;
        std::string typed;
        std::size_t capacity;
        const char* expected;
    } table[] = {
        {"id:int", "id:intx", 127, "id:intx"},
        {"id:int", "id:in", 127, "id:in"},               // Backspace
        {"id:int", "id:inZ", 127, "id:inZ"},              // Backspace, then a letter
        {"", "", 127, ""},
        {"a\\", "a\\_$", 127, "a\\_"},                   // the dollar would end the field
        {"a\\_", "a\\_$b", 127, "a\\_b"},                // refused, then the next key is taken
        {"", "\\_$\\_$", 127, "\\_\\_"},
        {"a\\_x", "a\\_$", 127, "a\\_"},                 // Backspace, then the dollar
        {"$", "$\\_", 127, "$\\_"},
        {"abc", "abcdef", 5, "abcde"},                   // full: the rest is dropped
        {"abcde", "abcdeX", 5, "abcde"},
        {"ab", "ab\n\r", 3, "ab\n"},                      // half a line break fits
        {"ab", std::string("ab\0c", 4), 127, "abc"},
    };
    for (const auto& t : table)
        EXPECT_EQ(admit_typing(t.stored, t.typed, t.capacity), t.expected)
            << '"' << t.stored << "\" + \"" << t.typed << '"';
}
