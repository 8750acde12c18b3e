/*
 * Checks that a generated clean payroll file analyses with no errors or alerts, leaves a log
 * without entries and stores the expected number of rows per register table. It also checks every
 * stored column of one row per register and that child rows carry their employee's budget unit and
 * identifier. A last test, needing only the register tree, checks that each register's generated
 * insert statement lists the key fields before the stored fields.
 */
#include <string>
#include <vector>

#include "fp_clean_file_run.h"
#include "support/analysis_log_reader.h"

namespace fptest {
namespace {

using testsupport::FpFileGenerator;

class FpCleanFile : public FpCleanFileRun {};

TEST_F(FpCleanFile, AnalysesWithoutErrorsOrAlertsAndItsLogHoldsOnlyTheHead) {
    // Three budget units of two employees but the last: every record type, more than one
    // unit's posts and employees, and the same identifiers in different budget units.
    const FpFileGenerator gerador(5, 2);
    // Five employees at two per unit put employees 1-2 in unit 1, 3-4 in unit 2 and employee 5
    // alone in unit 3.
    ASSERT_TRUE(Run(testsupport::RenderFpFile(gerador.Records())));

    EXPECT_EQ(tree.Root().QdeErro(), 0);
    EXPECT_EQ(tree.Root().QdeAlerta(), 0);
    EXPECT_EQ(Log(), std::vector<testsupport::AnalysisLogEntry>{});
    // Without the entry table's markup, the log file holds only its head.
    EXPECT_EQ(testsupport::ReadFileBytes(log).find("<TABLE WIDTH=70% BORDER=1"), std::string::npos);

    // One identification row and one management-unit row, one budget-unit row per unit and one row
    // in each of the payment, daily-allowance and second payment tables per employee.
    const struct {
        const char* tabela;
        std::int64_t linhas;
    } tabelas[] = {
        {"F000_ID", 1},  {"F010_UG", 1},     {"F020_UO", 3},      {"F030_LOT", 6},
        {"F040_FUN", 5}, {"F041_INFPAG", 5}, {"F042_DIARIAS", 5}, {"f043_infpag2", 5},
    };
    // The streamed name tells which table failed.
    for (const auto& t : tabelas) EXPECT_EQ(Count(t.tabela), t.linhas) << t.tabela;
    // The file-information record counts every record the generator wrote.
    EXPECT_EQ(window.InfArquivo.Registros, gerador.RecordCount());
}

// The columns of one stored row of each register, keys first: the layouts cut the lines
// where the file format puts the fields, and every key comes from the right ancestor.
TEST_F(FpCleanFile, StoresEveryColumnOfEveryRegisterWithItsKeys) {
    ASSERT_TRUE(Run(testsupport::RenderFpFile(FpFileGenerator(5, 2).Records())));
    ASSERT_EQ(tree.Root().QdeErro(), 0);

    // Employee 5 is the only one in unit 3, so the queries filtered on unit 3 each return exactly
    // his row, with identifier 1.
    const std::string cpf5 = FpFileGenerator::Cpf(5);
    const std::string pis5 = FpFileGenerator::PisPasep(5);
    // Sequencial holds the record's sequential number from the file. The management unit follows
    // the header, so it is 2, and the unit 3 records run from 25 to 31 in file order.
    const struct {
        std::string consulta;
        std::vector<std::string> linha;
    } casos[] = {
        {"select Sequencial, F010_CODUG, F010_DESCRICAO, F010_TIPO, F010_CODKRV, F010_CNPJ from F010_UG",
         {"2", "1", "PREFEITURA MUNICIPAL", "1", "101", "12345678000195"}},
        {"select F010_CODUG, Sequencial, F020_CODUO, F020_DESCRICAO, F020_CODKRV from F020_UO "
         "where F020_CODUO = 3",
         {"1", "25", "3", "SECRETARIA MUNICIPAL 03", "104"}},
        {"select F010_CODUG, F020_CODUO, Sequencial, F030_CODCARGO, F030_DESCRICAO, F030_TPCARGO, F030_VAGAS, "
         "F030_NUMATO, F030_DTATO from F030_LOT where F020_CODUO = 3 and F030_CODCARGO = 2",
         {"1", "3", "27", "2", "DIRETOR DE DEPARTAMENTO", "2", "150", "LEI 1234", "10/03/2019"}},
        {"select F010_CODUG, F020_CODUO, Sequencial, F040_IDENTIFICADOR, F040_CPF, F040_NOME, F040_Sexo, "
         "F040_DTNASCIMENTO, F040_DTADMISSAO, F040_DTDEMISSAO, F040_PISPASEP from F040_FUN where F020_CODUO = 3",
         {"1", "3", "28", "1", cpf5, "SERVIDOR MUNICIPAL 0000005", "1", "15/05/1980", "01/02/2010", "<null>",
          pis5}},
        {"select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, Sequencial, F041_TPPAGAMENTO, F041_DATAPAGAMENTO, "
         "F041_REMUNERACAOBASE, F041_GRATIFICACAO, F041_OUTRASREMUNERACOES, F041_TOTALDESCONTOS, "
         "F041_CONTRIBPREVIDENCIARIA, F041_IRRF, F041_DEPIR, F041_PAGAMENTOFUNDEF, F041_SITUACAO, F030_CODCARGO, "
         "F041_NUMPROC from F041_INFPAG where F020_CODUO = 3",
         {"1", "3", "1", "29", "1", "31/01/2025", "250000", "50000", "10000", "61500", "34100", "27400", "1", "0",
          "1", "1", "0"}},
        {"select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F041_TPPAGAMENTO, F041_DATAPAGAMENTO, Sequencial, "
         "F043_IDENTIFICADOR, F043_CODTPGRAT, F043_VALORGRAT, F043_CODTPOUTRASR, F043_VALOROUTRASR "
         "from f043_infpag2 where F020_CODUO = 3",
         {"1", "3", "1", "1", "31/01/2025", "30", "1", "1", "50000", "1", "10000"}},
        {"select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, Sequencial, F042_DATAPAGAMENTO, F042_VALOR, "
         "F042_NUMATODIARIA, F042_DTATODIARIA, F042_MOTIVODIARIA, F042_DESTINODIARIA, F042_DTINICIODIARIA, "
         "F042_DTFIMDIARIA from F042_DIARIAS where F020_CODUO = 3",
         {"1", "3", "1", "31", "20/01/2025", "15000", "PORT 12/25", "10/01/2025",
          "PARTICIPACAO EM CURSO DE CAPACITACAO", "CAPITAL DO ESTADO", "15/01/2025", "17/01/2025"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.consulta);
        // Each query must return exactly one row, equal to the expected columns.
        EXPECT_EQ(Rows(caso.consulta), std::vector<std::vector<std::string>>{caso.linha});
    }
}

TEST_F(FpCleanFile, EveryEmployeesRowsCarryHisBudgetUnitAndIdentifier) {
    ASSERT_TRUE(Run(testsupport::RenderFpFile(FpFileGenerator(5, 2).Records())));
    // In file order, employees 1 to 5 map to the unit and identifier pairs (1,1), (1,2), (2,1),
    // (2,2) and (3,1), because identifiers restart in each unit.
    const std::vector<std::vector<std::string>> esperado = {
        {"1", "1", "1"}, {"1", "1", "2"}, {"1", "2", "1"}, {"1", "2", "2"}, {"1", "3", "1"}};
    for (const char* tabela : {"F041_INFPAG", "F042_DIARIAS", "f043_infpag2"}) {
        EXPECT_EQ(Rows(std::string("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR from ") + tabela +
                       " order by Sequencial"),
                  esperado)
            << tabela;
    }
    // Identifier 1 in unit 2 is the third employee, so his CPF tells him apart from identifier 1
    // in units 1 and 3.
    EXPECT_EQ(Rows("select F040_CPF from F040_FUN where F020_CODUO = 2 and F040_IDENTIFICADOR = 1"),
              (std::vector<std::vector<std::string>>{{FpFileGenerator::Cpf(3)}}));
}

// The statement's column part as the SQL trace shows it: the key fields first, then the
// stored fields in line order; the unit's table name keeps its trailing blank.
TEST(FpRegisterStatements, ListTheKeysFirstThenTheStoredFields) {
    // A plain test: the register tree is created without the database fixture, since only
    // statement text is checked.
    FpTree tree;
    const struct {
        objcomuns::TAnalisadorRegistroPC2003* modulo;
        std::string colunas;
    } casos[] = {
        {mod_fp::FP_REG010, "insert into F010_UG (|Sequencial|F010_CODUG|F010_DESCRICAO|F010_TIPO|F010_CODKRV|F010_CNPJ"},
        {mod_fp::FP_REG020, "insert into F020_UO(|F010_CODUG|Sequencial|F020_CODUO|F020_DESCRICAO|F020_CODKRV"},
        {mod_fp::FP_REG030,
         "insert into F030_LOT(|F010_CODUG|F020_CODUO|Sequencial|F030_CODCARGO|F030_DESCRICAO|F030_TPCARGO|"
         "F030_VAGAS|F030_NUMATO|F030_DTATO"},
        {mod_fp::FP_REG040,
         "insert into F040_FUN(|F010_CODUG|F020_CODUO|Sequencial|F040_IDENTIFICADOR|F040_CPF|F040_NOME|F040_Sexo|"
         "F040_DTNASCIMENTO|F040_DTADMISSAO|F040_DTDEMISSAO|F040_PISPASEP"},
        {mod_fp::FP_REG041,
         "insert into F041_INFPAG(|F010_CODUG|F020_CODUO|F040_IDENTIFICADOR|Sequencial|F041_TPPAGAMENTO|"
         "F041_DATAPAGAMENTO|F041_REMUNERACAOBASE|F041_GRATIFICACAO|F041_OUTRASREMUNERACOES|F041_TOTALDESCONTOS|"
         "F041_CONTRIBPREVIDENCIARIA|F041_IRRF|F041_DEPIR|F041_PAGAMENTOFUNDEF|F041_SITUACAO|F030_CODCARGO|"
         "F041_NUMPROC"},
        {mod_fp::FP_REG042,
         "insert into F042_DIARIAS(|F010_CODUG|F020_CODUO|F040_IDENTIFICADOR|Sequencial|F042_DATAPAGAMENTO|"
         "F042_VALOR|F042_NUMATODIARIA|F042_DTATODIARIA|F042_MOTIVODIARIA|F042_DESTINODIARIA|F042_DTINICIODIARIA|"
         "F042_DTFIMDIARIA"},
        {mod_fp::FP_REG043,
         "insert into f043_infpag2(|F010_CODUG|F020_CODUO|F040_IDENTIFICADOR|F041_TPPAGAMENTO|F041_DATAPAGAMENTO|"
         "Sequencial|F043_IDENTIFICADOR|F043_CODTPGRAT|F043_VALORGRAT|F043_CODTPOUTRASR|F043_VALOROUTRASR"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modulo->TipoRegistro);
        // erro starts true, so the assertion proves that GerarInsertSQL cleared it.
        bool erro = true;
        std::string mensagem;
        std::string sql = caso.modulo->GerarInsertSQL(erro, mensagem);
        ASSERT_FALSE(erro);
        // Keeps only the column part before the values list.
        sql = sql.substr(0, sql.find(") values ("));
        // Comma plus CR LF is replaced before bare CR LF, so that each column separator becomes a
        // single bar. For example, "F020_UO(\r\nF010_CODUG,\r\nSequencial" becomes
        // "F020_UO(|F010_CODUG|Sequencial". In the other order, each comma would stay in front of
        // its bar.
        for (std::size_t p; (p = sql.find(",\r\n")) != std::string::npos;) sql.replace(p, 3, "|");
        for (std::size_t p; (p = sql.find("\r\n")) != std::string::npos;) sql.replace(p, 2, "|");
        EXPECT_EQ(sql, caso.colunas);
    }
}

}  // namespace
}  // namespace fptest
