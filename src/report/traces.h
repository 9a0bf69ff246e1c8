#pragma once
// The editor's trace lines: what it writes on standard output as it works, a
// line for nearly every step. A quiet program (--quiet, QUILLHAVEN_QUIET=1, and
// the command-line modes, which print only their own results) writes none of
// them: standard output then carries only result lines, written through
// result_out(), and standard error stays as it is.

#include <ostream>

bool traces_on();

// Off: std::cout drops everything written to it until traces are on again.
// Call it from the main thread while no other thread writes to std::cout.
void set_traces(bool on);

// Where a line the user asked for goes (a "Wrote ..." of the command-line
// modes): standard output, whether traces are on or not.
std::ostream& result_out();
