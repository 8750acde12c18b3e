#pragma once

namespace mod_fp {

// The payroll register tree is created at program start, in two steps around the data
// module, the order the program's start-up follows: first the header module FP_REG000, the
// root; then the others, parents before their children, in the order 010, 020, 030, 040,
// 041, 999, 042, 043. Each registers itself with its parent as it is created, which fixes
// the order in which a parent tries its sub-modules: 010 then 999 under the root, 030 then
// 040 under 020, 041 then 042 under 040.
void CriarFP_REG000();
void CriarSubRegistrosFP();

// Frees the tree at program end, children before parents, and clears the globals.
void LiberarModulosFP();

}  // namespace mod_fp
