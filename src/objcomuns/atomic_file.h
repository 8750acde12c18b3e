#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>

namespace objcomuns {

// A file that could not be created, read, written or put in place: what() is a
// Windows-1252 text for the user, naming the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a file under a temporary name in its final folder and gives it the final name
// only on Commit, after everything was written and synced: a reader never finds a half
// file under the final name, and a failure leaves an older file there untouched. The
// temporary file is removed when the writer goes away uncommitted. Every file the program
// produces whole (pages, extracted databases, archive copies) goes through here.
class AtomicFileWriter {
public:
    // Throws FileError when the temporary file cannot be created.
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Throw FileError on a write, sync or rename failure.
    void Write(const void* data, std::size_t size);
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// Copies source over target through an AtomicFileWriter; FileError on failure.
void CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace objcomuns
