#include "driver/interrupts.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "emit/leftovers.h"

extern char** environ;

namespace {

// The program being run: 0 none, -1 while it is being started, else its
// process.
std::atomic<pid_t> program{0};
// A signal that came while the program was being started, to go on to it
// once it is.
std::atomic<int> signalForProgram{0};

// Whichever of the handler and the starter takes the signal first sends it.
void sendPendingSignal(pid_t pid)
{
    int signal = signalForProgram.exchange(0);
    if (signal != 0)
        kill(pid, signal);
}

// Removes what the run made, then ends it as the signal would have.
void endRun(int signal)
{
    removeLeftovers();
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    // in a handler, delivered when it returns, the signal being blocked
    // there; elsewhere at once
    raise(signal);
}

extern "C" void onEndingSignal(int signal, siginfo_t* info, void*)
{
    // The kernel's own for a write of this run past a file-size limit: the
    // write fails with EFBIG, and the run reports it.
    if (signal == SIGXFSZ && info->si_code == SI_USER && info->si_pid == getpid())
        return;
    if (program.load() == 0) {
        endRun(signal);
        return;
    }
    // Typed at the terminal: it went to its whole foreground group, the
    // program too, once there is one.
    if (info->si_code == SI_KERNEL && (signal == SIGINT || signal == SIGQUIT) &&
        program.load() > 0)
        return;
    signalForProgram.store(signal);
    pid_t pid = program.load();
    if (pid > 0)
        sendPendingSignal(pid);
}

void install(int signal)
{
    struct sigaction old;
    if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
        return;
    struct sigaction action = {};
    action.sa_sigaction = onEndingSignal;
    action.sa_mask = endingSignals();
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Exit status of a child as a shell gives it.
int exitStatusOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

void handleEndingSignals()
{
    sigset_t ending = endingSignals();
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&ending, signal) == 1)
            install(signal);
}

void endRunIfOutputClosed()
{
    std::fflush(stdout);
    if (!std::ferror(stdout))
        return;
    // A pipe whose reading end is closed polls as an error.
    struct pollfd out = {STDOUT_FILENO, POLLOUT, 0};
    if (poll(&out, 1, 0) != 1 || !(out.revents & POLLERR))
        return;
    removeLeftovers();
    std::_Exit(1);
}

int runProgram(const std::vector<std::string>& words)
{
    if (words.empty()) {
        errno = EINVAL;
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // A run started with SIGCHLD ignored would find no child to wait for.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGCHLD, &plain, nullptr);

    program.store(-1);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        program.store(0);
        int signal = signalForProgram.exchange(0);
        if (signal != 0)
            endRun(signal);
        errno = error;
        return -1;
    }
    program.store(pid);
    sendPendingSignal(pid);
    int status = 0;
    pid_t ended;
    do
        ended = waitpid(pid, &status, 0);
    while (ended < 0 && errno == EINTR);
    program.store(0);
    return ended == pid ? exitStatusOf(status) : 1;
}
