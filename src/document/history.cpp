/*
 * Keeps the diagram's states in a deque, with current_ as the index of the one in use. Undo and
 * redo move that index and rebuild the lists from the entry there. New steps go through push,
 * which cuts off the redo steps, captures the lists, adds up their memory and trims the oldest.
 * The constructor calls start, so there is a current entry from then on.
 */
#include "document/history.h"

#include <algorithm>

History::History(HistoryLimits limits) : limits_(limits)
{
    limits_.steps = std::max<std::size_t>(limits_.steps, 1);
    start(L"");
}

History::~History() = default;

void History::start(std::wstring path)
{
    for (Entry& e : entries_) drop(e);
    entries_.clear();
    current_ = 0;
    bytes_ = 0;
    auto doc = std::make_shared<Document>();
    doc->id = next_document_++;
    doc->path = std::move(path);
    push(doc);
    // The serial exists only once push has made the entry.
    doc->saved_serial = entries_.back().serial;
}

bool History::differs() const
{
    return !diagram_matches(*entries_[current_].state, class_list, link_list);
}

bool History::commit()
{
    if (!differs()) return false;
    // Passing on the same document leaves its saved_serial alone, so the new step counts as
    // modified.
    push(entries_[current_].doc);
    return true;
}

void History::commit_document(std::wstring path, bool saved)
{
    auto doc = std::make_shared<Document>();
    doc->id = next_document_++;
    doc->path = std::move(path);
    push(doc);
    if (saved) doc->saved_serial = entries_.back().serial;
}

// The lists become the newest state; the steps that redo would have made are gone.
void History::push(std::shared_ptr<Document> doc)
{
    // With 5 entries and current_ at 2, entries 4 and 3 go, and the back is then the current state
    // that the capture shares classes with.
    while (entries_.size() > current_ + 1) {
        drop(entries_.back());
        entries_.pop_back();
    }
    const DiagramState* previous = entries_.empty() ? nullptr : entries_.back().state.get();
    auto state = std::make_shared<const DiagramState>(capture_diagram(class_list, link_list, previous));
    bytes_ += state->own_bytes();
    for (const auto& c : state->classes)
        if (c.use_count() == 1) bytes_ += c->bytes();  // new in this state, not shared
    entries_.push_back({std::move(state), std::move(doc), next_serial_++});
    current_ = entries_.size() - 1;
    trim();
}

// What only this entry holds is released with it.
void History::drop(Entry& e)
{
    // Counted while the entry still holds its state. A class shared by two entries has a count of
    // 2 at the first drop and stays in bytes_; the reset below lowers the count, so the second
    // drop subtracts it.
    for (const auto& c : e.state->classes)
        if (c.use_count() == 1) bytes_ -= c->bytes();
    bytes_ -= e.state->own_bytes();
    e.state.reset();
}

// The oldest steps go first; the newest step is always kept, however large.
void History::trim()
{
    // With a limit of 100 steps, current_ at 101 drops one entry and becomes 100. Stopping at 1
    // leaves one step to undo even when the states exceed the byte limit.
    while (current_ > 1 && (current_ > limits_.steps || bytes_ > limits_.bytes)) {
        drop(entries_.front());
        entries_.pop_front();
        --current_;
    }
}

void History::restore_current()
{
    restore_diagram(*entries_[current_].state);
}

bool History::undo()
{
    if (current_ == 0) return false;
    --current_;
    restore_current();
    return true;
}

bool History::redo()
{
    if (current_ + 1 >= entries_.size()) return false;
    ++current_;
    restore_current();
    return true;
}

void History::mark_saved(std::wstring path)
{
    Entry& e = entries_[current_];
    e.doc->path = std::move(path);
    e.doc->saved_serial = e.serial;
}

bool History::modified() const
{
    const Entry& e = entries_[current_];
    return e.doc->saved_serial != e.serial;
}

const std::wstring& History::path() const
{
    return entries_[current_].doc->path;
}

std::uint64_t History::revision() const
{
    return entries_[current_].serial;
}

std::uint64_t History::document() const
{
    return entries_[current_].doc->id;
}

bool History::leaves_document(bool undo) const
{
    if (undo ? current_ == 0 : current_ + 1 >= entries_.size()) return false;
    return entries_[undo ? current_ - 1 : current_ + 1].doc != entries_[current_].doc;
}
