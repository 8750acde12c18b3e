#include "receipts/page_file.h"

#include <stdexcept>

namespace receipts {
namespace {

constexpr std::size_t kBlock = 64 * 1024;

}  // namespace

// The temporary file sits in the destination's own folder, so that the final rename stays
// on one file system and replaces the page in one step.
PageFile::PageFile(std::string destination)
    : file_(std::make_unique<objcomuns::AtomicFileWriter>(std::move(destination))) {
    buffer_.reserve(kBlock);
}

PageFile::~PageFile() = default;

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
    buffer_.append(bytes);
    if (buffer_.size() >= kBlock) Flush();
}

void PageFile::Flush() {
    if (file_ == nullptr) throw std::logic_error("page already committed");
    file_->Write(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void PageFile::Commit() {
    if (lineOpen_) Put("\r\n");
    Flush();
    file_->Commit();
    file_.reset();
}

}  // namespace receipts
