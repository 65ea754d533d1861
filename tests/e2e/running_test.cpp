// Running the compiled program: php is started with its arguments as they
// are (no shell between), velp ends with the program's exit status, says so
// when php cannot be started, and passes the signals that would end it on
// to the program, waiting for it.
#include "velp_run.h"

#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

class RunningTest : public VelpTest {
protected:
    // A php first on PATH running `script` (a shell script's lines).
    void fakePhp(const std::string& script) {
        mkdir(at("bin").c_str(), 0755);
        write("bin/php", "#!/bin/sh\n" + script);
        chmod(at("bin/php").c_str(), 0755);
        path_ = dir_ + "/bin:" + path_;
    }
};

// When velp runs the program, the exit code is the program's, a PHP fatal
// error included; without a run it stays the number of errors.
TEST_F(RunningTest, ExitCodeIsTheProgramsWhenItRuns) {
    struct Case {
        std::vector<std::string> args;
        std::string source;
        int code;
        std::string out;
    } cases[] = {
        {{"-q", "prog"}, "print 1\n", 0, "1\n"},
        {{"-q", "prog"}, "print 1\n~~ exit(3); ~~\nprint 2\n", 3, "1\n"},
        // PHP's fatal error: an undefined function
        {{"-q", "prog"}, "extern void nosuch()\nnosuch()\n", 255, ""},
        // run whatever the errors: the program's code, not the count
        {{"-qr", "prog"}, "print 1 and true\nprint 2\n~~ exit(4); ~~\n",  4,
         "prog.vel L1: can't solve boolean expression on integer and boolean\n"
         "prog.php, compiled 3 lines, there is 1 error\n1\n2\n"},
        {{"-qc", "prog"}, "print 1 and true\n~~ exit(4); ~~\n", 1,
         "prog.vel L1: can't solve boolean expression on integer and boolean\n"
         "prog.php, compiled 2 lines, there is 1 error\n"},
        {{"-qwr", "prog"}, "<p>x</p>\n<?vel\n~~ exit(5); ~~\n?>\n", 5, "<p>x</p>\n"},
    };
    for (const Case& c : cases) {
        write("prog.vel", c.source);
        unlink(at("prog.php").c_str());
        VelpResult r = velp(c.args);
        EXPECT_EQ(r.code, c.code) << c.source;
        EXPECT_EQ(r.out, c.out) << c.source;
    }
    // Up to date, the program runs at once: its code again.
    write("prog.vel", "~~ exit(6); ~~\n");
    ASSERT_EQ(velp({"-q", "prog"}).code, 6);
    setTimes({"prog.vel", "prog.php"}, 1600000000);
    VelpResult r = velp({"prog"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.code, 6);
}

// No php to start: one line naming it, and 127, as a shell gives.
TEST_F(RunningTest, PhpThatCannotBeStartedSaysSo) {
    write("prog.vel", "print 1\n");
    mkdir(at("empty").c_str(), 0755);
    path_ = dir_ + "/empty";
    VelpResult r = velp({"-q", "prog"});
    EXPECT_EQ(r.code, 127);
    EXPECT_EQ(r.out, "php can't be started: No such file or directory\n");
    EXPECT_TRUE(exists("prog.php"));

    // a php that may not be run
    write("empty/php", "#!/bin/sh\necho ran\n");
    chmod(at("empty/php").c_str(), 0644);
    r = velp({"-qv", "prog", "a"});
    EXPECT_EQ(r.code, 127);
    EXPECT_EQ(r.out, "Analyzing prog.vel\nRunning prog.php a\nphp can't be started: Permission denied\n");
}

// Every word reaches php as it is, however many there are: no shell reads
// them, and no command line of one piece limits them.
TEST_F(RunningTest, ArgumentsReachPhpWithoutAShell) {
    fakePhp("printf '%s\\n' \"$@\" > php.args\necho ran $#\n");
    write("prog.vel", "print 1\n");
    std::vector<std::string> args = {"-q", "prog"};
    std::string expected = "-q\nprog.php\n";
    // 30,000 words, 170 KB in all
    for (int i = 0; i < 30000; ++i) {
        std::string word = "w" + std::to_string(i);
        args.push_back(word);
        expected += word + "\n";
    }
    for (const std::string word : {"$HOME;x", "a b", "it's", "", "*", "`id`"}) {
        args.push_back(word);
        expected += word + "\n";
    }
    VelpResult r = velp(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "ran 30008\n");
    EXPECT_TRUE(read("php.args") == expected) << read("php.args").size() << " bytes of arguments";
}

// Once compiled, the program runs in velp's place: velp's process is the
// program's, so a signal sent to it (SIGINT, SIGTERM, SIGHUP, ...) is the
// program's own, and so is the way it ends; nothing is left running.
TEST_F(RunningTest, TheProgramRunsInVelpsPlace) {
    // the program records its process and waits, at most ten seconds
    fakePhp("echo $$ > php.pid\nexec sleep 10\n");
    write("prog.vel", "print 1\n");
    ASSERT_EQ(velp({"-qc", "prog"}).code, 0);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1}) {
        unlink(at("php.pid").c_str());
        pid_t velpProcess = startVelp({"-q", "prog"}, [] {
            for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1})
                std::signal(s, SIG_DFL);
            struct rlimit none = {0, 0};
            setrlimit(RLIMIT_CORE, &none);
        });
        pid_t programProcess = 0;
        for (int i = 0; i < 1000 && programProcess == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::string pid = read("php.pid");
            if (!pid.empty() && pid.back() == '\n')
                programProcess = std::stoi(pid);
        }
        ASSERT_NE(programProcess, 0) << "the program did not start";
        EXPECT_EQ(programProcess, velpProcess);
        // the shell has become sleep when it is no longer sh
        for (int i = 0; i < 1000; ++i) {
            std::ifstream comm("/proc/" + std::to_string(programProcess) + "/comm");
            std::string name;
            std::getline(comm, name);
            if (name != "php" && name != "sh")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const auto sent = std::chrono::steady_clock::now();
        kill(velpProcess, signal);
        VelpResult r = finishVelp(velpProcess);
        EXPECT_EQ(r.signal, signal);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(5)) << signal;
        EXPECT_EQ(r.out, "");
    }
    // No file of velp's own is left beside the program's.
    EXPECT_EQ(names(), (std::vector<std::string>{"bin", "php.pid", "prog.php", "prog.vel"}));
}

// A signal sent to velp's whole process group (as a terminal or a process
// manager sends it) reaches the program once, and velp ends as the program
// ends.
TEST_F(RunningTest, ASignalToTheGroupReachesTheProgramOnce) {
    // The program counts each SIGTERM, a line each, and ends with 3 a
    // while after the first. It waits in the shell itself, which takes a
    // signal at once, so a second one sent a moment later is seen apart.
    fakePhp("trap 'echo got >> php.signals' TERM\n"
            "echo $$ > php.pid\n"
            "while [ ! -s php.signals ]; do :; done\n"
            "i=0\n"
            "while [ $i -lt 20000 ]; do i=$((i+1)); done\n"
            "exit 3\n");
    write("prog.vel", "print 1\n");
    pid_t velpProcess = startVelp({"-q", "prog"}, [] {
        setpgid(0, 0);
        std::signal(SIGTERM, SIG_DFL);
    });
    bool started = false;
    for (int i = 0; i < 1000 && !started; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string pid = read("php.pid");
        started = !pid.empty() && pid.back() == '\n';
    }
    ASSERT_TRUE(started) << "the program did not start";
    kill(-velpProcess, SIGTERM);
    VelpResult r = finishVelp(velpProcess);
    EXPECT_EQ(read("php.signals"), "got\n");
    EXPECT_EQ(r.code, 3);
}

}  // namespace
