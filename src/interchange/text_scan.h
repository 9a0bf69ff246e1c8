#pragma once
// Reading the pieces a line of diagram text is made of: blanks, words, quoted
// strings and class names. Each reader starts at `pos`, never reads past the
// text, and moves `pos` past what it read only when it read something.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view trimmed(std::string_view s);
bool starts_with(std::string_view s, std::string_view prefix);
bool ends_with(std::string_view s, std::string_view suffix);

// The text cut into lines without their CR LF or LF; a byte order mark at the
// start is dropped.
std::vector<std::string_view> split_lines(std::string_view text);

// The 0-based index of the first line holding a NUL byte or bytes that are not
// UTF-8, if any: such a text is not a diagram.
std::optional<std::size_t> first_binary_line(const std::vector<std::string_view>& lines);

void skip_blanks(std::string_view s, std::size_t& pos);

// A run of ASCII letters, digits and underscores.
std::string_view read_word(std::string_view s, std::size_t& pos);

// "…" with its quotes taken off; nullopt when no closing quote follows.
std::optional<std::string> read_quoted(std::string_view s, std::size_t& pos);

// Letters, digits, '_', '.', "::", '$' and any non-ASCII byte, then a
// template argument list "<…>" when one follows at once (a '<' that opens an
// arrow such as "<|--" or "<--" is left alone); in Mermaid also '-' inside the
// name and "~…~" generics.
std::string_view read_bare_name(std::string_view s, std::size_t& pos, bool mermaid);

// A bare name or a quoted one; `quoted` says which.
std::optional<std::string> read_name(std::string_view s, std::size_t& pos, bool mermaid, bool* quoted = nullptr);

// The longest prefix of `s` of at most `bytes` bytes that does not cut a UTF-8 sequence.
std::string cut_utf8(std::string_view s, std::size_t bytes);
