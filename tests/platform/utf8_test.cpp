#include "platform/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, RoundTripsAsciiAndNonAscii)
{
    const std::wstring cases[] = {L"", L"DataCa/Shape.h", L"Größe", L"класс", L"图形", L"\U0001F600 emoji"};
    for (const std::wstring& w : cases) EXPECT_EQ(utf8::decode(utf8::encode(w)), w);
}

TEST(Utf8, EncodesToTheStandardBytes)
{
    EXPECT_EQ(utf8::encode(L"\u00e9"), "\xc3\xa9");
    EXPECT_EQ(utf8::encode(L"\u20ac"), "\xe2\x82\xac");
    EXPECT_EQ(utf8::encode(L"\U0001F600"), "\xf0\x9f\x98\x80");
}

TEST(Utf8, InvalidInputBecomesReplacementCharacters)
{
    struct Case {
        const char* bytes;
        std::wstring expected;
    } const cases[] = {
        {"a\xff" "b", L"a\uFFFD" L"b"},           // a byte that never starts a sequence
        {"\xc3", L"\uFFFD"},                       // cut short at the end
        {"\xe2\x82" "x", L"\uFFFD" L"x"},          // cut short before an ASCII byte
        {"\xc0\xaf", L"\uFFFD\uFFFD"},             // overlong lead byte
        {"\xe0\x80\xaf", L"\uFFFD"},               // overlong three-byte form
        {"\xed\xa0\x80", L"\uFFFD"},               // a surrogate
        {"\xf4\x90\x80\x80", L"\uFFFD"},           // above U+10FFFF
        {"\x80", L"\uFFFD"},                       // a lone continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::decode(c.bytes), c.expected) << c.bytes;
}
