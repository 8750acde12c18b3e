#pragma once

namespace fb {

// At its first connection the engine takes SIGTERM and SIGINT for itself and answers them
// by shutting every connection down, so that whatever the program still does with the
// database fails ("connection shutdown") and the program reports an error instead of
// ending. The program ends by itself instead: from now on the engine calls on_signal, on
// a thread of its own, for each of those signals and keeps the connections. The engine's
// shutdown at the process's exit goes on as before. Call it before the first connection;
// a later call replaces on_signal. False when the engine refused the registration.
bool KeepConnectionsOnSignal(void (*on_signal)());

}  // namespace fb
