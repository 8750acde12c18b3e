// Speed of packing the delivery archive: a 200 MB analysed file (budget-execution-like
// records of 1200 characters) added by TZipador (deflate level 1, traditional encryption,
// the archive synced to the disk at close) against `zip -1 -P` on the same file in the
// same run, both reading from the disk cache. Target: at most 1.5 times zip.
//
//   pack_delivery [megabytes]     (default 200)

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_files.h"
#include "support/scratch_folder.h"
#include "mod_zipador/zipador.h"

namespace {

constexpr double kMaxRatio = 1.5;
constexpr const char* kPassword = "bench0000001234101";

// Records of digits, codes and blank-padded texts, as compressible as a real file.
void WriteAnalysedFile(const std::string& path, long megabytes) {
    std::mt19937 random(2025);
    std::ofstream out(path, std::ios::binary);
    const long records = megabytes * (1 << 20) / 1202;
    std::string record(1200, ' ');
    for (long r = 0; r < records; ++r) {
        const std::string sequential = std::to_string(r + 1);
        record.replace(0, 13, "100" + std::string(10 - sequential.size(), '0') + sequential);
        for (int i = 13; i < 400; ++i) record[i] = static_cast<char>('0' + random() % 10);
        for (int i = 400; i < 520; ++i) record[i] = static_cast<char>('A' + random() % 26);
        record[1199] = '*';
        out << record << "\r\n";
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const long megabytes = argc > 1 ? std::stol(argv[1]) : 200;
        testsupport::ScratchFolder scratch;
        const std::string file = (scratch / "ARQUIVO.TXT").string();
        WriteAnalysedFile(file, megabytes);
        const std::string ours_archive = (scratch / "ours.zip").string();
        const std::string zip_archive = (scratch / "zip.zip").string();
        const std::string zip = "zip -q -1 -j -P " + std::string(kPassword) + " '" + zip_archive + "' '" + file + "'";
        bench::Run("cat '" + file + "' > /dev/null");

        mod_zipador::TZipador zipador({});
        const double ours = bench::BestSeconds(3, [&] {
            zipador.AbrirArquivoZIP(ours_archive, kPassword, mod_zipador::fmCreate);
            zipador.Zipar(file);
            zipador.FecharArquivoZIP(false);
        });
        const double floor = bench::BestSeconds(3, [&] {
            std::filesystem::remove(zip_archive);
            bench::Run(zip + " && sync '" + zip_archive + "'");
        });
        std::printf("%ld MB analysed file: TZipador %.1f MB, zip %.1f MB\n", megabytes,
                    std::filesystem::file_size(ours_archive) / 1048576.0,
                    std::filesystem::file_size(zip_archive) / 1048576.0);
        bench::PrintRatio("TZipador", ours, "zip -1 -P (+ sync)", floor, kMaxRatio);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
