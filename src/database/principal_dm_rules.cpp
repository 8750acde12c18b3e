// The shared field validation rules of the data module: code look-ups in the support
// tables, the fiscal year and period of the delivery (which fix the bounds of every
// later date check), date checks, authorising officers and accountants, payroll rules.
// A rule only answers; the calling validator decides what the answer means and logs.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "objcomuns/analyzer_dates.h"
#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace database {
namespace {

using std::chrono::year_month_day;

// Key of the budget-execution and payroll deliveries in AUX_DOCUMENTO_PREST.
constexpr std::string_view kDocumentoExec = "9901";
constexpr std::string_view kDocumentoFP = "9902";

const TInfArquivo& Arquivo() {
    if (principalFRM == nullptr) throw std::logic_error("Main window not created");
    return principalFRM->InfArquivo;
}

// A look-up as every rule runs it: closed, parameters bound as text, opened, asked
// whether a row came back, closed again. The record count right after opening is 1 as
// soon as any row matches, so a code is accepted on the first matching row. The answer is
// the column's text in that row (empty when no column is asked for).
RememberedLookups::Answer Ask(fb::Query& q, RememberedLookups::Params params, std::string_view column) {
    q.Close();
    for (const auto& [name, value] : params) q.ParamByName(name).SetString(value);
    q.Open();
    RememberedLookups::Answer answer;
    if (q.RecordCount() > 0) answer = column.empty() ? std::string() : q.FieldByName(column).AsString();
    q.Close();
    return answer;
}

std::optional<year_month_day> MakeDate(std::optional<std::int32_t> y, std::optional<std::int32_t> m,
                                       std::optional<std::int32_t> d) {
    if (!y || !m || !d || *y < 1 || *y > 9999 || *m < 1 || *m > 12 || *d < 1 || *d > 31) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*m)},
                              std::chrono::day{static_cast<unsigned>(*d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

// The date of an input file's DDMMYYYY text when its three parts are integers forming a
// real calendar date (no fallback: 31 February is no date here).
std::optional<year_month_day> RealDate(std::string_view ddmmyyyy) {
    return MakeDate(objcomuns::TryStrToInt(objcomuns::Copy(ddmmyyyy, 5, 4)),
                    objcomuns::TryStrToInt(objcomuns::Copy(ddmmyyyy, 3, 2)),
                    objcomuns::TryStrToInt(objcomuns::Copy(ddmmyyyy, 1, 2)));
}

// The date of a "dd/mm/yyyy" text, as the period bounds are kept.
std::optional<year_month_day> DateFromDmy(std::string_view text) {
    const std::size_t slash1 = text.find('/');
    const std::size_t slash2 = slash1 == std::string_view::npos ? slash1 : text.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos) return std::nullopt;
    return MakeDate(objcomuns::TryStrToInt(text.substr(slash2 + 1)),
                    objcomuns::TryStrToInt(text.substr(slash1 + 1, slash2 - slash1 - 1)),
                    objcomuns::TryStrToInt(text.substr(0, slash1)));
}

std::string FormatDmy(const year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

// Bounds of an officer's or accountant's period as "yyyymmdd" keys. The court leaves out
// the start of a period that has always run and the end of one still running: read as a
// date, either would be the zero date, and an officer still in office would then match
// no entry at all.
int InicioChave(const Date& date) { return date ? objcomuns::DataAnalisadorChave(*date) : 0; }
int FimChave(const Date& date) { return date ? objcomuns::DataAnalisadorChave(*date) : 99999999; }

year_month_day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return year_month_day{std::chrono::year{local.tm_year + 1900},
                          std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                          std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// The rows of an officer or accountant table that name the CPF: accepted when one of
// them covers the entry date, or, in homologation mode only, when one of them has not
// ended yet.
bool ResponsavelNoPeriodo(const MemoryTable<ResponsavelRow>& table, std::string_view CPF,
                          std::string_view DataLcto) {
    const std::optional<year_month_day> lancamento = objcomuns::DataAnalisador(DataLcto);
    const int data = lancamento ? objcomuns::DataAnalisadorChave(*lancamento) : 0;
    for (const ResponsavelRow& row : table) {
        if (row.CPF != CPF) continue;
        if (lancamento && InicioChave(row.PerInicial) <= data && data <= FimChave(row.PerFinal)) return true;
        if (FimChave(row.PerFinal) >= objcomuns::DataAnalisadorChave(Today()) && principalFRM != nullptr &&
            principalFRM->EhHomologacao()) {
            return true;
        }
    }
    return false;
}

// A code of the functions or sub-functions table, demanded for expense events only.
bool EhEventoDeDespesa(const MemoryTable<RegEventoRow>& eventos, std::string_view cod_evento) {
    const std::optional<std::int32_t> evento = objcomuns::TryStrToInt(cod_evento);
    if (!evento) return false;
    const RegEventoRow* row = eventos.Find([&](const RegEventoRow& r) { return r.Evento == *evento; });
    return row != nullptr && row->Natureza == "D";
}

}  // namespace

const RememberedLookups::Answer& TPrincipalDM::Consulta(std::string_view query, RememberedLookups::Params params,
                                                        std::string_view column) {
    return lookups_.Get(query, params, [&] { return Ask(NamedQuery(query), params, column); });
}

bool TPrincipalDM::TemLinha(std::string_view query, RememberedLookups::Params params) {
    return Consulta(query, params, {}).has_value();
}

void TPrincipalDM::ForgetLookups() { lookups_.Forget(); }

bool TPrincipalDM::ValidaOrgao(std::string_view cod_orgao) {
    const TInfArquivo& arquivo = Arquivo();
    const RememberedLookups::Answer& orgao =
        Consulta("Aux_orgao", {{"codorgao", cod_orgao}, {"codmunicipio", arquivo.Municipio.str()}}, "GESTORA");
    if (!orgao) return false;
    const std::string& gestora = *orgao;
    if (gestora == "S") return true;
    if (arquivo.Layout.str().starts_with("FPG") && gestora != "X") return true;
    return arquivo.Competencia == "901";
}

bool TPrincipalDM::ValidaOrgaoUG(std::string_view cod_orgao) {
    const TInfArquivo& arquivo = Arquivo();
    if (!arquivo.Competencia.str().starts_with('4')) return true;
    return objcomuns::StrToInt(cod_orgao) == objcomuns::StrToInt(arquivo.Orgao);
}

bool TPrincipalDM::ValidaFonte(std::string_view cod_fonte) {
    // A 9xxxxxxx source is the 1xxxxxxx source of the same resource.
    std::string codigo(cod_fonte);
    if (codigo.starts_with('9')) codigo = "1" + std::string(objcomuns::Copy(cod_fonte, 2, 7));
    return TemLinha("Aux_Fonte2", {{"pCodigo", codigo}});
}

bool TPrincipalDM::LocalizaPeriodo(std::string_view documento, std::string_view competencia) {
    fb::Query& q = NamedQuery("AuxDocPrestacao");
    if (!q.Active()) q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName("CODIGO_DOCUMENTO").AsString() != documento ||
            q.FieldByName("CODIGO_COMPETENCIA").AsString() != competencia) {
            continue;
        }
        SetData_Ini(FormatDmy(q.FieldByName("DT_INICIO_MOVIMENTACAO").AsDate()));
        SetData_Fim(FormatDmy(q.FieldByName("DT_FIM_MOVIMENTACAO").AsDate()));
        return true;
    }
    return false;
}

bool TPrincipalDM::ValidaTipoDeclaracao(std::string_view ptipo_declaracao) {
    if (!LocalizaPeriodo(kDocumentoExec, ptipo_declaracao)) return false;
    Tipo_Declaracao = std::string(ptipo_declaracao);
    return true;
}

bool TPrincipalDM::ValidaFPCompetencia(std::string_view competencia) {
    return LocalizaPeriodo(kDocumentoFP, competencia);
}

bool TPrincipalDM::ValidaExercicio(std::string_view pexercicio) {
    const std::optional<std::int32_t> ano = objcomuns::TryStrToInt(pexercicio);
    if (!ano) return false;
    Exercicio = std::string(pexercicio);
    fb::Query& q = NamedQuery("AuxConfigu");
    if (!q.Active()) q.Open();
    // Without a configuration row there is no year to accept.
    return q.RecordCount() > 0 && q.FieldByName("ANO").AsInteger() == *ano;
}

bool TPrincipalDM::ValidaEData(std::string_view data) { return RealDate(data).has_value(); }

bool TPrincipalDM::ValidaEDataPeriodoReg100(std::string_view data_periodo) {
    const auto data = objcomuns::DataAnalisador(data_periodo);
    if (!data || !chave_ini_ || !chave_fim_) return false;
    const int d = objcomuns::DataAnalisadorChave(*data);
    return *chave_ini_ <= d && d <= *chave_fim_;
}

bool TPrincipalDM::ValidaEDataPeriodo(std::string_view Data_periodo, int Tipo) {
    const auto data = RealDate(Data_periodo);
    if (!data) return false;
    const auto fim = DateFromDmy(Data_Fim());
    if (!fim) return false;
    if (Tipo != 0) return *data <= *fim;
    const auto inicio = DateFromDmy(Data_Ini());
    return inicio && *inicio <= *data && *data <= *fim;
}

bool TPrincipalDM::ValidaFPInicioPeriodoDiarias(std::string_view pDatainicioperiodo, std::string_view pDataato) {
    const auto inicio = RealDate(pDatainicioperiodo);
    const auto ato = RealDate(pDataato);
    return inicio && ato && *inicio >= *ato;
}

bool TPrincipalDM::ValidaFPFimPeriodoDiarias(std::string_view pDatafimperiodo, std::string_view pDataato) {
    const auto fim = RealDate(pDatafimperiodo);
    const auto ato = RealDate(pDataato);
    return fim && ato && *fim >= *ato;
}

bool TPrincipalDM::ValidaFuncao(std::string_view cod_evento, std::string_view cod_funcao) {
    return !EhEventoDeDespesa(cdRegEventos, cod_evento) || TemLinha("Aux_funcao", {{"codfuncao", cod_funcao}});
}

bool TPrincipalDM::ValidaSubFuncao(std::string_view cod_evento, std::string_view cod_subfuncao) {
    return !EhEventoDeDespesa(cdRegEventos, cod_evento) ||
           TemLinha("Aux_subfuncao", {{"codsubfuncao", cod_subfuncao}});
}

bool TPrincipalDM::ValidaCPFOrdenador(std::string_view CPF, std::string_view DataLcto) {
    return ResponsavelNoPeriodo(cdOrdenadores, CPF, DataLcto);
}

bool TPrincipalDM::ValidaCPFContador(std::string_view CPF, std::string_view DataLcto) {
    return ResponsavelNoPeriodo(cdContadores, CPF, DataLcto);
}

int TPrincipalDM::ValidaEContaAnalitica(std::string_view cod_conta) {
    const RememberedLookups::Answer& analitica = Consulta("Aux_planounico3", {{"conta", cod_conta}}, "ANALIT");
    if (!analitica) return 0;
    return *analitica == "S" ? 1 : 2;
}

bool TPrincipalDM::ValidaComplementoHistoricoPadrao(std::string_view complementohistoricopadrao) {
    return !objcomuns::Trim(complementohistoricopadrao).empty();
}

bool TPrincipalDM::ValidaTipoCargo(std::string_view cod_tipo_cargo) {
    return TemLinha("Aux_tpcargo", {{"codtpcargo", cod_tipo_cargo}});
}

bool TPrincipalDM::ValidaTotalVagas(std::string_view total_vagas) {
    const std::optional<std::int32_t> vagas = objcomuns::TryStrToInt(total_vagas);
    return vagas && *vagas >= 0;
}

RuleResult TPrincipalDM::ValidaFPSituacaoFuncionario(std::string_view cod_situacao, std::string_view cod_ug,
                                                     std::string_view cod_uo, std::string_view cod_cargo) {
    if (!TemLinha("Aux_situacao", {{"codsituacao", cod_situacao}})) {
        return {false,
                "O código informado para a situação funcional é inválido: Código = "_cp +
                    std::string(cod_situacao), std::nullopt};
    }

    fb::Query& cargo = NamedQuery("Aux_TpCargoREG30");
    cargo.Close();
    cargo.ParamByName("cod_ug").SetString(cod_ug);
    cargo.ParamByName("cod_uo").SetString(cod_uo);
    cargo.ParamByName("cod_cargo").SetString(cod_cargo);
    cargo.Open();
    if (cargo.RecordCount() == 0) {
        cargo.Close();
        return {false, "Não foi possível localizar o Código do Cargo indicado no lotacionograma "
                       "(registro 030) para a UG/UO: Código do Cargo = "_cp + std::string(cod_cargo) +
                           ", Código da UG = "_cp + std::string(cod_ug) + ", Código da UO = "_cp +
                           std::string(cod_uo), std::nullopt};
    }
    const std::string tipoCargo = objcomuns::dmlib::StrZero(cargo.FieldByName("F030_TPCARGO").AsInteger(), 2);
    cargo.Close();

    const std::string codigo = tipoCargo + objcomuns::dmlib::StrZero(objcomuns::StrToInt(cod_situacao), 2);
    if (!TemLinha("Aux_CargoSituacao", {{"codigo", codigo}})) {
        return {false, "O código da situação funcional indicado não é valido para o tipo do "
                       "cargo no lotacionograma (registro 030) correspondente. Situação Funcional = "_cp +
                           std::string(cod_situacao) + ", Código do cargo = "_cp + std::string(cod_cargo) +
                           ", Tipo do Cargo = " + tipoCargo, std::nullopt};
    }
    return {true, "", std::nullopt};
}

bool TPrincipalDM::ValidaFPGratificacaoFuncao(std::string_view cod_tipo_gratificacao) {
    if (cod_tipo_gratificacao == "00") return true;
    return TemLinha("Aux_tpgratificacaofuncao", {{"codigo", cod_tipo_gratificacao}});
}

bool TPrincipalDM::ValidaFPOutrasRemuneracoes(std::string_view cod_outras_remuneracoes) {
    if (cod_outras_remuneracoes == "00") return true;
    return TemLinha("Aux_tpoutrasremuneracoes", {{"codigo", cod_outras_remuneracoes}});
}

bool TPrincipalDM::ValidaFPTotalGratificacaoFuncao(std::string_view /*idfunc*/) { return true; }

bool TPrincipalDM::ValidaFPTotalOutrasRemuneracoes(std::string_view /*idfunc*/) { return true; }

}  // namespace database
