/*
 * Parses and stores the 080 balance declaration. The constructor declares the fixed-width fields
 * from kCamposRegistro, hooks the record callback and registers with the header module. Processing
 * refuses any line once the file is closed, loads the text and hands the module to the root to
 * store. GerarInsertStatement then uses the shared file state and the database to decide between
 * no statement, a plain insert for a balance already declared, or a new balance that BlocoDoSaldo
 * wraps with a UPD_SLDCNT call ahead of the insert.
 */
#include "mod_exec/exec_reg080.h"

#include <iterator>
#include <utility>
#include <vector>

#include "objcomuns/account_masks.h"
#include "objcomuns/amount_text.h"
#include "database/principal_dm.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_checks.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/sql_value.h"
#include "objcomuns/text.h"

namespace mod_exec {

using objcomuns::kLogError;
using objcomuns::SqlValue;
using objcomuns::zlft_ALPHA;
using objcomuns::zlft_NUMERIC;

// Module pointer for this record type; it starts null, so code reading it must run after it is
// assigned.
TEXEC_REG080* EXEC_REG080 = nullptr;

// The balance line, columns 1 to 1200 in this order.
const objcomuns::FieldLayout<TEXEC_REG080> TEXEC_REG080::kCamposRegistro[] = {
    {"E080_TIPODOREGISTRO", "01. Tipo do Registro", 3, zlft_NUMERIC, false},
    {"E080_SEQUENCIAL", "02. Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "03. FILLER", 1, zlft_ALPHA, false, &TEXEC_REG080::EXEC_REG080CamposRegistro2Validate},
    {"E080_ORGAOUNIDADEGESTORA", "04. Unidade ", 10, zlft_NUMERIC, true,
     &TEXEC_REG080::EXEC_REG080CamposRegistro4Validate},
    {"E080_CODIGODOSALDO", "05. Código do Saldo"_cp, 4, zlft_NUMERIC, true,
     &TEXEC_REG080::EXEC_REG080CamposRegistro7Validate},
    {"E080_CODIGODACONTA", "06. Código da Conta"_cp, 9, zlft_NUMERIC, true,
     &TEXEC_REG080::EXEC_REG080CamposRegistro8Validate},
    {"E080_SALDO", "07. Saldo", 15, zlft_NUMERIC, true, &TEXEC_REG080::EXEC_REG080CamposRegistro12Validate},
    {"FILLER2", "08. FILLER", 1147, zlft_ALPHA, false, &TEXEC_REG080::EXEC_REG080CamposRegistro2Validate},
    {"E080_MARCADEFIMDEREGISTRO", "09. Marca de fim de registro", 1, zlft_ALPHA, false},
};

// The span covers the whole static array, so its size is the number of layout entries, nine here.
std::span<const objcomuns::FieldLayout<TEXEC_REG080>> TEXEC_REG080::Layout() { return kCamposRegistro; }

// Both wrappers capture this and call BlocoDoSaldo with the posting flag fixed: true for a new
// balance, false for one already declared.
TEXEC_REG080::TEXEC_REG080(TEXEC_REG000& root)
    : root_(root),
      postaSaldo_([this](const objcomuns::StatementShape& insert) { return BlocoDoSaldo(insert, true); }),
      soInsere_([this](const objcomuns::StatementShape& insert) { return BlocoDoSaldo(insert, false); }) {
    TipoRegistro = "080";
    // The layout widths add up to this length: 3+10+1+10+4+9+15+1147+1 = 1200.
    TamanhoRegistro = 1200;
    NomeTabela = "E080_SLDCNT";
    // Must run before any FieldByName call, since GerarInsertStatement and BlocoDoSaldo find their
    // fields by the names declared here.
    objcomuns::DeclareFields<TEXEC_REG080>(CamposRegistro, *this, kCamposRegistro);
    OnProcessaRegistro = [this](const std::string& tipo, std::int32_t sequencia, std::string_view dados) {
        return AnalisadorRegistroPC2003ProcessaRegistro(tipo, sequencia, dados);
    };
    // Registration comes last, so the root receives a module whose fields and callback are already
    // set.
    root_.AdicionaSubRegistro(this);
}

// Returns nullopt without loading anything once the file is closed; otherwise it returns whatever
// the root's GravarRegistroDB returns for this module.
std::optional<objcomuns::RecordResult> TEXEC_REG080::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& /*p_TipoRegistro*/, std::int32_t /*p_sequencia*/, std::string_view p_DadosTXT) {
    if (analysis::InfArquivo().ArquivoEncerrado) {
        Log(std::string(kMsgRegistroAposEncerramento), kLogError);
        return std::nullopt;
    }
    CarregarRegistro(p_DadosTXT);
    // Whether balances may still be declared is decided by the statement (GerarInsertStatement).
    return root_.GravarRegistroDB(this);
}

// InsertValues runs before the section test, which is why a late balance still has its fields
// checked; a null shape sets ResError and returns an empty statement.
objcomuns::BoundStatement TEXEC_REG080::GerarInsertStatement(bool& ResError, std::string& /*ResMessage*/) {
    std::vector<SqlValue> valores;
    const std::shared_ptr<const objcomuns::StatementShape> insert = InsertValues(valores);
    ResError = insert == nullptr;
    if (ResError) return {};

    database::TInfArquivo& arquivo = analysis::InfArquivo();
    // The 090 and 100 processing clear this flag, so any batch header or entry before this line
    // ends the section.
    if (!arquivo.DeclarandoSaldos) {
        // The fields are still checked, but the empty statement keeps the record out.
        Log("Todos as declarações de saldo das contas contábeis devem ser feitos imediatamente após "
            "o registro 000, ou seja, antes de qualquer lançamento contábil"_cp,
            kLogError);
        return {};
    }

    // These are views into the fields' current text, used both for the duplicate lookup and as the
    // procedure's first three arguments.
    const std::string_view unidade = FieldByName("E080_ORGAOUNIDADEGESTORA")->AsStringView();
    const std::string_view conta = FieldByName("E080_CODIGODACONTA")->AsStringView();
    const std::string_view codigo = FieldByName("E080_CODIGODOSALDO")->AsStringView();
    const database::RuleResult existe = analysis::Dm().JahExisteSaldo(unidade, conta, codigo);
    // Set before the duplicate test, so a file whose balances are all repeats still counts as
    // having declared balances.
    arquivo.PossuiDeclaracaoSaldos = true;
    if (existe.verdict) {
        // Stored again, but posted once only.
        Log(existe.message, kLogError);
        return soInsere_.Wrap(insert, std::move(valores));
    }
    // The four procedure values come first, in the order unit, account, code, balance, because
    // BlocoDoSaldo puts the UPD_SLDCNT call, with its slots in that same order, ahead of the
    // insert. Unit and balance are bound bare; account and code are bound quoted.
    std::vector<SqlValue> posta{SqlValue::BareView(unidade), SqlValue::QuotedView(conta), SqlValue::QuotedView(codigo),
                                SqlValue::BareView(FieldByName("E080_SALDO")->AsStringView())};
    // The insert's own values follow the procedure's, moved out of valores.
    posta.insert(posta.end(), std::make_move_iterator(valores.begin()), std::make_move_iterator(valores.end()));
    return postaSaldo_.Wrap(insert, std::move(posta));
}

// Each procedure slot is given its field's AsStringWidth. With posta false the block holds only
// the insert, so no procedure runs.
objcomuns::StatementShape TEXEC_REG080::BlocoDoSaldo(const objcomuns::StatementShape& insert, bool posta) const {
    objcomuns::StatementShape corpo;
    if (posta) {
        const auto largura = [this](std::string_view campo) { return FieldByName(campo)->AsStringWidth(); };
        corpo.Append("EXECUTE PROCEDURE UPD_SLDCNT(")
            .AppendValue(largura("E080_ORGAOUNIDADEGESTORA"))
            .Append(",")
            .AppendValue(largura("E080_CODIGODACONTA"))
            .Append(",")
            .AppendValue(largura("E080_CODIGODOSALDO"))
            .Append(",")
            .AppendValue(largura("E080_SALDO"))
            .Append(");");
    }
    corpo.Append(insert).Append(";");
    return objcomuns::StatementShape::ExecuteBlock(corpo);
}

void TEXEC_REG080::EXEC_REG080CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaFiller(*this, Sender);
}

void TEXEC_REG080::EXEC_REG080CamposRegistro4Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaUnidadeGestora(*this, Sender);
}

// Balance code: one of the four, or a text found inside their list (so 901 passes).
void TEXEC_REG080::EXEC_REG080CamposRegistro7Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string codigo = Sender.AsString();
    // Appending # anchors each match at a separator: 4911 becomes 4911#, found at offset 10. A
    // failed match is only logged and Result is left unchanged, so the record is not refused here.
    if (std::string_view("4901#4902#4911#4912#").find(codigo + "#") != std::string_view::npos) return;
    Log("Código para declaração do saldo inválido: "_cp + codigo, kLogError);
}

// Account: the only check that refuses a balance; it must be an analytic account of the
// chart, and of the groups 5 or 6 in a budget-law file.
void TEXEC_REG080::EXEC_REG080CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    const std::string conta = Sender.AsString();
    const int situacao = analysis::Dm().ValidaEContaAnalitica(conta);
    // The account is refused unless the switch reaches its default case.
    Result = false;
    // The budget-law group test runs first, so an account outside groups 5 and 6 is refused even
    // when the chart lists it as analytic.
    if (analysis::InfArquivo().Competencia == "901" && !conta.starts_with('5') && !conta.starts_with('6')) {
        Log("Somente as contas dos grupos 5 e 6 são permitidas na declaração de saldos da LOA: conta = "_cp +
                objcomuns::FormataQuebras(conta),
            kLogError);
        return;
    }
    // 0 and 2 are the only refused situations; any other value from ValidaEContaAnalitica accepts
    // the account.
    switch (situacao) {
        case 0:
            Log("Conta inexistente no plano de contas: " + objcomuns::FormataQuebras(conta), kLogError);
            break;
        case 2:
            Log("A declaração de saldos dever ser feita apenas para contas analíticas: "_cp +
                    objcomuns::FormataQuebras(conta),
                kLogError);
            break;
        default:
            Result = true;
    }
}

// Balance value: a number above zero that fits its column; a text that is no number raises the conversion
// error, which ends the record's checks.
void TEXEC_REG080::EXEC_REG080CamposRegistro12Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    const std::string texto = objcomuns::Trim(Sender.AsString());
    // A nullopt here means the trimmed text does not fit the column, and this is the only case
    // that sets Result false.
    const std::optional<objcomuns::Currency> valor = objcomuns::AmountOfColumns(texto, Sender.FieldLength());
    if (!valor) {
        Log("Valor do saldo declarado fora do limite do campo: " + texto, kLogError);
        Result = false;
        return;
    }
    // Zero or a negative amount is only logged; Result stays as it was, so the balance can still
    // be stored.
    if (*valor > objcomuns::Currency{}) return;
    Log("Valor do saldo declarado deve ser maior que zero", kLogError);
}

}  // namespace mod_exec
