#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/memory_tables.h"
#include "database/rule_tables_filler.h"

namespace testsupport {

// The data module's rule tables from a test's own rows, stored as the analysis set-up
// stores them: script and exception accounts without their empty trailing levels, script
// rows in the set-up's order (event, ID, operation D before C, account) and exceptions by
// event and operation whatever order the test gave them in, bank numbers normalised.
// Every table the fixture knows is emptied, so a table the test gave no row stays empty.
//
//   RuleTablesFixture()
//       .Roteiro(3001, 1, "D", "33111010000").Evento(3001, "D").Historico(3001, 1)
//       .PreencherTabelas(dm);
class RuleTablesFixture : public database::RuleTablesFiller {
public:
    RuleTablesFixture& Roteiro(std::int32_t evento, std::int32_t id, std::string op, std::string conta);
    RuleTablesFixture& Excecao(std::int32_t evento, std::string op, std::string conta);
    RuleTablesFixture& Evento(std::int32_t evento, std::string natureza);
    RuleTablesFixture& Historico(std::int32_t evento, std::int32_t hp);
    RuleTablesFixture& Receita(std::string conta);
    RuleTablesFixture& Despesa(std::string conta);
    RuleTablesFixture& Ordenador(std::string cpf, database::Date inicio, database::Date fim);
    RuleTablesFixture& Contador(std::string cpf, database::Date inicio, database::Date fim);
    // Criticar "S": a missing or unknown contract is an error, otherwise an alert.
    RuleTablesFixture& EventoMural(std::int32_t evento, std::string criticar);
    RuleTablesFixture& ContaBancaria(std::string banco, std::string agencia, std::string conta);
    // The set-up never fills contracts; tests do, to reach the checks behind a found one.
    RuleTablesFixture& Contrato(std::string codigoBarra, std::string cnpjFornecedor);

    void PreencherTabelas(database::TPrincipalDM& dm) override;

private:
    std::vector<database::EventoRow> roteiros_;
    std::vector<database::ExptEventoRow> excecoes_;
    std::vector<database::RegEventoRow> eventos_;
    std::vector<database::HPRow> historicos_;
    std::vector<database::ClassificacaoRow> receitas_;
    std::vector<database::ClassificacaoRow> despesas_;
    std::vector<database::ResponsavelRow> ordenadores_;
    std::vector<database::ResponsavelRow> contadores_;
    std::vector<database::EventoMuralRow> mural_;
    std::vector<database::CCBancoRow> contasBancarias_;
    std::vector<database::ContratoRow> contratos_;
};

}  // namespace testsupport
