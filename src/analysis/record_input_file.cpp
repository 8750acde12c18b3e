/*
 * Reads a file through one 64 KiB block that grows for larger requests. Fill tops the block up,
 * Peek copies out the waiting bytes without consuming them, and Read consumes what Peek gave. Each
 * byte taken from the system passes through the digest exactly once, in file order, so
 * DigestOfWholeFile only has to drain the rest.
 */
#include "analysis/record_input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace analysis {
namespace {

constexpr std::size_t kBlock = 64 * 1024;

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path);
}

}  // namespace

RecordInputFile::RecordInputFile(const std::string& path)
    : file_(std::fopen(path.c_str(), "rb")), path_(path), block_(kBlock) {
    if (file_ == nullptr) Fail("Cannot open", path);
}

// The constructor throws when fopen fails, so file_ is never null here.
RecordInputFile::~RecordInputFile() { std::fclose(file_); }

void RecordInputFile::Fill(std::size_t count) {
    if (last_ - first_ >= count) return;
    // What is waiting goes to the front; the block grows for a request larger than itself.
    std::memmove(block_.data(), block_.data() + first_, last_ - first_);
    last_ -= first_;
    first_ = 0;
    if (block_.size() < count) block_.resize(count);
    while (last_ < count) {
        const std::size_t read = std::fread(block_.data() + last_, 1, block_.size() - last_, file_);
        // A read of zero bytes means the end of the file or an error. At the end, Fill returns
        // with fewer than count bytes, and Peek reports that through its smaller count.
        if (read == 0) {
            if (std::ferror(file_)) Fail("Cannot read", path_);
            return;
        }
        digest_.Update(block_.data() + last_, read);
        last_ += read;
    }
}

std::size_t RecordInputFile::Peek(char* buffer, std::size_t count) {
    Fill(count);
    const std::size_t available = std::min(count, last_ - first_);
    std::memcpy(buffer, block_.data() + first_, available);
    return available;
}

std::size_t RecordInputFile::Read(char* buffer, std::size_t count) {
    const std::size_t read = Peek(buffer, count);
    first_ += read;
    return read;
}

std::string RecordInputFile::DigestOfWholeFile() {
    // Discards whatever was waiting, because those bytes were hashed when they were read; only the
    // unread rest of the file is fed to the digest.
    first_ = last_;
    for (;;) {
        const std::size_t read = std::fread(block_.data(), 1, block_.size(), file_);
        if (read == 0) break;
        digest_.Update(block_.data(), read);
    }
    if (std::ferror(file_)) Fail("Cannot read", path_);
    return digest_.Hex();
}

}  // namespace analysis
