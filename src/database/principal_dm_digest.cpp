#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "database/arquivos_declaracao.h"
#include "database/digest.h"
#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "database/temp_folder.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/system_error_text.h"

namespace database {

namespace {

constexpr std::string_view kDigestFileName = "recibo.md5";
// Large reads keep the digest at the speed of the disk cache.
constexpr std::size_t kReadBlock = 1 << 20;

std::runtime_error ReadError(const std::string& fileName, int error) {
    return std::runtime_error("Não foi possível ler o arquivo "_cp + objcomuns::cp1252::FromSystemText(fileName) +
                              ": " + objcomuns::TextoDoErroDoSistema(error));
}

std::runtime_error WriteError(const std::string& fileName, int error) {
    return std::runtime_error("Não foi possível gravar o arquivo "_cp + objcomuns::cp1252::FromSystemText(fileName) +
                              ": " + objcomuns::TextoDoErroDoSistema(error));
}

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// "<digest>#<file name>" and an empty line, CR LF each, in the Windows code page. The court
// reads this line in its fixed form: the name is not program text for a page
// (cp1252::FromSystemText), and a character without a Windows-1252 byte stays "?".
std::string DigestFileText(const std::string& digest, const std::string& analysedFile) {
    const std::string name = std::filesystem::path(analysedFile).filename().string();
    return digest + "#" + objcomuns::cp1252::FromUtf8(name) + "\r\n\r\n";
}

// A partial file is removed, so that only a whole digest is ever packed.
bool WriteDigestFile(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::error_code error;
    std::filesystem::remove(path, error);
    return false;
}

// Every byte of the file, block by block, to `take`; a file that cannot be read raises.
template <typename Take>
void ReadWhole(const std::string& fileName, Take&& take) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ReadError(fileName, errno);
    const FdCloser closer{fd};
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::vector<char> block(kReadBlock);
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw ReadError(fileName, errno);
        }
        if (got == 0) break;
        take(block.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

std::string TPrincipalDM::MD5(const std::string& fileName) {
    Digest digest(Digest::Algorithm::MD5);
    ReadWhole(fileName, [&](const char* bytes, std::size_t size) { digest.Update(bytes, size); });
    return digest.Hex();
}

std::string TPrincipalDM::CopyWithSha256(const std::string& from, const std::string& to) {
    // A working copy, read back at once and then removed: nothing to sync.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw WriteError(to, errno);
    const FdCloser closer{fd};
    Digest digest(Digest::Algorithm::SHA256);
    ReadWhole(from, [&](const char* bytes, std::size_t size) {
        digest.Update(bytes, size);
        while (size > 0) {
            const ssize_t put = ::write(fd, bytes, size);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) throw WriteError(to, put < 0 ? errno : ENOSPC);
            bytes += put;
            size -= static_cast<std::size_t>(put);
        }
    });
    return digest.Hex();
}

bool TPrincipalDM::saveMD5(const std::string& filenameAndpath) {
    if (principalFRM == nullptr) return false;
    TInfArquivo& info = principalFRM->InfArquivo;
    try {
        // The digest of an earlier generation goes first: whatever fails below, no stale
        // digest is left to be packed with this file.
        const std::filesystem::path path = std::filesystem::path(info.AppPath) / "temp" / kDigestFileName;
        std::error_code error;
        if (!std::filesystem::remove(path, error) && std::filesystem::exists(path, error)) {
            info.Hash = "";
            return false;
        }

        const std::string digest = MD5(filenameAndpath);
        info.Hash = digest;
        info.HashSubs1 = digest.substr(0, 16);
        info.HashSubs2 = digest.substr(16, 16);

        PreparaPastaTemp(info.AppPath);
        if (ArquivosDeclaracao == nullptr || !WriteDigestFile(path, DigestFileText(digest, filenameAndpath))) {
            info.Hash = "";
            return false;
        }
        // Only a digest file that is really there may be listed for delivery.
        ArquivosDeclaracao->Add(path.string());
        return true;
    } catch (const std::exception&) {
        info.Hash = "";
        return false;
    }
}

}  // namespace database
