/*
 * Drives one run from the command line. Option words set the run's flags, the first other word
 * names the file, and every word after it goes to the program. The file and its includes are
 * analysed into sourceFiles, and they are compiled through the given loops when anything is stale
 * or a rebuild was asked for. The program is then started through loops.program unless the outcome
 * forbids it. The exit code is the program's status, else the error count capped at 255.
 */
#include "driver/run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "driver/analyze.h"
#include "driver/config.h"
#include "driver/console.h"
#include "driver/files.h"
#include "driver/include_graph.h"
#include "driver/interrupts.h"
#include "driver/page.h"
#include "driver/state.h"
#include "emit/output.h"
#include "emit/reset.h"
#include "parser/reset.h"
#include "semantic/messages.h"
#include "semantic/reset.h"

namespace {

bool isOptionWord(const char* word) {
    // Both '-' and '/' open an option word, and every letter after the first is one option, as in
    // "-qv".
    return word[0] == '-' || word[0] == '/';
}

// The directory part of the file argument, separator included, or "./".
std::string directoryOf(const std::string& name) {
    // Both separators count: "src\\a.vel" gives "src\\", while "a.vel" gives "./".
    size_t separator = name.find_last_of("/\\");
    if (separator == std::string::npos)
        return "./";
    return name.substr(0, separator + 1);
}

}  // namespace

void startRun() {
    resetParserRun();
    resetEmitRun();
    resetSemanticRun();
    // Must follow the option loop, which sets rebuildAll. The flag starts at 0 on a rebuild, else
    // at 1, and the analysis lowers it to 0 for a file that is not up to date.
    upToDate = 1 - rebuildAll;
    hasRun = 0;
    totalErrors = 0;
    // A new graph holding only its placeholder entry, so no entry of an earlier run remains.
    sourceFiles = IncludeGraph();
}

int runDriver(int argc, char** argv, const CompileLoops& loops) {
    if (argc < 2)
        usage();
    try {
        bool webMode = false;
        bool runAnyway = false;
        int arg = 1;
        // Options are read only up to the first word that is not one. 'b' and 'c' both set
        // rebuildAll, and 'e' is accepted and does nothing.
        for (; arg < argc && isOptionWord(argv[arg]); ++arg) {
            const char* word = argv[arg];
            for (const char* letter = word + 1; *letter; ++letter) {
                switch (*letter) {
                case 'b':
                case 'c': rebuildAll = 1; break;
                case 'e': break;
                case 'q': quiet = 1; break;
                case 'r': runAnyway = true; break;
                case 'v': verbose = 1; break;
                case 'w': webMode = true; break;
                case '~': keepTemp = 1; break;
                // Prints the messages and ends the process at once, whatever words follow.
                case '!':
                    dumpErrorMessages();
                    std::exit(0);
                default:
                    std::printf("Invalid option %c%c\n", word[0], *letter);
                    usage();
                }
            }
        }
        if (arg >= argc)
            usage();
        if (!quiet && (rebuildAll || verbose))
            printBanner();

        std::string extraArguments;
        std::vector<std::string> arguments;
        // Each later word goes into extraArguments after a blank, for the verbose line, and to the
        // program as it is.
        for (int i = arg + 1; i < argc; ++i) {
            extraArguments += ' ';
            extraArguments += argv[i];
            arguments.push_back(argv[i]);
        }
        sourceFileName = argv[arg];
        const std::string sourceDirectory = directoryOf(sourceFileName);
        setFileNames();
        std::vector<std::string> programWords = {"php", "-q", targetFileName};
        programWords.insert(programWords.end(), arguments.begin(), arguments.end());
        readConfigFile("velp.ini");

        startRun();
        includeDirectory = sourceDirectory;
        if (webMode)
            analyzeWebPage(sourceDirectory);
        else
            analyzeSource(sourceDirectory, true);

        // A target that is another file of the run is never run as the
        // program: it is stale, and the compile loop refuses it.
        if (upToDate == 1) {
            // Looked at only when nothing was found stale. A target that is another file of the
            // run forces the compile, whose loop refuses that target.
            sourceFiles.identifyFiles();
            if (sourceFiles.anyTargetIsAnotherFile())
                upToDate = 0;
        }

        int compiled = 0;
        bool run = true;
        int programStatus = -1;   // the program's exit status once it ran
        if (rebuildAll || upToDate == 0) {
            if (!quiet)
                printBanner();
            // In web mode the program runs only with 'r'. Otherwise it runs after an error-free
            // compile that was not a forced rebuild, or with 'r'.
            compiled = webMode ? loops.pages() : loops.sources();
            if (webMode)
                run = runAnyway;
            else
                run = (rebuildAll == 0 && totalErrors == 0) || runAnyway;
            // not even with "r": a target that is not there whole would run
            // what was there before, or nothing
            if (unwrittenTargets > 0)
                run = false;
        }
        // Said before the program runs, which it may do in the run's place.
        if (compiled >= 2 && !quiet && !(run && !webMode))
            std::printf("%d files processed.\n", compiled);
        if (run) {
            // A standard output whose reader is gone ends the run here, with its files removed,
            // before any program starts.
            endRunIfOutputClosed();
            if (webMode) {
                if (verbose)
                    std::printf("Parsing %s\n", targetFileName.c_str());
            } else {
                if (verbose)
                    std::printf("Running %s%s\n", targetFileName.c_str(), extraArguments.c_str());
                hasRun = 1;
            }
            // Our lines come before the program's.
            std::fflush(stdout);
            programStatus = loops.program(programWords);
            // A negative status means the program could not be started, and 127 then stands as its
            // status, as a shell reports a command not found.
            if (programStatus < 0) {
                std::printf("php can't be started: %s\n", std::strerror(errno));
                programStatus = 127;
            }
        }
        std::fflush(stdout);
        if (programStatus >= 0)
            return programStatus;
        // With no program status, the code is the error count: 300 errors give 255, the largest
        // exit status.
        return totalErrors > 255 ? 255 : totalErrors;
    } catch (const std::exception& e) {
        std::printf("Exception in main: %s\n", e.what());
        std::fflush(stdout);
        return 1;
    }
}
