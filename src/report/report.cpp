/*
 * Sends each message to the message line, with a copy on the console for problems and, when
 * switched on, for the other kinds.
 */
#include "report/report.h"

#include "report/traces.h"

#include <iostream>

namespace {

bool info_on_console = false;

} // namespace

void report(MessageKind kind, const std::string& text)
{
    if (kind == MessageKind::problem)
        std::cerr << text << '\n';
    else if (info_on_console)
        result_out() << text << '\n';
    post_message(kind, text);
}

void report_info_on_console(bool on) { info_on_console = on; }

void report_summary(const std::string& summary, std::uint64_t serial_before)
{
    const std::optional<ShownMessage> last = shown_message();
    // An unchanged serial means that a problem still showing is older than the work, so it is not
    // appended.
    if (message_serial() == serial_before || !last || last->kind != MessageKind::problem) {
        report_info(summary);
        return;
    }
    post_message(MessageKind::problem, summary + "; " + last->text);
}
