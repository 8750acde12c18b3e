#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mod_zipador {

// [ok, code, message] of closing an archive; without a copy asked, [false, -1] and no message.
struct ResultadoFechamento {
    bool ok = false;
    int code = -1;
    std::optional<std::string> message;
};

// Free bytes for a new file in a folder; nullopt when the file system does not say.
using FreeSpaceSource = std::function<std::optional<std::uintmax_t>(const std::filesystem::path& folder)>;
std::optional<std::uintmax_t> FileSystemFreeSpace(const std::filesystem::path& folder);

// Copies the closed archive to the destination the user chose. Code 1 when the
// destination's folder does not exist, 2 when its file system has less free space than
// the archive's size, 3 when the copy fails; the copy goes through a temporary name, so
// a failed one never leaves a half archive, nor is an older file mistaken for the new
// one. On any failure the archive is also copied to desktopFolder under the
// destination's file name, which the message names; when even that copy fails,
// ErroZipador tells where the archive stays. Messages are Windows-1252.
ResultadoFechamento CopiaParaDestino(const std::filesystem::path& archive, const std::string& destination,
                                     const std::string& desktopFolder, const FreeSpaceSource& freeSpace);

}  // namespace mod_zipador
