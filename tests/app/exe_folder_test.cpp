#include "app/exe_folder.h"

#include <gtest/gtest.h>

TEST(ExeFolder, CutsAfterTheLastSeparatorButNeverAtIndexZero)
{
    EXPECT_EQ(folder_cut(L"/opt/qh/quillhaven", L'/'), 8u);
    EXPECT_EQ(folder_cut(L"C:\\quillhaven.exe", L'\\'), 3u);
    EXPECT_EQ(folder_cut(L"/quillhaven", L'/'), 0u);
    EXPECT_EQ(folder_cut(L"quillhaven", L'/'), 0u);
    EXPECT_EQ(folder_cut(L"", L'/'), 0u);
}
