/*
 * Runs the final cross-checks of a payroll file as eight stages on its stored tables. Executar
 * walks a table of captions and member pointers, shows each caption and calls its stage. Each
 * stage opens its main query through AbrirPrincipal on the one shared sqlCollectInfo query. For
 * each row it runs cached statements through AbrirPorLinha and logs findings through Erro or the
 * context's Log. Continua ends a stage's loop at the last row or on an interrupt request.
 * CursorPadraoAoSair resets the wait pointer when a stage throws.
 */
#include "mod_fp/fp_final_checks.h"

#include <cstdint>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "database/check_digits.h"
#include "firebird/fb_query.h"
#include "database/principal_dm.h"
#include "objcomuns/str_zero.h"
#include "database/user_interface.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/register_module.h"

namespace mod_fp {
namespace {

// The statements of the stages. A value taken from a row of the stage is a "?" here.

constexpr std::string_view kMunicipio =
    "SELECT F000_CodMunicipio, F000_CODKRV, Sequencial\r\n"
    "FROM F000_ID";
// Finds the header's body code when it is missing from the municipality's bodies. The one
// parameter is the municipality code read by kMunicipio.
constexpr std::string_view kOrgaoDoCabecalho =
    "SELECT F000_CodKRV, Sequencial\r\n"
    "FROM F000_ID\r\n"
    "WHERE F000_CodKRV NOT IN (SELECT CODORGAO\r\n"
    "FROM AUX_ORGAO\r\n"
    "WHERE CODMUNICIPIO = ?)";
// The same test for the units and, below, the budget units, ordered so findings come out by UG and
// then by UO.
constexpr std::string_view kOrgaoDasUGs =
    "SELECT F010_CodUG, F010_CODKRV, Sequencial\r\n"
    "FROM F010_UG\r\n"
    "WHERE F010_CodKRV NOT IN (SELECT CODORGAO\r\n"
    "FROM AUX_ORGAO\r\n"
    "WHERE CODMUNICIPIO = ?)\r\n"
    "ORDER BY F010_CodUG";
constexpr std::string_view kOrgaoDasUOs =
    "SELECT F010_CodUG, F020_CodUO, F020_CODKRV, Sequencial\r\n"
    "FROM F020_UO\r\n"
    "WHERE F020_CodKRV NOT IN (SELECT CODORGAO\r\n"
    "FROM AUX_ORGAO\r\n"
    "WHERE CODMUNICIPIO = ?)\r\n"
    "ORDER BY F010_CodUG, F020_CodUO";

constexpr std::string_view kUGs =
    "SELECT F010_CodUG, F010_DESCRICAO, F010_CODKRV, Sequencial\r\n"
    "FROM F010_UG\r\n"
    "ORDER BY F010_CodUG";
// The first parameter is the current UG and the second is its body code; any row means another UG
// uses the same code. A NULL code matches no row.
constexpr std::string_view kOutraUGComOOrgao =
    "SELECT F010_CodUG, F010_DESCRICAO, F010_CODKRV, Sequencial\r\n"
    "FROM F010_UG\r\n"
    "WHERE F010_CodUG <> ?\r\n"
    "AND F010_CODKRV = ?\r\n"
    "ORDER BY F010_CodUG";

constexpr std::string_view kUOs =
    "SELECT F010_CodUG, F020_CodUO, F020_DESCRICAO, F020_CODKRV, Sequencial\r\n"
    "FROM F020_UO\r\n"
    "ORDER BY F010_CodUG, F020_CodUO";
// Only the UO code is excluded, not the UG, so a row with the same UO code under a different UG is
// left out as well.
constexpr std::string_view kOutraUOComOOrgao =
    "SELECT F010_CodUG, F020_CodUO, F020_DESCRICAO, F020_CODKRV, Sequencial\r\n"
    "FROM F020_UO\r\n"
    "WHERE F020_CodUO <> ?\r\n"
    "AND F020_CODKRV = ?\r\n"
    "ORDER BY F010_CodUG, F020_CodUO";

// Selects rows with situation 01 to 26 and a PIS/PASEP equal to zero, so every row is an employee
// paid in such a situation with a zero number. DISTINCT folds repeated payments into one row.
constexpr std::string_view kPISZeradoDeAtivos =
    "SELECT DISTINCT A.F040_IDENTIFICADOR, B.F040_PISPASEP, B.F040_CPF, B.F040_NOME, C.F030_TPCARGO, "
    "B.SEQUENCIAL, D.CODSITUACAO COD_SITUACAO, D.DESCRICAO DES_SITUACAO\r\n"
    "FROM F041_INFPAG A, F040_FUN B, F030_LOT C, AUX_SITUACAO D\r\n"
    "WHERE A.F041_SITUACAO BETWEEN 01 AND 26\r\n"
    "AND B.F040_PISPASEP = 0\r\n"
    "AND A.F010_CODUG = B.F010_CODUG\r\n"
    "AND A.F020_CODUO = B.F020_CODUO\r\n"
    "AND A.F040_IDENTIFICADOR = B.F040_IDENTIFICADOR\r\n"
    "AND A.F030_CODCARGO = C.F030_CODCARGO\r\n"
    "AND A.F041_SITUACAO = D.CODSITUACAO\r\n"
    "ORDER BY B.SEQUENCIAL";

// Returns one row per pair of CPF and situation. A CPF paid under two situations is therefore
// checked twice, and any finding for it is logged twice.
constexpr std::string_view kCPFsPagos =
    "SELECT DISTINCT a.F040_CPF, b.F041_SITUACAO\r\n"
    "FROM F040_FUN a, F041_INFPAG b\r\n"
    "WHERE a.F040_IDENTIFICADOR = b.F040_IDENTIFICADOR\r\n"
    "ORDER BY a.F040_CPF";

// One person per CPF: each column must have one value among the CPF's employee records.
struct ColunaDoCPF {
    // Has one parameter, the CPF.
    std::string_view sql;
    // Has one %s, which is filled with the CPF.
    const char* mensagem;
};
// Each statement lists the distinct values of one column for a CPF, and more than one row is a
// conflict. For example, a CPF declared with two names gives 2 rows and the message about names.
const ColunaDoCPF kColunasDoCPF[] = {
    {"SELECT DISTINCT F040_PISPASEP\r\nFROM F040_FUN\r\nWHERE F040_CPF = ?",
     "O funcionário de CPF número %s foi declarado com diferentes números de PIS/PASEP"_cp},
    {"SELECT DISTINCT F040_NOME\r\nFROM F040_FUN\r\nWHERE F040_CPF = ?",
     "O funcionário de CPF número %s foi declarado com diferentes nomes"_cp},
    {"SELECT DISTINCT F040_SEXO\r\nFROM F040_FUN\r\nWHERE F040_CPF = ?",
     "O funcionário de CPF número %s foi declarado com diferentes sexos"_cp},
    {"SELECT DISTINCT F040_DTNASCIMENTO\r\nFROM F040_FUN\r\nWHERE F040_CPF = ?",
     "O funcionário de CPF número %s foi declarado com diferentes datas de nascimento"_cp},
};
// Payments of these functional situations do not take part in the CPF checks.
constexpr std::int64_t kSituacoesForaDaChecagemDeCPF[] = {51, 52};

// Ordered by UG, UO and CPF, so the findings come out grouped by unit.
constexpr std::string_view kFuncionarios =
    "SELECT F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F040_CPF, F040_NOME\r\n"
    "FROM F040_FUN\r\n"
    "ORDER BY F010_CODUG, F020_CODUO, F040_CPF";
// Parameters are UG, UO and identifier, in the order of the chave vector that
// ConsistenciaFinanceira binds.
constexpr std::string_view kRemuneracao =
    "SELECT SUM(F041_REMUNERACAOBASE + F041_GRATIFICACAO + F041_OUTRASREMUNERACOES) REMUN\r\n"
    "FROM F041_INFPAG\r\n"
    "WHERE F010_CODUG = ?\r\n"
    "AND F020_CODUO = ?\r\n"
    "AND F040_IDENTIFICADOR = ?";
constexpr std::string_view kDiarias =
    "SELECT SUM(F042_VALOR) VALOR\r\n"
    "FROM F042_DIARIAS\r\n"
    "WHERE F010_CODUG = ?\r\n"
    "AND F020_CODUO = ?\r\n"
    "AND F040_IDENTIFICADOR = ?";

constexpr std::string_view kPISPASEPs =
    "SELECT DISTINCT F040_PISPASEP\r\n"
    "FROM F040_FUN\r\n"
    "ORDER BY F040_PISPASEP";
constexpr std::string_view kCPFsDoPISPASEP =
    "SELECT DISTINCT F040_CPF\r\n"
    "FROM F040_FUN\r\n"
    "WHERE F040_PISPASEP = ?";

constexpr std::string_view kEntradasPorCPF =
    "SELECT F040_CPF, COUNT(*) Qde\r\n"
    "FROM F040_FUN\r\n"
    "GROUP BY F040_CPF\r\n"
    "ORDER BY F040_CPF";
// Only a count strictly above this raises the alert: 4 entries for a CPF alert, 3 do not.
constexpr std::int64_t kMaximoDeEntradas = 3;

// A row's value as the statement that follows binds it; NULL stays NULL.
std::optional<std::string> Valor(const fb::Field& campo) {
    if (campo.IsNull()) return std::nullopt;
    return campo.AsString();
}

// The messages read a NULL number as 0 and a NULL text as empty, as the data layer does.
std::string Inteiro(const fb::Field& campo) { return std::to_string(campo.AsInt64()); }

// A body code in at least seven digits, the pattern "0000000".
std::string CodigoKRV(const fb::Field& campo) {
    // For example, 123 gives "0000123" and -5 gives "-0000005".
    const std::int64_t codigo = campo.AsInt64();
    if (codigo < 0) return "-" + objcomuns::fnLib1::StrZero(-codigo, 7);
    return objcomuns::fnLib1::StrZero(codigo, 7);
}

// Fills the "%s" and "%d" of a message in order with texts already formatted.
std::string Formata(std::string_view modelo, std::initializer_list<std::string> valores) {
    std::string texto;
    auto valor = valores.begin();
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // A placeholder with no value left is copied as written, and any values left over are
        // dropped. For example, "UG = %d, X = %s" with {"12"} gives "UG = 12, X = %s".
        if (modelo[i] == '%' && i + 1 < modelo.size() && (modelo[i + 1] == 's' || modelo[i + 1] == 'd') &&
            valor != valores.end()) {
            texto += *valor++;
            ++i;
        } else {
            texto += modelo[i];
        }
    }
    return texto;
}

// Steps to the last row and back to the first, so every row has been fetched before a stage reads
// RecordCount or walks the rows.
void BuscaTudo(fb::Query& q) {
    while (!q.Eof()) q.Next();
    q.First();
}

// The default pointer comes back however the phase ends.
class CursorPadraoAoSair {
public:
    // Acts only while unwinding. On a normal end the main queries themselves restore the pointer.
    ~CursorPadraoAoSair() {
        if (std::uncaught_exceptions() > 0 && database::userInterface != nullptr) {
            database::userInterface->SetWaitCursor(false);
        }
    }
};

}  // namespace

TChecagemFinalFP::TChecagemFinalFP(database::TPrincipalDM& dm, ChecagemFinalContexto contexto)
    : dm_(dm), contexto_(std::move(contexto)) {}

TChecagemFinalFP::~TChecagemFinalFP() = default;

void TChecagemFinalFP::Executar() {
    struct Etapa {
        const char* legenda;
        void (TChecagemFinalFP::*executar)();
    };
    // The order of this table is the order in which the stages run. The interrupt test below
    // treats index 0 and the last index specially.
    static const Etapa kEtapas[] = {
        {"Checando códigos de UG"_cp, &TChecagemFinalFP::CodigosDeUGNoMunicipio},
        {"Checando códigos de UG"_cp, &TChecagemFinalFP::CodigoExclusivoDaUG},
        {"Checando códigos de UO"_cp, &TChecagemFinalFP::CodigoExclusivoDaUO},
        {"Checando PIS/PASEP", &TChecagemFinalFP::PISPASEPDeAtivos},
        {"Checando consistência de CPF"_cp, &TChecagemFinalFP::ConsistenciaDeCPF},
        {"Checando consistência financeira"_cp, &TChecagemFinalFP::ConsistenciaFinanceira},
        {"Checando consistência de PIS/PASEP"_cp, &TChecagemFinalFP::ConsistenciaDePISPASEP},
        {"Checando máximo de entradas"_cp, &TChecagemFinalFP::MaximoDeEntradas},
    };
    // This is index 7, since there are eight stages.
    constexpr std::size_t kUltima = std::size(kEtapas) - 1;

    CursorPadraoAoSair cursor;
    // Between stages an interrupt is tested only after indexes 1 to 6; after the last stage the
    // loop ends anyway.
    for (std::size_t i = 0; i < std::size(kEtapas); ++i) {
        // Through a reference: g++ 12's bounds check of a member-pointer call on an indexed
        // array element reads a wrong index and breaks the sanitizer build.
        const Etapa& etapa = kEtapas[i];
        // Set before each stage runs; the first two stages share a caption.
        contexto_.Painel.SetText(etapa.legenda);
        (this->*etapa.executar)();
        // The first stage is always followed by the second, which restores the pointer.
        if (i > 0 && i < kUltima && contexto_.Interrompido()) return;
    }
}

void TChecagemFinalFP::CodigosDeUGNoMunicipio() {
    // Opened with restaurarCursor false, as are the UG and UO queries below. The wait pointer
    // stays on until the main query of stage 2 turns it off.
    fb::Query& cabecalho = AbrirPrincipal(kMunicipio, {}, false);
    // With no header row or a NULL municipality, the stage ends and logs nothing.
    if (cabecalho.Eof() || cabecalho.FieldByName("F000_CodMunicipio").IsNull()) return;
    // Copied out here because the next AbrirPrincipal closes this same shared query before opening
    // the next one.
    const Valores municipio = {Valor(cabecalho.FieldByName("F000_CodMunicipio"))};

    fb::Query& orgao = AbrirPrincipal(kOrgaoDoCabecalho, municipio, false);
    // Any row means the header's body code is missing; only the first row is reported.
    if (!orgao.Eof()) {
        Erro(Formata("O Código do KRV do órgão responsável pelas informações, no registro 000, "
                     "não foi encontrado na Tabela de Órgão do KRV. Codigo do KRV = %s"_cp,
                     {CodigoKRV(orgao.FieldByName("F000_CODKRV"))}));
    }

    // The loop reference names the shared sqlCollectInfo query, opened again with the UG
    // statement.
    for (fb::Query& ug = AbrirPrincipal(kOrgaoDasUGs, municipio, false); Continua(ug); ug.Next()) {
        Erro(Formata("O Código do KRV informado na unidade não foi encontrado na Tabela de Órgão do "
                     "KRV. UG = %d, Codigo do KRV = %s"_cp,
                     {Inteiro(ug.FieldByName("F010_CodUG")), CodigoKRV(ug.FieldByName("F010_CODKRV"))}));
        contexto_.IncGauge();
    }

    for (fb::Query& uo = AbrirPrincipal(kOrgaoDasUOs, municipio, false); Continua(uo); uo.Next()) {
        Erro(Formata("O Código do KRV informado na Unidade Orçamentária não foi encontrado na "
                     "Tabela de Órgão do KRV. UG = %d, UO = %d, Codigo do KRV = %s"_cp,
                     {Inteiro(uo.FieldByName("F010_CodUG")), Inteiro(uo.FieldByName("F020_CodUO")),
                      CodigoKRV(uo.FieldByName("F020_CODKRV"))}));
        contexto_.IncGauge();
    }
}

void TChecagemFinalFP::CodigoExclusivoDaUG() {
    for (fb::Query& ug = AbrirPrincipal(kUGs); Continua(ug); ug.Next()) {
        // Bound from the current main row. The per-row statement is a separate query object, so
        // the main query stays on its row.
        fb::Query& outra = AbrirPorLinha(
            kOutraUGComOOrgao, {Valor(ug.FieldByName("F010_CodUG")), Valor(ug.FieldByName("F010_CODKRV"))});
        if (!outra.Eof()) {
            Erro(Formata("O Código do KRV deve ser exclusivo da UG, não pode ser utilizado em mais de uma. "
                         "UG = %d, Codigo do KRV = %s"_cp,
                         {Inteiro(ug.FieldByName("F010_CodUG")), CodigoKRV(ug.FieldByName("F010_CODKRV"))}));
        }
        outra.Close();
        contexto_.IncGauge();
    }
}

void TChecagemFinalFP::CodigoExclusivoDaUO() {
    for (fb::Query& uo = AbrirPrincipal(kUOs); Continua(uo); uo.Next()) {
        fb::Query& outra = AbrirPorLinha(
            kOutraUOComOOrgao, {Valor(uo.FieldByName("F020_CodUO")), Valor(uo.FieldByName("F020_CODKRV"))});
        if (!outra.Eof()) {
            Erro(Formata("O Código do KRV deve ser exclusivo da UO, não pode ser utilizado em mais de uma. "
                         "UG = %d, UO = %d, Codigo do KRV = %s"_cp,
                         {Inteiro(uo.FieldByName("F010_CodUG")), Inteiro(uo.FieldByName("F020_CodUO")),
                          CodigoKRV(uo.FieldByName("F020_CODKRV"))}));
        }
        outra.Close();
        contexto_.IncGauge();
    }
}

void TChecagemFinalFP::PISPASEPDeAtivos() {
    for (fb::Query& f = AbrirPrincipal(kPISZeradoDeAtivos); Continua(f); f.Next()) {
        // Every selected row holds a zero PIS/PASEP. ValidaPIS judges its text, and the returned
        // message ends the finding.
        const database::RuleResult pis = database::ValidaPIS(f.FieldByName("F040_PISPASEP").AsString());
        if (!pis.verdict) {
            Erro(Formata("Sequencial %d: O funcionário %s de CPF número %s, situação funcional %s - %s, "
                         "foi informado com o número de PIS/PASEP inválido: %s"_cp,
                         {Inteiro(f.FieldByName("SEQUENCIAL")), f.FieldByName("F040_NOME").AsString(),
                          f.FieldByName("F040_CPF").AsString(),
                          objcomuns::fnLib1::StrZero(f.FieldByName("COD_SITUACAO").AsInt64(), 2),
                          f.FieldByName("DES_SITUACAO").AsString(), pis.message}));
        }
        contexto_.IncGauge();
    }
}

void TChecagemFinalFP::ConsistenciaDeCPF() {
    for (fb::Query& pago = AbrirPrincipal(kCPFsPagos); Continua(pago); pago.Next()) {
        // A NULL situation reads as 0, which is not in the excluded list, so such a row is still
        // checked.
        const std::int64_t situacao = pago.FieldByName("F041_SITUACAO").AsInt64();
        if (std::ranges::find(kSituacoesForaDaChecagemDeCPF, situacao) != std::end(kSituacoesForaDaChecagemDeCPF)) {
            continue;
        }
        const Valores cpf = {Valor(pago.FieldByName("F040_CPF"))};
        for (const ColunaDoCPF& coluna : kColunasDoCPF) {
            // One per-row statement per column. Each is prepared on its first CPF and reused for
            // all later ones through the map in AbrirPorLinha.
            fb::Query& valores = AbrirPorLinha(coluna.sql, cpf);
            // RecordCount counts every distinct value because AbrirPorLinha has fetched all rows.
            // A NULL CPF matches nothing and gives 0.
            if (valores.RecordCount() > 1) Erro(Formata(coluna.mensagem, {pago.FieldByName("F040_CPF").AsString()}));
            valores.Close();
            // One progress step per column, so four per paid row checked.
            contexto_.IncGauge();
        }
    }
}

void TChecagemFinalFP::ConsistenciaFinanceira() {
    for (fb::Query& f = AbrirPrincipal(kFuncionarios); Continua(f); f.Next()) {
        // Each employee takes two progress steps, one before the sums and one after.
        contexto_.IncGauge();
        const Valores chave = {Valor(f.FieldByName("F010_CODUG")), Valor(f.FieldByName("F020_CODUO")),
                               Valor(f.FieldByName("F040_IDENTIFICADOR"))};
        fb::Query& remuneracao = AbrirPorLinha(kRemuneracao, chave);
        // A sum over no rows is NULL, which reads as zero.
        const bool semRemuneracao = remuneracao.FieldByName("REMUN").AsInt64() == 0;
        remuneracao.Close();
        fb::Query& diarias = AbrirPorLinha(kDiarias, chave);
        const bool semDiarias = diarias.FieldByName("VALOR").AsInt64() == 0;
        diarias.Close();
        // A finding is logged only when both sums read zero; either a payment or a diária alone is
        // enough to pass.
        if (semRemuneracao && semDiarias) {
            Erro(Formata("O funcionário %s de CPF número %s foi declarado sem nenhuma informação "
                         "financeira. UG = %d, UO = %d, Identificador = %d"_cp,
                         {f.FieldByName("F040_NOME").AsString(), f.FieldByName("F040_CPF").AsString(),
                          Inteiro(f.FieldByName("F010_CODUG")), Inteiro(f.FieldByName("F020_CODUO")),
                          Inteiro(f.FieldByName("F040_IDENTIFICADOR"))}));
        }
        contexto_.IncGauge();
    }
}

void TChecagemFinalFP::ConsistenciaDePISPASEP() {
    for (fb::Query& pis = AbrirPrincipal(kPISPASEPs); Continua(pis); pis.Next()) {
        const fb::Field numero = pis.FieldByName("F040_PISPASEP");
        // Zero is the PIS/PASEP of those who have none; a blank one matches nobody.
        if (!numero.IsNull() && numero.AsInt64() != 0) {
            fb::Query& cpfs = AbrirPorLinha(kCPFsDoPISPASEP, {Valor(numero)});
            // More than one CPF for a non-zero number is a finding. The CPFs are listed
            // comma-separated in the order of the result, so two CPFs A and B give "A, B".
            if (cpfs.RecordCount() > 1) {
                std::string lista;
                // An interrupt stops the listing early, so the finding can name fewer CPFs than
                // were found.
                for (; !cpfs.Eof() && !contexto_.Interrompido(); cpfs.Next()) {
                    if (!lista.empty()) lista += ", ";
                    lista += cpfs.FieldByName("F040_CPF").AsString();
                    contexto_.IncGauge();
                }
                Erro(Formata("O número de PIS/PASEP %s foi informado para diferentes números de CPF (%s)"_cp,
                             {numero.AsString(), lista}));
            }
            // Adds an extra progress step for any number that has at least one CPF.
            if (cpfs.RecordCount() > 0) contexto_.IncGauge();
            cpfs.Close();
        }
        contexto_.IncGauge();
    }
}

void TChecagemFinalFP::MaximoDeEntradas() {
    for (fb::Query& cpf = AbrirPrincipal(kEntradasPorCPF); Continua(cpf); cpf.Next()) {
        if (cpf.FieldByName("Qde").AsInt64() > kMaximoDeEntradas) {
            // Logged as an alert, not an error, by calling the context's Log directly.
            contexto_.Log(Formata("O funcionário de CPF número %s possui %d entradas, sendo que o máximo "
                                  "permitido é 3"_cp,
                                  {cpf.FieldByName("F040_CPF").AsString(), Inteiro(cpf.FieldByName("Qde"))}),
                          objcomuns::kLogAlert);
        }
        contexto_.IncGauge();
    }
}

fb::Query& TChecagemFinalFP::AbrirPrincipal(std::string_view sql, const Valores& valores, bool restaurarCursor) {
    database::UserInterface& ui = database::Ui();
    // The wait pointer is turned on and pending window messages are processed before a query that
    // may take long.
    ui.SetWaitCursor(true);
    ui.ProcessMessages();
    // Every main query is this one named query, so opening one ends the previous one. A stage can
    // never hold two main queries at once.
    fb::Query& q = dm_.NamedQuery("sqlCollectInfo");
    // Closed first so that the statement and parameters can be replaced even if the previous stage
    // left the query open.
    q.Close();
    // Read row by row as the rows are visited, keeping only the current one: the stages' rows
    // grow with the number of employees, and the phase's memory must not. Nothing a stage
    // does between its rows writes, so they come out the same as if fetched first.
    q.SetUnidirectional(true);
    q.SetSQL(sql);
    q.SetParams(valores);
    q.Open();
    if (restaurarCursor) ui.SetWaitCursor(false);
    return q;
}

fb::Query& TChecagemFinalFP::AbrirPorLinha(std::string_view sql, const Valores& valores) {
    // operator[] inserts an empty pointer the first time a statement text is seen. The key is the
    // string_view itself, which stays valid because every text passed in is a static constant.
    std::unique_ptr<fb::Query>& consulta = porLinha_[sql];
    if (!consulta) {
        // Built on the data module's main database and transaction, apart from sqlCollectInfo, so
        // it can run while a main query is partly read.
        consulta = std::make_unique<fb::Query>(dm_.mainDB, dm_.mainTM);
        consulta->SetSQL(sql);
    }
    fb::Query& q = *consulta;
    // Only the query is closed; the statement text set on creation is kept, so new parameters are
    // bound to the same statement.
    q.Close();
    q.SetParams(valores);
    q.Open();
    BuscaTudo(q);
    return q;
}

bool TChecagemFinalFP::Continua(const fb::Query& q) const { return !q.Eof() && !contexto_.Interrompido(); }

// Every stage finding goes out as an error except in MaximoDeEntradas, which alerts through Log
// directly.
void TChecagemFinalFP::Erro(const std::string& mensagem) const { contexto_.Log(mensagem, objcomuns::kLogError); }

}  // namespace mod_fp
