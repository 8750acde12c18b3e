#include "receipts/page_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "objcomuns/cp1252.h"

namespace receipts {
namespace {

std::runtime_error FileError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " \"" + path + "\": " + std::strerror(errno));
}

}  // namespace

PageFile::PageFile(std::string destination) : destination_(std::move(destination)) {
    // mkstemp gives a name no other writer holds, in the destination's own folder so that
    // the final rename stays on one file system and replaces the page in one step.
    std::string pattern = destination_ + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) throw FileError("Não foi possível criar o arquivo"_cp, destination_);
    temporary_ = pattern;
    // mkstemp makes the file private; the page is an ordinary document of the user's.
    fchmod(fd, 0644);
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        ::close(fd);
        std::remove(temporary_.c_str());
        throw FileError("Não foi possível criar o arquivo"_cp, destination_);
    }
}

PageFile::~PageFile() { Discard(); }

void PageFile::Write(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        Put(text.substr(start, i - start));
        if (c == '\n' && afterCr_ && start == i) {
            // The LF of a CR LF split between two writes, or right after its CR.
            afterCr_ = false;
        } else {
            Put("\r\n");
            afterCr_ = c == '\r';
        }
        lineOpen_ = false;
        start = i + 1;
    }
    if (start < text.size()) {
        Put(text.substr(start));
        afterCr_ = false;
        lineOpen_ = true;
    }
}

void PageFile::Put(std::string_view bytes) {
    if (bytes.empty() || failed_) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void PageFile::Commit() {
    if (file_ == nullptr) throw std::logic_error("page already committed");
    if (lineOpen_) Put("\r\n");
    const bool written = !failed_ && std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed) {
        const std::runtime_error error = FileError("Não foi possível gravar o arquivo"_cp, destination_);
        std::remove(temporary_.c_str());
        throw error;
    }
    std::error_code renamed;
    std::filesystem::rename(temporary_, destination_, renamed);
    if (renamed) {
        std::remove(temporary_.c_str());
        throw std::runtime_error(std::string("Não foi possível gravar o arquivo \""_cp) + destination_ + "\": " + renamed.message());
    }
    temporary_.clear();
}

void PageFile::Discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) std::remove(temporary_.c_str());
}

}  // namespace receipts
