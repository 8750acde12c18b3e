#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// An empty dialect-3 database (default character set NONE) created through the
// client API in a temporary folder of its own; the folder goes with the object.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::string Path() const { return (folder_ / FileName()).string(); }
    static std::string FileName() { return "scratch.fdb"; }

private:
    std::filesystem::path folder_;
};

}  // namespace testsupport
