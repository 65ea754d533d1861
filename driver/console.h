// The driver's console texts: banner, usage text, summary lines.
#pragma once

#include <string>

// The address the banner names; the project's documentation.
extern const char* const projectAddress;

// Prints the banner unless it was printed already (quiet is not consulted).
void printBanner();

// Banner (once), usage text, then exit code 0.
[[noreturn]] void usage();

// The file's summary line; after errors the target's times are set back.
void printCompileSummary(int errors);
// The summary line alone.
void printSummaryLine(int errors);

