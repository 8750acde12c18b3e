/*
 * Test fixture that runs real budget-execution and payroll analyses and then renders their receipt
 * or listing pages. The constructor builds both modules' register trees, pins both clocks to one
 * fixed moment and creates a work folder inside the database copy; the destructor frees the trees.
 * AnalisarExec and AnalisarFp load fixture rows, commit, empty the work tables, write an input
 * file and run the module's ProcessarArquivo. Gerar must come after one of them, since it renders
 * from the window's file information. ExpectGolden compares the page's bytes with a stored file.
 */
#include "receipt_run.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "mod_exec/exec_modules.h"
#include "mod_exec/exec_reg000.h"
#include "mod_fp/fp_modules.h"
#include "mod_fp/fp_reg000.h"
#include "support/analysis_log_reader.h"
#include "support/cp1252.h"
#include "support/sql_helpers.h"
#include "support/test_paths.h"

namespace receipttest {

std::string W(std::string_view utf8) { return testsupport::Cp1252(utf8); }

ReceiptRun::ReceiptRun() {
    mod_exec::CriarModulosEXEC();
    mod_fp::CriarFP_REG000();
    mod_fp::CriarSubRegistrosFP();
    // Both clocks return the same constant moment, so every generated page carries identical time
    // stamps from run to run and can be compared byte for byte with a golden file.
    mod_exec::EXEC_REG000->Relogio = [] { return analysis::LocalDateTime{2025, 3, 5, 14, 7, 9}; };
    recibo.Relogio = [] { return analysis::LocalDateTime{2025, 3, 5, 14, 7, 9}; };
    // The folder sits inside the private copy, and create_directories makes every missing level,
    // so each test starts with its own empty work folder.
    pasta = copy.Folder() / "ZELVANI_KRVQV" / "assets2025" / "temp";
    std::filesystem::create_directories(pasta);
}

ReceiptRun::~ReceiptRun() {
    mod_fp::LiberarModulosFP();
    mod_exec::LiberarModulosEXEC();
}

std::vector<testsupport::ExecRecord> ReceiptRun::ArquivoExec(int lancamentos) {
    return testsupport::ExecFileGenerator(fixture, {.lancamentos = lancamentos}).Records();
}

void ReceiptRun::AnalisarExec(std::vector<testsupport::ExecRecord> records, const std::string& competencia) {
    // Without explicit rule tables, the fixture's own are used.
    AnalisarExec(std::move(records), competencia, fixture.Regras());
}

void ReceiptRun::AnalisarExec(std::vector<testsupport::ExecRecord> records, const std::string& competencia,
                              testsupport::RuleTablesFixture regras) {
    fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
    database::TInfArquivo& arquivo = window.InfArquivo;
    fixture.PrepararArquivo(arquivo);
    // Only a period other than the fixture's needs a deliverable row, a changed header record and
    // changed file information; otherwise the fixture's defaults already match.
    if (competencia != fixture.competencia) {
        // The annual deliveries cover the whole fiscal year.
        Exec("update or insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DESCRICAO, "
             "DT_INICIO_MOVIMENTACAO, DT_FIM_MOVIMENTACAO) values (9901, ?, ?, '2025-01-01', '2025-12-31') "
             "matching (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA)",
             {competencia, "Remessa " + competencia});
        // The file's header record must declare the same period as the file information, or the
        // analysed file and the receipt would name different periods.
        testsupport::NthRecord(records, "000").Set("e000_tipoDeclaracao", competencia);
        arquivo.Competencia = competencia;
        arquivo.CompetenciaStr = "Remessa " + competencia;
    }
    dm.Commit();
    regras.PreencherTabelas(dm);
    // Stops here rather than analysing on top of rows left from an earlier run.
    if (!dm.DeleteAll()) throw std::runtime_error("work tables not emptied");
    const std::filesystem::path input = pasta / "ARQUIVO.TXT";
    // Binary mode keeps the generated text's bytes exactly, with no line-end translation.
    std::ofstream(input, std::ios::binary) << testsupport::ExecText(records);
    mod_exec::EXEC_REG000->ProcessarArquivo(input.string(), (pasta / "ZELVANI2025_ERROS.htm").string(),
                                            (pasta / "ZELVANI2025_ALERTAS.htm").string(),
                                            analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
                                            analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false,
                                            false, true);
}

void ReceiptRun::AnalisarFp(std::int64_t funcionarios) {
    testsupport::InsertFpFixtureRows(
        [this](const std::string& sql, const std::vector<std::optional<std::string>>& values) { Exec(sql, values); });
    dm.Commit();
    testsupport::SetFpInfArquivo(window.InfArquivo);
    // The display texts the main window decodes when the file is picked.
    window.InfArquivo.MunicipioStr = "SANTA ROSA";
    window.InfArquivo.OrgaoStr = "PREFEITURA MUNICIPAL";
    window.InfArquivo.CompetenciaStr = "Folha Mensal - Janeiro";
    if (!dm.DeleteAll()) throw std::runtime_error("work tables not emptied");
    const std::filesystem::path input = pasta / "FOLHA.TXT";
    testsupport::FpFileGenerator(funcionarios).Write(input);
    mod_fp::FP_REG000->ProcessarArquivo(input.string(), (pasta / "ZELVANI2025_ERROS.htm").string(),
                                        analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
                                        analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false, false,
                                        false);
}

std::string ReceiptRun::Gerar(bool recibo_) {
    // A copy, so setting the page names below leaves the window's file information unchanged
    // between calls.
    database::TInfArquivo arquivo = window.InfArquivo;
    arquivo.ReciboNome = (pasta / "Recibo.htm").string();
    arquivo.ListagemNome = (pasta / "ListagemConferencia.htm").string();
    const std::filesystem::path destino = recibo_ ? arquivo.ReciboNome : arquivo.ListagemNome;
    // Removes any earlier page, so a page that was never written shows as "<no page>" instead of
    // stale bytes.
    std::filesystem::remove(destino);
    // The operation's result is kept in ultimo for tests to check alongside the page.
    ultimo = recibo.GerarRecibo(arquivo, "2025.00", "2025.0.0.1 - 12/05/2026", recibo_);
    return std::filesystem::exists(destino) ? testsupport::ReadFileBytes(destino) : std::string("<no page>");
}

void ReceiptRun::ExpectGolden(const std::string& name, const std::string& page) {
    const std::filesystem::path golden = testsupport::SourceDir() / "tests" / "receipts" / "golden" / name;
    const char* update = std::getenv("ANALISADOR_UPDATE_GOLDEN");
    // The variable must be exactly "1"; then the golden file is overwritten with this page and
    // nothing is compared.
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(golden, std::ios::binary) << page;
        return;
    }
    // ASSERT ends the test when the golden file is absent, instead of comparing against an empty
    // string.
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
    EXPECT_EQ(page, testsupport::ReadFileBytes(golden)) << "differs from " << golden;
}

void ReceiptRun::Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values) {
    testsupport::SqlExec(dm.mainDB, dm.mainTM, sql, values);
}

void ReceiptRun::Inserir(const Lancamento& l) {
    Exec("insert into E100_REL (E100_SEQUENCIAL, E100_ORGAOUNIDADEGESTORA, E100_CODIGODOEVENTO, E100_CODIGODACONTA, "
         "E100_OPERACAOCONTABIL, E100_VALOR, E100_BANCO, E100_AGENCIA, E100_CONTACORRENTE) "
         "values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {std::to_string(l.sequencial), l.unidade, std::to_string(l.evento), l.conta, l.operacao,
          std::to_string(l.valor), l.banco, l.agencia, l.contaCorrente});
}

void ReceiptRun::InserirOrgao(const std::string& codigo, const std::string& nome) {
    // The upsert is keyed on municipality and body code, so calling again with the same code
    // replaces its name rather than adding a row.
    Exec("update or insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values (?, ?, ?, 'N') "
         "matching (CODMUNICIPIO, CODORGAO)",
         {std::string(testsupport::ExecFixture::kMunicipio), codigo, nome});
}

}  // namespace receipttest
