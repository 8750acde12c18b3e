#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace analysis {

// An input file read as raw bytes, the way the drivers read records: a few bytes to peek
// at the type, a step back, then the whole record.
class RecordInputFile {
public:
    // std::system_error when the file cannot be opened for reading.
    explicit RecordInputFile(const std::string& path);
    ~RecordInputFile();
    RecordInputFile(const RecordInputFile&) = delete;
    RecordInputFile& operator=(const RecordInputFile&) = delete;

    // Up to count bytes into buffer; fewer only at the end of the file. std::system_error
    // on a read error.
    std::size_t Read(char* buffer, std::size_t count);
    // Moves the read position back by count bytes.
    void SeekBack(std::size_t count);

private:
    std::FILE* file_;
    std::string path_;
};

}  // namespace analysis
