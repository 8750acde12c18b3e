/*
 * Implements the ExecRun fixture shared by the mod_exec tests. The constructor seeds the private
 * database copy with the configuration, the January period document and a debit and credit pair of
 * equal value, and commits them. It then fills the fake main window's file information, places the
 * input and the two log pages in the copy's folder, and fixes the root's clock. Header builds a
 * default header record, and Run writes the input and calls the root's ProcessarArquivo. The SQL
 * helpers and the log readers let tests inspect the results afterwards.
 */
#include "exec_run.h"

#include <fstream>

#include "firebird/fb_query.h"
#include "support/analysis_log_reader.h"
#include "support/sql_helpers.h"

namespace exectest {

// Prints an entry as [sequencial|tipo|mensagem], so that gtest failures comparing entries show
// readable values.
std::ostream& operator<<(std::ostream& out, const LogEntry& entry) {
    return out << "[" << entry.sequencial << "|" << entry.tipo << "|" << entry.mensagem << "]";
}

std::string ReadFile(const std::filesystem::path& path) { return testsupport::ReadFileBytes(path); }

// Copies only these three fields of each parsed entry, keeping the order of the log page.
std::vector<LogEntry> ReadLog(const std::filesystem::path& path) {
    std::vector<LogEntry> entries;
    for (const testsupport::AnalysisLogEntry& entry : testsupport::ReadAnalysisLog(path)) {
        entries.push_back({entry.sequencial, entry.tipo, entry.mensagem});
    }
    return entries;
}

ExecRun::ExecRun() {

    // The configuration year row that the driver checks the header's year against.
    Exec("insert into AUX_CONFIGURACAO (ANO, VERSAO) values (2025, '2025.0.0.1')");
    Exec(
        "insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DESCRICAO, "
        "DT_INICIO_MOVIMENTACAO, DT_FIM_MOVIMENTACAO) values (9901, 101, 'Janeiro', '2025-01-01', "
        "'2025-01-31')");
    // One debit and one equal credit: the debit and credit check of the end of a run is
    // satisfied, so the logs show only what the records themselves caused.
    Exec(
        "insert into E100_REL (E100_SEQUENCIAL, E100_OPERACAOCONTABIL, E100_VALOR) values (900001, "
        "'D', 100)");
    // The credit equals the debit above, which keeps the end-of-run balance check quiet.
    Exec(
        "insert into E100_REL (E100_SEQUENCIAL, E100_OPERACAOCONTABIL, E100_VALOR) values (900002, "
        "'C', 100)");
    // The seed rows are committed before any test runs the driver.
    dm.Commit();

    // Taken by reference, so these settings change the window's own file information, which the
    // driver reads.
    database::TInfArquivo& arquivo = window.InfArquivo;
    arquivo.MunicipioStr = "BELA VISTA";
    arquivo.CompetenciaStr = "Remessa Mensal - Janeiro";
    arquivo.OrgaoStr = "PREFEITURA MUNICIPAL";
    // Matches CODIGO_COMPETENCIA 101 of the document row seeded above.
    arquivo.Competencia = "101";
    arquivo.Lote_Id = std::string(database::kLoteIdNaoIniciado);
    arquivo.Registros = 24;

    // Every path lies in the copy's own folder, so no two tests share an input or a log file.
    input = copy.Folder() / "ARQUIVO.TXT";
    logErro = copy.Folder() / "ZELVANI2025_ERROS.htm";
    logAlerta = copy.Folder() / "ZELVANI2025_ALERTAS.htm";
    // A fixed moment, so that timestamps written to the logs do not vary between runs.
    root.Relogio = [] { return analysis::LocalDateTime{2025, 3, 5, 14, 7, 9}; };
}

// The sequential number is filled with zeros to its field's width. The record ends in CR LF, as
// the driver's input lines do.
std::string ExecRun::Header(const testsupport::FieldValues& overrides, int sequencial) {
    testsupport::FieldValues values = {
        {"TipoRegistro", "000"},           {"SEQUENCIAL", testsupport::Zeros(sequencial)},
        {"e000_exercicio", "2025"},        {"e000_codmunicipio", testsupport::Zeros(15)},
        {"e000_esferaPoder", "1"},         {"e000_versaoLayout", "BAL202500"},
        {"e000_tipoDeclaracao", "101"},    {"e000_dtGeracao", "15022025"},
        {"e000_UltimoRecibo", "REC0001"},  {"e000_CNPJOrgao", "12345678000195"},
        {"e000_usoOrgao", "USO DO ORGAO"}, {"marcaFimRegistro", "*"},
    };
    // insert_or_assign lets an override replace a default or add a field that has no default.
    for (const auto& [name, value] : overrides) values.insert_or_assign(name, value);
    return testsupport::BuildRecord(root.CamposRegistro, values, testsupport::LineEnd::CrLf);
}

// Binary mode writes the CR LF bytes unchanged. The temporary stream is flushed and closed at the
// end of this statement, before ProcessarArquivo opens the file.
bool ExecRun::Run(const std::string& content) {
    std::ofstream(input, std::ios::binary) << content;
    // The storage tests show that when the last switch is false only the translated database error
    // is logged, without the statement text.
    return root.ProcessarArquivo(input.string(), logErro.string(), logAlerta.string(),
                                 analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
                                 analysis::StatusPanel(1), analysis::StatusPanel(2), true, true,
                                 false, false, true);
}

// Keeps only the message texts, in the order of the error log.
std::vector<std::string> ExecRun::ErrorMessages() const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : Errors()) messages.push_back(entry.mensagem);
    return messages;
}

void ExecRun::Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values) {
    testsupport::SqlExec(dm.mainDB, dm.mainTM, sql, values);
}

std::int64_t ExecRun::Count(const std::string& table) {
    return testsupport::SqlCount(dm.mainDB, dm.mainTM, table);
}

std::vector<std::string> ExecRun::Column(const std::string& sql) {
    return testsupport::SqlColumn(dm.mainDB, dm.mainTM, sql);
}

}  // namespace exectest
