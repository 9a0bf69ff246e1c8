#pragma once
// Flag words shared by the main thread and the generation window's worker.
// Each word has its own bit type, so a bit can never be set on the wrong word,
// and every change is one atomic read-modify-write, so neither thread can lose
// the other's change.

#include <atomic>
#include <cstdint>

enum class Ui : std::uint64_t {
    hover_left_edge = 1ull << 0,
    hover_top_edge = 1ull << 1,
    hover_right_edge = 1ull << 2,
    hover_bottom_edge = 1ull << 3,
    hover_frame = 1ull << 4,
    tab_request = 1ull << 5,       // move the edit on to the class's next text
    back_tab_request = 1ull << 6,  // ... or to its text before
    select_all_request = 1ull << 7,
    fit_request = 1ull << 8,            // the whole diagram into the canvas
    fit_selection_request = 1ull << 14, // the selected classes into the canvas
    copy_request = 1ull << 18,
    cut_request = 1ull << 19,
    paste_request = 1ull << 20,
    duplicate_request = 1ull << 21,
    frame_busy = 1ull << 9,
    resize_left = 1ull << 10,
    resize_top = 1ull << 11,
    resize_right = 1ull << 12,
    resize_bottom = 1ull << 13,
    hover_title = 1ull << 16,
    drag_window = 1ull << 17,
    delete_request = 1ull << 22,
    maximized = 1ull << 24,
    left_down = 1ull << 25,
    hover_close = 1ull << 26,
    hover_maximize = 1ull << 27,
    hover_minimize = 1ull << 28,
    hover_panel_button = 1ull << 29,
    pan_active = 1ull << 34,
    hover_add = 1ull << 39,
    zoom_in_step = 1ull << 40,
    zoom_out_step = 1ull << 41,
    save_request = 1ull << 43,
    arrange_request = 1ull << 47,
    gates_request = 1ull << 44,
    left_released = 1ull << 49,
    open_request = 1ull << 52,
    new_request = 1ull << 53,
    undo_request = 1ull << 54,
    redo_request = 1ull << 55,
    restore_request = 1ull << 56,
    quick_save_request = 1ull << 57,  // save to the project's own file, without a dialog
    open_from_argument = 1ull << 59,
    escape_request = 1ull << 60,
    zoom_in_key = 1ull << 61,
    zoom_out_key = 1ull << 62,
    export_request = 1ull << 63,
};

enum class Mode : std::uint32_t {
    add_class_request = 1u << 0,
    draw_classes = 1u << 1,
    skip_enter = 1u << 3,
    classes_active = 1u << 5,
    text_input = 1u << 7,
    gates_open = 1u << 16,
};

enum class Mouse : std::uint32_t {
    left_pending = 1u << 5,
    // The left press that is down landed on the side panel or the window frame:
    // it belongs to them, never to a class lying under them.
    frame_press = 1u << 6,
    // A right press on the canvas, until the interaction pass takes it.
    right_press = 1u << 7,
    // Shift was held when the left press came down: it adds to or takes from
    // the selection instead of replacing it.
    shift_press = 1u << 8,
};

template <class Bit>
class FlagWord {
public:
    using Word = std::underlying_type_t<Bit>;

    void set(Bit b) { word_.fetch_or(static_cast<Word>(b)); }
    void clear(Bit b) { word_.fetch_and(~static_cast<Word>(b)); }
    bool test(Bit b) const { return (word_.load() & static_cast<Word>(b)) != 0; }
    void put(Bit b, bool on) { on ? set(b) : clear(b); }
    void reset() { word_.store(0); }
    Word raw() const { return word_.load(); }

private:
    std::atomic<Word> word_{0};
};

template <class Bit>
inline void set(FlagWord<Bit>& w, Bit b) { w.set(b); }
template <class Bit>
inline void clear(FlagWord<Bit>& w, Bit b) { w.clear(b); }
template <class Bit>
inline bool test(const FlagWord<Bit>& w, Bit b) { return w.test(b); }
