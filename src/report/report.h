#pragma once
// Telling the user what happened. Every message goes to the main window's
// message line; a problem is also written as a line on standard error, with the
// same words. The words themselves live in report/wording.h.

#include "report/message_line.h"

#include <string>

void report(MessageKind kind, const std::string& text);

inline void report_info(const std::string& text) { report(MessageKind::info, text); }
inline void report_problem(const std::string& text) { report(MessageKind::problem, text); }

// Without a window (the command-line modes) nobody sees the message line: news
// of success then goes to standard output as well.
void report_info_on_console(bool on);

// The summary of work that may have reported problems of its own on the way
// (generation): when it did, the summary is shown as a problem that ends with
// the last of them, so that the problem stays in sight. `serial_before` is
// message_serial() from before the work began. The console already has the
// problems' own lines, so the summary goes to the message line only.
void report_summary(const std::string& summary, std::uint64_t serial_before);
