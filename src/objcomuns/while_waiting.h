#pragma once

namespace objcomuns {

// What the program does while a call to the court's service waits for its reply: the
// windowed program lets its windows paint (the call blocks the user, not the screen). The
// HTTP caller calls it every few tens of milliseconds of a wait, on the thread that made
// the call; it must not take the user's input nor start another call.
using WhileWaitingHook = void (*)();

// Set once at start-up (again with the same hook, or null to go back to doing nothing).
// Lock-free: a call under way on another thread sees the old hook or the new one.
void SetWhileWaiting(WhileWaitingHook hook) noexcept;

// Runs the hook, if any.
void WhileWaiting();

}  // namespace objcomuns
