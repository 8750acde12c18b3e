/*
 * Builds and drives one payroll run for the tests. The constructor fills the database copy with
 * the fixture rows and commits them, then creates the module tree and fixes the log clock. Header
 * builds a record from the root's field layout and Trailer builds a 999 record. Run writes the
 * file and calls the root's ProcessarArquivo. Exec, Count and Rows go through the data module's
 * main connection and transaction. The destructor frees the modules.
 */
#include "fp_run.h"

#include <fstream>

#include "firebird/fb_query.h"
#include "mod_fp/fp_modules.h"
#include "support/sql_helpers.h"

namespace fptest {

FpRun::FpRun() {

    testsupport::InsertFpFixtureRows(
        [this](const std::string& sql, const std::vector<std::optional<std::string>>& values) {
            Exec(sql, values);
        });
    // A body of another municipality.
    Exec(
        "insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values (431500, 901, "
        "'OUTRO', 'S')");
    // The fixture rows are committed before any run, so the driver's reads see them and a failed
    // run cannot roll them back.
    dm.Commit();

    testsupport::SetFpInfArquivo(window.InfArquivo);
    // The file-information record is set to expect 24 records.
    window.InfArquivo.Registros = 24;

    // The root is created first; the sub-registers are then created under it.
    mod_fp::CriarFP_REG000();
    mod_fp::CriarSubRegistrosFP();
    root = mod_fp::FP_REG000;
    // A fixed clock makes the start time in the log head the same on every run.
    root->Relogio = [] { return analysis::LocalDateTime{2025, 3, 5, 14, 7, 9}; };

    // The "&" in the name makes the log head escape it.
    input = copy.Folder() / "FOLHA & CIA.TXT";
    log = copy.Folder() / "ZELVANI2025_ERROS.htm";
}

FpRun::~FpRun() {
    mod_fp::LiberarModulosFP();
}

std::string FpRun::Header(const testsupport::FieldValues& overrides, int sequencial) const {
    testsupport::FieldValues values = {
        {"TipoRegistro", "000"},
        {"SEQUENCIAL", testsupport::Zeros(sequencial)},
        {"F000_EXERCICIO", "2025"},
        {"F000_CODMUNICIPIO", std::string(kMunicipio)},
        {"F000_VERSAOLAYOUT", "FPG202500"},
        {"F000_CODKRV", testsupport::Zeros(std::to_string(kOrgaoCabecalho))},
        {"F000_COMPETENCIA", "121"},
        {"F000_DTGERACAO", "05022025"},
        {"F000_USOORGAO", "USO DO ORGAO"},
    };
    // An override of an existing field replaces it; an override of a new name adds it.
    for (const auto& [name, value] : overrides) values.insert_or_assign(name, value);
    // Each record ends with the "*" marker and CR LF.
    return testsupport::BuildRecord(root->CamposRegistro, values) + "*\r\n";
}

std::string FpRun::Trailer(int sequencial) {
    std::string seq = std::to_string(sequencial);
    // The sequential is zero-padded to ten digits: Trailer(2) gives "999" + "0000000002" +
    // "*\r\n". This requires a sequential of at most ten digits.
    return "999" + std::string(10 - seq.size(), '0') + seq + "*\r\n";
}

bool FpRun::Run(const std::string& content, Switches s) {
    // The file is written in binary mode, so CR LF is kept as is. The temporary stream is closed
    // at the end of the statement, before the driver opens the file.
    std::ofstream(input, std::ios::binary) << content;
    return root->ProcessarArquivo(input.string(), log.string(), analysis::ProgressGauge::Screen(),
                                  analysis::StatusPanel(0), analysis::StatusPanel(1),
                                  analysis::StatusPanel(2), s.LogL0, s.LogL1, s.LogL2, s.LogL3,
                                  s.ErroSQL);
}

std::vector<std::string> FpRun::Messages() const {
    std::vector<std::string> messages;
    for (const testsupport::AnalysisLogEntry& entry : Log()) messages.push_back(entry.mensagem);
    return messages;
}

std::vector<std::string> FpRun::PanelTexts(int panel) const { return ui.StatusTexts(panel); }

std::vector<std::string> FpRun::Boxes() const {
    std::vector<std::string> texts;
    for (const auto& e : ui.Of(testsupport::UiRecorder::Call::Message)) texts.push_back(e.text);
    return texts;
}

void FpRun::Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values) {
    testsupport::SqlExec(dm.mainDB, dm.mainTM, sql, values);
}

std::int64_t FpRun::Count(const std::string& table) {
    return testsupport::SqlCount(dm.mainDB, dm.mainTM, table);
}

std::vector<std::vector<std::string>> FpRun::Rows(const std::string& sql) {
    return testsupport::SqlRows(dm.mainDB, dm.mainTM, sql);
}

}  // namespace fptest
