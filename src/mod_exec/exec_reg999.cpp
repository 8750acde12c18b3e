/*
 * Handles the trailer record. The first trailer marks the shared file information as closed and
 * closes the current batch. Any later trailer is logged as an error and changes nothing.
 */
#include "mod_exec/exec_reg999.h"

#include "mod_exec/exec_batch.h"
#include "mod_exec/exec_checks.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_reg000.h"

namespace mod_exec {

TEXEC_REG999* EXEC_REG999 = nullptr;

TEXEC_REG999::TEXEC_REG999(TEXEC_REG000& root) {
    TipoRegistro = "999";
    OnProcessaRegistro = [this](const std::string& tipo, std::int32_t sequencia, std::string_view dados) {
        return AnalisadorRegistroPC2003ProcessaRegistro(tipo, sequencia, dados);
    };
    root.AdicionaSubRegistro(this);
}

std::optional<objcomuns::RecordResult> TEXEC_REG999::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& /*p_TipoRegistro*/, std::int32_t /*p_sequencia*/, std::string_view /*p_DadosTXT*/) {
    database::TInfArquivo& arquivo = analysis::InfArquivo();
    if (arquivo.ArquivoEncerrado) {
        Log(std::string(kMsgRegistroAposEncerramento), objcomuns::kLogError);
        return std::nullopt;
    }
    // The flag is set before FechaLote runs, so the file already counts as closed if closing the
    // batch throws.
    arquivo.ArquivoEncerrado = true;
    FechaLote(arquivo, *this);
    return std::nullopt;
}

}  // namespace mod_exec
