/*
 * Drives one analysis run of the header module. ProcessarArquivo resets the per-run state, opens
 * the logs and hands the file to the run state. The run state reads the records and calls back
 * into ProcessarRegistroLido for each one, into the log callbacks for its own messages, and into
 * ChecagensFinais after the last record before closing the logs. Records reach the tree through
 * the root handler, which stores them through GravarRegistroDB. Interruption and progress calls
 * are forwarded to the same run state.
 */
#include <cstdint>

#include "analysis/record_error.h"
#include "analysis/record_reader.h"
#include "analysis/record_type_table.h"
#include "analysis/root_record_handler.h"
#include "analysis/run_globals.h"
#include "database/user_interface.h"
#include "mod_exec/end_of_file_checks.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/char_tests.h"
#include "objcomuns/cp1252.h"

namespace mod_exec {
namespace {

const analysis::RecordTypeTable& TiposRegistro() {
    // Built once, on the first call, from kTiposRegistro (five types, each 1200 long), and shared
    // by every later run.
    static const analysis::RecordTypeTable table(std::string(TEXEC_REG000::kTiposRegistro), 4);
    return table;
}

}  // namespace

bool TEXEC_REG000::ProcessarArquivo(const std::string& ArqEXEC2003, const std::string& ArqErro,
                                    const std::string& ArqAlerta, analysis::ProgressGauge Gauge,
                                    analysis::StatusPanel TextPanel, analysis::StatusPanel ErroPanel,
                                    analysis::StatusPanel AlertaPanel, bool LogL0, bool LogL1, bool LogL2,
                                    bool LogL3, bool ErroSQL) {
    // Runs first so the entry module's per-run state starts clean; it is skipped while the
    // start-up routine has not set it.
    if (InitRegistro100) InitRegistro100();
    RequerLicitacao = false;
    EXECFileName = ArqEXEC2003;
    // The logs are opened after EXECFileName is set, because their head reads it, together with
    // the file-information record as it stands now.
    AbrirLOG(ArqErro, ArqAlerta);
    run_.Start(Gauge, TextPanel, ErroPanel, AlertaPanel, {LogL0, LogL1, LogL2, LogL3, ErroSQL});

    // Execute calls back into processarRegistro for each record, into log and logNoLugar for its
    // own messages, into faseFinal after the last record, and into fecharLog at the end.
    return run_.Execute(
        ArqEXEC2003,
        {.tipos = &TiposRegistro(),
         .mensagemTipoDesconhecido =
             [](const std::string& tipo, const std::string& ultimoSequencial) {
                 // Example: an unknown type "050" after sequential 0000000012 yields "Tipo de
                 // registro 050 não permitido no arquivo. Último sequencial válido processado:
                 // 0000000012".
                 return "Tipo de registro " + tipo +
                        " não permitido no arquivo. Último sequencial válido processado: "_cp + ultimoSequencial;
             },
         .processarRegistro = [this](const analysis::RecordStep& lido) { ProcessarRegistroLido(lido); },
         .log = [this](const std::string& mensagem, int nivel) { LogMessage(this, mensagem, nivel); },
         .logNoLugar = [this](std::int32_t sequencial, std::string_view tipo, const std::string& mensagem,
                              int nivel) { LogNoLugar(sequencial, tipo, mensagem, nivel); },
         .legendaFaseFinal = "Efetuando checagens finais",
         .faseFinal = [this] { ChecagensFinais(); },
         .fecharLog = [this] { FecharLOG(); },
         .limpaPainelDeTexto = true});
}

void TEXEC_REG000::ProcessarRegistroLido(const analysis::RecordStep& lido) {
    // A record whose sequential cannot be read never reaches the tree: its error is
    // reported at its own place, not at the previous record's.
    const analysis::LugarDoRegistro lugar = analysis::LugarNoArquivo(lido.lido, lido.posicao, lido.tipo);
    try {
        // If this throws, the control-character scan below is skipped for the record.
        ProcessaRegistro(lido.lido);
        // Only the record's declared length is scanned, and the reported position counts from 1.
        const std::string_view colunas = lido.lido.substr(0, lido.tamanho);
        const std::size_t invalido = objcomuns::PrimeiroControle(colunas);
        if (invalido != std::string_view::npos) {
            LogMessage(this,
                       "Existem caracteres inválidos (abaixo de ASCII 32) no sequencial "_cp +
                           lido.sequencial + " posição "_cp + std::to_string(invalido + 1),
                       objcomuns::kLogError);
        }
    } catch (const std::exception& e) {
        // The exception goes no further than this method, so the run goes on with the next record.
        // When the place was found by position, the error is written at the record's own
        // sequential and type; otherwise it goes to the root's current record.
        const std::string mensagem = analysis::kErroNaExecucao + e.what();
        if (lugar.porPosicao) {
            LogNoLugar(lugar.sequencial, lugar.tipo, mensagem, objcomuns::kLogError);
        } else {
            LogMessage(this, mensagem, objcomuns::kLogError);
        }
    }
}

void TEXEC_REG000::ChecagensFinais() {
    // Level and message are handed to LogMessage in its own order, with the root as the record, so
    // the checks' errors are written and counted like any other.
    RunEndOfFileChecks([this](int nivel, const std::string& mensagem) { LogMessage(this, mensagem, nivel); },
                       [this] { return QdeErro(); }, analysis::InfArquivo(), analysis::Dm(), database::Ui());
}

void TEXEC_REG000::IncGauge() { run_.IncGauge(); }

void TEXEC_REG000::InterromperProcessarArquivo() { run_.InterromperProcessarArquivo(); }

void TEXEC_REG000::Interromper() { run_.Interromper(); }

std::optional<objcomuns::RecordResult> TEXEC_REG000::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT) {
    // ProcessaRegistroDaRaiz receives the store as a callback bound to this root, which stores
    // through GravarRegistroDB.
    return analysis::ProcessaRegistroDaRaiz(*this, p_TipoRegistro, p_sequencia, p_DadosTXT,
                                            [this] { return GravarRegistroDB(this); });
}

}  // namespace mod_exec
