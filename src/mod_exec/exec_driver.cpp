#include <algorithm>
#include <exception>

#include "analysis/record_reader.h"
#include "analysis/record_type_table.h"
#include "analysis/root_record_handler.h"
#include "analysis/run_display.h"
#include "analysis/run_globals.h"
#include "database/user_interface.h"
#include "mod_exec/end_of_file_checks.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"

namespace mod_exec {
namespace {

const analysis::RecordTypeTable& TiposRegistro() {
    static const analysis::RecordTypeTable table(std::string(TEXEC_REG000::kTiposRegistro), 4);
    return table;
}

// Closes the logs however the end of a run is left: a check that raises must not lose
// what the logs still hold in their buffers.
class FechaLogAoSair {
public:
    explicit FechaLogAoSair(TEXEC_REG000& driver) : driver_(driver) {}
    ~FechaLogAoSair() {
        try {
            driver_.FecharLOG();
        } catch (const std::exception&) {
            // Already leaving with an error; that one reaches the caller.
        }
    }
    FechaLogAoSair(const FechaLogAoSair&) = delete;
    FechaLogAoSair& operator=(const FechaLogAoSair&) = delete;

private:
    TEXEC_REG000& driver_;
};

}  // namespace

bool TEXEC_REG000::ProcessarArquivo(const std::string& ArqEXEC2003, const std::string& ArqErro,
                                    const std::string& ArqAlerta, analysis::ProgressGauge Gauge,
                                    analysis::StatusPanel TextPanel, analysis::StatusPanel ErroPanel,
                                    analysis::StatusPanel AlertaPanel, bool LogL0, bool LogL1, bool LogL2,
                                    bool LogL3, bool ErroSQL) {
    if (InitRegistro100) InitRegistro100();
    RequerLicitacao = false;
    FGauge = Gauge;
    FPanel = TextPanel;
    bool parado = false;
    EXECFileName = ArqEXEC2003;
    AbrirLOG(ArqErro, ArqAlerta);

    std::exception_ptr falhaDeLeitura;
    try {
        FInterromper = false;
        FLogL0 = LogL0;
        FLogL1 = LogL1;
        FLogL2 = LogL2;
        FLogL3 = LogL3;
        FErroSQL = ErroSQL;
        counters_.Reset(ErroPanel, AlertaPanel);
        // Reset with or without a progress bar, and before the file is opened: the record
        // count the end-of-file phase reports must never be the last run's.
        ItemGauge = 0;
        analysis::RecordInputFile arquivo(ArqEXEC2003);
        if (FGauge.Assigned()) {
            FGauge.SetPosition(0);
            FPanel.SetText("");
            ErroPanel.SetText("");
            AlertaPanel.SetText("");
        }
        parado = !LerRegistros(arquivo);
    } catch (...) {
        falhaDeLeitura = std::current_exception();
    }

    if (parado) {
        // The logs are closed so that what they hold is on disk; counters and progress
        // display keep what the run left.
        FecharLOG();
        return false;
    }

    {
        FechaLogAoSair fechaLog(*this);
        if (FInterromper) {
            LogMessage(this, "Processamento interrompido pelo usuário"_cp, objcomuns::kLogAlert);
        } else {
            ChecagensFinais();
        }
        if (FGauge.Assigned()) {
            FGauge.SetPosition(0);
            FPanel.SetText("");
        }
        FecharLOG();
    }
    if (falhaDeLeitura) std::rethrow_exception(falhaDeLeitura);
    return !FInterromper;
}

bool TEXEC_REG000::LerRegistros(analysis::RecordInputFile& arquivo) {
    const analysis::RecordTypeTable& tipos = TiposRegistro();
    Buffer.assign(static_cast<std::size_t>(tipos.MaxLength()) + analysis::kFimDeLinha + 2, '\0');
    std::string ultimoSequencial;

    while (!FInterromper) {
        const analysis::RecordStep lido = analysis::ReadRecord(arquivo, tipos, Buffer);
        switch (lido.kind) {
            case analysis::RecordStep::Kind::EndOfFile:
                return true;
            case analysis::RecordStep::Kind::UnknownType:
                database::Ui().ShowMessage(database::MessageKind::Error,
                                           "Tipo de registro " + lido.tipo +
                                               " não permitido no arquivo. Último sequencial válido processado: "_cp +
                                               ultimoSequencial);
                return false;
            case analysis::RecordStep::Kind::MissingEndMark:
                database::Ui().ShowMessage(
                    database::MessageKind::Error,
                    "A marca de fim de registro não foi encontrada no sequencial de arquivo "_cp + lido.sequencial +
                        ", tipo de registro " + lido.tipo + "... Impossível continuar análise."_cp);
                return false;
            case analysis::RecordStep::Kind::Record:
                break;
        }
        ultimoSequencial = lido.sequencial;
        ProcessarRegistroLido(lido.lido, lido.tamanho);
        if (FGauge.Assigned()) IncGauge();
        database::Ui().ProcessMessages();
    }
    return true;
}

void TEXEC_REG000::ProcessarRegistroLido(std::string_view registro, std::size_t tamanho) {
    try {
        ProcessaRegistro(registro);
        const std::string_view colunas = registro.substr(0, tamanho);
        const auto invalido = std::find_if(colunas.begin(), colunas.end(),
                                           [](char c) { return static_cast<unsigned char>(c) < 32; });
        if (invalido != colunas.end()) {
            LogMessage(this,
                       "Existem caracteres inválidos (abaixo de ASCII 32) no sequencial "_cp +
                           analysis::Colunas(registro, analysis::kInicioSequencial, analysis::kColunasSequencial) + " posição "_cp +
                           std::to_string(invalido - colunas.begin() + 1),
                       objcomuns::kLogError);
        }
    } catch (const std::exception& e) {
        LogMessage(this, std::string("Erro na execução do registro: "_cp) + e.what(), objcomuns::kLogError);
    }
}

void TEXEC_REG000::ChecagensFinais() {
    FPanel.SetText("Efetuando checagens finais");
    database::TInfArquivo& arquivo = analysis::InfArquivo();
    arquivo.Registros = ItemGauge;
    arquivo.RegistrosStr = objcomuns::FormatGrouped(ItemGauge);
    RunEndOfFileChecks([this](int nivel, const std::string& mensagem) { LogMessage(this, mensagem, nivel); },
                       [this] { return QdeErro(); }, arquivo, analysis::Dm(), database::Ui());
}

void TEXEC_REG000::IncGauge() { analysis::IncGauge(FGauge, FPanel, ItemGauge); }

void TEXEC_REG000::InterromperProcessarArquivo() {
    if (analysis::ConfirmaInterrupcao()) FInterromper = true;
}

std::optional<objcomuns::RecordResult> TEXEC_REG000::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT) {
    return analysis::ProcessaRegistroDaRaiz(*this, p_TipoRegistro, p_sequencia, p_DadosTXT,
                                            [this] { return GravarRegistroDB(this); });
}

}  // namespace mod_exec
