/*
 * Drives runDriver inside the test process with stub hooks. stubCompile stands in for compilation:
 * it writes a minimal target and reports the error count that errorsOf lists for the current
 * source. runBeside spawns and waits for the program the driver starts. The fixture puts a
 * shell-script php first on PATH that writes its arguments to php.args and prints PROGRAM, so each
 * test can see whether php was started and with what arguments. Driver globals are reset before
 * each test because they outlive one runDriver call in this process.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <map>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "driver/console.h"
#include "driver/files.h"
#include "driver/include_graph.h"
#include "driver/run.h"
#include "driver/state.h"
#include "scratch.h"
#include "semantic/messages.h"

extern char** environ;

namespace {

// Errors each stub compilation reports, by source name.
std::map<std::string, int> errorsOf;

// Writes a bare PHP file under the target name the driver set, then reports the error count for
// the current source. A source missing from errorsOf counts as 0, because operator[] inserts it
// with that value.
void stubCompile(const IncludeEntry&) {
    FILE* target = std::fopen(targetFileName.c_str(), "w");
    std::fputs("<?php\n", target);
    std::fclose(target);
    errorCount = errorsOf[sourceFileName];
    lineNumber = 1;
    printCompileSummary(errorCount);
}

int stubSources() {
    return compileAll(stubCompile, 1);
}

// The program run beside the test, which velp's own run would replace; its
// exit status back, -1 when it cannot be started.
int runBeside(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        // posix_spawnp returns its error number instead of setting errno, so it is copied into
        // errno for the caller to report.
        errno = error;
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program killed by a signal yields 128 plus the signal number, as a shell reports it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class Run : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        // These option and banner globals keep whatever the previous test's run left in them.
        quiet = verbose = rebuildAll = keepTemp = 0;
        bannerShown = false;
        errorsOf.clear();
        // A php that records its arguments, one a line, and says it ran.
        ASSERT_EQ(mkdir("bin", 0755), 0);
        // php.args appears only when php ran, so tests check its absence to prove nothing was
        // started.
        write("bin/php", "#!/bin/sh\nprintf '%s\\n' \"$@\" > php.args\necho PROGRAM\n");
        ASSERT_EQ(chmod("bin/php", 0755), 0);
        oldPath_ = getenv("PATH");
        // Prepending puts the stub ahead of any real php in posix_spawnp's PATH search.
        setenv("PATH", (dir_ + "/bin:" + oldPath_).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        ScratchDir::TearDown();
    }

    int run(std::vector<std::string> words, std::string& out) {
        std::vector<char*> argv;
        // words is a by-value copy, so the writable pointers taken below stay valid for the whole
        // runDriver call.
        words.insert(words.begin(), "velp");
        for (std::string& w : words)
            argv.push_back(&w[0]);
        testing::internal::CaptureStdout();
        int code = runDriver(static_cast<int>(argv.size()), argv.data(), CompileLoops{stubSources, stubSources, runBeside});
        fflush(stdout);
        out = testing::internal::GetCapturedStdout();
        return code;
    }

    std::string oldPath_;
};

TEST_F(Run, ErrorsOfEveryFileStopTheRunAndMakeTheExitCode) {
    write("main.vel", "include \"a.vel\"\n");
    write("a.vel", "");
    // Included files are named with a leading "./", and their errors alone stop the run.
    errorsOf["./a.vel"] = 2;
    std::string out;
    EXPECT_EQ(run({"-q", "main"}, out), 2);
    EXPECT_EQ(out, "./a.php, compiled 0 lines, there are 2 errors\n");
    EXPECT_FALSE(fileExists("php.args"));
}

TEST_F(Run, ExitCodeIsCappedAt255) {
    write("main.vel", "");
    // Exit statuses keep only 8 bits, so 256 errors uncapped would read as 0, which means success.
    errorsOf["main.vel"] = 256;
    std::string out;
    EXPECT_EQ(run({"-q", "main"}, out), 255);
}

TEST_F(Run, CompiledWithoutErrorsRunsAfterOurLines) {
    write("main.vel", "include \"a.vel\"\n");
    write("a.vel", "");
    std::string out;
    EXPECT_EQ(run({"-v", "main", "x y", "$z"}, out), 0);
    std::string banner = std::string("\nVelandro-PHP 7 Compiler V. 18.5 - ") + projectAddress + "\n";
    EXPECT_EQ(out, banner +
                       "Analyzing main.vel\n"
                       "included: ./a.vel\n"
                       "Analyzing ./a.vel\n"
                       "./a.php, compiled 0 lines\n"
                       "main.php, compiled 0 lines\n"
                       "Running main.php x y $z\n"
                       "PROGRAM\n");
    // Each argument arrives whole and unexpanded: "x y" stays one argument and "$z" stays literal,
    // after the driver's own "-q" and the target.
    EXPECT_EQ(read("php.args"), "-q\nmain.php\nx y\n$z\n");
}

TEST_F(Run, UpToDateRunsAtOnceAndRebuildDoesNotRun) {
    write("main.vel", "");
    write("main.php", "");
    // Equal times on source and target count as up to date, so the first run prints no compile
    // lines.
    setTime("main.vel", 3000000);
    setTime("main.php", 3000000);
    std::string out;
    EXPECT_EQ(run({"main"}, out), 0);
    EXPECT_EQ(out, "PROGRAM\n");

    unlink("php.args");
    // Clears the banner flag so the second run starts as a fresh process would.
    bannerShown = false;
    EXPECT_EQ(run({"-cq", "main"}, out), 0);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fileExists("php.args"));
}

}  // namespace
