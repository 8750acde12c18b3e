#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace analysis {

// One analysis log page being written: created anew (any old content is lost) and written
// byte for byte. Closing writes out what is still buffered.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Closes the file open before. std::system_error when the file cannot be created.
    void Create(const std::string& path);
    // std::system_error when the bytes cannot be written; nothing when the file is closed.
    void Write(std::string_view bytes);
    // Nothing when the file is closed. std::system_error when the buffered bytes cannot be
    // written out (the file is closed all the same).
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace analysis
