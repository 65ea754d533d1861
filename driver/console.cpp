/*
 * Prints the compiler's banner once per run (guarded by bannerShown), the usage text before
 * exiting, and each file's summary line of target name, line count and errors. printCompileSummary
 * is printSummaryLine plus setting the target's times back after errors, so that the next run
 * compiles it again.
 */
#include "driver/console.h"

#include <cstdio>
#include <cstdlib>

#include "driver/files.h"
#include "driver/state.h"
#include "semantic/messages.h"

const char* const projectAddress = "https://velp.example.org";

void printBanner() {
    if (bannerShown)
        return;
    std::string banner = std::string("\nVelandro-PHP 7 Compiler V. 18.5 - ") + projectAddress;
    std::puts(banner.c_str());
    bannerShown = true;
}

void usage() {
    printBanner();
    std::puts("Usage: velp [options] filename");
    std::puts("Options:");
    std::puts("  -w   process a web page in HTML code");
    std::puts("  -r   run the compiled code, ignore errors");
    std::puts("  -c   rebuild all files");
    std::puts("  -v   verbose");
    std::puts("  -q   quiet");
    std::exit(0);
}

void printSummaryLine(int errors) {
    // Quiet silences only a clean file: any error count prints even under quiet, and the name part
    // then prints with it.
    bool silent = errors == 0 && quiet;
    if (!silent)
        std::printf("%s, compiled %d lines", targetFileName.c_str(), lineNumber - 1);
    if (errors == 1)
        std::printf(", there is 1 error");
    else if (errors > 1)
        std::printf(", there are %d errors", errors);
    if (!silent)
        std::putchar('\n');
}

void printCompileSummary(int errors) {
    printSummaryLine(errors);
    if (errors > 0)
        resetTargetTime();
}
