// Field checks of the accounting entry that carry the accounting rules: unit, date, event,
// account and history against the support tables and the event scripts, the value, and the
// budget classification that expense and revenue events demand. Most only report: the
// entry is still stored and the error keeps the file from delivery. A check that converts
// a field to a number raises on any other text (the word null of a blank field included),
// which ends the entry's checks; the driver reports it.

#include <charconv>
#include <optional>

#include "objcomuns/account_masks.h"
#include "objcomuns/amount_text.h"
#include "objcomuns/char_tests.h"
#include "database/event_scripts.h"
#include "database/principal_dm.h"
#include "analysis/run_globals.h"
#include "objcomuns/str_zero.h"
#include "mod_exec/exec_checks.h"
#include "mod_exec/exec_reg100.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace mod_exec {
namespace {

using objcomuns::TZelvani2003Field;

bool EhPrestacaoMensal(std::string_view competencia) { return competencia >= "101" && competencia <= "112"; }

// The unit as the body code of a monthly delivery: its value written in exactly seven
// digits, so that a wider unit is compared by its last seven. A unit that is no whole
// number is no body.
std::optional<std::string> UnidadeComoOrgao(std::string_view unidade) {
    std::int64_t valor = 0;
    const auto [fim, erro] = std::from_chars(unidade.data(), unidade.data() + unidade.size(), valor);
    if (unidade.empty() || erro != std::errc() || fim != unidade.data() + unidade.size()) return std::nullopt;
    return objcomuns::dmlib::StrZero(valor, 7);
}

constexpr std::string_view kFonteNaoInformada = "00000000";
constexpr std::string_view kClasseSemCodigo = "0000000000";

}  // namespace

// Fillers of the entry take any content.
void Texec_reg100::exec_reg100CamposRegistro2Validate(TZelvani2003Field& /*Sender*/, bool& /*Result*/) {}

// Managing unit: in a monthly delivery the delivering body itself, otherwise a unit of the
// municipality that the set-up knows.
void Texec_reg100::exec_reg100CamposRegistro4Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const database::TInfArquivo& arquivo = analysis::InfArquivo();
    const std::string_view unidade = Sender.AsStringView();
    if (EhPrestacaoMensal(arquivo.Competencia)) {
        if (UnidadeComoOrgao(unidade) != arquivo.Orgao.str()) {
            Erro("Nas prestações de contas mensais não é permitido lançamentos contábeis de "
                 "órgão diferente do responsável pela entrega do arquivo: Órgão no lançamento "
                 "contábil = "_cp + std::string(unidade) + " Órgão responsável pelo arquivo = "_cp +
                 arquivo.Orgao.str());
        }
    } else if (!analysis::Dm().ValidaOrgao(unidade)) {
        Erro("Órgão inexistente na listagem de órgãos para o município selecionado ou não foi "
             "credenciado como unidade gestora para o exercício: Órgão = "_cp + std::string(unidade));
    }
}

// Entry date: inside the period the header declared.
void Texec_reg100::exec_reg100CamposRegistro6Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    if (analysis::Dm().ValidaEDataPeriodoReg100(Sender.AsString())) return;
    Erro("Data do lançamento fora do período permitido para esta competência. Data do lançamento = "_cp +
         Sender.AsString());
}

void Texec_reg100::exec_reg100CamposRegistro7Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaCodigoEvento(*this, Sender.AsString());
}

// Account: analytic, not excepted for the event and operation, and covered by a script row
// of the event. The only code check that refuses the entry.
void Texec_reg100::exec_reg100CamposRegistro8Validate(TZelvani2003Field& Sender, bool& Result) {
    Result = false;
    database::TPrincipalDM& dm = analysis::Dm();
    const std::string_view conta = Sender.AsStringView();
    // The account as its messages show it, written only for a message.
    const auto mascara = [conta] { return objcomuns::FormataQuebras(conta); };
    const int tipoConta = dm.ValidaEContaAnalitica(conta);
    if (tipoConta == 0) {
        Erro("Conta inexistente no plano de contas: " + mascara());
        return;
    }
    if (tipoConta == 2) {
        Erro("Conta deve ser analítica para receber lançamentos: "_cp + mascara());
        return;
    }
    const std::string_view evento = lidos_.evento->AsStringView();
    const std::string_view operacao = lidos_.operacao->AsStringView();
    if (database::ExisteExcessaoEvento(dm.cdExptEventos, evento, operacao, conta)) {
        Erro("Conta não permitida para esta operação contábil neste evento (verifique as exceçõ"
             "es deste evento): OP = "_cp + std::string(operacao) + " Evento = " + std::string(evento) +
             " Conta = " + mascara());
        return;
    }
    // Either operation's script rows will do here; the exceptions above are per operation.
    if (database::ContaParaEvento(dm.cdEventos, evento, "X", conta) == database::kContaSemRoteiro) {
        Erro("Conta não permitida para esta operação contábil neste evento: OP = "_cp + std::string(operacao) +
             " Evento = " + std::string(evento) + " Conta = " + mascara());
        return;
    }
    Result = true;
}

// Standard history: one of the event's.
void Texec_reg100::exec_reg100CamposRegistro10Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::int32_t hp = objcomuns::StrToInt(Sender.AsStringView());
    const std::string_view eventoTexto = lidos_.evento->AsStringView();
    const std::int32_t evento = objcomuns::StrToInt(eventoTexto);
    const bool permitido = analysis::Dm().cdHP.Find([&](const database::HPRow& row) {
        return row.HP == hp && row.Evento == evento;
    }) != nullptr;
    if (permitido) return;
    Erro("Código do histórico padrão inválido para este evento: HP = "_cp + Sender.AsString() +
         " Evento = " + std::string(eventoTexto));
}

// History complement: a blank one is only an alert.
void Texec_reg100::exec_reg100CamposRegistro11Validate(TZelvani2003Field& Sender, bool& Result) {
    if (!analysis::Dm().ValidaComplementoHistoricoPadrao(Sender.FieldData)) {
        Alerta("Complemento do Cód. Histórico Padrão em Branco : "_cp +
               std::string(Texto("E100_CODIGODOHISTORICOPADRAO")));
        return;
    }
    ValidaConteudoASCII(Sender, Result);
}

void Texec_reg100::exec_reg100CamposRegistro12Validate(TZelvani2003Field& Sender, bool& Result) {
    const std::string_view texto = objcomuns::TrimView(Sender.AsStringView());
    const std::optional<objcomuns::Currency> valor = objcomuns::AmountOfColumns(texto, Sender.FieldLength());
    if (!valor) {
        Erro("Valor do lançamento fora do limite do campo: "_cp + std::string(texto));
        Result = false;
        return;
    }
    if (!ValorSomavel()) {
        Erro("Valor do lançamento ultrapassa o limite da soma do lote ou do arquivo: "_cp + std::string(texto));
        Result = false;
        return;
    }
    if (*valor > objcomuns::Currency{}) return;
    Erro("Valor do lançamento deve ser diferente de zero"_cp);
}

// Function and sub-function: demanded by expense events only (the rules know which).
void Texec_reg100::exec_reg100CamposRegistro17Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string_view evento = lidos_.evento->AsStringView();
    if (analysis::Dm().ValidaFuncao(evento, Sender.AsStringView())) return;
    Erro("Deve ser informado um código de função para este evento: Evento = "_cp + std::string(evento) +
         " Função = "_cp + Sender.AsString());
}

void Texec_reg100::exec_reg100CamposRegistro18Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string_view evento = lidos_.evento->AsStringView();
    if (analysis::Dm().ValidaSubFuncao(evento, Sender.AsStringView())) return;
    Erro("Deve ser informado um código de sub-função para este evento: Evento = "_cp + std::string(evento) +
         " Sub-função = "_cp + Sender.AsString());
}

// The programme code is not checked.
void Texec_reg100::exec_reg100CamposRegistro19Validate(TZelvani2003Field& /*Sender*/, bool& /*Result*/) {}

void Texec_reg100::exec_reg100CamposRegistro20Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaDescricao(Sender, Result, "Deve ser informada uma descrição do programa para este evento: Evento = "_cp);
}

void Texec_reg100::exec_reg100CamposRegistro23Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaDescricao(Sender, Result,
                    "Deve ser informada uma descrição de projeto/atividade para este evento: Evento = "_cp);
}

// A description with control characters is refused; a blank one is an error for an expense
// event, but does not refuse the entry.
void Texec_reg100::ValidaDescricao(TZelvani2003Field& Sender, bool& Result, const char* mensagem) {
    ValidaConteudoASCII(Sender, Result);
    if (!Result) return;
    // The event's nature is looked up only for a blank description, the rare case.
    if (Sender.AsStringView() != "null") return;
    const std::string_view evento = lidos_.evento->AsStringView();
    if (analysis::Dm().tipoEvento(evento) == "D") Erro(mensagem + std::string(evento));
}

// Project or activity: an expense event needs one (both codes are read only then, the second
// only when the first is zero).
void Texec_reg100::exec_reg100CamposRegistro22Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string_view evento = lidos_.evento->AsStringView();
    if (analysis::Dm().tipoEvento(evento) != "D") return;
    if (objcomuns::StrToInt(Sender.AsStringView()) == 0 &&
        objcomuns::StrToInt(Texto("E100_CODPROJETOATIVIDADE")) == 0) {
        Alerta("Deve ser informado um número de projeto/atividade para este evento: Evento = "_cp +
               std::string(evento));
    }
}

// Source of funds. A blank code is not looked up: the look-up of the word null fails, and
// every failure of this check is reported as a code left blank.
void Texec_reg100::exec_reg100CamposRegistro24Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    static const std::string kEmBranco =
        "Código da fonte de recursos inválido. Não pode ser deixado em branco."_cp;
    const std::string_view fonte = Sender.AsStringView();
    try {
        if (fonte == kFonteNaoInformada) {
            Alerta("ATENÇÃO: Código da fonte de recursos não informado"_cp);
        } else if (fonte == "null") {
            Erro(kEmBranco);
        } else if (!analysis::Dm().ValidaFonte(fonte)) {
            Erro("Código da fonte de recursos não existe na tabela: Fonte = "_cp + std::string(fonte));
        } else if (!objcomuns::IsNumberStr(fonte)) {
            Erro("Código da fonte de recursos inválido: Fonte = "_cp + std::string(fonte));
        }
    } catch (const std::exception&) {
        Erro(kEmBranco);
    }
}

// Revenue classification or expense nature, as the event's nature demands.
void Texec_reg100::exec_reg100CamposRegistro63Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    database::TPrincipalDM& dm = analysis::Dm();
    const std::string_view classe = Sender.AsStringView();
    const std::string_view evento = lidos_.evento->AsStringView();
    const database::RegEventoRow* registro = dm.cdRegEventos.Find(
        [&](const database::RegEventoRow& row) { return database::MesmoEvento(row.Evento, evento); });
    if (registro == nullptr) return;
    const std::string& natureza = registro->Natureza.str();
    const auto existe = [&](const database::MemoryTable<database::ClassificacaoRow>& tabela) {
        return tabela.Find([&](const database::ClassificacaoRow& row) { return row.Conta == classe; }) != nullptr;
    };

    const bool informada = !objcomuns::TrimView(classe).empty() && classe != "null";
    if (!informada) {
        if (natureza == "R") {
            Erro("O evento informado neste registro requer que seja informada uma Classificação da Receita: "
                 "Evento = "_cp + std::string(evento));
        } else if (natureza == "D") {
            Erro("O evento informado neste registro requer que seja informada uma Natureza da Despesa: Evento = " +
                 std::string(evento));
        }
        return;
    }
    if (natureza == "R") {
        if (!existe(dm.cdReceitas)) {
            Erro("Classificação da Receita indicada não existe na tabela: Evento = "_cp + std::string(evento) +
                 " Classificação da Receita = "_cp + std::string(classe));
        }
    } else if (natureza == "D") {
        if (!existe(dm.cdDespesas)) {
            Erro("Natureza da Despesa indicada não existe na tabela: Evento = "_cp + std::string(evento) +
                 " Natureza da Despesa  = " + std::string(classe));
        }
    } else if (classe != kClasseSemCodigo && !existe(dm.cdReceitas) && !existe(dm.cdDespesas)) {
        Erro("Classificação da Receita ou Natureza da Despesa não encontrada: Classificação da Receita "
             "ou Natureza da Despesa  = "_cp + std::string(classe));
    }
}

// Power and body: XX.XXX, both parts above zero. A text of one or two digits whose power
// part is above zero has no body part, which is no number.
void Texec_reg100::exec_reg100CamposRegistro68Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string_view texto = Sender.AsStringView();
    if (!objcomuns::IsNumberStr(texto)) {
        Erro("O conteúdo do campo Poder/Órgão não é um número válido: "_cp + std::string(texto));
        return;
    }
    if (objcomuns::StrToInt(objcomuns::Copy(texto, 1, 2)) > 0 && objcomuns::StrToInt(objcomuns::Copy(texto, 3, 3)) > 0) return;
    Erro("Deve ser informada a classificação institucional da unidade jurisdicionada no formato XX.XXX"_cp);
}

}  // namespace mod_exec
