#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "objcomuns/register_module.h"

namespace mod_exec {

class TEXEC_REG000;

// The trailer 999: closes the last batch and the file; the other registers refuse every
// record after it. The record itself is neither cut, checked nor stored.
//
// A second trailer is refused like any record after the first: it neither closes the last
// batch again nor adds that batch's sums to the totals a second time.
class TEXEC_REG999 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    // Registers the module with root, the header module that logs its messages.
    explicit TEXEC_REG999(TEXEC_REG000& root);

    std::string ClassName() const override { return "TEXEC_REG999"; }

private:
    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);
};

// The one trailer module of the program, created by CriarModulosEXEC; null before.
extern TEXEC_REG999* EXEC_REG999;

}  // namespace mod_exec
