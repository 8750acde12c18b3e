// Speed of the delivery digest: the MD5 of a 500 MB file by TPrincipalDM::MD5 against
// md5sum on the same file in the same run, both reading from the disk cache (a first
// md5sum warms it). Target: at most 1.2 times md5sum.
//
//   digest_md5 [megabytes]     (default 500)

#include <cstdio>
#include <exception>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_files.h"
#include "support/scratch_folder.h"
#include "database/principal_dm.h"

namespace {

constexpr double kMaxRatio = 1.2;

void WriteFile(const std::string& path, long megabytes) {
    std::vector<char> block(1 << 20);
    std::mt19937_64 random(2025);
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < megabytes; ++i) {
        for (char& c : block) c = static_cast<char>(random());
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const long megabytes = argc > 1 ? std::stol(argv[1]) : 500;
        testsupport::ScratchFolder scratch;
        const std::string file = (scratch / "analisado.bin").string();
        WriteFile(file, megabytes);
        const std::string md5sum = "md5sum '" + file + "' > /dev/null";
        bench::Run(md5sum);

        std::string digest;
        const double ours = bench::BestSeconds(3, [&] { digest = database::TPrincipalDM::MD5(file); });
        const double floor = bench::BestSeconds(3, [&] { bench::Run(md5sum); });
        std::printf("MD5 of %ld MB: %s\n", megabytes, digest.c_str());
        bench::PrintRatio("TPrincipalDM::MD5", ours, "md5sum", floor, kMaxRatio);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
