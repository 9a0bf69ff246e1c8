/*
 * Runs a table of code snippets through standard_headers_of and compares each returned list with
 * the expected header names. Whole vectors are compared, so a repeated, missing or misplaced name
 * fails the case.
 */
#include "codegen/standard_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StandardHeaders, EachStandardNameGivesItsHeaderOnceInOrder)
{
    using Headers = std::vector<std::string>;
    // Each expected list is alphabetical, not in order of appearance: the unordered_map snippet
    // names its map first but expects set, string_view, unordered_map. A new row must keep to that
    // order.
    const struct {
        const char* code;
        Headers headers;
    } cases[] = {
        {"int x;", {}},
        {"std::string name;", {"string"}},
        {"std::vector<std::string> items;", {"string", "vector"}},
        // The members links give: many, a fixed count, zero or one by value.
        {"std::vector<Wheel*> wheels;", {"vector"}},
        {"std::array<Wheel, 4> wheels;", {"array"}},
        {"std::optional<Wheel> wheel;", {"optional"}},
        {"std::map<int, std::string> index() const;\nstd::pair<int, int> centre();", {"map", "string", "utility"}},
        {"std::unique_ptr<Node> next;\nstd::shared_ptr<Node> a;\nstd::weak_ptr<Node> b;", {"memory"}},
        {"std::size_t count;\nstd::uint32_t id;\nstd::int8_t small;", {"cstddef", "cstdint"}},
        {"std::function<void(int)> done;\nstd::chrono::milliseconds wait;", {"chrono", "functional"}},
        {"friend std::ostream& operator<<(std::ostream& os, const W& w);", {"ostream"}},
        {"std::unordered_map<std::string_view, std::set<int>> seen;", {"set", "string_view", "unordered_map"}},
        {"std::variant<int, std::wstring> v;\nstd::tuple<int> t;", {"string", "tuple", "variant"}},
        // Someone else's std, and names the table does not know.
        {"mystd::string a;\nlib::std::vector<int> b;\nstd::frobnicate c;\nstring d;", {}},
        {"std::", {}},
        {"x:std::string", {"string"}},
    };
    for (const auto& c : cases) {
        // The snippet is printed with a failure, and EXPECT_EQ lets the loop go on, so one run
        // reports every failing row.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(standard_headers_of(c.code), c.headers);
    }
}
