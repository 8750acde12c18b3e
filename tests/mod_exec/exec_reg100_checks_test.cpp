/*
 * Runs single 100 entries of a clean generated file through the analysis run and pins, case by
 * case, what is logged for the entry's sequential. That covers messages from the entry's checks,
 * the driver and the batch comparison, which of them are alerts, and whether the entry ends up in
 * E100_REL. Roda fills the fixture's rule tables, applies a case's extra rule rows and empties the
 * work tables before each run; Do and Armazenado read the outcome. The first table runs a monthly
 * file; the second turns the same file into a budget-law declaration of competence 901.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "objcomuns/account_masks.h"
#include "database/principal_dm.h"
#include "exec_clean_file_run.h"
#include "support/cp1252.h"

namespace exectest {
namespace {

using database::TPrincipalDM;
using testsupport::Cp1252;
using testsupport::ExecFileGenerator;
using testsupport::ExecRecord;
using testsupport::NthRecord;
using testsupport::Zeros;

// The clean file of these tests: header (1), balances (2 to 9), the batch 0000000001 of
// event 3001 (expense) dated 01012025 at 10 with its entries 11 (debit of 1,00 to
// 331110100) and 12 (credit to 211110100), the batch of event 4001 (revenue) at 13 with its
// entries 14 (debit of 159,38 to 111110100) and 15, and the trailer (16). Every entry is of
// the unit 0000001234, history 1 or 2, classification 3390300000 or 1112020000, source
// 10010000, function 10, sub-function 301, project 2/001, document 01 NE<n>, creditor
// 11222333000181, power/body 10001, bank 000 and no bank account, no contract.
class ExecReg100 : public ExecCleanFileRun {
protected:
    std::vector<ExecRecord> Clean() const { return ExecFileGenerator(fixture, {}).Records(); }

    // Runs as the analysis command does, with rule rows a case adds to the fixture's.
    bool Roda(const std::vector<ExecRecord>& records, const std::function<void(TPrincipalDM&)>& regras = {}) {
        // The fixture's rule tables are filled first, and only then may a case add or edit rows:
        // Natureza edits the 3001 event row the fixture put there, and Excecao, Mural and
        // ContaBancaria append beside the fixture's rows.
        fixture.PrepararArquivo(window.InfArquivo);
        fixture.Regras().PreencherTabelas(dm);
        if (regras) regras(dm);
        // A failure to empty the work tables throws rather than running on rows left by the
        // previous case.
        if (!dm.DeleteAll()) throw std::runtime_error("work tables not emptied");
        return Run(testsupport::ExecText(records));
    }

    // Entries of the given log, of any type, whose sequential equals the number's decimal text, in
    // log order. Driver entries of type 000 are kept along with type 100.
    static std::vector<LogEntry> Do(const std::vector<LogEntry>& log, int sequencial) {
        std::vector<LogEntry> doRegistro;
        std::ranges::copy_if(log, std::back_inserter(doRegistro),
                             [&](const LogEntry& e) { return e.sequencial == std::to_string(sequencial); });
        return doRegistro;
    }

    // True when E100_REL has a row carrying this sequential; entries refused before storing leave
    // none.
    bool Armazenado(int sequencial) {
        const std::vector<std::string> armazenados = Sequenciais("E100_REL", "E100_SEQUENCIAL");
        return std::ranges::find(armazenados, std::to_string(sequencial)) != armazenados.end();
    }
};

// An expected type-100 entry; the message is written in UTF-8 and converted with Cp1252 to compare
// with the log.
LogEntry E(int sequencial, const std::string& utf8) { return {std::to_string(sequencial), "100", Cp1252(utf8)}; }
// What the driver reports about the record it holds: a failure inside the checks, a control
// character of the line.
LogEntry Driver(int sequencial, const std::string& utf8) { return {std::to_string(sequencial), "000", Cp1252(utf8)}; }

// Closes the list of a refused entry's own errors, after its other messages.
const std::string kNaoValido = "Registro Não Válido - Abortando";
// Prefix of the driver's report when reading a field fails; the rest is the conversion's own text,
// such as 'null' is not a valid integer value.
const std::string kExecucao = "Erro na execução do registro: ";

// The control-character message naming a field by its alias, such as "13. Complemento do Histórico
// Padrão".
std::string Caracteres(const std::string& alias) {
    return "Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo '" + alias + "'";
}
// Pads the sequential to ten digits and appends the column: 11 and 68 give "... sequencial
// 0000000011 posição 68".
std::string Posicao(int sequencial, int coluna) {
    const std::string numero = std::to_string(sequencial);
    return "Existem caracteres inválidos (abaixo de ASCII 32) no sequencial " + std::string(10 - numero.size(), '0') +
           numero + " posição " + std::to_string(coluna);
}
// The double space after Agencia is part of the message and must stay for the comparison; cases
// pass "null" as the account when none was given.
std::string ContaNaoCadastrada(const std::string& banco, const std::string& agencia, const std::string& conta) {
    return "A conta bancária indicada não foi encontrada na relação de contas bancárias cadastradas no QRT do KRV "
           "para esta unidade: Banco = " + banco + " Agencia  = " + agencia + " Conta = " + conta;
}

// Rule rows of the cases, as the set-up stores them.
void Excecao(TPrincipalDM& dm, std::int32_t evento, const char* op, const char* conta) {
    // Appends an exception row of event, operation and account, the account passed through
    // EliminaQuebras as the set-up does.
    dm.cdExptEventos.Append({evento, op, objcomuns::EliminaQuebras(conta)});
}
// Returns the appended row by reference, so a case can change it afterwards. The row holds digits
// only, without punctuation or leading zeros, while entries write 001, 1234-5 and 0056789-0, and
// the cases expect these to match.
database::CCBancoRow& ContaBancaria(TPrincipalDM& dm) {
    // Bank 001, agency 1234 digit 5, account 56789 digit 0.
    database::CCBancoRow row;
    row.BANCO = "1";
    row.AGENCIA = "12345";
    row.CONTA = "567890";
    return dm.cdCCBanco.Append(row);
}
// Adds the bid-board row of event 3001 with the given critique flag, S or N in these cases.
void Mural(TPrincipalDM& dm, const char* criticar) { dm.cdEventosMural.Append({3001, criticar, "", ""}); }
// Changes the nature of the 3001 event row the fixture filled; it dereferences the Find result, so
// that row must be there.
void Natureza(TPrincipalDM& dm, const char* natureza) {
    dm.cdRegEventos.Find([](const database::RegEventoRow& r) { return r.Evento == 3001; })->Natureza = natureza;
}

// One row of a table. It defaults to entry 11, no extra rule rows and no support SQL.
struct Caso {
    const char* nome;
    std::function<void(std::vector<ExecRecord>&)> altera;
    std::vector<LogEntry> erros;    // about the changed entry, in order
    std::vector<LogEntry> alertas;  // about it, in order
    bool armazenado;
    int sequencial = 11;
    std::function<void(TPrincipalDM&)> regras = {};
    const char* preparo = nullptr;  // a support row the case needs
};

// Sets a field of the first entry (11).
std::function<void(std::vector<ExecRecord>&)> Campo(const char* nome, testsupport::FieldValue valor) {
    // Captures name and value by copy, because the function runs after Campo has returned.
    return [=](std::vector<ExecRecord>& r) { NthRecord(r, "100").Set(nome, valor); };
}
// Sets fields of the nth entry.
std::function<void(std::vector<ExecRecord>&)> Campos(int n, std::vector<std::pair<const char*, std::string>> valores) {
    // n counts entries from zero in file order: 0 is entry 11, 1 is 12, and 2 is 14, the revenue
    // event's debit.
    return [=](std::vector<ExecRecord>& r) {
        for (const auto& [nome, valor] : valores) NthRecord(r, "100", n).Set(nome, valor);
    };
}

TEST_F(ExecReg100, EachFaultOfAnEntryGivesItsMessagesAndDecidesWhetherItIsStored) {
    // The tail some messages append to name record 11 in ten digits.
    const std::string numeroDeSeq = "Sequencial do arquivo 0000000011";
    // Each case either edits the clean file or adds rule rows, and lists every log line of its
    // sequential in log order, including the batch's own comparisons of the entry. Accounts appear
    // through the chart's mask, so 331110100 reads 3.3.1.1.1.01.00. A refused entry ends with
    // kNaoValido; a control character adds the driver's position line after it. When the driver
    // fails to read a field, only that driver line appears and nothing is stored.
    const std::vector<Caso> casos = {
        // Unit and date.
        {"a unit and a date that both differ from the batch: two errors, the unit's first; the unit has eight "
         "significant digits whose last seven are the body's, so the unit check passes",
         Campos(0, {{"E100_ORGAOUNIDADEGESTORA", "0010001234"}, {"E100_DATADOLANCAMENTO", "15012025"}}),
         {E(11, "A unidade informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Unidade do lote = 0000001234 Unidade no lançamento "
                "= 0010001234"),
          E(11, "A data informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Data do lote = 01012025 Data no lançamento = "
                "15012025")},
         {}, true},
        {"a unit of another body is reported by the unit check and by the batch",
         Campo("E100_ORGAOUNIDADEGESTORA", "0000005678"),
         {E(11, "Nas prestações de contas mensais não é permitido lançamentos contábeis de órgão diferente do "
                "responsável pela entrega do arquivo: Órgão no lançamento contábil = 0000005678 Órgão responsável "
                "pelo arquivo = 0001234"),
          E(11, "A unidade informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Unidade do lote = 0000001234 Unidade no lançamento "
                "= 0000005678")},
         {}, true},
        {"a date outside the period", Campo("E100_DATADOLANCAMENTO", "01022025"),
         {E(11, "Data do lançamento fora do período permitido para esta competência. Data do lançamento = 01022025"),
          E(11, "A data informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Data do lote = 01012025 Data no lançamento = "
                "01022025")},
         {}, true},
        {"an impossible date the rules read as a day outside the period: the entry's own rules judge it and refuse "
         "it, the batch compares it",
         Campo("E100_DATADOLANCAMENTO", "32022024"),
         {E(11, "Data do lançamento fora do período permitido para esta competência. Data do lançamento = 32022024"),
          E(11, "CPF do Ordenador não consta nos registros de ordenadores da unidade gestora ou data do lançamento fora "
                "do período de ordenação do mesmo. CPF = 12345678909 Data do lançamento = 32022024"),
          E(11, "CPF do Contador não consta nos registros de contadores da unidade gestora ou data do lançamento fora do "
                "período de atuação do mesmo. CPF = 98765432100 Data do lançamento = 32022024"),
          E(11, kNaoValido),
          E(11, "A data informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Data do lote = 01012025 Data no lançamento = "
                "32022024")},
         {}, false},
        {"an impossible date the rules read as a day of the period: no rule refuses it, so it is refused before "
         "storing, and the batch never sees the entry",
         Campo("E100_DATADOLANCAMENTO", "32012025"),
         {Driver(11, kExecucao + "Data inválida no campo 07. Data do Lançamento: 32012025")}, {}, false},
        {"an impossible date of an entry its own rules refuse: only the rules and the batch speak",
         Campos(0, {{"E100_CODIGODACONTA", "999999999"}, {"E100_DATADOLANCAMENTO", "32012025"}}),
         {E(11, "Conta inexistente no plano de contas: 9.9.9.9.9.99.99"), E(11, kNaoValido),
          E(11, "A data informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Data do lote = 01012025 Data no lançamento = "
                "32012025")},
         {}, false},

        // Event, account, history.
        {"an event without a script: its account and history cannot be the event's either",
         Campo("E100_CODIGODOEVENTO", "9999"),
         {E(11, "Código do evento inválido: 9999"),
          E(11, "Conta não permitida para esta operação contábil neste evento: OP = D Evento = 9999 Conta = "
                "3.3.1.1.1.01.00"),
          E(11, "Código do histórico padrão inválido para este evento: HP = 00001 Evento = 9999"), E(11, kNaoValido)},
         {}, false},
        {"an account missing from the chart", Campo("E100_CODIGODACONTA", "999999999"),
         {E(11, "Conta inexistente no plano de contas: 9.9.9.9.9.99.99"), E(11, kNaoValido)}, {}, false},
        {"a synthetic account", Campo("E100_CODIGODACONTA", "331110000"),
         {E(11, "Conta deve ser analítica para receber lançamentos: 3.3.1.1.1.00.00"), E(11, kNaoValido)}, {}, false,
         11, {}, "insert into AUX_PLANOUNICO (CONTA, ANALIT, TAMANHO) values ('331110000', 'N', 5)"},
        {"an exception of the event and operation, although a script row covers the account", {},
         {E(11, "Conta não permitida para esta operação contábil neste evento (verifique as exceções deste evento): "
                "OP = D Evento = 3001 Conta = 3.3.1.1.1.01.00"),
          E(11, kNaoValido)},
         {}, false, 11, [](TPrincipalDM& dm) { Excecao(dm, 3001, "D", "33111000000"); }},
        {"an exception for the other operation does not apply", {}, {}, {}, true, 11,
         [](TPrincipalDM& dm) { Excecao(dm, 3001, "C", "33111000000"); }},
        {"an analytic account of another event's script", Campo("E100_CODIGODACONTA", "111110100"),
         {E(11, "Conta não permitida para esta operação contábil neste evento: OP = D Evento = 3001 Conta = "
                "1.1.1.1.1.01.00"),
          E(11, kNaoValido)},
         {}, false},
        {"the script check takes either operation: the event's credit account on a debit passes",
         Campo("E100_CODIGODACONTA", "211110100"), {}, {}, true},
        {"a history of another event", Campo("E100_CODIGODOHISTORICOPADRAO", Zeros(2)),
         {E(11, "Código do histórico padrão inválido para este evento: HP = 00002 Evento = 3001")}, {}, true},
        {"a blank history is no number: the checks end, the driver reports, the batch never sees the entry",
         Campo("E100_CODIGODOHISTORICOPADRAO", ""), {Driver(11, kExecucao + "'null' is not a valid integer value")},
         {}, false},
        {"a blank history complement is an alert", Campo("E100_COMPLEMDOHISTORICOPADRAO", ""), {},
         {E(11, "Complemento do Cód. Histórico Padrão em Branco : 00001")}, true},
        {"a control character inside the complement refuses the entry", Campo("E100_COMPLEMDOHISTORICOPADRAO", "ABC\tDEF"),
         {E(11, Caracteres("13. Complemento do Histórico Padrão")), E(11, kNaoValido), Driver(11, Posicao(11, 68))}, {},
         false},

        // Value.
        {"a zero value", Campo("E100_VALOR", Zeros(0)), {E(11, "Valor do lançamento deve ser diferente de zero")}, {},
         true},
        {"a blank value is no number", Campo("E100_VALOR", ""),
         {Driver(11, kExecucao + "'null' is not a valid floating point value")}, {}, false},

        // Budget classification.
        {"a function outside the table for an expense event", Campo("E100_CODFUNCAO", "99"),
         {E(11, "Deve ser informado um código de função para este evento: Evento = 3001 Função = 99")}, {}, true},
        {"a sub-function outside the table for an expense event", Campo("E100_CODSUBFUNCAO", "999"),
         {E(11, "Deve ser informado um código de sub-função para este evento: Evento = 3001 Sub-função = 999")}, {},
         true},
        {"a revenue event demands no function", Campos(2, {{"E100_CODFUNCAO", "99"}, {"E100_CODSUBFUNCAO", "999"}}), {},
         {}, true, 14},
        {"a blank programme description for an expense event", Campo("E100_DESCRICAODOPROGRAMA", ""),
         {E(11, "Deve ser informada uma descrição do programa para este evento: Evento = 3001")}, {}, true},
        {"a control character in the programme description refuses it, nothing more",
         Campo("E100_DESCRICAODOPROGRAMA", "A\x01" "B"),
         {E(11, Caracteres("21. Descrição do programa")), E(11, kNaoValido), Driver(11, Posicao(11, 403))}, {}, false},
        {"a blank project description for an expense event", Campo("E100_DESCRIDOPROJETOATIVIDADE", ""),
         {E(11, "Deve ser informada uma descrição de projeto/atividade para este evento: Evento = 3001")}, {}, true},
        {"a blank description of a revenue event", Campos(2, {{"E100_DESCRICAODOPROGRAMA", ""},
                                                             {"E100_DESCRIDOPROJETOATIVIDADE", ""}}),
         {}, {}, true, 14},
        {"project number and code zero for an expense event is an alert",
         Campos(0, {{"E100_NUMPROJETOATIVIDADE", "000"}, {"E100_CODPROJETOATIVIDADE", "0"}}), {},
         {E(11, "Deve ser informado um número de projeto/atividade para este evento: Evento = 3001")}, true},
        {"a zero project number makes the code read: a blank code is no number",
         Campos(0, {{"E100_NUMPROJETOATIVIDADE", "000"}, {"E100_CODPROJETOATIVIDADE", ""}}),
         {Driver(11, kExecucao + "'null' is not a valid integer value")}, {}, false},
        {"a revenue event's project codes are not read", Campos(2, {{"E100_NUMPROJETOATIVIDADE", ""},
                                                                    {"E100_CODPROJETOATIVIDADE", ""}}),
         {}, {}, true, 14},
        {"source of funds not given is an alert and nothing else", Campo("E100_CODIGODAFONTEDERECURSOS", "00000000"), {},
         {E(11, "ATENÇÃO: Código da fonte de recursos não informado")}, true},
        {"a source missing from the table", Campo("E100_CODIGODAFONTEDERECURSOS", "10020000"),
         {E(11, "Código da fonte de recursos não existe na tabela: Fonte = 10020000")}, {}, true},
        {"a 9 source is the 1 source", Campo("E100_CODIGODAFONTEDERECURSOS", "90010000"), {}, {}, true},
        {"a blank source", Campo("E100_CODIGODAFONTEDERECURSOS", ""),
         {E(11, "Código da fonte de recursos inválido. Não pode ser deixado em branco.")}, {}, true},
        {"a blank expense nature", Campo("E100_RECEITADESPESA", ""),
         {E(11, "O evento informado neste registro requer que seja informada uma Natureza da Despesa: Evento = 3001")},
         {}, true},
        {"an expense nature missing from the table", Campo("E100_RECEITADESPESA", "3390309999"),
         {E(11, "Natureza da Despesa indicada não existe na tabela: Evento = 3001 Natureza da Despesa  = 3390309999")},
         {}, true},
        {"a revenue classification of ten zeros for a revenue event", Campos(2, {{"E100_RECEITADESPESA", "0000000000"}}),
         {E(14, "Classificação da Receita indicada não existe na tabela: Evento = 4001 Classificação da Receita = "
                "0000000000")},
         {}, true, 14},
        {"a blank revenue classification", Campos(2, {{"E100_RECEITADESPESA", ""}}),
         {E(14, "O evento informado neste registro requer que seja informada uma Classificação da Receita: Evento = "
                "4001")},
         {}, true, 14},
        {"an event of another nature takes ten zeros", Campo("E100_RECEITADESPESA", "0000000000"), {}, {}, true, 11,
         [](TPrincipalDM& dm) { Natureza(dm, "P"); }},
        {"an event of another nature takes a code of either table", {}, {}, {}, true, 11,
         [](TPrincipalDM& dm) { Natureza(dm, "P"); }},
        {"an event of another nature with a code of neither table", Campo("E100_RECEITADESPESA", "5555555555"),
         {E(11, "Classificação da Receita ou Natureza da Despesa não encontrada: Classificação da Receita ou Natureza "
                "da Despesa  = 5555555555")},
         {}, true, 11, [](TPrincipalDM& dm) { Natureza(dm, "P"); }},
        {"an event of another nature without a code", Campo("E100_RECEITADESPESA", ""), {}, {}, true, 11,
         [](TPrincipalDM& dm) { Natureza(dm, "P"); }},

        // Texts, document and creditor.
        {"a control character in a text field refuses the entry", Campo("E100_NUMERODALEI", "LE\x01I"),
         {E(11, Caracteres("28. Número da lei")), E(11, kNaoValido), Driver(11, Posicao(11, 620))}, {}, false},
        {"fillers take any content", Campos(0, {{"FILLER1", "X"}, {"FILLER2", "YY"}, {"FILLER4", "Z"}}), {}, {}, true},
        {"a document number without its type", Campo("E100_TIPODEDOCUMENTOPROCESSADO", "00"),
         {E(11, "Deve ser informato o Tipo de Documento Processado: " + numeroDeSeq), E(11, kNaoValido)}, {}, false},
        {"no document: no type, creditor or name needed",
         Campos(0, {{"E100_TIPODEDOCUMENTOPROCESSADO", "00"}, {"E100_NUMERODODOCUMENTO", ""},
                    {"E100_CPFCNPJDOCREDOR", ""}, {"E100_NOMEDOCREDOR", ""}}),
         {}, {}, true},
        {"a blank document type is no number", Campo("E100_TIPODEDOCUMENTOPROCESSADO", ""),
         {Driver(11, kExecucao + "'null' is not a valid integer value")}, {}, false},
        {"a creditor of zeros", Campo("E100_CPFCNPJDOCREDOR", Zeros(0)),
         {E(11, "Deve ser informato o CPF/CNPJ do credor: " + numeroDeSeq), E(11, kNaoValido)}, {}, false},
        {"a creditor whose check digits fail", Campo("E100_CPFCNPJDOCREDOR", "11222333000180"),
         {E(11, "(CNPJ 11222333000180) O número do CNPJ informado não é válido: " + numeroDeSeq), E(11, kNaoValido)},
         {}, false},
        {"a CPF right-aligned in the creditor field", Campo("E100_CPFCNPJDOCREDOR", "00012345678909"), {}, {}, true},
        {"a blank creditor name with a document", Campo("E100_NOMEDOCREDOR", ""),
         {E(11, "Deve ser informato o Nome do credor: " + numeroDeSeq), E(11, kNaoValido)}, {}, false},

        // Officer and accountant.
        {"an authorising officer the body does not have", Campo("E100_CPFDOORDENADOR", "11111111111"),
         {E(11, "CPF do Ordenador não consta nos registros de ordenadores da unidade gestora ou data do lançamento "
                "fora do período de ordenação do mesmo. CPF = 11111111111 Data do lançamento = 01012025"),
          E(11, kNaoValido)},
         {}, false},
        {"an accountant the body does not have", Campo("E100_CPFDOCONTADOR", "11111111111"),
         {E(11, "CPF do Contador não consta nos registros de contadores da unidade gestora ou data do lançamento fora "
                "do período de atuação do mesmo. CPF = 11111111111 Data do lançamento = 01012025"),
          E(11, kNaoValido)},
         {}, false},

        // Bank account: one check for the account and again for the optional account.
        {"a bank account missing from the registered ones is reported once per field",
         Campos(0, {{"E100_BANCO", "001"}, {"E100_AGENCIA", "1234"}, {"E100_CONTACORRENTE", "56789"}}),
         {E(11, ContaNaoCadastrada("001", "1234", "56789")), E(11, ContaNaoCadastrada("001", "1234", "56789"))}, {},
         true},
        {"a bank and agency without an account are looked up with the optional account",
         Campos(0, {{"E100_BANCO", "001"}, {"E100_AGENCIA", "1234"}}),
         {E(11, ContaNaoCadastrada("001", "1234", "null")), E(11, ContaNaoCadastrada("001", "1234", "null"))}, {},
         true},
        {"a registered account is found once normalised",
         Campos(0, {{"E100_BANCO", "001"}, {"E100_AGENCIA", "1234-5"}, {"E100_CONTACORRENTE", "0056789-0"}}), {}, {},
         true, 11, ContaBancaria},
        {"the optional account is looked up without the account",
         Campos(0, {{"E100_BANCO", "001"}, {"E100_AGENCIA", "1234-5"}, {"E100_CONTACORRENTE_OPC", "567890"}}), {}, {},
         true, 11, ContaBancaria},
        {"both accounts: reported once per field, the account looked up",
         Campos(0, {{"E100_BANCO", "001"},
                    {"E100_AGENCIA", "1234-5"},
                    {"E100_CONTACORRENTE", "0056789-0"},
                    {"E100_CONTACORRENTE_OPC", "00000000000000999999"}}),
         {E(11, "Deve-se preencher a conta corrente OU a conta corrente opcional apenas. Não se deve preencher as duas "
                "no mesmo registro: Banco = 001 Agencia  = 1234-5 Conta = 0056789-0 Conta opcional = "
                "00000000000000999999"),
          E(11, "Deve-se preencher a conta corrente OU a conta corrente opcional apenas. Não se deve preencher as duas "
                "no mesmo registro: Banco = 001 Agencia  = 1234-5 Conta = 0056789-0 Conta opcional = "
                "00000000000000999999")},
         {}, true, 11, ContaBancaria},
        {"zeros over the whole field are no account: without bank and agency nothing is looked up",
         Campos(0, {{"E100_AGENCIA", "0000000000"}, {"E100_CONTACORRENTE", "0000000000"},
                    {"E100_CONTACORRENTE_OPC", "00000000000000000000"}}),
         {}, {}, true},
        {"a control character in a registered account refuses it",
         Campos(0, {{"E100_BANCO", "001"}, {"E100_AGENCIA", "1234-5"}, {"E100_CONTACORRENTE", "567890\x01" "X"}}),
         {E(11, Caracteres("61. Conta Corrente")), E(11, kNaoValido), Driver(11, Posicao(11, 1016))}, {}, false, 11,
         [](TPrincipalDM& dm) {
             // The registered row carries the same character as the entry's account; the expected
             // log holds only the character messages and no not-registered ones.
             ContaBancaria(dm).CONTA = "567890\x01X";
         }},

        // Bid-board contract.
        {"a contract missing for an event the bid board criticises is an error", {},
         {E(11, "É requerida a indicação do Código do Contrato do Mural de Licitações do KRV para este evento. Evento "
                "= 3001")},
         {}, true, 11, [](TPrincipalDM& dm) { Mural(dm, "S"); }},
        {"otherwise an alert", {}, {},
         {E(11, "É requerida a indicação do Código do Contrato do Mural de Licitações do KRV para este evento. Evento "
                "= 3001")},
         true, 11, [](TPrincipalDM& dm) { Mural(dm, "N"); }},
        {"forty-eight zeros are no contract", Campo("E100_CONTRATOMURAL", std::string(48, '0')),
         {E(11, "É requerida a indicação do Código do Contrato do Mural de Licitações do KRV para este evento. Evento "
                "= 3001")},
         {}, true, 11, [](TPrincipalDM& dm) { Mural(dm, "S"); }},
        {"with no contracts known every given contract is unknown", Campo("E100_CONTRATOMURAL", "CT-2025-001"),
         {E(11, "O Código do Contrato informado não existe no Mural de Licitações do KRV para este município. Evento = "
                "3001 Código do Contrato = CT-2025-001")},
         {}, true, 11, [](TPrincipalDM& dm) { Mural(dm, "S"); }},
        {"a contract of another supplier", Campo("E100_CONTRATOMURAL", "CT-2025-001"), {},
         {E(11, "O fornecedor informado para este Código de Contrato está em desacordo com o fornecedor informado no "
                "Mural de Licitações do KRV. Evento = 3001 Código do Contrato = CT-2025-001 CPF/CNPJ do Fornecedor = "
                "11222333000181")},
         true, 11,
         [](TPrincipalDM& dm) {
             // The event is not criticised, so the supplier mismatch comes as an alert and the
             // entry is still stored.
             Mural(dm, "N");
             // A known contract whose supplier differs from the entry's creditor 11222333000181.
             database::ContratoRow contrato;
             contrato.CodigoBarra = "CT-2025-001";
             contrato.CNPJFornecedor = "99888777000166";
             dm.cdContratos.Append(contrato);
         }},
        {"the contract's supplier and the creditor compared in 14 digits",
         Campos(0, {{"E100_CPFCNPJDOCREDOR", "00012345678909"}, {"E100_CONTRATOMURAL", "CT-2025-001"}}), {}, {}, true,
         11,
         [](TPrincipalDM& dm) {
             // Criticised event, so a mismatch would be an error; the case expects none.
             Mural(dm, "S");
             database::ContratoRow contrato;
             contrato.CodigoBarra = "CT-2025-001";
             // An eleven-digit CPF; the entry gives the same CPF right-aligned in fourteen digits
             // as 00012345678909, and the two must match.
             contrato.CNPJFornecedor = "12345678909";
             dm.cdContratos.Append(contrato);
         }},
        {"a contract of an event outside the bid board is not looked up", Campo("E100_CONTRATOMURAL", "CT-2025-001"),
         {}, {}, true},

        // Power and body.
        {"a zero body part", Campo("E100_PODERORGAO", "10000"),
         {E(11, "Deve ser informada a classificação institucional da unidade jurisdicionada no formato XX.XXX")}, {},
         true},
        {"a zero power part", Campo("E100_PODERORGAO", "00001"),
         {E(11, "Deve ser informada a classificação institucional da unidade jurisdicionada no formato XX.XXX")}, {},
         true},
        {"a blank power/body is no number", Campo("E100_PODERORGAO", ""),
         {E(11, "O conteúdo do campo Poder/Órgão não é um número válido: null")}, {}, true},
        {"two digits whose power part is above zero leave no body part", Campo("E100_PODERORGAO", "01"),
         {Driver(11, kExecucao + "'' is not a valid integer value")}, {}, false},

        // After the trailer.
        {"an entry after the trailer gives one error and nothing else",
         [](std::vector<ExecRecord>& r) {
             // A copy of entry 11, renumbered 17 and appended after the trailer.
             ExecRecord depois = NthRecord(r, "100");
             depois.Set("E100_SEQUENCIAL", Zeros(17));
             depois.Set("E100_CODIGODACONTA", "999999999");  // would be refused for itself
             r.push_back(depois);
         },
         {E(17, "Um registro 999 já foi processado, não pode haver mais registros no arquivo após o mesmo")}, {}, false,
         17},
    };

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The case's support SQL runs and is committed before the file is built and run.
        if (caso.preparo != nullptr) {
            Exec(caso.preparo);
            dm.Commit();
        }
        std::vector<ExecRecord> records = Clean();
        // Cases that only add rule rows leave altera empty, so it is checked before the call.
        if (caso.altera) caso.altera(records);
        ASSERT_TRUE(Roda(records, caso.regras));
        // Only lines of the case's sequential are compared, so messages about other records, such
        // as batch closings on 13, have no bearing here.
        EXPECT_EQ(Do(Errors(), caso.sequencial), caso.erros);
        EXPECT_EQ(Do(Alerts(), caso.sequencial), caso.alertas);
        EXPECT_EQ(Armazenado(caso.sequencial), caso.armazenado);
    }
}

TEST_F(ExecReg100, WhatABudgetLawFileChecksOtherwise) {
    // A document of competence 901 with its movement period, committed before any run reads it.
    Exec("insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DT_INICIO_MOVIMENTACAO, "
         "DT_FIM_MOVIMENTACAO) values (9901, 901, '2025-01-01', '2025-12-31')");
    dm.Commit();
    // The file is the clean monthly one with the budget law's declaration type.
    std::vector<ExecRecord> lei = Clean();
    NthRecord(lei, "000").Set("e000_tipoDeclaracao", "901");
    // The fixture is told competence 901 and monthly content, matching the header's declaration
    // type.
    fixture.competencia = "901";
    fixture.conteudoMensal = true;
    // The clean file's event is not one of the budget law's: every case has that error first.
    const LogEntry evento = E(11, "Código do evento não permitido para esta competência: 3001");
    // The unit case logs the unit lookup before the event error and the batch's unit comparison
    // after it. Officer, accountant and a creditor of zeros pass in this file. A blank creditor
    // name still refuses the entry.
    const std::vector<Caso> casos = {
        {"any authorising officer and accountant",
         Campos(0, {{"E100_CPFDOORDENADOR", "11111111111"}, {"E100_CPFDOCONTADOR", "11111111111"}}), {evento}, {},
         true},
        {"a creditor of zeros with a document", Campo("E100_CPFCNPJDOCREDOR", Zeros(0)), {evento}, {}, true},
        {"a unit is not compared with the delivering body but looked up among the municipality's",
         Campo("E100_ORGAOUNIDADEGESTORA", "0000009999"),
         {E(11, "Órgão inexistente na listagem de órgãos para o município selecionado ou não foi credenciado como "
                "unidade gestora para o exercício: Órgão = 0000009999"),
          evento,
          E(11, "A unidade informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                "correspondem. Identificador do lote = 0000000001 Unidade do lote = 0000001234 Unidade no lançamento "
                "= 0000009999")},
         {}, true},
        {"a blank creditor name with a document",
         Campo("E100_NOMEDOCREDOR", ""),
         {evento, E(11, "Deve ser informato o Nome do credor: Sequencial do arquivo 0000000011"), E(11, kNaoValido)},
         {}, false},
    };
    // Each case starts from the same budget-law file. Every case here has an altera, so it is
    // called unchecked, and Roda adds no extra rule rows.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<ExecRecord> records = lei;
        caso.altera(records);
        ASSERT_TRUE(Roda(records));
        EXPECT_EQ(Do(Errors(), caso.sequencial), caso.erros);
        EXPECT_EQ(Do(Alerts(), caso.sequencial), caso.alertas);
        EXPECT_EQ(Armazenado(caso.sequencial), caso.armazenado);
    }
}

}  // namespace
}  // namespace exectest
