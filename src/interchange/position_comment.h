#pragma once
// What an export writes into comments for its own import to read back: each
// class's place ("quillhaven: Shape at 120 -40") and each relation's handles
// ("quillhaven: link 3 sides R L"). The languages ignore their comments, so a
// picture drawn from the text is unchanged; a text from elsewhere has none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string position_comment(const std::string& id, float x, float y);
std::string sides_comment(std::size_t relation, std::uint8_t from_side, std::uint8_t to_side);

struct PositionNote {
    std::string id;
    float x = 0.f, y = 0.f;
};
struct SidesNote {
    std::size_t relation = 0;
    std::uint8_t from_side = 0, to_side = 0;
};

// `comment` is the text after the comment mark; nullopt when it is not such a note.
std::optional<PositionNote> read_position_comment(std::string_view comment);
std::optional<SidesNote> read_sides_comment(std::string_view comment);
