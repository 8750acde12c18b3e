/*
 * Collects rule-table rows through chained calls, each of which appends to one private list and
 * returns the fixture. PreencherTabelas then empties each of the module's tables and refills it
 * from its list. Script and exception accounts pass through EliminaQuebras, and bank numbers
 * through AjustaStrBanco, at the moment they are added. Only scripts and exceptions are sorted,
 * and on copies, so the stored lists keep the order the test gave and can fill the tables again.
 */
#include "support/rule_tables_fixture.h"

#include <algorithm>
#include <tuple>

#include "objcomuns/account_masks.h"
#include "objcomuns/bank_numbers.h"
#include "database/principal_dm.h"

namespace testsupport {
namespace {

// Emptying first is what leaves a table empty when the test gave it no rows, instead of keeping
// its earlier content.
template <class Row>
void Preenche(database::MemoryTable<Row>& tabela, const std::vector<Row>& linhas) {
    tabela.EmptyDataSet();
    for (const Row& linha : linhas) tabela.Append(linha);
}

// Each revenue or expense account is stored as analytic ("S").
database::ClassificacaoRow Classificacao(std::string conta) {
    database::ClassificacaoRow row;
    row.Conta = conta;
    row.Analit = "S";
    return row;
}

}  // namespace

RuleTablesFixture& RuleTablesFixture::Roteiro(std::int32_t evento, std::int32_t id, std::string op, std::string conta) {
    roteiros_.push_back({evento, id, op, objcomuns::EliminaQuebras(conta)});
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Excecao(std::int32_t evento, std::string op, std::string conta) {
    excecoes_.push_back({evento, op, objcomuns::EliminaQuebras(conta)});
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Evento(std::int32_t evento, std::string natureza) {
    database::RegEventoRow row;
    row.Evento = evento;
    // The description is made from the event number, so event 3001 reads "EVENTO 3001";
    // PartidaSimples is always "N".
    row.Descricao = "EVENTO " + std::to_string(evento);
    row.Natureza = natureza;
    row.PartidaSimples = "N";
    eventos_.push_back(row);
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Historico(std::int32_t evento, std::int32_t hp) {
    historicos_.push_back({evento, hp});
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Receita(std::string conta) {
    receitas_.push_back(Classificacao(std::move(conta)));
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Despesa(std::string conta) {
    despesas_.push_back(Classificacao(std::move(conta)));
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Ordenador(std::string cpf, database::Date inicio, database::Date fim) {
    // The first field is left empty; only the CPF and the period come from the test.
    ordenadores_.push_back({"", cpf, inicio, fim});
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Contador(std::string cpf, database::Date inicio, database::Date fim) {
    contadores_.push_back({"", cpf, inicio, fim});
    return *this;
}

RuleTablesFixture& RuleTablesFixture::EventoMural(std::int32_t evento, std::string criticar) {
    // Only the event and its Criticar flag come from the test; the other two fields are empty.
    mural_.push_back({evento, criticar, "", ""});
    return *this;
}

RuleTablesFixture& RuleTablesFixture::ContaBancaria(std::string banco, std::string agencia, std::string conta) {
    database::CCBancoRow row;
    row.BANCO = objcomuns::AjustaStrBanco(banco);
    row.AGENCIA = objcomuns::AjustaStrBanco(agencia);
    row.CONTA = objcomuns::AjustaStrBanco(conta);
    row.APLICACAO = "N\xC3O";
    contasBancarias_.push_back(row);
    return *this;
}

RuleTablesFixture& RuleTablesFixture::Contrato(std::string codigoBarra, std::string cnpjFornecedor) {
    database::ContratoRow row;
    row.CodigoBarra = codigoBarra;
    row.CNPJFornecedor = cnpjFornecedor;
    contratos_.push_back(row);
    return *this;
}

void RuleTablesFixture::PreencherTabelas(database::TPrincipalDM& dm) {
    // The set-up's queries: scripts by event, id, operation descending, account; exceptions
    // by event and operation, each script row's accounts in the order written.
    std::vector<database::EventoRow> roteiros = roteiros_;
    // The operation is compared with a and b swapped, so within one event and ID the operations
    // sort descending (D before C) while the other keys sort ascending. The stable sort keeps
    // exact ties in the order given.
    std::ranges::stable_sort(roteiros, [](const database::EventoRow& a, const database::EventoRow& b) {
        return std::tie(a.Evento, a.ID, b.OP.str(), a.Conta.str()) < std::tie(b.Evento, b.ID, a.OP.str(), b.Conta.str());
    });
    std::vector<database::ExptEventoRow> excecoes = excecoes_;
    // Exceptions sort by event and then by operation, ascending; the account is not a key, so rows
    // with the same event and operation keep the order they were added in.
    std::ranges::stable_sort(excecoes, [](const database::ExptEventoRow& a, const database::ExptEventoRow& b) {
        return std::tie(a.Evento, a.OP.str()) < std::tie(b.Evento, b.OP.str());
    });

    Preenche(dm.cdEventos, roteiros);
    Preenche(dm.cdExptEventos, excecoes);
    Preenche(dm.cdRegEventos, eventos_);
    Preenche(dm.cdHP, historicos_);
    Preenche(dm.cdReceitas, receitas_);
    Preenche(dm.cdDespesas, despesas_);
    Preenche(dm.cdOrdenadores, ordenadores_);
    Preenche(dm.cdContadores, contadores_);
    Preenche(dm.cdEventosMural, mural_);
    Preenche(dm.cdCCBanco, contasBancarias_);
    Preenche(dm.cdContratos, contratos_);
}

}  // namespace testsupport
