#pragma once

#include <cstddef>
#include <filesystem>

namespace mod_zipador {

// Writes a file under a temporary name in its final folder and gives it the final name
// only on Commit, after everything was written and synced: a reader never finds a half
// file under the final name, and a failure leaves an older file there untouched. The
// temporary file is removed when the writer goes away uncommitted.
class AtomicFileWriter {
public:
    // Throws ErroZipador when the temporary file cannot be created.
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Throw ErroZipador on a write, sync or rename failure.
    void Write(const void* data, std::size_t size);
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// Copies source over target through an AtomicFileWriter; ErroZipador on failure.
void CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace mod_zipador
