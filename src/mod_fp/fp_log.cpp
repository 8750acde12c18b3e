/*
 * Writes the header module's analysis log. AbrirLOG creates the file and writes its HTML head.
 * LogMessage and LogNoLugar write a message only when the switch of its level is on, and pass
 * every message to the run's counter. FecharLOG closes the file, and the FLogAberto flag keeps it
 * from closing a file twice.
 */
#include "analysis/analysis_log_html.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

void TFP_REG000::AbrirLOG(const std::string& pArqLog) {
    // Closing first means a second AbrirLOG never leaves the earlier file open behind the new one.
    FecharLOG();
    FLogName = pArqLog;
    analysis::LogHead head;
    head.title = "LOG de Análise do Arquivo da Folha de Pagamento<BR>"_cp;
    head.startedAt = Relogio();
    // The payroll head names the file only, and without a line break after it.
    head.fileLines = {{"Arquivo: ", FExecFileName, false, analysis::HeadValue::System}};
    const std::string text = analysis::HtmlLogHead(head);
    FLogFile.Create(FLogName);
    FLogFile.Write(text);
    // The flag is set only after Create and Write return, so a failure there leaves FecharLOG with
    // nothing to close.
    FLogAberto = true;
}

void TFP_REG000::FecharLOG() {
    if (!FLogAberto) return;
    FLogAberto = false;
    FLogFile.Close();
}

void TFP_REG000::LogMessage(objcomuns::TAnalisadorRegistroPC2003* ObjRegistro, const std::string& Mensagem,
                            int tipoMensagem) {
    // A null record means the message concerns the header record itself.
    if (ObjRegistro == nullptr) ObjRegistro = this;
    LogNoLugar(ObjRegistro->Sequencial, ObjRegistro->TipoRegistro, Mensagem, tipoMensagem);
}

void TFP_REG000::LogNoLugar(std::int32_t sequencial, std::string_view tipo, const std::string& Mensagem,
                            int tipoMensagem) {
    const analysis::LevelSwitches& switches = run_.Switches();
    bool escrever = false;
    // Plain and SQL errors share LogL0. A level outside these five is never written, but it still
    // goes to Count below.
    switch (tipoMensagem) {
        case objcomuns::kLogError:
        case objcomuns::kLogErrorSql: escrever = switches.LogL0; break;
        case objcomuns::kLogAlert: escrever = switches.LogL1; break;
        case objcomuns::kLogSqlTrace: escrever = switches.LogL2; break;
        case objcomuns::kLogEventTrace: escrever = switches.LogL3; break;
        default: break;
    }
    if (escrever) {
        FLogFile.Write(
            analysis::HtmlLogMessage(tipoMensagem, sequencial, tipo, Mensagem, analysis::RedLabel::EveryLevel));
    }
    // Counting does not depend on escrever, so a level whose switch is off still reaches the run's
    // totals.
    run_.Count(tipoMensagem);
}

}  // namespace mod_fp
