#include "shell/end_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "firebird/fb_signals.h"
#include "objcomuns/end_request.h"

namespace shell {

namespace {

// A request only sets the flag and writes one byte: everything else happens where the
// program can act on it.
int signal_pipe[2] = {-1, -1};

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t EndSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : kSignals) sigaddset(&set, number);
    return set;
}

bool OpenPipe() {
    static std::once_flag opened;
    std::call_once(opened, [] {
        if (pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) signal_pipe[0] = signal_pipe[1] = -1;
    });
    return signal_pipe[0] >= 0;
}

void OnSignal(int) { RequestEndOfProgram(); }

// A program the analyzer opens (the browser showing a receipt) gets these signals as usual.
void UnblockInChild() {
    const sigset_t set = EndSignalSet();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

void RequestEndOfProgram() noexcept {
    const int saved_errno = errno;
    objcomuns::RequestEnd();
    const char byte = 1;
    // A full pipe already holds a request the loop has not read yet.
    if (signal_pipe[1] >= 0) {
        [[maybe_unused]] const ssize_t ignored = write(signal_pipe[1], &byte, 1);
    }
    errno = saved_errno;
}

void InstallEndSignals() {
    OpenPipe();
    // A handler that interrupts the database engine in the middle of its own work (the
    // start's synchronisation writes, an analysis) can leave its shared memory in a state
    // its detach never gets out of. So the signals are blocked in this thread, and so in
    // every thread made after it (Qt's, the engine's, the HTTP client's), and one thread of
    // their own takes them as they come.
    const sigset_t set = EndSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_atfork(nullptr, nullptr, UnblockInChild);
    std::thread([set] {
        for (;;) {
            int number = 0;
            if (sigwait(&set, &number) == 0) RequestEndOfProgram();
        }
    }).detach();
    // A thread that began earlier (none in the program; a test's) still ends nothing.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) sigaction(number, &action, nullptr);
    // The engine would shut its connections down on SIGTERM and SIGINT: it tells instead.
    fb::KeepConnectionsOnSignal(&RequestEndOfProgram);
}

EndSignals::EndSignals() {
    if (!OpenPipe()) return;
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (read(signal_pipe[0], buffer, sizeof buffer) > 0) {
        }
        Q_EMIT EndRequested();
    });
}

}  // namespace shell
