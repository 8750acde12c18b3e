/*
 * Routes one record from a file's root module. When the root can take the type itself, it loads
 * the data and leaves storing to the caller's gravar. Otherwise it hands the data to the first
 * sub-module, in SubRegistros order, that accepts the type. With no taker, it returns a
 * NoSubModule result for the sequence and type.
 */
#include "analysis/root_record_handler.h"

namespace analysis {

std::optional<objcomuns::RecordResult> ProcessaRegistroDaRaiz(
    objcomuns::TAnalisadorRegistroPC2003& raiz, const std::string& p_TipoRegistro, std::int32_t p_sequencia,
    std::string_view p_DadosTXT, const std::function<std::optional<objcomuns::RecordResult>()>& gravar) {
    using objcomuns::kLogEventTrace;
    const auto trace = [&raiz](const std::string& texto) { raiz.LogMessage(&raiz, texto, kLogEventTrace); };
    trace("Registro 000 [OnProcessaRegistro Begin]");
    if (raiz.PodeProcessarLocal(p_TipoRegistro)) {
        trace("Registro 000 [OnProcessaRegistro Processando Local]");
        raiz.CarregarRegistro(p_DadosTXT);
        trace("Registro 000 [OnProcessaRegistro Reg. Carregado]");
        std::optional<objcomuns::RecordResult> resultado = gravar();
        trace("Registro 000 [OnProcessaRegistro Reg. Salvo]");
        return resultado;
    }

    trace("Verificando Subreg ...");
    // The order of the sub-modules decides the winner when several accept the same type.
    for (objcomuns::TAnalisadorRegistroPC2003* sub : raiz.SubRegistros) {
        trace("Registro 000 [OnProcessaRegistro Tentando SubReg " + sub->TipoRegistro);
        if (sub->PodeProcessar(p_TipoRegistro)) {
            trace(" Executando SubReg [" + sub->TipoRegistro + "]");
            return sub->ProcessaRegistro(p_DadosTXT);
        }
    }
    return objcomuns::RecordResult::NoSubModule(p_sequencia, p_TipoRegistro);
}

}  // namespace analysis
