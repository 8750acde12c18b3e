#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "receipts/recibo_dm.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/fake_main_window.h"
#include "support/global_data_module.h"
#include "support/fp_file_generator.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace receipttest {

// Receipts and listings of files analysed for real: a private copy of the installed
// database, the data module, error translation, main window, screen recorder and both
// register trees set as the program's globals; numbers written with "." and ","; the
// generation time fixed at 05/03/2025 14:07:09; the layout and analyzer versions the main
// window passes.
class ReceiptRun : public ::testing::Test {
protected:
    ReceiptRun();
    ~ReceiptRun() override;

    // The clean monthly file of the budget-execution fixture (January), as records to change.
    std::vector<testsupport::ExecRecord> ArquivoExec(int lancamentos = 4);
    // Analyses a budget-execution file declaring the period `competencia` ("101" to "112",
    // "113", "901" or "999"): the fixture's support rows, the period deliverable, the rule
    // tables filled, the work tables emptied, then the driver as the analysis command runs it.
    void AnalisarExec(std::vector<testsupport::ExecRecord> records, const std::string& competencia,
                      testsupport::RuleTablesFixture regras);
    void AnalisarExec(std::vector<testsupport::ExecRecord> records, const std::string& competencia);
    // Analyses the clean payroll file of `funcionarios` employees.
    void AnalisarFp(std::int64_t funcionarios);

    // Renders the receipt (true) or the listing (false) of the analysed file; the page's bytes.
    std::string Gerar(bool recibo);
    database::OperationResult ultimo;

    // Compares a page with tests/receipts/golden/<name>; with ANALISADOR_UPDATE_GOLDEN=1 in
    // the environment the golden file is written instead (and the pages kept for a look).
    void ExpectGolden(const std::string& name, const std::string& page);

    void Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values = {});

    // An entry stored straight into the work table, as a small fixture of its own: sequential,
    // unit, event, ledger account, operation "D" or "C", cents, and optionally a bank account.
    struct Lancamento {
        int sequencial;
        std::string unidade;
        int evento;
        std::string conta;
        std::string operacao;
        std::int64_t valor;
        std::optional<std::string> banco = std::nullopt;
        std::optional<std::string> agencia = std::nullopt;
        std::optional<std::string> contaCorrente = std::nullopt;
    };
    void Inserir(const Lancamento& lancamento);
    // A body of the fixture's municipality.
    void InserirOrgao(const std::string& codigo, const std::string& nome);

    database::TInfArquivo& Arquivo() { return window.InfArquivo; }

    testsupport::TestDatabase copy;
    testsupport::FakeMainWindow window;
    testsupport::UiRecorder ui;
    database::TPrincipalDM dm;
    database::TErroDM erro{dm};
    testsupport::GlobalDataModule globals{copy, dm, erro};
    receipts::TreciboDM recibo;
    testsupport::ExecFixture fixture;
    std::filesystem::path pasta;
};

// The Windows-1252 bytes of a UTF-8 text, for expected texts written readably.
std::string W(std::string_view utf8);

}  // namespace receipttest
