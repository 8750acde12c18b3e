#include "analysis/record_storage.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_reg000.h"

namespace mod_exec {

std::optional<objcomuns::RecordResult> TEXEC_REG000::GravarRegistroDB(
    objcomuns::TAnalisadorRegistroPC2003* ObjRegistro) {
    bool erro = false;
    std::string mensagem;
    objcomuns::BoundStatement statement = ObjRegistro->GerarInsertStatement(erro, mensagem);
    // A field holding just "//" is stored as null. The rule acts on that value alone, so a
    // text such as A'//'B is stored as written.
    statement.ReplaceValue(objcomuns::SqlValue::Quoted("//"), objcomuns::SqlValue::Null());

    if (erro) {
        LogMessage(this,
                   "Ocorreu um erro no processamento do registro: " + mensagem + " SQL: " + statement.Render(),
                   objcomuns::kLogError);
        return std::nullopt;
    }

    const auto log = [this, ObjRegistro](const std::string& texto, int nivel) {
        LogMessage(ObjRegistro, texto, nivel);
    };
    log("GravarRegistroDB Begin", objcomuns::kLogEventTrace);
    const bool valido = ObjRegistro->CamposRegistro.ValidateRecord();
    if (valido && !statement.Empty()) {
        // The record's own rules have spoken; a date none of them refused is checked now, and
        // a bad one reaches the driver's guard for this record.
        ObjRegistro->ConfereDatas();
        // The budget-execution logs have no SQL trace.
        analysis::GravarRegistroNoBanco(analysis::Dm(), analysis::Erro(), statement, *ObjRegistro, log, false,
                                        run_.Switches().ErroSQL ? std::optional<int>(objcomuns::kLogError) : std::nullopt);
    } else {
        analysis::LogRegistroRecusado(*ObjRegistro, log);
    }
    log("GravarRegistroDB End", objcomuns::kLogEventTrace);
    return std::nullopt;
}

}  // namespace mod_exec
