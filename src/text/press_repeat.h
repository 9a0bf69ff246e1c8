#pragma once
// Tells the second press of a double click on a text: a press on the same
// caret stop as the one before it, soon after. The stop stands in for the
// pointer's place: a hand's double click lands between the same two characters.

#include <chrono>
#include <cstddef>
#include <optional>

class PressRepeat {
public:
    using Clock = std::chrono::steady_clock;
    // Between the presses of a double click, as desktops set it by default.
    static constexpr std::chrono::milliseconds interval{500};

    // Notes a press on `stop` at `when`; whether it is the second of a double
    // click. The press after that second one starts afresh.
    bool second_press(std::size_t stop, Clock::time_point when);
    // The next press is a first one (the edited text changed hands).
    void forget() { last_.reset(); }

private:
    struct Press {
        std::size_t stop;
        Clock::time_point when;
    };
    std::optional<Press> last_;
};
