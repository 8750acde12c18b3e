/*
 * Keeps one process-wide hook in an atomic pointer, which SetWhileWaiting replaces and
 * WhileWaiting reads and runs.
 */
#include "objcomuns/while_waiting.h"

#include <atomic>

namespace objcomuns {

namespace {

std::atomic<WhileWaitingHook> hook{nullptr};
static_assert(std::atomic<WhileWaitingHook>::is_always_lock_free);

}  // namespace

void SetWhileWaiting(WhileWaitingHook novo) noexcept { hook.store(novo, std::memory_order_release); }

void WhileWaiting() {
    // A null hook means nothing runs.
    if (const WhileWaitingHook atual = hook.load(std::memory_order_acquire)) atual();
}

}  // namespace objcomuns
