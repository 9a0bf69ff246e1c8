/*
 * Checks how a caret moves over UTF-8 text whose lines end in the two bytes \n\r: which byte
 * offsets it may stand on, where each move lands, and what happens to the selection and the
 * remembered column. The tests build a caret, pass it through one or more calls and read back its
 * offset and anchor. Offsets count bytes, while columns count whole characters.
 */
#include "text/caret_moves.h"

#include <gtest/gtest.h>

namespace {

// "ab", a line break as Enter writes it, "ßü x", a line break, "€1".
const std::string text = "ab\n\r\xC3\x9F\xC3\xBC x\n\r\xE2\x82\xAC" "1";
// Offsets:               0 1 2 3 4   6   8 9 10 11 12        15

EditCaret at(std::size_t i, std::optional<std::size_t> column = std::nullopt)
{
    // Equal at and anchor mean that nothing is selected. A test passes a column to see whether a
    // call clears it.
    EditCaret c;
    c.at = c.anchor = i;
    c.column = column;
    return c;
}

} // namespace

TEST(CaretMoves, StopsLieBetweenWholeCharactersAndNeverInsideALineBreak)
{
    std::vector<std::size_t> stops;
    // The end of the text is included, as it is a stop too. Offsets 3 and 11 fall inside line
    // breaks, and 5, 7, 13 and 14 inside characters.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (caret_stop(text, i)) stops.push_back(i);
    EXPECT_EQ(stops, (std::vector<std::size_t>{0, 1, 2, 4, 6, 8, 9, 10, 12, 15, 16}));
    // Snapping goes back to the stop before: 13 is inside the three-byte character that starts at
    // 12, and 3 is between \n and \r. An offset past the end becomes the end.
    EXPECT_EQ(snap_stop(text, 13), 12u);
    EXPECT_EQ(snap_stop(text, 3), 2u);
    EXPECT_EQ(snap_stop(text, 99), text.size());
    // A stray continuation byte or a cut sequence is a character of its own.
    EXPECT_TRUE(caret_stop("a\x80" "b", 2));
    EXPECT_TRUE(caret_stop("\xC3", 1));
    EXPECT_EQ(next_stop("\xE2\x82", 0), 1u);
}

TEST(CaretMoves, EachMoveFromEachPlace)
{
    // Down from 1 keeps column 1: the next line starts at 4 and its first character takes two
    // bytes, so the caret lands on 6. From 9, column 3, the last line is too short and the caret
    // stops at its end, 16. Up on the first line goes to 0, and down on the last line to 16.
    const struct Case {
        std::size_t from;
        CaretMove move;
        std::size_t to;
    } cases[] = {
        {0, CaretMove::char_left, 0},      {2, CaretMove::char_right, 4},   {4, CaretMove::char_left, 2},
        {4, CaretMove::char_right, 6},     {8, CaretMove::char_left, 6},    {16, CaretMove::char_right, 16},
        {0, CaretMove::word_right, 2},     {2, CaretMove::word_right, 8},   {8, CaretMove::word_right, 10},
        {10, CaretMove::word_right, 16},   {16, CaretMove::word_left, 12},  {12, CaretMove::word_left, 9},
        {9, CaretMove::word_left, 4},      {4, CaretMove::word_left, 0},    {6, CaretMove::line_start, 4},
        {6, CaretMove::line_end, 10},      {1, CaretMove::line_start, 0},   {1, CaretMove::line_end, 2},
        {15, CaretMove::line_end, 16},     {15, CaretMove::line_start, 12}, {1, CaretMove::line_down, 6},
        {6, CaretMove::line_up, 1},        {10, CaretMove::line_up, 2},     {10, CaretMove::line_down, 16},
        {9, CaretMove::line_down, 16},     {1, CaretMove::line_up, 0},      {15, CaretMove::line_down, 16},
        {9, CaretMove::text_start, 0},     {6, CaretMove::text_end, 16},
    };
    for (const Case& c : cases) {
        EditCaret caret = at(c.from);
        move_caret(text, caret, c.move, false);
        EXPECT_EQ(caret.at, c.to) << c.from << " move " << static_cast<int>(c.move);
        EXPECT_EQ(caret.anchor, caret.at);
    }
}

TEST(CaretMoves, UpAndDownKeepTheColumnOverAShortLine)
{
    const std::string s = "abcdef\n\rab\n\rabcdef";
    // Lines start at 0, 8 and 12. Column 5 does not fit in the middle line, which ends at 10, but
    // it is remembered, so the next move down reaches 12 + 5 = 17.
    EditCaret c = at(5);
    move_caret(s, c, CaretMove::line_down, false);
    EXPECT_EQ(c.at, 10u) << "the short line's end";
    move_caret(s, c, CaretMove::line_down, false);
    EXPECT_EQ(c.at, 17u) << "column 5 again";
    move_caret(s, c, CaretMove::line_up, false);
    move_caret(s, c, CaretMove::line_up, false);
    EXPECT_EQ(c.at, 5u);
    move_caret(s, c, CaretMove::char_left, false);
    EXPECT_FALSE(c.column) << "a move along the line forgets the column";
    EXPECT_EQ(line_of(s, 17), 2u);
    EXPECT_EQ(column_of(s, 17), 5u);
    // Column 9 asked of the line starting at 8 is cut to that line's end.
    EXPECT_EQ(at_column(s, 8, 9), 10u);
}

TEST(CaretMoves, ShiftExtendsTheSelectionAndAPlainMoveEndsIt)
{
    EditCaret c = at(10);
    move_caret(text, c, CaretMove::word_left, true);
    EXPECT_EQ(c.at, 9u);
    EXPECT_EQ(c.anchor, 10u);
    move_caret(text, c, CaretMove::char_left, true);
    EXPECT_EQ(c.at, 8u);
    // The selection runs from 8 to 10. A plain move collapses it to an edge instead of stepping on
    // from the caret, which would give 9.
    move_caret(text, c, CaretMove::char_right, false);
    EXPECT_EQ(c.at, 10u) << "Right over a selection goes to its end";
    EXPECT_EQ(c.anchor, 10u);
    c.anchor = 4;
    move_caret(text, c, CaretMove::char_left, false);
    EXPECT_EQ(c.at, 4u) << "Left over a selection goes to its start";

    select_all(text, c);
    EXPECT_EQ(c.anchor, 0u);
    EXPECT_EQ(c.at, text.size());
    // Offset 7 is inside a two-byte character and snaps to 6; passing true leaves the anchor where
    // select_all put it. With false, below, the anchor follows the caret.
    place_caret(text, c, 7, true);
    EXPECT_EQ(c.at, 6u);
    EXPECT_EQ(c.anchor, 0u);
    place_caret(text, c, 3, false);
    EXPECT_EQ(c.at, 2u);
    EXPECT_EQ(c.anchor, 2u);

    // A caret left beyond a text that became shorter comes back onto it.
    c = at(40);
    keep_in("abc", c);
    EXPECT_EQ(c.at, 3u);
    EXPECT_EQ(c.anchor, 3u);
}

TEST(CaretMoves, ADoubleClickSelectsTheWordItLandsIn)
{
    // Offset 5 is inside the first character of a word and still selects all of it, 4 to 8. In "a,
    // b", offset 3 has a space on both sides, so only the space after it is selected. Before a
    // line break, or in an empty text, the selection stays empty.
    const struct Case {
        std::string s;
        std::size_t at, anchor, caret;
    } cases[] = {
        // Either side of a stop, inside or at the edge of a word; letters beyond ASCII make words.
        {text, 0, 0, 2},   {text, 1, 0, 2},   {text, 2, 0, 2},   {text, 4, 4, 8},  {text, 5, 4, 8},
        {text, 8, 4, 8},   {text, 9, 9, 10},  {text, 10, 9, 10}, {text, 12, 12, 16}, {text, 16, 12, 16},
        // No word on either side: the one character after, never a line break.
        {"a,  b", 3, 3, 4}, {"a,\n", 2, 2, 2}, {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts with a column set, so that the check below shows it being cleared.
        EditCaret caret = at(0, 3);
        select_word(c.s, caret, c.at);
        EXPECT_EQ(caret.anchor, c.anchor) << c.s << " at " << c.at;
        EXPECT_EQ(caret.at, c.caret) << c.s << " at " << c.at;
        EXPECT_FALSE(caret.column);
    }
}

TEST(CaretMoves, ADragFromADoubleClickedWordKeepsTheWord)
{
    const std::string s = "ab cd ef";  // the double click selected "cd", 3 to 5
    const struct Case {
        // A pointer within 3 to 5 keeps just the word. Before the word, the anchor switches to its
        // far end: pointer 1 gives anchor 5 and caret 1, so "cd" stays selected. Past the word,
        // the anchor is 3 again.
        std::size_t pointer, anchor, caret;
    } cases[] = {{4, 3, 5}, {3, 3, 5}, {5, 3, 5}, {1, 5, 1}, {0, 5, 0}, {7, 3, 7}, {8, 3, 8}};
    for (const Case& c : cases) {
        EditCaret caret = at(4, 1);
        drag_from_word(s, caret, 3, 5, c.pointer);
        EXPECT_EQ(caret.anchor, c.anchor) << "pointer at " << c.pointer;
        EXPECT_EQ(caret.at, c.caret) << "pointer at " << c.pointer;
        EXPECT_FALSE(caret.column);
    }
}
