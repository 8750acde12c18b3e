/*
 * Puts whole files in place atomically: the constructor claims a hidden temporary beside the
 * target, Write sends bytes to it, and Commit syncs, closes and renames it over the target. While
 * fd_ is set the file is uncommitted, and the destructor closes and removes the temporary.
 * CopyFileReplacing streams a source through such a writer.
 */
#include "objcomuns/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "objcomuns/cp1252.h"
#include "objcomuns/system_error_text.h"

namespace objcomuns {

namespace {

// One mebibyte per read; each block is fully written before the next read.
constexpr std::size_t kCopyBlock = 1 << 20;

FileError ErrorOf(std::string_view doing, const std::filesystem::path& path, int error) {
    return FileError(std::string(doing) + cp1252::FromSystemText(path.string()) + ": " +
                       TextoDoErroDoSistema(error));
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    // Hidden, and unique within the folder; O_EXCL never follows a planted link.
    const std::string prefix = (target_.parent_path() / ("." + target_.filename().string())).string();
    // For a target report.html the names run .report.html.tmp<pid>_0, _1 and so on, up to 100 of
    // them. Only EEXIST moves on to the next name; any other error stops the loop.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = prefix + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw ErrorOf("Não foi possível criar o arquivo "_cp, target_, errno);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

void AtomicFileWriter::Write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            // A signal interrupts the write and it is retried. A short write advances bytes and
            // loops until size is zero.
            if (errno == EINTR) continue;
            throw ErrorOf("Não foi possível gravar o arquivo "_cp, target_, errno);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void AtomicFileWriter::Commit() {
    if (::fsync(fd_) != 0) throw ErrorOf("Não foi possível gravar o arquivo "_cp, target_, errno);
    const int fd = fd_;
    // Cleared before close so the destructor never closes it again, even when close or rename
    // fails. errno is saved before unlink, which could overwrite it.
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        throw ErrorOf("Não foi possível gravar o arquivo "_cp, target_, error);
    }
}

void CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw ErrorOf("Não foi possível ler o arquivo "_cp, source, errno);
    // Closes the source on every exit, including a throw from a read or from the writer.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    AtomicFileWriter out(target);
    std::vector<char> block(kCopyBlock);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw ErrorOf("Não foi possível ler o arquivo "_cp, source, errno);
        }
        if (got == 0) break;
        out.Write(block.data(), static_cast<std::size_t>(got));
    }
    // Skipping this leaves the target untouched, because the writer's destructor removes the
    // temporary.
    out.Commit();
}

}  // namespace objcomuns
