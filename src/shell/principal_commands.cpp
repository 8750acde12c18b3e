// The analysis area's commands: run (and interrupt) the analysis, report its outcome,
// generate the delivery archive, produce the conference listing and open the logs.

#include "shell/principal_controller.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "database/arquivos_declaracao.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "mod_exec/exec_batch.h"
#include "mod_exec/exec_reg000.h"
#include "mod_fp/fp_reg000.h"
#include "mod_zipador/zip_error.h"
#include "mod_zipador/zipador.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "receipts/recibo_dm.h"
#include "shell/analysed_copy.h"
#include "shell/error_text.h"
#include "shell/generation.h"
#include "shell/header_decode.h"
#include "shell/run_screen.h"

namespace shell {

namespace {

using database::MessageKind;
using database::Ui;

const std::string kAnalisar = "Analisar Arquivo";
const std::string kInterromper = "Interromper Análise do Arquivo"_cp;

// The commands a run disables besides the generation and the listing; they come back at its end.
constexpr Comando kLiberadosAoFim[] = {Comando::VisualizarErros, Comando::VisualizarAlertas,
                                       Comando::VisualizarTabelas, Comando::VisualizarOrgaos,
                                       Comando::Sobre, Comando::Sair, Comando::Log};

// Keeps the wait cursor on while it lives, or until Fim.
class CursorDeEspera {
public:
    CursorDeEspera() { Ui().SetWaitCursor(true); }
    ~CursorDeEspera() { Fim(); }
    void Fim() {
        if (ativo_) Ui().SetWaitCursor(false);
        ativo_ = false;
    }

private:
    bool ativo_ = true;
};

std::string MensagemAlteradoDesdeAAnalise(const std::string& nome) {
    return "O arquivo "_cp + objcomuns::cp1252::FromSystemText(nome) +
           " foi alterado depois da sua análise.\r\nAnalise o arquivo novamente para gerar o arquivo para o KRV/QV."_cp;
}

bool EhFolha(const database::TInfArquivo& arquivo) { return arquivo.TpArquivo == database::TZelvaniTipoArquivo::etaFP; }

}  // namespace

const std::string TPrincipalController::kSemSenhaBase =
    "Não foi possível gerar o arquivo para o KRV/QV: a configuração recebida do KRV/QV não trouxe a senha "
    "de entrega.\r\nReinicie o analisador para recebê-la novamente."_cp;
const std::string TPrincipalController::kSemResumoMD5 =
    "Não foi possível gerar o arquivo de verificação (MD5) do arquivo analisado.\r\n"
    "Geração do arquivo abortada!"_cp;
const std::string TPrincipalController::kNadaParaAbrir = "Nenhum programa disponível para abrir "_cp;

TPrincipalController::TPrincipalController(database::TInfArquivo& arquivo, ServicosPrincipal servicos)
    : InfArquivo(arquivo), servicos_(std::move(servicos)), legendaAnalisar_(kAnalisar) {
    L(Campo::Municipio).habilitado = true;
    for (Comando c : {Comando::VisualizarTabelas, Comando::Log, Comando::Sobre, Comando::Sair}) Habilita(c, true);
    Arquivo_MostrarInfo(false);
}

void TPrincipalController::Avisa() const {
    if (Mudou) Mudou();
}

bool TPrincipalController::PodeFechar() const { return !InfArquivo.Analisando && !ocupado_; }

void TPrincipalController::InterrompePorFim() {
    if (!InfArquivo.Analisando) return;
    if (EhFolha(InfArquivo)) {
        mod_fp::FP_REG000->Interromper();
    } else {
        mod_exec::EXEC_REG000->Interromper();
    }
}

void TPrincipalController::actAnalisarArquivoExecute() {
    if (InfArquivo.Analisando) {
        if (EhFolha(InfArquivo)) {
            mod_fp::FP_REG000->InterromperProcessarArquivo();
        } else {
            mod_exec::EXEC_REG000->InterromperProcessarArquivo();
        }
        return;
    }
    if (ocupado_ || !Habilitado(Comando::Analisar) || objcomuns::EndRequested()) return;

    database::OperationResult preparo;
    ocupado_ = true;
    try {
        preparo = servicos_.InitBanco();
    } catch (const std::exception& erro) {
        ocupado_ = false;
        Ui().ShowMessage(MessageKind::Error, TextoDoErro(erro));
        return;
    }
    ocupado_ = false;
    // The set-up let the window's messages through: the end may have been asked meanwhile.
    if (objcomuns::EndRequested()) return;
    if (!preparo.ok && !Ui().AskYesNo("Ocorreu o seguinte erro: \r\n\r\n" + preparo.message +
                                          "\r\n\r\nDeseja continuar análise mesmo assim?",
                                      MessageKind::Error)) {
        return;
    }
    if (!CabecalhoAindaConfere()) return;

    InfArquivo.Analisando = true;
    logsDaAnalise_.reset();
    mod_exec::IniciaLotes(InfArquivo);
    DesabilitaDuranteAnalise();
    bool rodou = false;
    bool completou = false;
    try {
        // Never analyse over the previous file's rows: DeleteAll has shown why it failed.
        if (database::PrincipalDM->DeleteAll()) {
            rodou = true;
            completou = ExecutaAnalise();
        }
    } catch (const std::exception& erro) {
        RestauraAposAnalise();
        Ui().ShowMessage(MessageKind::Error, TextoDoErro(erro));
        return;
    }
    const int erros = EhFolha(InfArquivo) ? mod_fp::FP_REG000->QdeErro() : mod_exec::EXEC_REG000->QdeErro();
    const int alertas = EhFolha(InfArquivo) ? mod_fp::FP_REG000->QdeAlerta() : mod_exec::EXEC_REG000->QdeAlerta();
    if (rodou) {
        // Every run, an interrupted one too, leaves a listing of what it read: the window
        // offers it already behind the box that tells of the interruption.
        Habilita(Comando::Conferencia, true);
        Avisa();
        if (completou) {
            Habilita(Comando::Gerar, erros == 0);
        } else {
            servicos_.Beep();
            Ui().ShowMessage(MessageKind::Warning, "Análise do arquivo interrompida"_cp);
        }
    }
    RestauraAposAnalise();
    if (rodou && completou) MostraResultado(erros == 0, alertas);
}

// The file may have been replaced since it was picked, and a run takes its period from the
// file itself: its header is decoded and checked again, as at a pick, and a file that no
// longer matches the choices is not analysed. The listing is taken away with the analysis:
// it would show the new header over the last run's records.
bool TPrincipalController::CabecalhoAindaConfere() {
    {
        const Ocupado releitura(ocupado_);
        Arquivo_ColetarInfo();
    }
    if (objcomuns::EndRequested()) return false;
    if (InfArquivo.ArquivoValido) return true;
    SegueValidade();
    Habilita(Comando::Conferencia, false);
    Avisa();
    return false;
}

bool TPrincipalController::ExecutaAnalise() {
    std::unique_ptr<RunScreen> tela;
    if (IntervaloPintura.count() > 0) tela = std::make_unique<RunScreen>(Ui(), maximoDaBarra_, IntervaloPintura);
    const analysis::ProgressGauge barra = analysis::ProgressGauge::Screen();
    const analysis::StatusPanel texto(0), erros(1), alertas(2);
    if (EhFolha(InfArquivo)) {
        logsDaAnalise_ = LogsDaAnalise{InfArquivo.LogErro, InfArquivo.LogErro};
        return mod_fp::FP_REG000->ProcessarArquivo(InfArquivo.Nome, logsDaAnalise_->erros, barra, texto, erros,
                                                   alertas, true, true, false, false, false);
    }
    logsDaAnalise_ = LogsDaAnalise{InfArquivo.LogErro, InfArquivo.LogAlerta};
    mod_exec::EXEC_REG000->RequerLicitacao = false;
    return mod_exec::EXEC_REG000->ProcessarArquivo(InfArquivo.Nome, logsDaAnalise_->erros, logsDaAnalise_->alertas,
                                                   barra, texto, erros, alertas, true, true, false, false, true);
}

void TPrincipalController::DesabilitaDuranteAnalise() {
    legendaAnalisar_ = kInterromper;
    for (std::size_t i = 0; i < kCampos; ++i) {
        lembrados_[i] = lookups_[i].habilitado;
        lookups_[i].habilitado = false;
    }
    edOrigemHabilitado_ = false;
    Habilita(Comando::Gerar, false);
    Habilita(Comando::Conferencia, false);
    for (Comando c : kLiberadosAoFim) Habilita(c, false);
    Avisa();
    Ui().ProcessMessages();
}

void TPrincipalController::RestauraAposAnalise() {
    edOrigemHabilitado_ = true;
    for (std::size_t i = 0; i < kCampos; ++i) lookups_[i].habilitado = lembrados_[i];
    for (Comando c : kLiberadosAoFim) Habilita(c, true);
    // The bodies viewer follows the analysis command, which only a valid file enables.
    Habilita(Comando::VisualizarOrgaos, Habilitado(Comando::Analisar));
    InfArquivo.Analisando = false;
    legendaAnalisar_ = kAnalisar;
    Avisa();
}

void TPrincipalController::MostraResultado(bool semErros, int alertas) {
    if (semErros && EhHomologacao()) {
        Habilita(Comando::Gerar, false);
        Avisa();
        servicos_.Beep();
        if (!Ui().AskYesNo("Análise do arquivo terminada! O arquivo foi processado sem nenhum erro, porém esta "
                           "versão do Zezodudize está em fase de homologação e a geração de arquivos para entrega "
                           "ainda não é permitida. \r\n\r\nDeseja visualizar o resumo do arquivo?"_cp,
                           MessageKind::Warning)) {
            return;
        }
        const database::OperationResult resumo = GerarRecibo();
        if (resumo.ok) {
            AbreDocumento(InfArquivo.ReciboNome);
        } else {
            Ui().ShowMessage(MessageKind::Error,
                             "Não foi possível gerar o resumo.\r\nMensagem de Erro: "_cp + resumo.message);
        }
    } else if (semErros && alertas == 0) {
        servicos_.Beep();
        if (Ui().AskYesNo("Análise do arquivo terminada.\r\nDeseja gerar o arquivo para o KRV/QV agora?"_cp,
                          MessageKind::Confirmation)) {
            actGerarArquivoExecute();
        }
    } else if (semErros) {
        servicos_.Beep();
        Ui().ShowMessage(MessageKind::Warning,
                         "Análise do arquivo gerou mensagens de alerta, visualize o arquivo de mensagens para "
                         "maiores informações.\r\nGeração de arquivo para o KRV/QV permitida"_cp);
    } else {
        servicos_.Beep();
        Ui().ShowMessage(MessageKind::Error,
                         "Análise do arquivo terminada com erros!\r\nVisualize o arquivo de mensagens para maiores "
                         "informações.\r\nNão será possível gerar o arquivo para o KRV/QV"_cp);
    }
}

void TPrincipalController::actGerarArquivoExecute() {
    if (ocupado_ || InfArquivo.Analisando || !Habilitado(Comando::Gerar)) return;
    // Without the configured base the archive would be locked with a password the court
    // cannot open, and the user would read "success".
    const std::string base = servicos_.SenhaBase();
    if (base.empty()) {
        Ui().ShowMessage(MessageKind::Error, kSemSenhaBase);
        return;
    }
    database::SaveDialogOptions dialogo;
    dialogo.Title = "Diretório de Geração do Arquivo para o KRV/QV"_cp;
    dialogo.FileName = NomeArquivoEntrega(InfArquivo);
    dialogo.InitialDir = SaveDialogInitialDir;
    dialogo.OverwritePrompt = true;
    const std::optional<std::string> destino = Ui().AskSaveFileName(dialogo);
    if (!destino) return;
    ocupado_ = true;
    Gera(*destino);
    ocupado_ = false;
}

void TPrincipalController::Gera(const std::string& destino) {
    CursorDeEspera espera;
    CopiaDoAnalisado analisado(InfArquivo.AppPath, InfArquivo.Nome);
    try {
        SaveDialogInitialDir = std::filesystem::path(destino).parent_path().string();
        Ui().ProcessMessages();
        // Only the bytes the last run read are delivered: a file changed since (even with
        // its size and time kept) must be analysed again, and nothing is written for it.
        std::string copiado;
        try {
            copiado = analisado.Copia();
        } catch (const std::exception& erro) {
            espera.Fim();
            Ui().ShowMessage(MessageKind::Error, kSemResumoMD5 + "\r\nMensagem de Erro: "_cp + TextoDoErro(erro));
            return;
        }
        if (copiado != InfArquivo.HashAnalisado) {
            Habilita(Comando::Gerar, false);
            Avisa();
            espera.Fim();
            Ui().ShowMessage(MessageKind::Error, MensagemAlteradoDesdeAAnalise(InfArquivo.Nome));
            return;
        }
        if (!database::PrincipalDM->saveMD5(analisado.Caminho())) {
            espera.Fim();
            Ui().ShowMessage(MessageKind::Error, kSemResumoMD5);
            return;
        }
        // The system asked the program to end: what is left undone is not begun, and nothing
        // reaches the destination (the copy below is the only step that writes there; the
        // archive module looks at the request while it packs and just before it copies).
        if (objcomuns::EndRequested()) return;
        const database::OperationResult recibo = GerarRecibo();
        if (objcomuns::EndRequested()) return;
        if (!recibo.ok) {
            espera.Fim();
            Ui().ShowMessage(MessageKind::Error, "Não foi possível gerar o resumo.\r\nGeração do arquivo abortada!\r\n"
                                                 "Mensagem de Erro: "_cp + recibo.message);
            return;
        }
        mod_zipador::TZipador& zipador = *mod_zipador::Zipador;
        zipador.AbrirArquivoZIPAnalise(destino, SenhaEntrega(servicos_.SenhaBase(), InfArquivo.Orgao,
                                                             InfArquivo.Competencia),
                                       mod_zipador::fmCreate);
        // Every member is tried, so that one missing file does not hide another.
        bool completo = true;
        try {
            for (const std::string& nome : database::ArquivosDeclaracao->nomes()) {
                if (objcomuns::EndRequested()) break;
                try {
                    const bool incluido = nome == InfArquivo.Nome ? zipador.ZiparAnalisado(analisado.Caminho())
                                                                  : zipador.Zipar(nome);
                    completo = incluido && completo;
                } catch (const mod_zipador::ErroZipador&) {
                    completo = false;
                }
            }
        } catch (...) {
            zipador.FecharArquivoZIP(false);
            throw;
        }
        // An archive without every member is never delivered: it is closed without a copy.
        const mod_zipador::ResultadoFechamento copia =
            zipador.FecharArquivoZIP(completo && !objcomuns::EndRequested());
        espera.Fim();
        // Asked while packing or just before the copy, the delivery stopped with no archive
        // anywhere; asked once the copy had begun, that copy was finished. Either way no box.
        if (objcomuns::EndRequested()) return;
        if (completo && copia.ok) {
            if (Ui().AskYesNo("Arquivo gerado com sucesso. Deseja visualizar resumo do arquivo?",
                              MessageKind::Information)) {
                AbreDocumento(InfArquivo.ReciboNome);
            }
            return;
        }
        Ui().ShowMessage(MessageKind::Error,
                         completo ? copia.message.value_or("") : "Não foi possível consolidar o arquivo para entrega"_cp);
        if (Ui().AskYesNo("Deseja visualizar resumo do arquivo gravado?", MessageKind::Information)) {
            AbreDocumento(InfArquivo.ReciboNome);
        }
    } catch (const std::exception& erro) {
        espera.Fim();
        Ui().ShowMessage(MessageKind::Error, std::string("Erro na geração do arquivo!\r\nEntre em contato com o suporte do "
                                             "KRV/QV\r\nMensagem de Erro: "_cp) + TextoDoErro(erro));
    }
}

database::OperationResult TPrincipalController::GerarRecibo() { return GeraPagina(InfArquivo.ReciboNome, true); }

database::OperationResult TPrincipalController::GerarListagem() { return GeraPagina(InfArquivo.ListagemNome, false); }

database::OperationResult TPrincipalController::GeraPagina(const std::string& nome, bool recibo) {
    std::filesystem::remove(nome);
    return receipts::reciboDM->GerarRecibo(InfArquivo, std::string(kVersaoLayout),
                                           servicos_.versaoNumero + " - " + std::string(kDataVersao), recibo);
}

void TPrincipalController::actConferenciaExecute() {
    if (ocupado_ || InfArquivo.Analisando || !Habilitado(Comando::Conferencia)) return;
    ocupado_ = true;
    CursorDeEspera espera;
    Ui().ProcessMessages();
    try {
        if (GerarListagem().ok) AbreDocumento(InfArquivo.ListagemNome);
    } catch (const std::exception& erro) {
        espera.Fim();
        Ui().ShowMessage(MessageKind::Error, TextoDoErro(erro));
    }
    espera.Fim();
    Ui().ProcessMessages();
    ocupado_ = false;
}

void TPrincipalController::actVisualizarErrosExecute() {
    if (!Habilitado(Comando::VisualizarErros)) return;
    VisualizaLog(logsDaAnalise_ ? logsDaAnalise_->erros : std::string(), "Arquivo de log de erros não encontrado"_cp);
}

void TPrincipalController::actVisualizarAlertasExecute() {
    if (!Habilitado(Comando::VisualizarAlertas)) return;
    VisualizaLog(logsDaAnalise_ ? logsDaAnalise_->alertas : std::string(),
                 "Arquivo de log de alertas não encontrado"_cp);
}

void TPrincipalController::VisualizaLog(const std::string& caminho, const std::string& mensagemAusente) {
    if (!std::filesystem::exists(caminho)) {
        Ui().ShowMessage(MessageKind::Error, mensagemAusente);
        return;
    }
    AbreDocumento(caminho);
}

void TPrincipalController::AbreDocumento(const std::string& caminho) {
    if (servicos_.AbrirDocumento(caminho)) return;
    const std::string nome = std::filesystem::path(caminho).filename().string();
    Ui().SetStatusText(0, kNadaParaAbrir + objcomuns::cp1252::FromSystemText(nome));
}

}  // namespace shell
