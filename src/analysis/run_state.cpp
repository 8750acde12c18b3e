#include "analysis/run_state.h"

#include <exception>
#include <string>
#include <string_view>

#include "analysis/run_globals.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"
#include "objcomuns/register_module.h"

namespace analysis {
namespace {

// Runs a step of the run's end and keeps its failure when it is the first one: the root
// cause reaches the caller, and the steps after it still run.
template <typename Step>
void KeepFirstFailure(std::exception_ptr& falha, Step&& step) {
    try {
        step();
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
}

// One byte of a line end as the user can read it: the names of the line-end characters,
// a printable character between quotes, any other byte in hexadecimal.
std::string ByteLegivel(char c) {
    if (c == '\r') return "CR";
    if (c == '\n') return "LF";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("\"") + c + "\"";
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0x0F];
}

// What ended the record in place of CR LF: a lone LF or CR is named as such, since that is
// what a tool with other line ends writes; anything else is shown byte by byte.
std::string FimDeLinhaEncontrado(std::string_view fim) {
    std::string encontrado;
    if (fim[0] == '\n' || fim[0] == '\r' || fim.size() == 1) {
        encontrado = ByteLegivel(fim[0]);
    } else {
        encontrado = ByteLegivel(fim[0]) + " seguido de " + ByteLegivel(fim[1]);
    }
    if (fim.size() < kFimDeLinha) encontrado += " no fim do arquivo";
    return encontrado;
}

std::string MensagemFimDeLinhaInvalido(const RecordStep& lido) {
    return "Fim de registro inválido no sequencial de arquivo "_cp + lido.sequencial + ", tipo de registro " +
           lido.tipo + ": esperado CR LF (retorno de carro e nova linha), encontrado "_cp +
           FimDeLinhaEncontrado(lido.lido.substr(lido.tamanho)) +
           ". O arquivo deve manter as quebras de linha do leiaute (CR LF). Impossível continuar análise."_cp;
}

// Blank lines are named where they stand, by the record read before them as the other
// refusals name a record, and by whether more than blank lines follow: an editor or a copy
// adds one after the last record, where nothing is missing, while one in the middle may
// stand in place of a record.
std::string MensagemLinhasEmBranco(const RecordStep& lido, bool algumRegistroLido, const std::string& ultimoSequencial,
                                   const std::string& ultimoTipo) {
    const bool uma = lido.linhasEmBranco == 1;
    const std::string quantas = uma ? std::string("Linha em branco")
                                    : std::to_string(lido.linhasEmBranco) + " linhas em branco";
    std::string onde;
    if (!algumRegistroLido) {
        onde = lido.noFimDoArquivo ? " no início do arquivo, que não contém nenhum registro"_cp
                                   : " no início do arquivo, antes do primeiro registro"_cp;
    } else {
        onde = std::string(lido.noFimDoArquivo ? " no fim do arquivo" : " no meio do arquivo") +
               ", após o sequencial de arquivo "_cp + ultimoSequencial + ", tipo de registro " + ultimoTipo;
    }
    return quantas + onde + ": o leiaute não admite linhas em branco. Impossível continuar análise. Remova "_cp +
           (uma ? "a linha" : "as linhas") + " em branco e analise o arquivo novamente.";
}

}  // namespace

void RunState::Start(ProgressGauge gauge, StatusPanel textPanel, StatusPanel erroPanel, StatusPanel alertaPanel,
                     const LevelSwitches& switches) {
    FGauge = gauge;
    FPanel = textPanel;
    FInterromper = false;
    switches_ = switches;
    erroPanel_ = erroPanel;
    alertaPanel_ = alertaPanel;
    counters_.Reset(erroPanel, alertaPanel);
    // With or without a progress bar: the record count the final phase reports must never
    // be the last run's.
    ItemGauge = 0;
    // The support tables may have changed since the last run (a new start's synchronisation,
    // the fetch of a municipality's bodies).
    if (database::PrincipalDM != nullptr) database::PrincipalDM->ForgetLookups();
}

bool RunState::Execute(const std::string& arquivo, const RunSteps& steps) {
    std::optional<Recusa> recusa;
    std::string lido;
    std::exception_ptr falha;
    try {
        RecordInputFile input(arquivo);
        if (FGauge.Assigned()) {
            FGauge.SetPosition(0);
            if (steps.limpaPainelDeTexto) FPanel.SetText("");
            erroPanel_.SetText("");
            alertaPanel_.SetText("");
        }
        recusa = ReadRecords(input, steps);
        if (!recusa && !FInterromper) lido = input.DigestOfWholeFile();
    } catch (...) {
        falha = std::current_exception();
    }

    // However the run ends, the listing and the receipt count what it read: never the
    // placeholder of the file pick, nor the last run's count. Only a file read to its end
    // has an identity a delivery can be checked against.
    KeepFirstFailure(falha, [&] {
        database::TInfArquivo& arquivo = InfArquivo();
        arquivo.Registros = ItemGauge;
        arquivo.RegistrosStr = objcomuns::FormatGrouped(ItemGauge);
        arquivo.HashAnalisado = lido;
    });

    if (recusa) {
        // Nothing more for a refused file but to say why where the user looks after the box:
        // in the log, counted as an error. The log is closed so that its text is on disk.
        KeepFirstFailure(falha, [&] {
            steps.logNoLugar(recusa->lugar.sequencial, recusa->lugar.tipo, recusa->mensagem, objcomuns::kLogError);
        });
        steps.fecharLog();
        if (falha) std::rethrow_exception(falha);
        return false;
    }

    KeepFirstFailure(falha, [&] {
        if (FInterromper) {
            steps.log("Processamento interrompido pelo usuário"_cp, objcomuns::kLogAlert);
        } else {
            FPanel.SetText(steps.legendaFaseFinal);
            steps.faseFinal();
        }
    });
    FGauge.SetPosition(0);
    if (steps.limpaPainelDeTexto && FGauge.Assigned()) FPanel.SetText("");
    KeepFirstFailure(falha, steps.fecharLog);
    if (falha) std::rethrow_exception(falha);
    return !FInterromper;
}

std::optional<RunState::Recusa> RunState::ReadRecords(RecordInputFile& input, const RunSteps& steps) {
    Buffer.assign(RecordBufferSize(*steps.tipos), '\0');
    std::string ultimoSequencial;
    std::string ultimoTipo;
    std::int32_t posicao = 0;
    while (!FInterromper) {
        RecordStep lido = ReadRecord(input, *steps.tipos, Buffer);
        // A line that is no record is refused at the last record read; a record that ends
        // badly, at itself.
        const auto ultimoLido = [&] {
            return posicao > 0 ? LugarDoSequencial(ultimoSequencial, posicao, ultimoTipo) : LugarDoRegistro{};
        };
        const auto esteRegistro = [&] { return LugarDoSequencial(lido.sequencial, posicao + 1, lido.tipo); };
        std::optional<Recusa> recusa;
        switch (lido.kind) {
            case RecordStep::Kind::EndOfFile:
                return std::nullopt;
            case RecordStep::Kind::UnknownType:
                recusa = Recusa{steps.mensagemTipoDesconhecido(lido.tipo, ultimoSequencial), ultimoLido()};
                break;
            case RecordStep::Kind::BlankLine:
                recusa = Recusa{MensagemLinhasEmBranco(lido, posicao > 0, ultimoSequencial, ultimoTipo), ultimoLido()};
                break;
            case RecordStep::Kind::MissingEndMark:
                recusa = Recusa{"A marca de fim de registro não foi encontrada no sequencial de arquivo "_cp +
                                    lido.sequencial + ", tipo de registro " + lido.tipo +
                                    "... Impossível continuar análise."_cp,
                                esteRegistro()};
                break;
            case RecordStep::Kind::InvalidLineEnd:
                recusa = Recusa{MensagemFimDeLinhaInvalido(lido), esteRegistro()};
                break;
            case RecordStep::Kind::Record:
                break;
        }
        if (recusa) {
            database::Ui().ShowMessage(database::MessageKind::Error, recusa->mensagem);
            return recusa;
        }
        ultimoSequencial = lido.sequencial;
        ultimoTipo = lido.tipo;
        lido.posicao = ++posicao;
        steps.processarRegistro(lido);
        if (FGauge.Assigned()) IncGauge();
        database::Ui().ProcessMessages();
    }
    return std::nullopt;
}

void RunState::IncGauge() {
    FGauge.Step();
    ++ItemGauge;
    FPanel.SetText("Processando item " + objcomuns::FormatGrouped(ItemGauge));
    database::Ui().ProcessMessages();
}

void RunState::InterromperProcessarArquivo() {
    if (database::Ui().AskYesNo("Tem certeza de que deseja interromper o processamento?",
                                database::MessageKind::Warning)) {
        Interromper();
    }
}

}  // namespace analysis
