#include "firebird/fb_signals.h"

#include <ibase.h>

#include <atomic>

namespace fb {

namespace {

std::atomic<void (*)()> signal_callback{nullptr};

int OnShutdown(const int reason, const int, void*) {
    // Only a signal's shutdown is refused: the one at the process's exit must run, or the
    // engine is torn down under its own threads.
    if (reason != fb_shutrsn_signal) return 0;
    if (void (*callback)() = signal_callback.load()) callback();
    return 1;
}

}  // namespace

bool KeepConnectionsOnSignal(void (*on_signal)()) {
    static std::atomic<bool> registered{false};
    signal_callback.store(on_signal);
    if (registered.exchange(true)) return true;
    ISC_STATUS_ARRAY status{};
    if (fb_shutdown_callback(status, OnShutdown, fb_shut_confirmation, nullptr) != 0) {
        registered.store(false);
        return false;
    }
    return true;
}

}  // namespace fb
