/*
 * Folds the revision, the records, the texts they point to and the view's marks into one running
 * 64-bit state, always in the same order. Digest cuts its input into 8-byte words and stirs each
 * into h_, so order and length both count. Keys and positions that matter only in some state go in
 * behind that state's flag, so leftovers in an unused field change nothing.
 */
#include "diagram/diagram_digest.h"

#include "state/diagram_revision.h"
#include "state/shared_state.h"

#include <cstring>

namespace {

// A 64-bit mix of the bytes, eight at a time: a digest compared from pass to
// pass, never stored, so it only has to change when the bytes do.
class Digest {
public:
    void bytes(const void* data, std::size_t n)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            word(w);
        }
        // The 0 to 7 bytes left over go in with their count in the top byte: 11 bytes make one
        // full word and a tail of 3, with 3 << 56 mixed in. Without the count, a short tail and
        // the same tail with a zero byte after it would give one word.
        std::uint64_t tail = n;
        std::memcpy(&tail, p, n);
        word(tail ^ (std::uint64_t{n} << 56));
    }
    template <class T>
    void value(const T& v)
    {
        bytes(&v, sizeof v);
    }
    void word(std::uint64_t w)
    {
        h_ ^= rotl(w * 0x87c37b91114253d5ull, 31) * 0x4cf5ad432745937full;
        h_ = rotl(h_, 27) * 5 + 0x52dce729;
    }
    std::uint64_t result() const { return h_; }

private:
    // k must lie in 1 to 63: at 0 the right shift would be by 64, which is undefined.
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t h_ = 0x9e3779b97f4a7c15ull;
};

void text_block(Digest& d, const TextBlock* block)
{
    if (!block) return d.word(0);
    d.bytes(block->name, strnlen(block->name, text_capacity));
}

} // namespace

std::uint64_t diagram_digest(const NodeView& view)
{
    Digest d;
    d.value(diagram_revision());
    d.value(mode_flags.test(Mode::draw_classes));
    // Records are zero-filled when made, so their padding holds no stray bytes.
    for (const ClassRecord* r = class_list; r; r = r->next) {
        // The record's raw bytes hold only the addresses in AD and MD, so the texts behind them
        // are hashed separately.
        d.value(*r);
        text_block(d, r->AD);
        text_block(d, r->MD);
    }
    for (const LinkRecord* l = link_list; l; l = l->next) d.value(*l);
    d.value(view.active);
    if (view.active) d.bytes(view.active_key, strnlen(view.active_key, name_capacity));
    for (const auto& [editing, key] : {std::pair{view.name_editing, view.name_edit_key},
                                       std::pair{view.attr_editing, view.attr_edit_key},
                                       std::pair{view.method_editing, view.method_edit_key}}) {
        d.value(editing);
        if (editing) d.bytes(key, strnlen(key, name_capacity));
    }
    // The selection in any order: a sum of its keys' hashes.
    std::uint64_t selection = view.selected.size();
    for (const std::string& key : view.selected) selection += std::hash<std::string>{}(key);
    d.value(selection);
    d.value(view.banding);
    if (view.banding) {
        d.value(view.band_from);
        d.value(view.band_to);
    }
    d.value(view.link_editing);
    if (view.link_editing) {
        d.value(view.link_edit);
        d.value(view.link_edit_field);
    }
    d.value(view.selected_link);
    d.value(view.chooser_open);
    if (view.chooser_open) {
        d.value(view.chooser_for_class);
        d.bytes(view.chooser_class_key, strnlen(view.chooser_class_key, name_capacity));
        d.value(view.chooser_at);
    }
    if (mode_flags.test(Mode::text_input)) d.bytes(input_buffer.data(), input_buffer.size());
    return d.result();
}
