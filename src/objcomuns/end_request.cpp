#include "objcomuns/end_request.h"

#include <atomic>

namespace objcomuns {

namespace {

std::atomic<bool> end_requested{false};
// A lock would make the flag unsafe in a signal handler.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void RequestEnd() noexcept { end_requested.store(true, std::memory_order_relaxed); }

bool EndRequested() noexcept { return end_requested.load(std::memory_order_relaxed); }

void ForgetEndRequest() noexcept { end_requested.store(false, std::memory_order_relaxed); }

}  // namespace objcomuns
