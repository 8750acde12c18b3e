// Field checks of the accounting entry that carry the accounting rules: unit, date, event,
// account and history against the support tables and the event scripts, the value, and the
// budget classification that expense and revenue events demand. Most only report: the
// entry is still stored and the error keeps the file from delivery. A check that converts
// a field to a number raises on any other text (the word null of a blank field included),
// which ends the entry's checks; the driver reports it.

#include <charconv>
#include <optional>

#include "database/account_masks.h"
#include "database/amount_text.h"
#include "database/char_tests.h"
#include "database/event_scripts.h"
#include "database/principal_dm.h"
#include "database/run_globals.h"
#include "database/str_zero.h"
#include "mod_exec/exec_checks.h"
#include "mod_exec/exec_reg100.h"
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
    return database::dmlib::StrZero(valor, 7);
}

// Characters first..first+count-1 (1-based); shorter or empty past the end.
std::string_view Trecho(std::string_view texto, std::size_t primeiro, std::size_t quantos) {
    if (primeiro - 1 >= texto.size()) return {};
    return texto.substr(primeiro - 1, quantos);
}

constexpr std::string_view kFonteNaoInformada = "00000000";
constexpr std::string_view kClasseSemCodigo = "0000000000";

}  // namespace

// Fillers of the entry take any content.
void Texec_reg100::exec_reg100CamposRegistro2Validate(TZelvani2003Field& /*Sender*/, bool& /*Result*/) {}

// Managing unit: in a monthly delivery the delivering body itself, otherwise a unit of the
// municipality that the set-up knows.
void Texec_reg100::exec_reg100CamposRegistro4Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const database::TInfArquivo& arquivo = database::InfArquivo();
    const std::string unidade = Sender.AsString();
    if (EhPrestacaoMensal(arquivo.Competencia)) {
        if (UnidadeComoOrgao(unidade) != arquivo.Orgao.str()) {
            Erro("Nas presta\xE7\xF5" "es de contas mensais n\xE3o \xE9 permitido lan\xE7" "amentos cont\xE1" "beis de "
                 "\xF3rg\xE3o diferente do respons\xE1vel pela entrega do arquivo: \xD3rg\xE3o no lan\xE7" "amento "
                 "cont\xE1" "bil = " + unidade + " \xD3rg\xE3o respons\xE1vel pelo arquivo = " + arquivo.Orgao.str());
        }
    } else if (!database::Dm().ValidaOrgao(unidade)) {
        Erro("\xD3rg\xE3o inexistente na listagem de \xF3rg\xE3os para o munic\xEDpio selecionado ou n\xE3o foi "
             "credenciado como unidade gestora para o exerc\xED" "cio: \xD3rg\xE3o = " + unidade);
    }
}

// Entry date: inside the period the header declared.
void Texec_reg100::exec_reg100CamposRegistro6Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    if (database::Dm().ValidaEDataPeriodoReg100(Sender.AsString())) return;
    Erro("Data do lan\xE7" "amento fora do per\xEDodo permitido para esta compet\xEAncia. Data do lan\xE7" "amento = " +
         Sender.AsString());
}

void Texec_reg100::exec_reg100CamposRegistro7Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaCodigoEvento(*this, Sender.AsString());
}

// Account: analytic, not excepted for the event and operation, and covered by a script row
// of the event. The only code check that refuses the entry.
void Texec_reg100::exec_reg100CamposRegistro8Validate(TZelvani2003Field& Sender, bool& Result) {
    Result = false;
    database::TPrincipalDM& dm = database::Dm();
    const std::string conta = Sender.AsString();
    const std::string mascara = database::FormataQuebras(conta);
    const int tipoConta = dm.ValidaEContaAnalitica(conta);
    if (tipoConta == 0) {
        Erro("Conta inexistente no plano de contas: " + mascara);
        return;
    }
    if (tipoConta == 2) {
        Erro("Conta deve ser anal\xEDtica para receber lan\xE7" "amentos: " + mascara);
        return;
    }
    const std::string evento = Texto("E100_CODIGODOEVENTO");
    const std::string operacao = Texto("E100_OPERACAOCONTABIL");
    if (database::ExisteExcessaoEvento(dm.cdExptEventos, evento, operacao, conta)) {
        Erro("Conta n\xE3o permitida para esta opera\xE7\xE3o cont\xE1" "bil neste evento (verifique as exce\xE7\xF5"
             "es deste evento): OP = " + operacao + " Evento = " + evento + " Conta = " + mascara);
        return;
    }
    // Either operation's script rows will do here; the exceptions above are per operation.
    if (database::ContaParaEvento(dm.cdEventos, evento, "X", conta) == database::kContaSemRoteiro) {
        Erro("Conta n\xE3o permitida para esta opera\xE7\xE3o cont\xE1" "bil neste evento: OP = " + operacao +
             " Evento = " + evento + " Conta = " + mascara);
        return;
    }
    Result = true;
}

// Standard history: one of the event's.
void Texec_reg100::exec_reg100CamposRegistro10Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::int32_t hp = objcomuns::StrToInt(Sender.AsString());
    const std::string eventoTexto = Texto("E100_CODIGODOEVENTO");
    const std::int32_t evento = objcomuns::StrToInt(eventoTexto);
    const bool permitido = database::Dm().cdHP.Find([&](const database::HPRow& row) {
        return row.HP == hp && row.Evento == evento;
    }) != nullptr;
    if (permitido) return;
    Erro("C\xF3" "digo do hist\xF3rico padr\xE3o inv\xE1lido para este evento: HP = " + Sender.AsString() +
         " Evento = " + eventoTexto);
}

// History complement: a blank one is only an alert.
void Texec_reg100::exec_reg100CamposRegistro11Validate(TZelvani2003Field& Sender, bool& Result) {
    if (!database::Dm().ValidaComplementoHistoricoPadrao(Sender.FieldData)) {
        Alerta("Complemento do C\xF3" "d. Hist\xF3rico Padr\xE3o em Branco : " + Texto("E100_CODIGODOHISTORICOPADRAO"));
        return;
    }
    ValidaConteudoASCII(Sender, Result);
}

void Texec_reg100::exec_reg100CamposRegistro12Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    if (database::CentsTextToCurrency(objcomuns::Trim(Sender.AsString())) > database::Currency{}) return;
    Erro("Valor do lan\xE7" "amento deve ser diferente de zero");
}

// Function and sub-function: demanded by expense events only (the rules know which).
void Texec_reg100::exec_reg100CamposRegistro17Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string evento = Texto("E100_CODIGODOEVENTO");
    if (database::Dm().ValidaFuncao(evento, Sender.AsString())) return;
    Erro("Deve ser informado um c\xF3" "digo de fun\xE7\xE3o para este evento: Evento = " + evento + " Fun\xE7\xE3o = " +
         Sender.AsString());
}

void Texec_reg100::exec_reg100CamposRegistro18Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string evento = Texto("E100_CODIGODOEVENTO");
    if (database::Dm().ValidaSubFuncao(evento, Sender.AsString())) return;
    Erro("Deve ser informado um c\xF3" "digo de sub-fun\xE7\xE3o para este evento: Evento = " + evento +
         " Sub-fun\xE7\xE3o = " + Sender.AsString());
}

// The programme code is not checked.
void Texec_reg100::exec_reg100CamposRegistro19Validate(TZelvani2003Field& /*Sender*/, bool& /*Result*/) {}

void Texec_reg100::exec_reg100CamposRegistro20Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaDescricao(Sender, Result, "Deve ser informada uma descri\xE7\xE3o do programa para este evento: Evento = ");
}

void Texec_reg100::exec_reg100CamposRegistro23Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaDescricao(Sender, Result,
                    "Deve ser informada uma descri\xE7\xE3o de projeto/atividade para este evento: Evento = ");
}

// A description with control characters is refused; a blank one is an error for an expense
// event, but does not refuse the entry.
void Texec_reg100::ValidaDescricao(TZelvani2003Field& Sender, bool& Result, const std::string& mensagem) {
    ValidaConteudoASCII(Sender, Result);
    if (!Result) return;
    const std::string evento = Texto("E100_CODIGODOEVENTO");
    if (database::Dm().tipoEvento(evento) == "D" && Sender.AsString() == "null") Erro(mensagem + evento);
}

// Project or activity: an expense event needs one (both codes are read only then, the second
// only when the first is zero).
void Texec_reg100::exec_reg100CamposRegistro22Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string evento = Texto("E100_CODIGODOEVENTO");
    if (database::Dm().tipoEvento(evento) != "D") return;
    if (objcomuns::StrToInt(Sender.AsString()) == 0 && objcomuns::StrToInt(Texto("E100_CODPROJETOATIVIDADE")) == 0) {
        Alerta("Deve ser informado um n\xFAmero de projeto/atividade para este evento: Evento = " + evento);
    }
}

// Source of funds. A blank code is not looked up: the look-up of the word null fails, and
// every failure of this check is reported as a code left blank.
void Texec_reg100::exec_reg100CamposRegistro24Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    static const std::string kEmBranco =
        "C\xF3" "digo da fonte de recursos inv\xE1lido. N\xE3o pode ser deixado em branco.";
    const std::string fonte = Sender.AsString();
    try {
        if (fonte == kFonteNaoInformada) {
            Alerta("ATEN\xC7\xC3O: C\xF3" "digo da fonte de recursos n\xE3o informado");
        } else if (fonte == "null") {
            Erro(kEmBranco);
        } else if (!database::Dm().ValidaFonte(fonte)) {
            Erro("C\xF3" "digo da fonte de recursos n\xE3o existe na tabela: Fonte = " + fonte);
        } else if (!database::IsNumberStr(fonte)) {
            Erro("C\xF3" "digo da fonte de recursos inv\xE1lido: Fonte = " + fonte);
        }
    } catch (const std::exception&) {
        Erro(kEmBranco);
    }
}

// Revenue classification or expense nature, as the event's nature demands.
void Texec_reg100::exec_reg100CamposRegistro63Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    database::TPrincipalDM& dm = database::Dm();
    const std::string classe = Sender.AsString();
    const std::string evento = Texto("E100_CODIGODOEVENTO");
    const database::RegEventoRow* registro = dm.cdRegEventos.Find(
        [&](const database::RegEventoRow& row) { return database::MesmoEvento(row.Evento, evento); });
    if (registro == nullptr) return;
    const std::string natureza = registro->Natureza.str();
    const auto existe = [&](const database::MemoryTable<database::ClassificacaoRow>& tabela) {
        return tabela.Find([&](const database::ClassificacaoRow& row) { return row.Conta == classe; }) != nullptr;
    };

    const bool informada = !objcomuns::Trim(classe).empty() && classe != "null";
    if (!informada) {
        if (natureza == "R") {
            Erro("O evento informado neste registro requer que seja informada uma Classifica\xE7\xE3o da Receita: "
                 "Evento = " + evento);
        } else if (natureza == "D") {
            Erro("O evento informado neste registro requer que seja informada uma Natureza da Despesa: Evento = " +
                 evento);
        }
        return;
    }
    if (natureza == "R") {
        if (!existe(dm.cdReceitas)) {
            Erro("Classifica\xE7\xE3o da Receita indicada n\xE3o existe na tabela: Evento = " + evento +
                 " Classifica\xE7\xE3o da Receita = " + classe);
        }
    } else if (natureza == "D") {
        if (!existe(dm.cdDespesas)) {
            Erro("Natureza da Despesa indicada n\xE3o existe na tabela: Evento = " + evento +
                 " Natureza da Despesa  = " + classe);
        }
    } else if (classe != kClasseSemCodigo && !existe(dm.cdReceitas) && !existe(dm.cdDespesas)) {
        Erro("Classifica\xE7\xE3o da Receita ou Natureza da Despesa n\xE3o encontrada: Classifica\xE7\xE3o da Receita "
             "ou Natureza da Despesa  = " + classe);
    }
}

// Power and body: XX.XXX, both parts above zero. A text of one or two digits whose power
// part is above zero has no body part, which is no number.
void Texec_reg100::exec_reg100CamposRegistro68Validate(TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string texto = Sender.AsString();
    if (!database::IsNumberStr(texto)) {
        Erro("O conte\xFA" "do do campo Poder/\xD3rg\xE3o n\xE3o \xE9 um n\xFAmero v\xE1lido: " + texto);
        return;
    }
    if (objcomuns::StrToInt(Trecho(texto, 1, 2)) > 0 && objcomuns::StrToInt(Trecho(texto, 3, 3)) > 0) return;
    Erro("Deve ser informada a classifica\xE7\xE3o institucional da unidade jurisdicionada no formato XX.XXX");
}

}  // namespace mod_exec
