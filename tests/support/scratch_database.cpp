/*
 * Makes a unique temporary folder with mkdtemp, which fills in the XXXXXX, and creates scratch.fdb
 * in it with default connection parameters; the destructor removes the folder and ignores any
 * errors.
 */
#include "support/scratch_database.h"

#include <stdlib.h>

#include <stdexcept>

#include "firebird/fb_database.h"

namespace testsupport {

ScratchDatabase::ScratchDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "analisador-fb-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    fb::Database::CreateDatabase(Path(), fb::ConnectionParams{});
}

ScratchDatabase::~ScratchDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace testsupport
