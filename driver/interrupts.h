// How a run that is ended before its time still leaves nothing of its own
// behind: the signals that end it (emit/leftovers.h lists them) and a
// closed output pipe remove the prepared copy and the target being written
// first (emit/leftovers.h). While the compiled program runs, the signals go
// on to it, and the run waits for it to end.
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
// arguments, each as it is: no shell reads them) and waits for it. While it
// runs, each ending signal the run receives goes on to it, but a key typed
// at the terminal, which the terminal sends to the program itself. Returns
// its exit status, 128 and the signal's number when a signal ended it; -1,
// with the reason in errno, when it cannot be started.
int runProgram(const std::vector<std::string>& words);
