/*
 * Removes the first link in link_list that joins the given classes at the given side, and hands
 * back the side at its other end through letter.
 */
#include "diagram/interaction.h"

#include <iostream>

namespace {

bool is(const ClassRecord* r, const ClassRecord* c) { return same_key(r->PrimaryKey, c->PrimaryKey); }

} // namespace

bool same_data(ClassRecord* B, std::uint8_t S, ClassRecord* A, std::uint8_t* letter)
{
    // 'A' on entry takes the first link touching B at either end; S and A are then unused and
    // letter stays 'A'.
    const bool any = *letter == 'A';
    LinkRecord* before = nullptr;
    for (LinkRecord* l = link_list; l; before = l, l = l->next) {
        if (any) {
            if (!is(l->from, B) && !is(l->to, B)) continue;
            remove_link(l, before);
            std::cout << "same data*******\n";
            return true;
        }
        const bool from_a = is(l->from, A);
        if (!(from_a || is(l->from, B)) || !(is(l->to, B) || is(l->to, A))) continue;
        std::cout << "same data*******\n";
        // For a link leaving A, S is compared with its far end, and letter gets the side at A.
        if (from_a && l->to_side == S) {
            *letter = l->from_side;
            remove_link(l, before);
            return true;
        }
        if (!from_a && l->from_side == S) {
            *letter = l->to_side;
            remove_link(l, before);
            return true;
        }
    }
    return false;
}
