/*
 * Keeps one current message and one notice behind a single mutex, each replaced by the next one
 * posted. Posting raises the shared serial, and so does taking away a field or notice that is
 * there. Expiry does not: reads only compare times and leave the entry in place, so a loop that
 * draws on change needs message_expiry as well as message_serial.
 */
#include "report/message_line.h"

#include <mutex>

namespace {

struct Posted {
    ShownMessage message;
    MessageClock::time_point at;
};

std::mutex line_mutex;
std::optional<Posted> current;
std::optional<std::string> notice;
MessageClock::time_point notice_at;
std::uint64_t serial = 0;

// The caller must hold line_mutex, since this reads the shared notice without locking.
bool notice_shows(MessageClock::time_point now)
{
    return notice && now - notice_at < notice_lifetime;
}

} // namespace

void post_message(MessageKind kind, std::string text, MessageClock::time_point now)
{
    std::lock_guard<std::mutex> lock(line_mutex);
    current = Posted{{std::move(text), kind, ++serial}, now};
}

void clear_field()
{
    std::lock_guard<std::mutex> lock(line_mutex);
    if (!current || current->message.kind != MessageKind::field) return;
    current.reset();
    ++serial;
}

void post_notice(std::string text, MessageClock::time_point now)
{
    std::lock_guard<std::mutex> lock(line_mutex);
    notice = std::move(text);
    notice_at = now;
    ++serial;
}

void clear_notice()
{
    std::lock_guard<std::mutex> lock(line_mutex);
    if (!notice) return;
    notice.reset();
    ++serial;
}

std::optional<std::string> shown_notice(MessageClock::time_point now)
{
    std::lock_guard<std::mutex> lock(line_mutex);
    if (!notice_shows(now)) return std::nullopt;
    return notice;
}

std::optional<ShownMessage> shown_message(MessageClock::time_point now)
{
    std::lock_guard<std::mutex> lock(line_mutex);
    if (!current) return std::nullopt;
    if (current->message.kind == MessageKind::info && now - current->at >= info_lifetime) return std::nullopt;
    return current->message;
}

std::optional<MessageClock::time_point> message_expiry()
{
    std::lock_guard<std::mutex> lock(line_mutex);
    std::optional<MessageClock::time_point> at;
    if (current && current->message.kind == MessageKind::info) at = current->at + info_lifetime;
    // A notice replaces the message's time only if it ends sooner: with both posted at 0 s, the
    // info message's 5 s stands against the notice's 20 s.
    if (notice_shows(MessageClock::now()) && (!at || notice_at + notice_lifetime < *at))
        at = notice_at + notice_lifetime;
    return at;
}

std::uint64_t message_serial()
{
    std::lock_guard<std::mutex> lock(line_mutex);
    return serial;
}

void reset_message_line()
{
    // The serial keeps its count here.
    std::lock_guard<std::mutex> lock(line_mutex);
    current.reset();
    notice.reset();
}
