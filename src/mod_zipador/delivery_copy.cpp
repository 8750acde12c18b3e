/*
 * Copies a closed archive to the user's destination and, when that fails, to the desktop folder,
 * and reports the outcome as a ResultadoFechamento. CopyCode picks the failure in a fixed order:
 * missing folder, too little free space, then a failed or short copy. FailureMessage fills the
 * matching text with the folder and the desktop copy's path. The free-space query comes in as a
 * parameter, and FileSystemFreeSpace is one source for it.
 */
#include "mod_zipador/delivery_copy.h"

#include <array>
#include <system_error>

#include "mod_zipador/oem_names.h"
#include "mod_zipador/zip_error.h"
#include "objcomuns/atomic_file.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/str_tran.h"

namespace mod_zipador {

namespace {

struct CopyFailure {
    int code;
    const char* text;  // first %s: the destination's folder as a path names it (no drive here); second: the desktop copy
};

// Looked up by code minus one, so the codes must stay 1 to 3 and in this order.
constexpr std::array<CopyFailure, 3> kFailures = {{
    {1, "A unidade especificada para gravação (%s) não é válida. O arquivo analisado encontra-se "
        "armazenado na sua área de trabalho para cópia manual: %s"_cp},
    {2, "A unidade especificada para gravação (%s) não possui espaço suficiente para receber o "
        "arquivo. O arquivo analisado encontra-se armazenado na sua área de trabalho para cópia manual: %s"_cp},
    {3, "Não foi possível efetuar a cópia do arquivo para unidade especificada (%s). O arquivo "
        "analisado encontra-se armazenado na sua área de trabalho para cópia manual: %s"_cp},
}};

// Replaces the two %s markers in turn. The second search starts after the inserted folder, so a
// folder name that itself contains %s is not filled again.
std::string FailureMessage(int code, const std::string& folder, const std::string& desktopCopy) {
    std::string text = kFailures[static_cast<std::size_t>(code - 1)].text;
    const std::string shownFolder = objcomuns::cp1252::FromSystemText(folder);
    const std::size_t first = text.find("%s");
    text.replace(first, 2, shownFolder);
    text.replace(text.find("%s", first + shownFolder.size()), 2, objcomuns::cp1252::FromSystemText(desktopCopy));
    return text;
}

// Gives -1 when the size cannot be read, for example for a missing file. CopyCode then treats the
// size as unknown.
std::intmax_t SizeOrMinusOne(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? -1 : static_cast<std::intmax_t>(size);
}

// 0 when the archive reached the destination whole, else the failure's code.
int CopyCode(const std::filesystem::path& archive, const std::filesystem::path& destination,
             const std::filesystem::path& folder, const FreeSpaceSource& freeSpace) {
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return 1;
    const std::intmax_t size = SizeOrMinusOne(archive);
    const std::optional<std::uintmax_t> free = freeSpace(folder);
    // The space test is skipped when either the free space or the size is unknown. A 10-byte
    // archive and 9 free bytes give code 2.
    if (free && size >= 0 && static_cast<std::uintmax_t>(size) > *free) return 2;
    try {
        objcomuns::CopyFileReplacing(archive, destination);
    } catch (const objcomuns::FileError&) {
        return 3;
    }
    // A copy that raised nothing but left a file of another size, or of an unreadable size, still
    // counts as failure 3.
    return SizeOrMinusOne(destination) == size ? 0 : 3;
}

}  // namespace

std::optional<std::uintmax_t> FileSystemFreeSpace(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (error) return std::nullopt;
    return space.available;
}

ResultadoFechamento CopiaParaDestino(const std::filesystem::path& archive, const std::string& destination,
                                     const std::string& desktopFolder, const FreeSpaceSource& freeSpace) {
    const std::filesystem::path folder = std::filesystem::path(destination).parent_path();
    const int code = CopyCode(archive, destination, folder, freeSpace);
    // Success carries an empty message rather than no message.
    if (code == 0) return {true, 0, std::string()};

    // A desktopFolder that ends in "/" would give a doubled slash, which is collapsed: "/home/u/"
    // + "/" + "a.zip" becomes "/home/u/a.zip".
    const std::string desktopCopy =
        objcomuns::StrTran(desktopFolder + "/" + std::string(BaseName(destination)), "//", "/");
    try {
        // An empty desktop folder raises the same ErroZipador as a failed copy, instead of copying
        // to "/" + name.
        if (desktopFolder.empty()) throw objcomuns::FileError("");
        objcomuns::CopyFileReplacing(archive, desktopCopy);
    } catch (const objcomuns::FileError&) {
        throw ErroZipador("Não foi possível copiar o arquivo gerado para a área de trabalho ("_cp +
                          objcomuns::cp1252::FromSystemText(desktopCopy) + "). O arquivo encontra-se em: " +
                          objcomuns::cp1252::FromSystemText(archive.string()));
    }
    // The result keeps the first failure's code and message even though the desktop copy
    // succeeded.
    return {false, code, FailureMessage(code, folder.string(), desktopCopy)};
}

}  // namespace mod_zipador
