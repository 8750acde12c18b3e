/*
 * Stores one bound statement in its own transaction and turns the outcome into log entries, or
 * logs why a record was refused; every entry goes through the driver's RecordLog.
 */
#include "analysis/record_storage.h"

#include "database/erro_dm.h"
#include "firebird/fb_error.h"
#include "database/principal_dm.h"
#include "objcomuns/cp1252.h"

namespace analysis {

void GravarRegistroNoBanco(database::TPrincipalDM& dm, database::TErroDM& erroDM, const objcomuns::BoundStatement& statement,
                           const objcomuns::TAnalisadorRegistroPC2003& ObjRegistro, const RecordLog& log,
                           bool traceSql, std::optional<int> erroSqlLevel) {
    dm.StartTransaction();
    std::string falha;
    try {
        if (traceSql) log("SQL -- " + statement.Render(), 2);
        dm.ExecSQL(statement);
        dm.Commit();
        log("OK . Registro Gravado .", 3);
        // Returning here leaves the failure logging below to the two catch branches only.
        return;
    } catch (const fb::FbError& e) {
        // The rollback comes before the translation, so the failed statement is undone even if
        // MensagemErro throws.
        dm.Rollback();
        falha = erroDM.MensagemErro(e, ObjRegistro);
    } catch (const std::exception& e) {
        dm.Rollback();
        falha = std::string("#ERRO :") + e.what();
    }
    log(falha, 0);
    if (erroSqlLevel) log(statement.Render(), *erroSqlLevel);
}

void LogRegistroRecusado(const objcomuns::TAnalisadorRegistroPC2003& ObjRegistro, const RecordLog& log) {
    for (const objcomuns::TZelvani2003Field& campo : ObjRegistro.CamposRegistro) {
        // Fields without a validation message are skipped, so only failing fields get a line.
        if (!campo.lastValidationMSG.empty()) {
            log("Erro de Validação do Campo : "_cp + campo.FieldName + " = " + campo.lastValidationMSG,
                objcomuns::kLogError);
        }
    }
    log("Registro Não Válido - Abortando"_cp, objcomuns::kLogError);
}

}  // namespace analysis
