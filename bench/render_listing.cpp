// Speed and memory of the conference listing of a budget-execution file: clean files of
// 50,000 and 100,000 entries (or the sizes given), their entries spread over 50 registered
// bank accounts so that every section of the listing has rows, analysed as the main window
// runs them; then the listing rendered from the work tables. The listing must take at most
// a quarter of the analysis time measured in the same run, and the memory it needs must not
// grow with the number of entries.
//
// The page is written as it is expanded and the report queries return aggregates, so what
// the listing adds to the process is the embedded engine's sort space and page cache for
// the queries over the entries. Those fill up to the engine's own limits by about 50,000
// entries (26 MB at 10,000, 77 MB at 50,000, 80 MB at 100,000, 75 MB at 200,000 here), which
// is why the sizes compared start there.
//
//   render_listing [entries ...]     (default 50000 100000)
//
// Every run works in a private temporary folder, removed at the end.

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "exec_bench_run.h"
#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "mod_exec/exec_modules.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/number_format.h"
#include "receipts/recibo_dm.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/test_database.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kContasBancarias = 50;

std::string ContaCorrente(int i) { return std::to_string(10000 + i) + "-" + std::to_string(i % 10); }

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    }
    return 0;
}

struct Result {
    int entries = 0;
    int erros = 0;
    double analysisSeconds = 0;
    double listingSeconds = 0;
    long listingGrowthKilobytes = 0;  // peak resident size while rendering, over the size before
    std::uintmax_t pageBytes = 0;
};

Result Run(int entries, const std::filesystem::path& folder) {
    const testsupport::ExecFixture fixture;
    const std::filesystem::path input = folder / "ARQUIVO.TXT";
    {
        // A debit and its credit share one bank account.
        std::ofstream out(input, std::ios::binary);
        int n = 0;
        testsupport::ExecFileGenerator(fixture, {.lancamentos = entries, .lancamentosPorLote = 10})
            .ForEach([&](const testsupport::ExecRecord& record) {
                if (record.tipo != "100") {
                    out << testsupport::ExecLine(record);
                    return;
                }
                testsupport::ExecRecord lancamento = record;
                lancamento.Set("E100_BANCO", "001").Set("E100_AGENCIA", "1234-5")
                    .Set("E100_CONTACORRENTE", ContaCorrente((n++ / 2) % kContasBancarias));
                out << testsupport::ExecLine(lancamento);
            });
    }

    testsupport::RuleTablesFixture regras = fixture.Regras();
    for (int i = 0; i < kContasBancarias; ++i) regras.ContaBancaria("001", "1234-5", ContaCorrente(i));
    bench::ExecBenchRun run(fixture, regras);
    Result result;
    result.entries = entries;
    result.analysisSeconds = run.Analyse(input, folder);
    result.erros = mod_exec::EXEC_REG000->QdeErro();

    database::TInfArquivo arquivo = run.window.InfArquivo;
    arquivo.ListagemNome = (folder / "ListagemConferencia.htm").string();
    receipts::TreciboDM recibo;
    const long before = StatusKilobytes("VmRSS:");
    bench::ResetPeak();
    const Clock::time_point start = Clock::now();
    const database::OperationResult gerado = recibo.GerarRecibo(arquivo, "2025.00", "bench", false);
    result.listingSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.listingGrowthKilobytes = StatusKilobytes("VmHWM:") - before;
    if (!gerado.ok) throw std::runtime_error("listing failed: " + gerado.message);
    result.pageBytes = std::filesystem::file_size(arquivo.ListagemNome);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::vector<int>> sizes = bench::EntrySizes(argc, argv, {50000, 100000});
    if (!sizes) return 2;
    // The embedded engine's lock files; the default folder may belong to another user.
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);

    std::string pattern = (std::filesystem::temp_directory_path() / "analisador-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    const std::filesystem::path folder = pattern;
    bench::QuietScreen screen;
    database::userInterface = &screen;
    objcomuns::SetNumberSeparators({'.', ','});

    std::printf("%9s %7s %12s %12s %7s %12s %10s\n", "entries", "errors", "analysis s", "listing s", "ratio",
                "listing MB", "page KB");
    std::fflush(stdout);
    std::vector<Result> results;
    int status = 0;
    try {
        for (int size : *sizes) {
            const Result r = Run(size, folder);
            std::printf("%9d %7d %12.2f %12.3f %7.3f %12.1f %10.1f\n", r.entries, r.erros, r.analysisSeconds,
                        r.listingSeconds, r.listingSeconds / r.analysisSeconds, r.listingGrowthKilobytes / 1024.0,
                        static_cast<double>(r.pageBytes) / 1024.0);
            std::fflush(stdout);
            results.push_back(r);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    database::userInterface = nullptr;
    if (status != 0) return status;

    bool withinTime = true;
    long smallest = results.front().listingGrowthKilobytes, largest = smallest;
    for (const Result& r : results) {
        withinTime = withinTime && r.listingSeconds <= r.analysisSeconds / 4;
        smallest = std::min(smallest, r.listingGrowthKilobytes);
        largest = std::max(largest, r.listingGrowthKilobytes);
    }
    const long spread = largest - smallest;
    std::printf("listing within a quarter of the analysis: %s; listing memory spread %.1f MB (%s 8 MB)\n",
                withinTime ? "yes" : "NO", spread / 1024.0, spread <= 8 * 1024 ? "within" : "ABOVE");
    return withinTime && spread <= 8 * 1024 ? 0 : 3;
}
