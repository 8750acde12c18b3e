#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "objcomuns/field.h"
#include "objcomuns/record_result.h"
#include "objcomuns/register_module.h"

namespace mod_fp {

// What every payroll register below the header shares: it registers with its parent as it
// is created, and its record handler loads and stores a record of its own type through
// FP_REG000.GravarRegistroDB, and hands any other type to the first sub-module that can take
// it, after copying its keys into that sub-module (fp_keys.h).
class FpSubRegister : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    std::string ClassName() const override { return "FpSubRegister"; }

protected:
    // pai is the parent's global instance; std::logic_error when it does not exist yet
    // (the modules are created parents first).
    FpSubRegister(std::string_view tipo, int tamanho, std::string_view tabela, objcomuns::TAnalisadorRegistroPC2003* pai);

    // The text-content check (fp_text_content.h), as each register's own validator.
    void ValidaConteudoASCII(objcomuns::TZelvani2003Field& Sender, bool& Result);

    // Writes a message about this module's record to the payroll log.
    void Mensagem(const std::string& texto, int tipoMensagem = objcomuns::kLogError);

private:
    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);
};

}  // namespace mod_fp
