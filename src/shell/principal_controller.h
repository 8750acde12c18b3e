#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/inf_arquivo.h"
#include "database/rule_result.h"

namespace shell {

// The four look-ups of the main window, in cascade order.
enum class Campo { Municipio, Referencia, Documento, Orgao };
inline constexpr std::size_t kCampos = 4;

// The commands of the main window whose state the controller keeps.
enum class Comando {
    Analisar, Gerar, Conferencia, VisualizarErros, VisualizarAlertas, VisualizarTabelas, VisualizarOrgaos, Log,
    Sobre, Sair
};
inline constexpr std::size_t kComandos = 10;

// One row of a look-up: the key the program reads and the text the user sees (Windows-1252).
struct LinhaLookup {
    std::string chave;
    std::string texto;
};

struct Lookup {
    // What the list offers.
    std::vector<LinhaLookup> linhas;
    // The row shown for a key the field is forced to when the list does not offer it (the
    // municipality's own body of the annual periods need not be a managing unit). It is
    // shown, never offered: the field is disabled while it stands.
    std::optional<LinhaLookup> forcada;
    std::string chave;  // empty: nothing chosen
    bool habilitado = false;
    // The text shown for the key.
    std::string Texto() const;
    // The list offers this key.
    bool Oferece(const std::string& chave) const;
};

// The information area: the situation line and, while a file's information is shown, six
// caption-value pairs.
struct AreaInformacao {
    bool visivel = false;
    bool valido = false;
    std::string situacao;  // "NENHUM ARQUIVO SELECIONADO" while hidden
    std::array<std::pair<std::string, std::string>, 6> pares;
};

// What the main window's commands reach beyond the core modules' globals; the program
// binds the court's service and the desktop, tests bind their own.
struct ServicosPrincipal {
    // Fetches the bodies of a municipality from the court's service and stores them; false
    // when the court listed no managing unit for it.
    std::function<bool(std::int32_t municipio)> buscaOrgao;
    // The analysis set-up for the file in InfArquivo.
    std::function<database::OperationResult()> InitBanco;
    // Opens a page or log with the desktop's program for it; false when nothing opened it.
    std::function<bool(const std::string& caminho)> AbrirDocumento;
    std::function<void()> Beep;
    // The delivery password's base of the service configuration (empty when none came).
    std::function<std::string()> SenhaBase;
    // The service-wide homologation flag.
    std::function<bool()> HomologacaoGeral;
    // The program's version (Versao_Numero), printed on the receipt and the listing.
    std::string versaoNumero;
};

// The main window's logic without a screen: the cascading look-ups, the file pick with its
// header decode and check, the analysis and generation commands, the listing and the log
// viewers. Boxes, the progress bar and the status panels go through database::Ui(); the
// modules are reached through their globals (PrincipalDM, EXEC_REG000, FP_REG000, reciboDM,
// Zipador, ArquivosDeclaracao). The widgets show its state and call its handlers; Mudou
// tells them when to read the state again.
class TPrincipalController {
public:
    TPrincipalController(database::TInfArquivo& InfArquivo, ServicosPrincipal servicos);

    // Reads the municipalities and periods the database offers (after the start).
    void CarregarListas();

    // The look-ups (principal_selection.cpp).
    void Escolhe(Campo campo, const std::string& chave);  // change or close-up
    void Entra(Campo campo);                               // gains focus
    void Sai(Campo campo);                                 // loses focus

    // The file dialog confirmed a file (principal_file.cpp).
    void edOrigemAfterDialog(const std::string& nome);

    // Commands (principal_commands.cpp).
    void actAnalisarArquivoExecute();
    void actGerarArquivoExecute();
    void actConferenciaExecute();
    void actVisualizarErrosExecute();
    void actVisualizarAlertasExecute();

    // The homologation badge was clicked: what the mode allows.
    void btnHomologaClick();

    // True while the analyzer as a whole, or the chosen period, is in homologation.
    bool EhHomologacao() const;
    // The window may close: no run and no set-up is under way.
    bool PodeFechar() const;
    // The program is ending: a run under way stops after its current record, without the
    // question and without its boxes (the screen is silent by then), and offers nothing
    // for delivery; no new run starts. The window may close once PodeFechar says so.
    void InterrompePorFim();

    const Lookup& Estado(Campo campo) const { return lookups_[static_cast<std::size_t>(campo)]; }
    bool Habilitado(Comando comando) const { return comandos_[static_cast<std::size_t>(comando)]; }
    const std::string& LegendaAnalisar() const { return legendaAnalisar_; }
    const AreaInformacao& Informacao() const { return info_; }
    bool edOrigemHabilitado() const { return edOrigemHabilitado_; }
    const std::string& edOrigem() const { return edOrigem_; }
    // The folder the file dialog starts in, and the save dialog's (kept in the settings file).
    std::string DialogoOrigemPasta;
    std::string SaveDialogInitialDir;

    // During a run the bar, the panels and the window messages reach the real screen at most
    // this often (RunScreen); zero hands every call straight through.
    std::chrono::milliseconds IntervaloPintura{50};

    // The services bound at creation; a harness may rebind them before the first use.
    ServicosPrincipal& Servicos() { return servicos_; }

    // Called after every change of the state the widgets show.
    std::function<void()> Mudou;

    // Texts of the boxes this controller adds to the program's own messages.
    static const std::string kSemSenhaBase;
    static const std::string kSemResumoMD5;
    static const std::string kNadaParaAbrir;

private:
    Lookup& L(Campo campo) { return lookups_[static_cast<std::size_t>(campo)]; }
    const std::string& Chave(Campo campo) const { return Estado(campo).chave; }
    void Habilita(Comando comando, bool sim) { comandos_[static_cast<std::size_t>(comando)] = sim; }
    void Avisa() const;

    // Marks an operation that lets window messages through as under way while it lives, and
    // gives the mark back as it found it, so that one such operation may hold another.
    class Ocupado {
    public:
        explicit Ocupado(bool& ocupado) : ocupado_(ocupado), antes_(std::exchange(ocupado, true)) {}
        ~Ocupado() { ocupado_ = antes_; }
        Ocupado(const Ocupado&) = delete;
        Ocupado& operator=(const Ocupado&) = delete;

    private:
        bool& ocupado_;
        bool antes_;
    };

    // principal_selection.cpp
    void dblcMunicipioChange();
    void RecarregaOrgaos(std::int32_t municipio);
    void RecarregaDocumentos(std::int32_t competencia);
    void FixaOrgaoDoMunicipio();
    void AtualizaHomologacao();

    // principal_file.cpp
    void Arquivo_Checar(const std::string& pNome);
    database::TZelvaniTipoArquivo Arquivo_ColetarInfo();
    bool LeCabecalho();
    void ProcuraMunicipio();
    bool ProcuraOrgao();
    void ChecarCabecalhoArquivo();
    void Arquivo_MostrarInfo(bool pMostrar);
    void SegueValidade();

    // principal_commands.cpp
    bool CabecalhoAindaConfere();
    bool ExecutaAnalise();
    void DesabilitaDuranteAnalise();
    void RestauraAposAnalise();
    void MostraResultado(bool semErros, int alertas);
    void Gera(const std::string& destino);
    database::OperationResult GerarRecibo();
    database::OperationResult GerarListagem();
    // Deletes the page, then has the receipts module write the receipt or the listing.
    database::OperationResult GeraPagina(const std::string& nome, bool recibo);
    void AbreDocumento(const std::string& caminho);
    void VisualizaLog(const std::string& caminho, const std::string& mensagemAusente);

    database::TInfArquivo& InfArquivo;
    ServicosPrincipal servicos_;
    std::array<Lookup, kCampos> lookups_;
    std::array<bool, kComandos> comandos_{};
    std::array<bool, kCampos> lembrados_{};
    std::string legendaAnalisar_;
    AreaInformacao info_;
    bool edOrigemHabilitado_ = false;
    std::string edOrigem_;

    // Globals of the window's unit.
    std::int32_t codigoCompet = 0;
    std::string tmpDblcMunicipioLookup;
    std::string oldMunicipio, oldOrgao;
    bool Competencia_Homologacao = false;

    // The last decode stopped (layout, blank field, empty file, a number that is not one):
    // the header fields are the previous file's, so no re-check may find the file valid.
    bool naoDecodificado_ = true;
    // The decoded header's body was found in the support tables.
    bool orgaoEncontrado_ = false;
    // A set-up or a service fetch is under way; it lets window messages through, so a
    // second click must not start another operation meanwhile.
    bool ocupado_ = false;
    // A look-up's pick that came while the bodies were fetched.
    std::optional<std::pair<Campo, std::string>> escolhaAdiada_;
    // The logs the last run wrote, which the log commands open: a payroll run writes its
    // alerts into its one log, and a page another run left on disk is never shown as this
    // one's. None from a run's start until its driver is called: a run whose work tables
    // could not be emptied writes no log.
    struct LogsDaAnalise {
        std::string erros;
        std::string alertas;
    };
    std::optional<LogsDaAnalise> logsDaAnalise_;
    // The progress bar's maximum given at the file pick: every run of the file steps the bar
    // within it, whatever count the last run left.
    int maximoDaBarra_ = 0;
};

}  // namespace shell
