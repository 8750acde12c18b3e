#pragma once

namespace shell {

// A call to the court's service blocks the user, not the screen: while it waits, the
// windows paint, are exposed and follow the window system, and the user's mouse and keys
// stay queued until the call is over (installed once, by TPrograma).
void PintaDuranteChamadas();

// A call to the court is waiting right now, its turn given to the windows: whatever runs
// then (a timer, a posted event) must not take the user's input nor call the court again.
bool EsperandoOTribunal();

// The pending window messages, as the program lets them through between its steps: all of
// them, but only painting and the like while a call to the court waits.
void ProcessaMensagens();

}  // namespace shell
