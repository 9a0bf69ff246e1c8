/*
 * Runs insert_text, erase_text and selected_text on a plain std::string plus an EditCaret, whose
 * at and anchor are byte offsets that bound the selection and are equal when nothing is selected.
 * The two editing calls change both string and caret in place, so the checks read the text, the
 * caret and the returned outcome together. Running through the cases is one rule: an edit that
 * would bring the bytes \_$ together is turned down.
 */
#include "text/text_edits.h"

#include <gtest/gtest.h>

namespace {

EditCaret caret(std::size_t at, std::size_t anchor, std::size_t capacity = 1024, bool single_line = false)
{
    EditCaret c;
    c.at = at;
    c.anchor = anchor;
    c.capacity = capacity;
    c.single_line = single_line;
    return c;
}

// An empty std::function throws when called, so insert_text has to test for it first and then
// treat each character as showable.
const std::function<bool(char32_t)> every_character;

} // namespace

TEST(TextEdits, InsertingReplacesTheSelectionAndTakesWhatTheFieldHolds)
{
    // Carets count UTF-8 bytes but refused counts characters: the typed G, r, two 2-byte letters
    // and e move the caret from 1 to 8. A refusal does not stop the rest: with 31 of 32 bytes
    // used, the 3-byte character is dropped and the a after it still fits. The control row passes
    // its length, 7, because a zero byte would otherwise end the literal.
    const struct Case {
        std::string text;
        std::size_t at, anchor, capacity;
        bool single_line;
        std::string typed, result;
        std::size_t caret, refused;
    } cases[] = {
        {"area()", 0, 0, 1024, false, "get_", "get_area()", 4, 0},
        {"area()", 4, 0, 1024, false, "size", "size()", 4, 0},                   // over a selection
        {"ab", 1, 1, 1024, false, "Gr\xC3\xB6\xC3\x9F" "e", "aGr\xC3\xB6\xC3\x9F" "eb", 8, 0},
        {"ab", 2, 2, 1024, false, "x\ny\r\nz\rw", "abx\n\ry\n\rz\n\rw", 12, 0},  // any break is LF CR
        {"ab", 2, 2, 32, true, "x\ny", "abxy", 4, 1},                           // a name has one line
        {"ab", 2, 2, 1024, false, std::string("x\0\t\x7F\xC2\x85y", 7), "abxy", 4, 4},  // controls
        {"a\\", 2, 2, 1024, false, "_$", "a\\_", 3, 1},                          // the field end
        {"a\\$", 2, 2, 1024, false, "_", "a\\$", 2, 1},                          // ... made in the middle
        {std::string(30, 'n'), 30, 30, 32, true, "\xC3\xB6\xC3\xB6", std::string(30, 'n') + "\xC3\xB6", 32, 1},
        {std::string(31, 'n'), 0, 0, 32, true, "\xE2\x82\xAC" "a", "a" + std::string(31, 'n'), 1, 1},
        {"ab", 2, 2, 3, false, "\n", "ab", 2, 1},                                // half a break never fits
    };
    for (const Case& t : cases) {
        std::string s = t.text;
        EditCaret c = caret(t.at, t.anchor, t.capacity, t.single_line);
        const Refused r = insert_text(s, c, t.typed, every_character);
        EXPECT_EQ(s, t.result) << t.text << " + " << t.typed;
        EXPECT_EQ(c.at, t.caret) << t.text << " + " << t.typed;
        EXPECT_EQ(c.anchor, c.at);
        EXPECT_EQ(r.characters, t.refused) << t.text << " + " << t.typed;
        // The flag stays false even in rows that refuse characters for size, controls or the field
        // end.
        EXPECT_FALSE(r.unshown);
    }
    // Taking out the selected x of \_x$ would end the field: nothing changes,
    // the selection stays.
    for (const char* typed : {"", "$"}) {
        std::string s = "\\_x$";
        EditCaret c = caret(3, 2);
        insert_text(s, c, typed, every_character);
        EXPECT_EQ(s, "\\_x$") << typed;
        EXPECT_EQ(c.at, 3u);
        EXPECT_EQ(c.anchor, 2u);
    }
}

TEST(TextEdits, CharactersTheFontsCannotShowAreRefusedAndSaid)
{
    const auto latin = [](char32_t c) { return c < 0x250; };
    std::string s = "ab";
    EditCaret c = caret(1, 1);
    Refused r = insert_text(s, c, "\xE4\xB8\xAD\xC3\xA9", latin);
    EXPECT_EQ(s, "a\xC3\xA9" "b");
    EXPECT_EQ(r.characters, 1u);
    EXPECT_TRUE(r.unshown);
    r = insert_text(s, c, "\n", latin);
    EXPECT_EQ(r.characters, 0u) << "a line break needs no glyph";
}

TEST(TextEdits, BackspaceAndDeleteRemoveWholeCharactersWordsOrTheSelection)
{
    // Without a selection, forward picks the side and word the reach: backspacing a word from 13
    // stops at 8, just after the colon.
    const struct Case {
        std::string text;
        std::size_t at, anchor;
        bool forward, word;
        std::string result;
        std::size_t caret;
    } cases[] = {
        {"get_area()", 7, 7, true, false, "get_are()", 7},
        {"get_area()", 7, 7, false, false, "get_ara()", 6},
        {"a\xC3\x9F" "b", 3, 3, false, false, "ab", 1},
        {"a\xC3\x9F" "b", 1, 1, true, false, "ab", 1},
        {"ab\n\rcd", 4, 4, false, false, "abcd", 2},           // the whole line break
        {"ab\n\rcd", 2, 2, true, false, "abcd", 2},
        {"x:int y:float", 13, 13, false, true, "x:int y:", 8},
        {"x:int y:float", 0, 0, true, true, ":int y:float", 0},
        {"x:int y:float", 2, 9, true, false, "x:loat", 2},       // the selection, whichever key
        {"x:int y:float", 9, 2, false, true, "x:loat", 2},
        {"", 0, 0, false, false, "", 0},
        {"ab", 2, 2, true, false, "ab", 2},
    };
    for (const Case& t : cases) {
        std::string s = t.text;
        EditCaret c = caret(t.at, t.anchor);
        // Having nothing to remove, as in empty text or at the end, still counts as success.
        EXPECT_TRUE(erase_text(s, c, t.forward, t.word)) << t.text;
        EXPECT_EQ(s, t.result) << t.text << " from " << t.at;
        EXPECT_EQ(c.at, t.caret) << t.text << " from " << t.at;
        EXPECT_EQ(c.anchor, c.at);
    }
    // Taking out the x of \_x$ would end the field: refused.
    std::string s = "\\_x$";
    EditCaret c = caret(3, 3);
    EXPECT_FALSE(erase_text(s, c, false, false));
    EXPECT_EQ(s, "\\_x$");
    EXPECT_EQ(c.at, 3u);
}

TEST(TextEdits, TheSelectionIsTheTextBetweenItsEnds)
{
    EXPECT_EQ(selected_text("get_area()", caret(4, 8)), "area");
    EXPECT_EQ(selected_text("get_area()", caret(8, 4)), "area");
    EXPECT_EQ(selected_text("get_area()", caret(3, 3)), "");
    // The anchor at 9 lies past the 2-byte text and is cut to its end, leaving bytes 1 to 2.
    EXPECT_EQ(selected_text("ab", caret(1, 9)), "b");
}
