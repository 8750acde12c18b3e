#pragma once

namespace objcomuns {

// The system asked the program to end (SIGTERM at the end of a session, Ctrl-C, SIGHUP).
// Set once from a signal handler or the database engine's own thread; read by every step
// that must give way to the end: the screen asks and tells nothing more, a transfer from
// the court's service stops, the start ends before it re-packs the working database.
// Both are lock-free and safe in a signal handler.
void RequestEnd() noexcept;
bool EndRequested() noexcept;

// For tests, which request the end in one process many times: back to a fresh start.
void ForgetEndRequest() noexcept;

}  // namespace objcomuns
