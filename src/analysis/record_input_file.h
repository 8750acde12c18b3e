#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "database/digest.h"

namespace analysis {

// An input file read as raw bytes, the way the drivers read records: a few bytes peeked at
// for the type, then the whole record. The file is read in large blocks of its own, so that
// looking at a record's type before reading it costs no call to the system.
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
    // The same bytes Read would give, without moving past them.
    std::size_t Peek(char* buffer, std::size_t count);
    // The SHA-256 of every byte of the file as this reader took it from the system, the
    // bytes past the last one read included (read now): the identity of what a run
    // analysed, taken as it read, so that the delivery can pack exactly those bytes.
    std::string DigestOfWholeFile();

private:
    // At least count bytes waiting, unless the file ends first.
    void Fill(std::size_t count);

    std::FILE* file_;
    std::string path_;
    std::vector<char> block_;
    std::size_t first_ = 0;  // the waiting bytes are block_[first_, last_)
    std::size_t last_ = 0;
    database::Digest digest_{database::Digest::Algorithm::SHA256};
};

}  // namespace analysis
