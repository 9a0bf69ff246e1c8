/*
 * Checks on plain strings, without touching the disk, how a resource folder is found from the
 * executable's path. folder_cut gives the length of the folder part, and installed_resource_folder
 * swaps that folder's last name for share and quillhaven.
 */
#include "app/exe_folder.h"

#include <gtest/gtest.h>

TEST(ExeFolder, CutsAfterTheLastSeparatorButNeverAtIndexZero)
{
    // The last slash is at index 7, so the cut is 8 and keeps "/opt/qh/" with its separator.
    EXPECT_EQ(folder_cut(L"/opt/qh/quillhaven", L'/'), 8u);
    EXPECT_EQ(folder_cut(L"C:\\quillhaven.exe", L'\\'), 3u);
    EXPECT_EQ(folder_cut(L"/quillhaven", L'/'), 0u);
    EXPECT_EQ(folder_cut(L"quillhaven", L'/'), 0u);
    EXPECT_EQ(folder_cut(L"", L'/'), 0u);
}

TEST(ExeFolder, InstalledResourcesLieInShareBesideTheExecutablesFolder)
{
    struct Case {
        const wchar_t* exe_folder;
        // Passed in, so both path styles are checked on either platform.
        wchar_t separator;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"/usr/bin/", L'/', L"/usr/share/quillhaven/"},
        {L"/home/ann/.local/bin/", L'/', L"/home/ann/.local/share/quillhaven/"},
        {L"/bin/", L'/', L"/share/quillhaven/"},
        {L"C:\\Programs\\bin\\", L'\\', L"C:\\Programs\\share\\quillhaven\\"},
        {L"bin/", L'/', L"share/quillhaven/"},
        {L"", L'/', L"../share/quillhaven/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(installed_resource_folder(c.exe_folder, c.separator), c.expected) << c.exe_folder;
}
