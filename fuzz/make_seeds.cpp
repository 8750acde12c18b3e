// Writes the seed corpora of the fuzz targets from the clean-file generators, so that no
// large file is kept in the tree:
//   make_seeds <folder>   ->  <folder>/{exec_driver,fp_driver,record_reader,conversions}/
// Every file is rewritten on each run; a target's own finds go to a working corpus elsewhere.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/fp_file_generator.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const testsupport::ExecFixture fixture;
    const std::string exec = testsupport::ExecFileGenerator(fixture, {}).Text();
    std::ostringstream fpText;
    testsupport::FpFileGenerator(2).Write(fpText);
    const std::string fp = fpText.str();

    Write(root / "exec_driver" / "clean", exec);
    Write(root / "fp_driver" / "clean", fp);
    // The reader's first byte chooses the table: even for budget execution, odd for payroll.
    Write(root / "record_reader" / "exec", "\x00" + exec);
    Write(root / "record_reader" / "fp", "\x01" + fp);

    // The conversions' first byte chooses a column width (1 + byte % 20): 15 for the amounts.
    const std::vector<std::string> textos = {
        "999999999999999", "00099999999E+08", "000000000015000", "-0000000000150", "150,5", "1E2",
        "31122025",        "29022024",        "31022025",        "00122025",       "3101202", "31 12025",
    };
    for (std::size_t i = 0; i < textos.size(); ++i) {
        Write(root / "conversions" / ("seed" + std::to_string(i)), std::string(1, '\x0e') + textos[i]);
    }
    return 0;
}
