/*
 * Implements the shared base of the payroll sub-registers. The constructor fills the type, size
 * and table, installs the record handler and joins the parent. The handler then loads and stores a
 * record of its own type through FP_REG000, or forwards any other type after copying its keys.
 * Validation messages and logging also end in FP_REG000's log.
 */
#include "mod_fp/fp_sub_register.h"

#include <stdexcept>

#include "mod_fp/fp_keys.h"
#include "mod_fp/fp_reg000.h"
#include "mod_fp/fp_text_content.h"

namespace mod_fp {

FpSubRegister::FpSubRegister(std::string_view tipo, int tamanho, std::string_view tabela,
                             objcomuns::TAnalisadorRegistroPC2003* pai) {
    TipoRegistro = std::string(tipo);
    TamanhoRegistro = tamanho;
    NomeTabela = std::string(tabela);
    OnProcessaRegistro = [this](const std::string& p_TipoRegistro, std::int32_t p_sequencia,
                                std::string_view p_DadosTXT) {
        return AnalisadorRegistroPC2003ProcessaRegistro(p_TipoRegistro, p_sequencia, p_DadosTXT);
    };
    // The parent is tested only after TipoRegistro is set, so the message can name the register. A
    // module without a parent would never be handed any record.
    if (pai == nullptr) throw std::logic_error("Register " + TipoRegistro + " created before its parent");
    pai->AdicionaSubRegistro(this);
}

std::optional<objcomuns::RecordResult> FpSubRegister::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT) {
    if (PodeProcessarLocal(p_TipoRegistro)) {
        // The text is loaded into the fields before storage, because GravarRegistroDB validates
        // and inserts from the loaded fields, not from p_DadosTXT.
        CarregarRegistro(p_DadosTXT);
        return FP_REG000->GravarRegistroDB(this);
    }
    return RepassaSubRegistro(p_TipoRegistro, p_sequencia, p_DadosTXT,
                              [this](objcomuns::TAnalisadorRegistroPC2003& sub) { CopiaChaves(*this, sub); });
}

// Forwards to the free function with this module, so the refusal is logged against the register
// that holds the record.
void FpSubRegister::ValidaConteudoASCII(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    mod_fp::ValidaConteudoASCII(*this, Sender, Result);
}

void FpSubRegister::Mensagem(const std::string& texto, int tipoMensagem) {
    FP_REG000->LogMessage(this, texto, tipoMensagem);
}

}  // namespace mod_fp
