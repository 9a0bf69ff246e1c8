#pragma once
// The message the main window shows on its message line. Either thread posts;
// the main thread reads it each frame. A message of the `info` kind goes away
// after a few seconds, a problem stays; either goes when the next one comes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// A `field` is a line the user types into (finding a class): it stays, as a
// problem does, until the next message or clear_field.
enum class MessageKind { info, problem, field };

using MessageClock = std::chrono::steady_clock;

constexpr MessageClock::duration info_lifetime = std::chrono::seconds(5);

struct ShownMessage {
    std::string text;
    MessageKind kind = MessageKind::info;
    std::uint64_t serial = 0;  // grows with every message posted
};

void post_message(MessageKind kind, std::string text, MessageClock::time_point now = MessageClock::now());
// Takes the field away, if it is what the line shows.
void clear_field();

// A notice stands on a line of its own above the messages, and longer than
// news: what the program found at start (unsaved work to restore) stays in
// sight when a message ("Opened …") follows at once. A new notice replaces it.
constexpr MessageClock::duration notice_lifetime = std::chrono::seconds(20);
void post_notice(std::string text, MessageClock::time_point now = MessageClock::now());
void clear_notice();
// The notice to show at `now`, if any.
std::optional<std::string> shown_notice(MessageClock::time_point now = MessageClock::now());

// The message to show at `now`, if any.
std::optional<ShownMessage> shown_message(MessageClock::time_point now = MessageClock::now());

// When the message or notice shown now goes away by itself, the sooner of the
// two; none for a problem or when nothing shows. A loop that draws only on change draws a frame then.
std::optional<MessageClock::time_point> message_expiry();

// Grows with every message and notice posted, and when a notice is cleared: a loop that draws only on change compares it
// with the value of its last frame.
std::uint64_t message_serial();

// Back to no message and no notice (tests run many scenarios in one process).
void reset_message_line();
