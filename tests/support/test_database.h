#pragma once

#include <filesystem>

namespace testsupport {

// The installed database file the build made from db/*.sql.
inline std::filesystem::path InstalledDatabase() { return ANALISADOR_INSTALLED_DB; }

// A private copy of the installed database for one test: copied into a fresh
// temporary folder on construction, folder and copy removed on destruction. Tests
// that write to the database work on their own copy and never see each other's rows.
class TestDatabase {
  public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // Full path of the copy, as the embedded engine attaches it.
    const std::filesystem::path& Path() const { return path_; }
    // The private folder that holds the copy (tests may put other files there).
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

}  // namespace testsupport
