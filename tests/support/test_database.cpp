/*
 * Gives each test its own copy of the installed database. The constructor makes a fresh folder
 * with mkdtemp, copies the file into it and adds owner read-write. The destructor removes the
 * folder with the copy.
 */
#include "support/test_database.h"

#include <stdlib.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

namespace {

std::filesystem::path MakePrivateFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "analisador-db-XXXXXX").string();
    // mkdtemp rewrites the six X characters in place, so afterwards pattern holds the created
    // folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    return pattern;
}

}  // namespace

TestDatabase::TestDatabase() : folder_(MakePrivateFolder()) {
    path_ = folder_ / InstalledDatabase().filename();
    try {
        std::filesystem::copy_file(InstalledDatabase(), path_);
        // The engine opens the file read-write whatever the installed file's mode.
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::add);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the folder is removed here
        // before the error is rethrown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        throw;
    }
}

TestDatabase::~TestDatabase() {
    // Errors are ignored, so destruction never throws.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace testsupport
