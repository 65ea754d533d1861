// The whole road of one run of the compiler: option words, names, the
// configuration file, the analysis, the compile loop, running the program.
#pragma once

#include <string>
#include <vector>

// The compile loops; each compiles every file of sourceFiles and returns
// how many it compiled. And what runs the compiled program: in the run's
// place (runProgramInPlace, which returns only when the program cannot be
// started), or beside it, returning the program's exit status; -1, with
// the reason in errno, when it cannot be started.
struct CompileLoops {
    int (*sources)();
    int (*pages)();
    int (*program)(const std::vector<std::string>& words);
};

// What a new run starts from, once the options and the names are read:
// each layer's run reset, the parser's first (the model frees the records
// last), then the driver's own counts and the files of the run.
void startRun();

// Runs the compiler on the command line; returns the exit code: 127 when
// php cannot be started, the program's exit status when it ran beside the
// run, else the errors of every file compiled, at most 255. Run in place,
// the program ends the process itself.
int runDriver(int argc, char** argv, const CompileLoops& loops);
