#include <exception>

#include "analysis/record_reader.h"
#include "analysis/record_type_table.h"
#include "analysis/run_display.h"
#include "analysis/run_globals.h"
#include "database/user_interface.h"
#include "mod_fp/fp_final_checks.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"

namespace mod_fp {
namespace {

const analysis::RecordTypeTable& TiposRegistro() {
    static const analysis::RecordTypeTable table(std::string(TFP_REG000::kTiposRegistro), 3);
    return table;
}

static_assert(219 + analysis::kFimDeLinha <= TFP_REG000::kTamanhoBuffer, "the longest record must fit the buffer");

}  // namespace

bool TFP_REG000::ProcessarArquivo(const std::string& ArqEXEC2003, const std::string& ArqLOG,
                                  analysis::ProgressGauge Gauge, analysis::StatusPanel TextPanel,
                                  analysis::StatusPanel ErroPanel, analysis::StatusPanel AlertaPanel, bool LogL0,
                                  bool LogL1, bool LogL2, bool LogL3, bool ErroSQL) {
    FGauge = Gauge;
    FPanel = TextPanel;
    FExecFileName = ArqEXEC2003;
    AbrirLOG(ArqLOG);

    FInterromper = false;
    counters_.Reset(ErroPanel, AlertaPanel);
    FLogL0 = LogL0;
    FLogL1 = LogL1;
    FLogL2 = LogL2;
    FLogL3 = LogL3;
    FErroSQL = ErroSQL;
    ItemGauge = 0;

    // The loop has no guard of its own per record: the first error ends it, and the end of
    // the run below still takes place before the error reaches the caller.
    bool recusado = false;
    std::exception_ptr falha;
    try {
        analysis::RecordInputFile arquivo(ArqEXEC2003);
        if (FGauge.Assigned()) {
            FGauge.SetPosition(0);
            ErroPanel.SetText("");
            AlertaPanel.SetText("");
        }
        recusado = !LerRegistros(arquivo);
    } catch (...) {
        falha = std::current_exception();
    }

    if (recusado) {
        // Nothing more for a refused file; the log is closed so that its text is on disk.
        FecharLOG();
        return false;
    }

    try {
        if (FInterromper) {
            LogMessage(this, "Processamento interrompido pelo usuário"_cp, objcomuns::kLogAlert);
        } else {
            FaseFinal();
        }
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
    FGauge.SetPosition(0);
    try {
        FecharLOG();
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
    if (falha) std::rethrow_exception(falha);
    return !FInterromper;
}

bool TFP_REG000::LerRegistros(analysis::RecordInputFile& arquivo) {
    const analysis::RecordTypeTable& tipos = TiposRegistro();
    std::string ultimoSequencial;

    while (!FInterromper) {
        const analysis::RecordStep lido = analysis::ReadRecord(arquivo, tipos, Buffer);
        switch (lido.kind) {
            case analysis::RecordStep::Kind::EndOfFile:
                return true;
            case analysis::RecordStep::Kind::UnknownType:
                database::Ui().ShowMessage(database::MessageKind::Error,
                                           "Não foi possível identificar o tipo de registro. Último sequencial "
                                           "processado: "_cp +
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

        // The whole buffer, as the modules cut their fields from its start.
        ProcessaRegistro(std::string_view(Buffer.data(), Buffer.size()));
        if (FGauge.Assigned()) IncGauge();
        database::Ui().ProcessMessages();
    }
    return true;
}

void TFP_REG000::FaseFinal() {
    FPanel.SetText("Efetuando checagem final");
    database::TInfArquivo& arquivo = analysis::InfArquivo();
    arquivo.Registros = ItemGauge;
    arquivo.RegistrosStr = objcomuns::FormatGrouped(ItemGauge);

    TChecagemFinalFP checagem(analysis::Dm(),
                              {.Log = [this](const std::string& mensagem, int nivel) { LogMessage(this, mensagem, nivel); },
                               .IncGauge = [this] { IncGauge(); },
                               .Interrompido = [this] { return FInterromper; },
                               .Painel = FPanel});
    checagem.Executar();
}

void TFP_REG000::IncGauge() { analysis::IncGauge(FGauge, FPanel, ItemGauge); }

void TFP_REG000::InterromperProcessarArquivo() {
    if (analysis::ConfirmaInterrupcao()) FInterromper = true;
}

}  // namespace mod_fp
