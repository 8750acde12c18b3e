#pragma once

namespace mod_exec {

// Creates the EXEC register tree, in the order the program needs it: the header module
// EXEC_REG000 first, then the balance (080), batch header (090), entry (100) and trailer
// (999) modules, each registering itself with EXEC_REG000 as it is created, so that the
// root tries them in that order. Called once by the program's start-up routine.
void CriarModulosEXEC();

// Frees the tree at program end, sub-modules first, and clears the globals.
void LiberarModulosEXEC();

}  // namespace mod_exec
