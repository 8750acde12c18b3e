/*
 * Creates and frees the global payroll modules. Creation order matters because each sub-module's
 * constructor is given its parent's global, or a reference to the header module in the case of
 * 999. Freeing runs in the exact reverse of creation.
 */
#include "mod_fp/fp_modules.h"

#include "mod_fp/fp_reg000.h"
#include "mod_fp/fp_reg010.h"
#include "mod_fp/fp_reg020.h"
#include "mod_fp/fp_reg030.h"
#include "mod_fp/fp_reg040.h"
#include "mod_fp/fp_reg041.h"
#include "mod_fp/fp_reg042.h"
#include "mod_fp/fp_reg043.h"
#include "mod_fp/fp_reg999.h"

namespace mod_fp {

void CriarFP_REG000() { FP_REG000 = new TFP_REG000(); }

void CriarSubRegistrosFP() {
    // Each registers with its parent's global, which must exist already.
    FP_REG010 = new TFP_REG010();
    FP_REG020 = new TFP_REG020();
    FP_REG030 = new TFP_REG030();
    FP_REG040 = new TFP_REG040();
    FP_REG041 = new TFP_REG041();
    // Dereferences FP_REG000, so CriarFP_REG000 must have run first, or this is undefined
    // behaviour.
    FP_REG999 = new TFP_REG999(*FP_REG000);
    FP_REG042 = new TFP_REG042();
    FP_REG043 = new TFP_REG043();
}

namespace {

// Nulling the global after the delete means a later look finds null rather than a freed object.
// Deleting null does nothing, so a second call is harmless.
template <class Module>
void Liberar(Module*& modulo) {
    delete modulo;
    modulo = nullptr;
}

}  // namespace

void LiberarModulosFP() {
    // Reverse of the creation order, so each child is gone before its parent.
    Liberar(FP_REG043);
    Liberar(FP_REG042);
    Liberar(FP_REG999);
    Liberar(FP_REG041);
    Liberar(FP_REG040);
    Liberar(FP_REG030);
    Liberar(FP_REG020);
    Liberar(FP_REG010);
    Liberar(FP_REG000);
}

}  // namespace mod_fp
