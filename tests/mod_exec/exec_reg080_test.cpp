/*
 * Checks the balance record (type 080). For each fault it checks the whole error log, whether the
 * record reaches E080_SLDCNT and, where it matters, what was posted to AUX_SLDCNT, E100_SLDCNT or
 * AUX_PLANOUNICO. Each case starts from the ExecCleanFileRun clean file, edits it with NthRecord
 * and Set, and runs it with RunRecords. A balance that is refused or posted wrongly leaves an
 * account inconsistent, so the driver's end-of-file message at the trailer's sequential 16 often
 * follows. Two tests drive reg080 alone to check the statement it builds, once as SQL text and
 * once with its values bound. The last test switches the file to period 901.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exec_clean_file_run.h"
#include "support/cp1252.h"

namespace exectest {
namespace {

using testsupport::Cp1252;
using testsupport::ExecFileGenerator;
using testsupport::ExecRecord;
using testsupport::NthRecord;
using testsupport::Zeros;

// The clean file of these tests: header (1), the balances of four accounts (2 to 9: an
// opening and a closing each, the first account 331110100 at 2 and 3), two batches of two
// entries (10 to 12, 13 to 15) and the trailer (16).
class ExecReg080 : public ExecCleanFileRun {
protected:
    // Builds a fresh set of records on each call, so one case's edits never reach the next.
    std::vector<ExecRecord> Clean() const { return ExecFileGenerator(fixture, {}).Records(); }
};

// An error entry as the log reads it: the sequential without leading zeros, the type 080, and the
// message converted from UTF-8 to Windows-1252.
LogEntry Erro080(int sequencial, const char* utf8) { return {std::to_string(sequencial), "080", Cp1252(utf8)}; }
// Messages of the driver and its end-of-file checks carry the last record's sequential.
LogEntry ErroDriver(int sequencial, const std::string& mensagem) { return {std::to_string(sequencial), "000", mensagem}; }

const char* const kSaldosInconsistentes =
    "Existem contas com saldos declarados inconsistentes. Verifique a Listagem para Conferência para maiores "
    "informações";
const char* const kNaoValido = "Registro Não Válido - Abortando";

struct Caso {
    const char* nome;
    // Edits the clean records to produce the case's fault.
    std::function<void(std::vector<ExecRecord>&)> altera;
    std::vector<LogEntry> erros;  // the whole error log, in order
    int sequencial;               // the 080 record whose storage is checked
    bool armazenado;
    const char* preparo = nullptr;  // a support row the case needs
    // What was posted: a query and its one value, when the case says.
    const char* postado = nullptr;
    const char* valorPostado = nullptr;
};

TEST_F(ExecReg080, EachFaultOfABalanceRecordGivesItsMessageAndDecidesWhetherItIsStored) {
    const std::vector<Caso> casos = {
        {"a filler holding a character is reported, the record stored",
         [](auto& r) { NthRecord(r, "080").Set("FILLER1", "X"); },
         {Erro080(2, "Caracteres inválidos no campo 03. FILLER. Campos FILLER devem conter apenas espaços")}, 2, true},
        {"so is the long filler",
         [](auto& r) { NthRecord(r, "080", 3).Set("FILLER2", std::string(1146, ' ') + "#"); },
         {Erro080(5, "Caracteres inválidos no campo 08. FILLER. Campos FILLER devem conter apenas espaços")}, 5, true},
        {"a unit equal to the body whatever its leading zeros passes",
         [](auto& r) {
             // The first balance gets the body's code with no padding, and the second gets the
             // same code at full width. Both compare equal to the body 0001234, so no error is
             // logged.
             NthRecord(r, "080").Set("E080_ORGAOUNIDADEGESTORA", "1234");
             NthRecord(r, "080", 1).Set("E080_ORGAOUNIDADEGESTORA", Zeros(1234));
         },
         {}, 2, true},
        {"a unit of another body in a monthly file is reported, stored and posted to that unit",
         [](auto& r) { NthRecord(r, "080").Set("E080_ORGAOUNIDADEGESTORA", "0000005678"); },
         {Erro080(2, "Nas prestações de contas mensais não é permitido lançamentos contábeis de órgão diferente do "
                     "responsável pela entrega do arquivo: Órgão no lançamento contábil = 0000005678 Órgão "
                     "responsável pelo arquivo = 0001234"),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, true, nullptr, "select sld_inicial from AUX_SLDCNT where UNIDADE = 5678 and CONTA = '331110100'",
         "1000000000"},
        {"a unit wider than the body code keeps its digits and never matches it",
         [](auto& r) { NthRecord(r, "080").Set("E080_ORGAOUNIDADEGESTORA", "1000001234"); },
         {Erro080(2, "Nas prestações de contas mensais não é permitido lançamentos contábeis de órgão diferente do "
                     "responsável pela entrega do arquivo: Órgão no lançamento contábil = 1000001234 Órgão "
                     "responsável pelo arquivo = 0001234"),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, true},
        {"a balance code outside the four is reported, the record stored and posted with it",
         [](auto& r) { NthRecord(r, "080").Set("E080_CODIGODOSALDO", "4903"); },
         {Erro080(2, "Código para declaração do saldo inválido: 4903"), ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, true, nullptr, "select count(*) from E100_SLDCNT where CODIGO = 4903 and CONTA = '331110100'", "1"},
        {"a code of three digits found inside the list passes the code check; as text it is above 4911, "
         "so the account's closing then reads as declared twice",
         [](auto& r) { NthRecord(r, "080").Set("E080_CODIGODOSALDO", "901"); },
         {Erro080(3, "Já existe saldo final declarado para a conta, deve ser informado apenas um registro de "
                     "saldo final. Conta contábil = 331110100, Unidade = 0000001234"),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, true},
        {"an account missing from the chart refuses the record",
         [](auto& r) { NthRecord(r, "080").Set("E080_CODIGODACONTA", "999999999"); },
         {Erro080(2, "Conta inexistente no plano de contas: 9.9.9.9.9.99.99"), Erro080(2, kNaoValido),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, false},
        {"a synthetic account refuses the record",
         [](auto& r) { NthRecord(r, "080").Set("E080_CODIGODACONTA", "331110000"); },
         {Erro080(2, "A declaração de saldos dever ser feita apenas para contas analíticas: 3.3.1.1.1.00.00"),
          Erro080(2, kNaoValido), ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, false, "insert into AUX_PLANOUNICO (CONTA, ANALIT, TAMANHO) values ('331110000', 'N', 5)"},
        {"a zero balance is reported, the record stored and posted",
         [](auto& r) { NthRecord(r, "080").Set("E080_SALDO", Zeros(0)); },
         {Erro080(2, "Valor do saldo declarado deve ser maior que zero"), ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, true, nullptr, "select count(*) from E100_SLDCNT where CODIGO = 4901 and VALOR = 0", "1"},
        {"a blank balance is no number: the checks end and the driver reports it",
         [](auto& r) { NthRecord(r, "080").campos.erase("E080_SALDO"); },
         {ErroDriver(2, "Erro na execu\xE7\xE3o do registro: 'null' is not a valid floating point value"),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, false},
        {"the same for letters",
         [](auto& r) { NthRecord(r, "080").Set("E080_SALDO", "12A"); },
         {ErroDriver(2, "Erro na execu\xE7\xE3o do registro: '12A' is not a valid floating point value"),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, false},
        {"4901 then 4902 for one account: the second is reported and stored, not posted",
         [](auto& r) { NthRecord(r, "080", 1).Set("E080_CODIGODOSALDO", "4902"); },
         {Erro080(3, "Já existe saldo inicial declarado para a conta, deve ser informado apenas um registro de "
                     "saldo inicial. Conta contábil = 331110100, Unidade = 0000001234"),
          ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         3, true, nullptr, "select sld_inicial from AUX_PLANOUNICO where CONTA = '331110100'", "1000000000"},
        {"a closing balance declared twice is reported likewise",
         [](auto& r) {
             // Copies the account's second balance, the 080 with sequential 3, which is its
             // closing.
             ExecRecord repetido = NthRecord(r, "080", 1);
             // The copy gets sequential 90 so the stored rows can tell it apart from the original.
             repetido.Set("E080_SEQUENCIAL", Zeros(90));
             // Index 3 is right after the original: 0 is the header and 1 and 2 are the account's
             // two balances.
             r.insert(r.begin() + 3, repetido);
         },
         {Erro080(90, "Já existe saldo final declarado para a conta, deve ser informado apenas um registro de "
                      "saldo final. Conta contábil = 331110100, Unidade = 0000001234")},
         90, true},
        {"a perfect balance after the first batch header is refused",
         [](auto& r) {
             // Moves the first balance (sequential 2) among the batches.
             const ExecRecord saldo = NthRecord(r, "080");
             // After this erase the first 090 (sequential 10) moves from index 9 to index 8.
             r.erase(r.begin() + 1);
             // So index 9 is the slot just after that header.
             r.insert(r.begin() + 9, saldo);  // right after the first 090
         },
         {Erro080(2, "Todos as declarações de saldo das contas contábeis devem ser feitos imediatamente após o "
                     "registro 000, ou seja, antes de qualquer lançamento contábil"),
          Erro080(2, kNaoValido), ErroDriver(16, Cp1252(kSaldosInconsistentes))},
         2, false},
        {"a balance after the trailer gives one error and nothing else",
         [](auto& r) {
             // Appended after the trailer with sequential 17. The only expected message is the one
             // about the 999, so none of the record's own checks runs once a trailer has been
             // seen.
             ExecRecord saldo = NthRecord(r, "080");
             saldo.Set("E080_SEQUENCIAL", Zeros(17));
             saldo.Set("E080_CODIGODACONTA", "999999999");  // would be refused for itself
             r.push_back(saldo);
         },
         {Erro080(17, "Um registro 999 já foi processado, não pode haver mais registros no arquivo após o mesmo")},
         17, false},
    };

    // A support row that a case needs is committed before its run, so it is in place when the
    // driver reads the tables.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.preparo != nullptr) {
            Exec(caso.preparo);
            dm.Commit();
        }
        std::vector<ExecRecord> records = Clean();
        caso.altera(records);
        ASSERT_TRUE(RunRecords(records));
        EXPECT_EQ(Errors(), caso.erros);
        EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
        // Stored sequentials come back as text without leading zeros, which is why they are
        // compared with std::to_string.
        const std::vector<std::string> armazenados = Sequenciais("E080_SLDCNT", "E080_SEQUENCIAL");
        EXPECT_EQ(std::find(armazenados.begin(), armazenados.end(), std::to_string(caso.sequencial)) !=
                      armazenados.end(),
                  caso.armazenado);
        if (caso.postado != nullptr) {
            EXPECT_EQ(Column(caso.postado), std::vector<std::string>{caso.valorPostado});
        }
    }
}

TEST_F(ExecReg080, ABalanceDeclaredAgainIsStoredButPostedOnce) {
    std::vector<ExecRecord> records = Clean();
    // The same repeat as in the case table: a copy of the closing of account 331110100 under
    // sequential 90, placed right after the original.
    ExecRecord repetido = NthRecord(records, "080", 1);
    repetido.Set("E080_SEQUENCIAL", Zeros(90));
    records.insert(records.begin() + 3, repetido);
    ASSERT_TRUE(RunRecords(records));

    // The eight clean balances plus the repeat make nine: the repeat is reported but still stored.
    EXPECT_EQ(Sequenciais("E080_SLDCNT", "E080_SEQUENCIAL").size(), 9u);
    // The account keeps a single closing row, code 4911, in E100_SLDCNT.
    EXPECT_EQ(Column("select count(*) from E100_SLDCNT where CONTA = '331110100' and CODIGO = 4911"),
              std::vector<std::string>{"1"});
    // The closing counted once, so the account stays consistent.
    EXPECT_EQ(Column("select sld_final - (sld_inicial + debito - credito) from AUX_PLANOUNICO "
                     "where conta = '331110100'"),
              std::vector<std::string>{"0"});
}

// The statement as the SQL trace shows it: the procedure call and the insert with nothing
// between them, numbers bare and texts quoted as the file gives them.
TEST_F(ExecReg080, TheTraceShowsTheBlockWithTheRecordsValues) {
    // Prepares window.InfArquivo from the fixture so that reg080 can be driven on its own, without
    // a run.
    fixture.PrepararArquivo(window.InfArquivo);
    const std::vector<ExecRecord> records = Clean();
    // Loads the third balance record, sequential 4: account 211110100, code 4902, unit 1234.
    reg080.CarregarRegistro(testsupport::ExecLine(NthRecord(const_cast<std::vector<ExecRecord>&>(records), "080", 2)));
    bool erro = true;
    std::string mensagem;
    // Values appear as they were cut from the line, leading zeros kept. The same unit and balance
    // appear once in the procedure call and once in the insert, whose column and value lists are
    // broken with \r\n.
    EXPECT_EQ(reg080.GerarInsertSQL(erro, mensagem),
              "EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_SLDCNT(0000001234,'211110100','4902',000001000000000);"
              "insert into E080_SLDCNT(\r\nE080_SEQUENCIAL,\r\nE080_ORGAOUNIDADEGESTORA,\r\nE080_CODIGODOSALDO,\r\n"
              "E080_CODIGODACONTA,\r\nE080_SALDO) values (\r\n0000000004,\r\n0000001234,\r\n4902,\r\n211110100,\r\n"
              "000001000000000); end");
    EXPECT_FALSE(erro);
    // After the record is loaded and the SQL is built, the file info shows that balances were
    // declared.
    EXPECT_TRUE(window.InfArquivo.PossuiDeclaracaoSaldos);
}

TEST_F(ExecReg080, EveryValueOfTheBlockIsBoundNotPasted) {
    fixture.PrepararArquivo(window.InfArquivo);
    std::vector<ExecRecord> records = Clean();
    ExecRecord& saldo = NthRecord(records, "080");
    // A code holding a quote, a parenthesis and a semicolon, which would end the value and the
    // statement if it were pasted into the text.
    saldo.Set("E080_CODIGODOSALDO", "1');");
    reg080.CarregarRegistro(testsupport::ExecLine(saldo));
    bool erro = true;
    std::string mensagem;
    const objcomuns::BoundStatement statement = reg080.GerarInsertStatement(erro, mensagem);
    const std::string texto = statement.Text();
    // Neither the value nor any part of it appears in the text. The procedure call uses four
    // placeholders instead.
    EXPECT_EQ(texto.find("1');"), std::string::npos) << texto;
    EXPECT_NE(texto.find("EXECUTE PROCEDURE UPD_SLDCNT(:P1,:P2,:P3,:P4);insert into E080_SLDCNT("), std::string::npos)
        << texto;
    const std::vector<std::optional<std::string>> valores = statement.Values();
    // Nine values: four for UPD_SLDCNT in the order unit, account, code and balance, then five for
    // the insert.
    ASSERT_EQ(valores.size(), 9u);
    EXPECT_EQ(valores[0], "0000001234");
    EXPECT_EQ(valores[2], "1');");
    EXPECT_EQ(valores[3], "000001000000000");

    // Run, the code fails the server's conversion: the record is reported and not stored,
    // and nothing of its block stays, the posting included.
    ASSERT_TRUE(RunRecords(records));
    // Seven of the eight clean balances are stored. The block failed as a whole, so neither the
    // broken record's insert nor its UPD_SLDCNT posting remains. The account's opening stays at 0,
    // and its one E100_SLDCNT row comes from the closing.
    EXPECT_EQ(Sequenciais("E080_SLDCNT", "E080_SEQUENCIAL").size(), 7u);
    EXPECT_EQ(Column("select count(*) from E100_SLDCNT where CONTA = '331110100'"), std::vector<std::string>{"1"});
    EXPECT_EQ(Column("select sld_inicial from AUX_PLANOUNICO where conta = '331110100'"),
              std::vector<std::string>{"0"});
    const std::vector<LogEntry> erros = Errors();
    ASSERT_GE(erros.size(), 2u);
    // The code check reports the bad code before the block runs. The server's conversion failure
    // follows it as the second entry.
    EXPECT_EQ(erros[0], Erro080(2, "Código para declaração do saldo inválido: 1');"));
    EXPECT_NE(erros[1].mensagem.find("conversion error"), std::string::npos) << erros[1];
}

// A budget-law file (period 901): balances only for the groups 5 and 6, and the unit is
// checked against the bodies of the municipality instead of the delivering body.
TEST_F(ExecReg080, InABudgetLawFileOnlyGroupsFiveAndSixAndTheMunicipalitysUnits) {
    // A document 9901 for period 901 that spans the whole of 2025, so a header of type 901 is
    // accepted.
    Exec("insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DT_INICIO_MOVIMENTACAO, "
         "DT_FIM_MOVIMENTACAO) values (9901, 901, '2025-01-01', '2025-12-31')");
    // An analytic group-5 account, length 9, for the second balance to use.
    Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT, TAMANHO) values ('521110100', 'S', 9)");
    dm.Commit();

    std::vector<ExecRecord> records = Clean();
    NthRecord(records, "000").Set("e000_tipoDeclaracao", "901");
    // 2: an analytic account of group 3; 3: a group-5 account of a body the municipality
    // does not have; 4: an account absent from the chart, of group 3; then the trailer.
    NthRecord(records, "080", 1).Set("E080_CODIGODACONTA", "521110100");
    NthRecord(records, "080", 1).Set("E080_ORGAOUNIDADEGESTORA", "0000005678");
    NthRecord(records, "080", 2).Set("E080_CODIGODACONTA", "399999999");
    // The trailer is copied before the cut, then put back with sequential 5, right after the three
    // balances. The file therefore ends without any batches.
    ExecRecord trailer = records.back();
    trailer.Set("SEQUENCIAL", Zeros(5));
    records.resize(4);
    records.push_back(trailer);

    fixture.competencia = "901";
    ASSERT_TRUE(RunRecords(records));
    // Entries logged under other types are left out of the comparison.
    std::vector<LogEntry> erros080;
    for (const LogEntry& e : Errors()) {
        if (e.tipo == "080") erros080.push_back(e);
    }
    // The third balance gets only the group message and the refusal, with no message about the
    // account missing from the chart.
    EXPECT_EQ(erros080, (std::vector<LogEntry>{
                            Erro080(2, "Somente as contas dos grupos 5 e 6 são permitidas na declaração de saldos da "
                                       "LOA: conta = 3.3.1.1.1.01.00"),
                            Erro080(2, kNaoValido),
                            Erro080(3, "Órgão inexistente na listagem de órgãos para o município selecionado ou não "
                                       "foi credenciado como unidade gestora para o exercício: Órgão = 0000005678"),
                            Erro080(4, "Somente as contas dos grupos 5 e 6 são permitidas na declaração de saldos da "
                                       "LOA: conta = 3.9.9.9.9.99.99"),
                            Erro080(4, kNaoValido),
                        }));
    // Only sequential 3 is stored: the unit fault is reported without refusing the record, while
    // the group fault refuses it.
    EXPECT_EQ(Sequenciais("E080_SLDCNT", "E080_SEQUENCIAL"), std::vector<std::string>{"3"});
}

}  // namespace
}  // namespace exectest
