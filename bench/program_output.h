#pragma once
// The program's standard output in a benchmark: its traces sent to /dev/null
// as when a user throws them away, or none written at all, as with --quiet.

#include "support/console_capture.h"

#include "report/traces.h"

enum class Output { traced, quiet };

// Standard output as `output` has it while alive.
class ProgramOutput {
public:
    explicit ProgramOutput(Output output) { set_traces(output == Output::traced); }
    ~ProgramOutput() { set_traces(true); }
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

private:
    StdoutToNull null_;
};
