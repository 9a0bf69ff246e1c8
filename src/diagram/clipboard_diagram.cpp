/*
 * Cuts a part out of a diagram and readies it for joining another: keys made fresh, boxes moved,
 * links renumbered. Each step returns a new state and leaves its input as it was. Class states are
 * shared between the copies and never changed in place; a step that alters a class first makes its
 * own copy. Links name their ends by position in the class list, so that order is kept throughout.
 */
#include "diagram/clipboard_diagram.h"

#include "layout/arrange.h"

#include <memory>

namespace {

// The largest 32-bit value marks a class that was left out, since 0 is a valid position.
constexpr std::uint32_t absent = ~std::uint32_t{0};

} // namespace

DiagramState part_of(const DiagramState& whole, const std::unordered_set<std::string>& keys)
{
    DiagramState part;
    // Maps each old position to the new one: keeping classes 1 and 3 of four gives absent, 0,
    // absent, 1, and a link from 1 to 3 becomes 0 to 1.
    std::vector<std::uint32_t> place(whole.classes.size(), absent);
    for (std::size_t i = 0; i < whole.classes.size(); ++i) {
        if (!keys.count(whole.classes[i]->key)) continue;
        place[i] = static_cast<std::uint32_t>(part.classes.size());
        part.classes.push_back(whole.classes[i]);
    }
    for (const LinkState& l : whole.links) {
        if (place[l.from] == absent || place[l.to] == absent) continue;
        LinkState kept = l;
        kept.from = place[l.from];
        kept.to = place[l.to];
        part.links.push_back(std::move(kept));
    }
    return part;
}

std::string fresh_key(const std::string& key, const std::unordered_set<std::string>& taken)
{
    if (!taken.count(key)) return key;
    // "Class(2)" is numbered from "Class", as "+" numbers its classes.
    std::string base = key;
    const std::size_t open = key.rfind('(');
    // Only digits between the last '(' and a closing ')' count as a number: "Class(4)" gives
    // "Class", while "Class()" and "(4)" stay whole and have a number added after them.
    if (open != std::string::npos && open > 0 && key.back() == ')' && key.size() > open + 2 &&
        key.find_first_not_of("0123456789", open + 1) == key.size() - 1)
        base = key.substr(0, open);
    if (!taken.count(base)) return base;
    for (unsigned n = 1;; ++n) {
        std::string candidate = base + "(" + std::to_string(n) + ")";
        if (!taken.count(candidate)) return candidate;
    }
}

DiagramState with_fresh_keys(const DiagramState& part, std::unordered_set<std::string>& taken)
{
    DiagramState out = part;
    for (std::shared_ptr<const ClassState>& c : out.classes) {
        const std::string key = fresh_key(c->key, taken);
        // Recorded at once, so that a later class of the same part with the same key gets another
        // one.
        taken.insert(key);
        if (key == c->key) continue;
        auto renamed = std::make_shared<ClassState>(*c);
        renamed->key = key;
        c = std::move(renamed);
    }
    return out;
}

DiagramState moved_by(const DiagramState& part, float dx, float dy)
{
    DiagramState out = part;
    for (std::shared_ptr<const ClassState>& c : out.classes) {
        auto moved = std::make_shared<ClassState>(*c);
        moved->px += dx;
        moved->py += dy;
        c = std::move(moved);
    }
    return out;
}

DiagramState centred_on(const DiagramState& part, LayoutPoint at)
{
    const std::optional<Bounds> b = bounds_of(part);
    // A part with no bounds has no middle to move, so it is returned as it is.
    if (!b) return part;
    return moved_by(part, at.x - (b->left + b->right) / 2, at.y - (b->top + b->bottom) / 2);
}

DiagramState joined(const DiagramState& whole, const DiagramState& part)
{
    DiagramState out = whole;
    // After 3 classes, a part's link from 0 to 1 becomes 3 to 4. Keys are not compared here, so
    // colliding ones must be made fresh beforehand.
    const auto offset = static_cast<std::uint32_t>(whole.classes.size());
    out.classes.insert(out.classes.end(), part.classes.begin(), part.classes.end());
    for (LinkState l : part.links) {
        l.from += offset;
        l.to += offset;
        out.links.push_back(std::move(l));
    }
    return out;
}
