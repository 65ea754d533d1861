// How a run that is ended before its time still leaves nothing of its own
// behind: the signals that end it (emit/leftovers.h lists them) and a
// closed output pipe remove the prepared copy and the target being written
// first (emit/leftovers.h). The compiled program then runs in the run's own
// place, so its signals and its end are its own.
#pragma once

#include <string>
#include <vector>

// Installs the handlers of the ending signals (a signal the run was started
// with ignored stays ignored). A write of the run past a file-size limit
// fails, a failure the run reports, instead of ending the run on the spot.
void handleEndingSignals();

// Ends the run (exit code 1), its files removed, when a write to standard
// output failed because the pipe it goes to has no reader any more: the
// EPIPE a closed pipe gives when SIGPIPE is ignored.
void endRunIfOutputClosed();

// Runs the program `words` name (the first found on PATH, then its
// arguments, each as it is: no shell reads them, not even for a file that
// is no program) in place of the run, which has nothing left to do: its
// files are all written or removed, its output flushed. Returns only when
// the program cannot be started: -1, with the reason in errno.
int runProgramInPlace(const std::vector<std::string>& words);
