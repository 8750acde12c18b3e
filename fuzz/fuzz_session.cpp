#include "fuzz_session.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fuzz {
namespace {

std::filesystem::path NewFolder() {
    // The embedded engine's lock files; the default folder may belong to another user.
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "analisador-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path folder = pattern;
    std::filesystem::copy_file(ANALISADOR_INSTALLED_DB, folder / "fuzz.fdb");
    database::ArquivoDB = "fuzz.fdb";
    return folder;
}

}  // namespace

FuzzSession::FuzzSession() : folder_(NewFolder()), erro_((dm_.AbrirBanco(folder_.string()), dm_)) {
    database::userInterface = &screen_;
    database::PrincipalDM = &dm_;
    database::ErroDM = &erro_;
}

FuzzSession::~FuzzSession() {
    database::userInterface = nullptr;
    database::PrincipalDM = nullptr;
    database::ErroDM = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path FuzzSession::Prepare(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = folder_ / "ARQUIVO.TXT";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (!dm_.DeleteAll()) throw std::runtime_error("work tables not emptied");
    return input;
}

}  // namespace fuzz
