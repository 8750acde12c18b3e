/*
 * Chooses a file's member name in a delivery archive. The analysed file, and any file without a
 * keep marker, goes under kMembroArquivoAnalisado; any other file keeps its base name.
 */
#include "mod_zipador/member_naming.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "mod_zipador/oem_names.h"
#include "objcomuns/text.h"

namespace mod_zipador {

namespace {

// Upper-cased parts of a file name that keep it as its own member.
constexpr std::array<std::string_view, 2> kKeepOwnName = {"RECIBO.", ".GDB"};

// Compares the paths lexically first, then by file identity. An error from equivalent, such as a
// missing file, counts as not the same.
bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal()) return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::string NomeMembro(const std::string& fileName, const std::string& analysedFile) {
    const std::string name(BaseName(fileName));
    if (SameFile(fileName, analysedFile)) return std::string(kMembroArquivoAnalisado);
    const std::string upper = objcomuns::UpperCase(name);
    // Matches on the upper-cased base name, so "Recibo.txt" and "base.gdb" both keep their names.
    const bool keep = std::any_of(kKeepOwnName.begin(), kKeepOwnName.end(),
                                  [&](std::string_view part) { return upper.find(part) != std::string::npos; });
    return keep ? name : std::string(kMembroArquivoAnalisado);
}

}  // namespace mod_zipador
