// A clean payroll file analysed end to end, as the main window runs it: the record loop
// (every record checked and stored in its own transaction) and then the final cross-checks,
// timed apart and stage by stage. Prints records per second, the final phase's time per
// employee, the peak memory of the whole run and that of the final phase alone, and for each
// stage the processor time (own and system) and read calls it took.
//
//   analyse_payroll [employees[:per budget unit] ...]     (default 5000 40000, all in one unit)
//
// Each size runs in a process of its own, on a private copy of the installed database removed
// at the end. Giving several sizes shows how the final phase grows with the file (target: its
// peak memory within 10 MB, its time per employee within 1.2 times, from the smallest size
// to the largest); fewer employees per budget unit repeat the identifiers, which some stages
// join on.

#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench_support.h"
#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "mod_fp/fp_modules.h"
#include "mod_fp/fp_reg000.h"
#include "support/fake_main_window.h"
#include "support/fp_file_generator.h"

namespace {

using Clock = std::chrono::steady_clock;

// The final phase's time per employee may grow at most this much from the first size to the last.
constexpr double kMaxGrowth = 1.2;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// What the process has spent so far besides time: processor time in its own code and in the
// system's, and the read calls it made. A stage that grows faster than the file shows here
// whether it computes more or waits on the database's pages.
struct Spent {
    double userSeconds = 0;
    double systemSeconds = 0;
    long long readCalls = 0;

    static Spent Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        Spent spent{seconds(usage.ru_utime), seconds(usage.ru_stime), 0};
        std::ifstream io("/proc/self/io");
        for (std::string key; io >> key;) {
            long long value = 0;
            io >> value;
            if (key == "syscr:") spent.readCalls = value;
        }
        return spent;
    }
};

// A screen that shows nothing and notes when the text panel shows a caption of the final
// phase, so the phase and its stages can be timed from outside the driver.
class TimingScreen : public bench::QuietScreen {
public:
    struct Mark {
        std::string caption;
        Clock::time_point at;
        long peakKilobytes;  // the final phase's peak when the stage began
        Spent spent;
    };

    void SetStatusText(int panel, std::string_view text) override {
        if (panel != 0 || text.starts_with("Processando item ")) return;
        // The final phase's own peak: the record loop's is forgotten when the phase begins.
        if (marks.empty()) {
            loopPeakKilobytes = bench::PeakKilobytes();
            bench::ResetPeak();
        }
        marks.push_back({std::string(text), Clock::now(), bench::PeakKilobytes(), Spent::Now()});
    }

    long loopPeakKilobytes = 0;

    std::vector<Mark> marks;
};

class PrivateFolder {
public:
    PrivateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "analisador-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Printable caption: the stage captions hold accented Windows-1252 letters.
std::string Ascii(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<unsigned char>(c) < 128 ? c : '?';
    return out;
}

// What a size's process hands back.
struct Outcome {
    long finalPeakKilobytes = 0;
    double finalMicrosecondsPerEmployee = 0;
};

Outcome Analyse(std::int64_t employees, int perUnit) {
    PrivateFolder folder;
    const std::filesystem::path database = folder.Path() / "bench.fdb";
    std::filesystem::copy_file(ANALISADOR_INSTALLED_DB, database);
    const std::filesystem::path input = folder.Path() / "FOLHA.TXT";
    const testsupport::FpFileGenerator generator(employees, perUnit);
    generator.Write(input);

    TimingScreen screen;
    database::userInterface = &screen;
    testsupport::FakeMainWindow window;
    database::ArquivoDB = database.filename().string();
    database::TPrincipalDM dm;
    dm.AbrirBanco(folder.Path().string());
    database::TErroDM erro(dm);
    database::PrincipalDM = &dm;
    database::ErroDM = &erro;
    testsupport::InsertFpFixtureRows(
        [&dm](const std::string& sql, const std::vector<std::optional<std::string>>& values) {
            dm.ExecSQL(sql, values);
        });
    dm.Commit();
    testsupport::SetFpInfArquivo(window.InfArquivo);

    mod_fp::CriarFP_REG000();
    mod_fp::CriarSubRegistrosFP();
    const Clock::time_point start = Clock::now();
    const bool ok = mod_fp::FP_REG000->ProcessarArquivo(
        input.string(), (folder.Path() / "log.htm").string(), analysis::ProgressGauge::Screen(),
        analysis::StatusPanel(0), analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false, false, false);
    const Clock::time_point end = Clock::now();

    const std::int64_t records = generator.RecordCount();
    const Clock::time_point finalStart = screen.marks.empty() ? end : screen.marks.front().at;
    const double loop = Seconds(start, finalStart);
    const double final = Seconds(finalStart, end);
    std::printf("employees %lld (%d per budget unit), records %lld: %s, %d errors, %d alerts\n",
                static_cast<long long>(employees), perUnit, static_cast<long long>(records), ok ? "completed" : "NOT completed", mod_fp::FP_REG000->QdeErro(),
                mod_fp::FP_REG000->QdeAlerta());
    std::printf("  record loop   %8.2f s  %8.0f records/s\n", loop, static_cast<double>(records) / loop);
    std::printf("  final phase   %8.2f s  %8.1f us per employee\n", final,
                1e6 * final / static_cast<double>(std::max<std::int64_t>(employees, 1)));
    // Stage 1 and 2 share a caption; stages are told apart by their order.
    const Spent atEnd = Spent::Now();
    for (std::size_t i = 1; i < screen.marks.size(); ++i) {
        const bool last = i + 1 == screen.marks.size();
        const Clock::time_point next = last ? end : screen.marks[i + 1].at;
        const long peakAfter = last ? bench::PeakKilobytes() : screen.marks[i + 1].peakKilobytes;
        const Spent& from = screen.marks[i].spent;
        const Spent& to = last ? atEnd : screen.marks[i + 1].spent;
        std::printf("    stage %zu %-36s %8.3f s  peak %8ld KiB  user %6.3f s  system %6.3f s  %8lld reads\n", i,
                    Ascii(screen.marks[i].caption).c_str(), Seconds(screen.marks[i].at, next), peakAfter,
                    to.userSeconds - from.userSeconds, to.systemSeconds - from.systemSeconds,
                    to.readCalls - from.readCalls);
    }
    const long finalPeak = bench::PeakKilobytes();
    std::printf("  peak memory   %8ld KiB whole run, %ld KiB final phase\n",
                std::max(screen.loopPeakKilobytes, finalPeak), finalPeak);
    std::fflush(stdout);

    mod_fp::LiberarModulosFP();
    database::PrincipalDM = nullptr;
    database::ErroDM = nullptr;
    database::userInterface = nullptr;
    return {finalPeak, 1e6 * final / static_cast<double>(std::max<std::int64_t>(employees, 1))};
}

}  // namespace

int main(int argc, char** argv) {
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    std::vector<std::string> sizes(argv + 1, argv + argc);
    if (sizes.empty()) sizes = {"5000", "40000"};
    std::vector<long> peaks;
    std::vector<double> perEmployee;
    try {
        for (const std::string& size : sizes) {
            const std::size_t colon = size.find(':');
            const std::int64_t employees = std::stoll(size.substr(0, colon));
            const int perUnit = colon == std::string::npos ? testsupport::FpCleanSetup::kFuncionariosPorUO
                                                           : std::stoi(size.substr(colon + 1));
            // Each size in a process of its own, so that its peak memory is its own.
            const std::optional<Outcome> outcome =
                bench::RunApart<Outcome>([employees, perUnit] { return Analyse(employees, perUnit); });
            if (!outcome) return 1;
            peaks.push_back(outcome->finalPeakKilobytes);
            perEmployee.push_back(outcome->finalMicrosecondsPerEmployee);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "analyse_payroll: %s\n", e.what());
        return 1;
    }
    const long spread = *std::max_element(peaks.begin(), peaks.end()) - *std::min_element(peaks.begin(), peaks.end());
    std::printf("final phase peak memory spread %.1f MB (%s 10 MB)\n", spread / 1024.0,
                spread <= 10 * 1024 ? "within" : "ABOVE");
    // The final phase grows with the file, not faster: its time per employee at the last size
    // against the first. Noisy on a shared machine; the stages' processor time tells more.
    const double growth = perEmployee.back() / perEmployee.front();
    std::printf("final phase time per employee, last size against the first: %.2fx (%s %.1fx)\n", growth,
                growth <= kMaxGrowth ? "within" : "ABOVE", kMaxGrowth);
    return spread <= 10 * 1024 && growth <= kMaxGrowth ? 0 : 3;
}
