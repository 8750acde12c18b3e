#include "analysis/record_input_file.h"

#include <cerrno>
#include <system_error>

namespace analysis {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path);
}

}  // namespace

RecordInputFile::RecordInputFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")), path_(path) {
    if (file_ == nullptr) Fail("Cannot open", path);
}

RecordInputFile::~RecordInputFile() { std::fclose(file_); }

std::size_t RecordInputFile::Read(char* buffer, std::size_t count) {
    const std::size_t read = std::fread(buffer, 1, count, file_);
    if (read < count && std::ferror(file_)) Fail("Cannot read", path_);
    return read;
}

void RecordInputFile::SeekBack(std::size_t count) {
    if (std::fseek(file_, -static_cast<long>(count), SEEK_CUR) != 0) Fail("Cannot read", path_);
}

}  // namespace analysis
