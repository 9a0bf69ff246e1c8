#include "report/message_line.h"

#include <mutex>

namespace {

struct Posted {
    ShownMessage message;
    MessageClock::time_point at;
};

std::mutex line_mutex;
std::optional<Posted> current;
std::uint64_t serial = 0;

} // namespace

void post_message(MessageKind kind, std::string text, MessageClock::time_point now)
{
    std::lock_guard<std::mutex> lock(line_mutex);
    current = Posted{{std::move(text), kind, ++serial}, now};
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
    if (!current || current->message.kind != MessageKind::info) return std::nullopt;
    return current->at + info_lifetime;
}

std::uint64_t message_serial()
{
    std::lock_guard<std::mutex> lock(line_mutex);
    return serial;
}

void reset_message_line()
{
    std::lock_guard<std::mutex> lock(line_mutex);
    current.reset();
}
