/*
 * Writes the run's two HTML logs. AbrirLOG creates the error and alert files with the same head,
 * LogMessage and LogNoLugar append and count one message each, and FecharLOG closes both.
 * LogAberto_ keeps the files from being closed twice.
 */
#include "analysis/analysis_log_html.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"

namespace mod_exec {

void TEXEC_REG000::AbrirLOG(const std::string& pArqLogErro, const std::string& pArqLogAlerta) {
    // Closing first means that opening again finishes the previous run's files before new ones are
    // created.
    FecharLOG();
    const database::TInfArquivo& arquivo = analysis::InfArquivo();
    analysis::LogHead head;
    head.title = "LOG de Análise do Arquivo da Execução Orçamentária<BR>"_cp;
    // The start time comes from the Relogio member, local time unless it has been replaced.
    head.startedAt = Relogio();
    head.fileLines = {
        {"Arquivo: ", EXECFileName, true, analysis::HeadValue::System},
        {"Município: "_cp, arquivo.MunicipioStr.str()},
        {"Competência: "_cp, arquivo.CompetenciaStr.str()},
        {"Tipo de Documento: Arquivo Contábil"_cp, ""},
        {"Órgão/Unidade: "_cp, arquivo.OrgaoStr.str()},
    };
    const std::string text = analysis::HtmlLogHead(head);
    fArqLogErro.Create(pArqLogErro);
    fArqLogAlerta.Create(pArqLogAlerta);
    // The head is built once and the same text goes to both files.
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
    // A null record stands for the root itself, so its own sequential and type are used.
    if (ObjRegistro == nullptr) ObjRegistro = this;
    LogNoLugar(ObjRegistro->Sequencial, ObjRegistro->TipoRegistro, Mensagem, tipoMensagem);
}

void TEXEC_REG000::LogNoLugar(std::int32_t sequencial, std::string_view tipo, const std::string& Mensagem,
                              int tipoMensagem) {
    // Only errors and alerts have a log; traces and the SQL of an error are dropped.
    analysis::LogFile* destino = tipoMensagem == objcomuns::kLogError   ? &fArqLogErro
                                 : tipoMensagem == objcomuns::kLogAlert ? &fArqLogAlerta
                                                                        : nullptr;
    if (destino != nullptr) {
        destino->Write(
            analysis::HtmlLogMessage(tipoMensagem, sequencial, tipo, Mensagem, analysis::RedLabel::ErrorsOnly));
    }
    // Every message is counted, whatever its level, even those that go to no file.
    run_.Count(tipoMensagem);
}

}  // namespace mod_exec
