/*
 * Drives one payroll file run. ProcessarArquivo keeps the file name, opens the log and starts the
 * shared run state. It then hands Execute the type table along with callbacks for each record
 * read, unknown types, logging, the final phase and closing the log. Each record goes through
 * ProcessarRegistroLido. FaseFinal builds the final checks on the data module and runs them. The
 * remaining methods forward progress steps and interrupt requests to the run state.
 */
#include "analysis/record_error.h"
#include "analysis/record_reader.h"
#include "analysis/record_type_table.h"
#include "analysis/run_globals.h"
#include "mod_fp/fp_final_checks.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {
namespace {

const analysis::RecordTypeTable& TiposRegistro() {
    // A function-local static, built on the first call and shared by every later run.
    static const analysis::RecordTypeTable table(std::string(TFP_REG000::kTiposRegistro), 3);
    return table;
}

}  // namespace

bool TFP_REG000::ProcessarArquivo(const std::string& ArqEXEC2003, const std::string& ArqLOG,
                                  analysis::ProgressGauge Gauge, analysis::StatusPanel TextPanel,
                                  analysis::StatusPanel ErroPanel, analysis::StatusPanel AlertaPanel, bool LogL0,
                                  bool LogL1, bool LogL2, bool LogL3, bool ErroSQL) {
    FExecFileName = ArqEXEC2003;
    AbrirLOG(ArqLOG);
    run_.Start(Gauge, TextPanel, ErroPanel, AlertaPanel, {LogL0, LogL1, LogL2, LogL3, ErroSQL});

    // The loop has no guard of its own per record: the first error ends it, and the end of
    // the run still takes place before the error reaches the caller.
    return run_.Execute(
        ArqEXEC2003,
        {.tipos = &TiposRegistro(),
         .mensagemTipoDesconhecido =
             [](const std::string&, const std::string& ultimoSequencial) {
                 // Only the last sequential processed goes into the unknown-type message; the
                 // first argument is ignored.
                 return "Não foi possível identificar o tipo de registro. Último sequencial processado: "_cp +
                        ultimoSequencial;
             },
         .processarRegistro = [this](const analysis::RecordStep& lido) { ProcessarRegistroLido(lido); },
         .log = [this](const std::string& mensagem, int nivel) { LogMessage(this, mensagem, nivel); },
         .logNoLugar = [this](std::int32_t sequencial, std::string_view tipo, const std::string& mensagem,
                              int nivel) { LogNoLugar(sequencial, tipo, mensagem, nivel); },
         .legendaFaseFinal = "Efetuando checagem final",
         .faseFinal = [this] { FaseFinal(); },
         .fecharLog = [this] { FecharLOG(); },
         .limpaPainelDeTexto = false});
}

void TFP_REG000::ProcessarRegistroLido(const analysis::RecordStep& lido) {
    try {
        // The whole buffer, as the modules cut their fields from its start.
        ProcessaRegistro(std::string_view(run_.Buffer.data(), run_.Buffer.size()));
    } catch (const analysis::ErroNoRegistro&) {
        throw;  // logged where it was raised, against the module holding the record
    } catch (const std::exception& e) {
        // Errors of any other type get their place in the file from the step just read and are
        // logged there with no module. They are rethrown as ErroNoRegistro, so the caller always
        // receives that one type.
        const analysis::LugarDoRegistro lugar = analysis::LugarNoArquivo(lido.lido, lido.posicao, lido.tipo);
        const analysis::ErroNoRegistro erro(lugar, nullptr, e);
        LogNoLugar(lugar.sequencial, lugar.tipo, erro.what(), objcomuns::kLogError);
        throw erro;
    }
}

void TFP_REG000::FaseFinal() {
    // The checks receive only logging, progress, the interrupt flag and the text panel from the
    // run. The checker lives only for this call, so its prepared per-row statements are released
    // when it returns.
    TChecagemFinalFP checagem(analysis::Dm(),
                              {.Log = [this](const std::string& mensagem, int nivel) { LogMessage(this, mensagem, nivel); },
                               .IncGauge = [this] { IncGauge(); },
                               .Interrompido = [this] { return run_.FInterromper; },
                               .Painel = run_.FPanel});
    checagem.Executar();
}

void TFP_REG000::IncGauge() { run_.IncGauge(); }

void TFP_REG000::InterromperProcessarArquivo() { run_.InterromperProcessarArquivo(); }

void TFP_REG000::Interromper() { run_.Interromper(); }

}  // namespace mod_fp
