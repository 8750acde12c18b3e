#include "database/analysis_log_html.h"
#include "database/run_globals.h"
#include "mod_exec/exec_reg000.h"

namespace mod_exec {

void TEXEC_REG000::AbrirLOG(const std::string& pArqLogErro, const std::string& pArqLogAlerta) {
    FecharLOG();
    const database::TInfArquivo& arquivo = database::InfArquivo();
    database::LogHead head;
    head.title = "LOG de An\xE1lise do Arquivo da Execu\xE7\xE3o Or\xE7" "ament\xE1ria<BR>";
    head.startedAt = Relogio();
    head.fileLines = {
        "Arquivo: " + database::EscapeLogText(EXECFileName) + "<BR>",
        "Munic\xEDpio: " + arquivo.MunicipioStr.str() + "<BR>",
        "Compet\xEAncia: " + arquivo.CompetenciaStr.str() + "<BR>",
        "Tipo de Documento: Arquivo Cont\xE1""bil<BR>",
        "\xD3rg\xE3o/Unidade: " + arquivo.OrgaoStr.str() + "<BR>",
    };
    const std::string text = database::HtmlLogHead(head);
    fArqLogErro.Create(pArqLogErro);
    fArqLogAlerta.Create(pArqLogAlerta);
    fArqLogErro.Write(text);
    fArqLogAlerta.Write(text);
    LogAberto_ = true;
}

void TEXEC_REG000::FecharLOG() {
    if (!LogAberto_) return;
    LogAberto_ = false;
    fArqLogErro.Close();
    fArqLogAlerta.Close();
}

void TEXEC_REG000::LogMessage(objcomuns::TAnalisadorRegistroPC2003* ObjRegistro, const std::string& Mensagem,
                              int tipoMensagem) {
    if (ObjRegistro == nullptr) ObjRegistro = this;
    // Only errors and alerts have a log; traces and the SQL of an error are dropped.
    database::LogFile* destino = tipoMensagem == objcomuns::kLogError   ? &fArqLogErro
                                 : tipoMensagem == objcomuns::kLogAlert ? &fArqLogAlerta
                                                                        : nullptr;
    if (destino != nullptr) {
        destino->Write(database::HtmlLogMessage(tipoMensagem, ObjRegistro->Sequencial, ObjRegistro->TipoRegistro,
                                                Mensagem, database::RedLabel::ErrorsOnly));
    }
    counters_.Count(tipoMensagem);
}

}  // namespace mod_exec
