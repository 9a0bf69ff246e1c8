#include "layout/box_size.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoxSize, NewClassSizeForShortTexts)
{
    const BoxSize s = box_size("", "");
    EXPECT_EQ(s.width, 250.f);
    EXPECT_EQ(s.height, 95.f);
    EXPECT_EQ(box_size("x:int", "area():float").width, 250.f);
}

TEST(BoxSize, GrowsAsEditingWould)
{
    // 30 glyphs are drawn 269 units wide; the editor keeps 61 beside them.
    const std::string line(30, 'm');
    EXPECT_EQ(box_size(line, "").width, 330.f);
    EXPECT_EQ(box_size("a\n" + line, "").width, 330.f);
    EXPECT_EQ(box_size("", "\t" + std::string(26, 'm')).width, 330.f);
    // Two lines each, as edited: 4 lines of 18 and 61.
    EXPECT_EQ(box_size("a\nb", "c\nd").height, 133.f);
    EXPECT_EQ(box_size("a\nb\nc", "").height, 133.f);
}

TEST(BoxSize, LineCountAsRecordsKeepIt)
{
    EXPECT_EQ(line_count(""), 1u);
    EXPECT_EQ(line_count("x:int"), 1u);
    EXPECT_EQ(line_count("x:int\ny:int"), 2u);
    EXPECT_EQ(line_count("x:int\n"), 2u);
}

} // namespace
