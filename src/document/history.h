#pragma once
// The diagram's history: every change is one step that undo takes back and redo
// makes again, and each step knows the document it belongs to (its file and the
// state last saved there), so that the modified state follows undo and redo.
// Works on class_list and link_list; main thread only, under diagram_mutex
// whenever it changes them.

#include "document/diagram_state.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

struct HistoryLimits {
    std::size_t steps = 100;          // undo steps kept
    std::size_t bytes = 64u << 20;    // memory the states may take together
};

class History {
public:
    explicit History(HistoryLimits limits = {});
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Forgets every step: the diagram as it stands is the one state, and it is
    // what `path` holds (empty: a new, untitled project).
    void start(std::wstring path);

    // Records the diagram as one step when it differs from the current state.
    bool commit();
    // Records the diagram as one step into another document: after "New",
    // "Open" or a restored copy. `saved`: the diagram is what `path` holds.
    void commit_document(std::wstring path, bool saved);

    // Whether the lists differ from the current state (a change not yet recorded).
    bool differs() const;

    // Puts the state before (after) the current one back into the lists; false
    // when there is none.
    bool undo();
    bool redo();

    // The current state is what the file at `path` now holds.
    void mark_saved(std::wstring path);

    // The current state differs from what its document's file holds, or the
    // document has never been saved where it claims to come from.
    bool modified() const;
    // The file of the current state's document; empty while untitled.
    const std::wstring& path() const;
    // Names the current state's document: "New", "Open" and a restored copy
    // each begin another, and undo and redo may go back and forth between them.
    std::uint64_t document() const;
    // Whether undo (redo) would make another document's state current.
    bool leaves_document(bool undo) const;

    std::size_t undo_steps() const { return current_; }
    std::size_t redo_steps() const { return entries_.size() - 1 - current_; }
    // Memory the kept states take, shared classes counted once.
    std::size_t bytes() const { return bytes_; }
    const HistoryLimits& limits() const { return limits_; }

    // Changes whenever the current state does.
    std::uint64_t revision() const;

private:
    // A document is shared by its consecutive steps: saving it under a new name
    // renames every step of it, and `saved_serial` is the step its file holds.
    struct Document {
        std::uint64_t id = 0;
        std::wstring path;
        std::uint64_t saved_serial = 0;  // 0: no step is what the file holds
    };
    struct Entry {
        std::shared_ptr<const DiagramState> state;
        std::shared_ptr<Document> doc;
        std::uint64_t serial = 0;
    };

    void push(std::shared_ptr<Document> doc);
    void drop(Entry& e);
    void trim();
    void restore_current();

    HistoryLimits limits_;
    std::deque<Entry> entries_;
    std::size_t current_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t next_serial_ = 1;
    std::uint64_t next_document_ = 1;
};
