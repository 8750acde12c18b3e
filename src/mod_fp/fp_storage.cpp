#include "analysis/record_error.h"
#include "analysis/record_storage.h"
#include "analysis/run_globals.h"
#include "mod_fp/fp_reg000.h"

namespace mod_fp {

std::optional<objcomuns::RecordResult> TFP_REG000::GravarRegistroDB(
    objcomuns::TAnalisadorRegistroPC2003* ObjRegistro) {
    bool erro = false;
    std::string mensagem;
    bool valido = false;
    objcomuns::BoundStatement statement;
    // An error here ends the payroll loop; it names the record and the field whose check
    // raised, for the log and for the caller's box alike.
    const objcomuns::TZelvani2003Field* campo = nullptr;
    const auto log = [this, ObjRegistro](const std::string& texto, int nivel) {
        LogMessage(ObjRegistro, texto, nivel);
    };
    try {
        statement = ObjRegistro->GerarInsertStatement(erro, mensagem);
        if (erro) {
            // Logged against the root: the entry names the record's sequential and type 000.
            LogMessage(this, "Ocorreu um erro no processamento do registro: " + mensagem, objcomuns::kLogError);
            return std::nullopt;
        }
        log("GravarRegistroDB Begin", objcomuns::kLogEventTrace);
        valido = ObjRegistro->CamposRegistro.ValidateRecord(&campo);
        // The record's own rules have spoken; a date none of them refused is checked now.
        if (valido) ObjRegistro->ConfereDatas();
    } catch (const std::exception& e) {
        const analysis::ErroNoRegistro erroNoRegistro(analysis::LugarNoModulo(*ObjRegistro), campo, e);
        log(erroNoRegistro.what(), objcomuns::kLogError);
        throw erroNoRegistro;
    }

    if (valido) {
        analysis::GravarRegistroNoBanco(analysis::Dm(), analysis::Erro(), statement, *ObjRegistro, log,
                                        run_.Switches().LogL2, run_.Switches().ErroSQL ? std::optional<int>(objcomuns::kLogErrorSql) : std::nullopt);
    } else {
        analysis::LogRegistroRecusado(*ObjRegistro, log);
    }
    log("GravarRegistroDB End", objcomuns::kLogEventTrace);
    return std::nullopt;
}

}  // namespace mod_fp
