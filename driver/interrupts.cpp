#include "driver/interrupts.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <poll.h>
#include <unistd.h>

#include "emit/leftovers.h"

extern char** environ;

namespace {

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
    endRun(signal);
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

// The program file at `path` run with `argv`; returns only when it cannot
// be.
void runFile(const std::string& path, char* const argv[])
{
    execve(path.c_str(), argv, environ);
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

int runProgramInPlace(const std::vector<std::string>& words)
{
    if (words.empty() || words[0].empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // Nothing of the run's own may outlive it.
    removeLeftovers();
    std::fflush(nullptr);
    // A run started with SIGCHLD ignored would hand the program a SIGCHLD
    // ignored, which no shell does.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGCHLD, &plain, nullptr);

    const std::string& name = words[0];
    if (name.find('/') != std::string::npos) {
        runFile(name, argv.data());
        return -1;
    }
    // Searched as the shell searches PATH (an empty entry is the working
    // folder), but a file that is no program is never handed to a shell.
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/bin:/usr/bin";
    bool denied = false;
    size_t start = 0;
    for (;;) {
        size_t colon = folders.find(':', start);
        std::string folder = folders.substr(start, colon == std::string::npos ? std::string::npos
                                                                              : colon - start);
        runFile(folder.empty() ? name : folder + "/" + name, argv.data());
        switch (errno) {
        case EACCES:
            denied = true;
            break;
        case ENOENT:
        case ENOTDIR:
        case ESTALE:
        case ENODEV:
        case ETIMEDOUT:
        case ELOOP:
        case ENAMETOOLONG:
            break;
        default:
            return -1;
        }
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    errno = denied ? EACCES : ENOENT;
    return -1;
}
