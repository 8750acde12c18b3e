/*
 * Wraps a C stdio stream opened for binary writing, and throws each failure as std::system_error
 * carrying errno and the file's path.
 */
#include "analysis/log_file.h"

#include <cerrno>
#include <system_error>

namespace analysis {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path);
}

}  // namespace

LogFile::~LogFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void LogFile::Create(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) Fail("Cannot create the log file", path);
    path_ = path;
}

void LogFile::Write(std::string_view bytes) {
    if (file_ == nullptr) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail("Cannot write the log file", path_);
}

void LogFile::Close() {
    if (file_ == nullptr) return;
    std::FILE* file = file_;
    // The handle is cleared before fclose, so even when fclose fails and throws, the destructor
    // never closes the stream a second time.
    file_ = nullptr;
    if (std::fclose(file) != 0) Fail("Cannot write the log file", path_);
}

}  // namespace analysis
