/*
 * Takes declarations apart into specifiers, attributes, endings and the remaining text. The
 * functions look at top-level words only, so a word inside brackets does not count. Those that
 * take something off edit their argument in place or return both parts, and text that holds
 * nothing to take keeps its spacing.
 */
#include "codegen/member_qualifiers.h"

#include "codegen/cpp_text.h"

#include <algorithm>

namespace {

// A quick substring test ahead of the costlier split into words. It may say yes for "statically",
// so callers still compare whole words.
bool mentions_any(const std::string& text, const Words& words)
{
    for (const std::string& w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

bool is_attribute(const std::string& word) { return word.compare(0, 2, "[[") == 0; }

} // namespace

bool contains(const Words& words, const std::string& w) { return std::find(words.begin(), words.end(), w) != words.end(); }

bool has_word(const std::string& text, const std::string& word)
{
    if (text.find(word) == std::string::npos) return false;
    for (const Word& w : top_level_words(text))
        if (w.text == word) return true;
    return false;
}

std::string joined(const Words& words)
{
    std::string out;
    for (const std::string& w : words) out += w + " ";
    return out;
}

Specified take_specifiers(const std::string& text, const Words& kinds)
{
    // The rest starts as the full text and is replaced only when something was taken; then its
    // words are joined by single blanks: "static  const  int" gives "const int".
    Specified out{{}, text};
    if (!mentions_any(text, kinds) && text.find("[[") == std::string::npos) return out;
    std::string rest;
    for (const Word& w : top_level_words(text)) {
        if (contains(kinds, w.text) || is_attribute(w.text)) {
            out.specifiers.push_back(w.text);
        } else {
            if (!rest.empty()) rest += ' ';
            rest += w.text;
        }
    }
    if (!out.specifiers.empty()) out.rest = rest;
    return out;
}

std::string without_words(const std::string& text, const Words& kinds)
{
    std::string out = text;
    if (!mentions_any(text, kinds)) return out;
    const std::vector<Word> words = top_level_words(text);
    // Erasing from the back keeps the positions of the earlier words valid. The blanks after a
    // word go with it, so "virtual int " becomes "int ".
    for (auto w = words.rbegin(); w != words.rend(); ++w) {
        if (!contains(kinds, w->text)) continue;
        std::size_t end = w->at + w->text.size();
        while (end < out.size() && (out[end] == ' ' || out[end] == '\t')) ++end;
        out.erase(w->at, end - w->at);
    }
    return out;
}

std::string without_semicolon(const std::string& text)
{
    const std::string t = trim_right(text);
    return !t.empty() && t.back() == ';' ? trim_right(t.substr(0, t.size() - 1)) : text;
}

std::string take_ending(std::string& text)
{
    const std::size_t eq = find_top(text, '=');
    if (eq == std::string::npos) return {};
    // The blank is normalised, so "=0" is returned as "= 0".
    const std::string ending = "= " + trim(text.substr(eq + 1));
    text = trim_right(text.substr(0, eq));
    return ending;
}

std::string take_virt_words(std::string& text)
{
    std::string taken;
    static const Words virt_words = {"override", "final"};
    if (!mentions_any(text, virt_words)) return taken;
    // Splits again after each cut and puts the word found in front, which keeps the order: "const
    // override final" returns " override final" and leaves "const".
    for (;;) {
        const std::vector<Word> words = top_level_words(text);
        if (words.empty() || (words.back().text != "override" && words.back().text != "final")) return taken;
        taken = " " + words.back().text + taken;
        text = trim_right(text.substr(0, words.back().at));
    }
}
