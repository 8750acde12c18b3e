#include "fuzz_session.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

// Attaches the data module to the campaign's copy of the installed database.
database::TPrincipalDM& Attached(database::TPrincipalDM& dm, const testsupport::TestDatabase& copy) {
    // The embedded engine's lock files; the default folder may belong to another user.
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    database::ArquivoDB = copy.Path().filename().string();
    dm.AbrirBanco(copy.Folder().string());
    return dm;
}

}  // namespace

FuzzSession::FuzzSession() : erro_(Attached(dm_, database_)) {
    database::userInterface = &screen_;
    database::PrincipalDM = &dm_;
    database::ErroDM = &erro_;
}

FuzzSession::~FuzzSession() {
    database::userInterface = nullptr;
    database::PrincipalDM = nullptr;
    database::ErroDM = nullptr;
}

std::filesystem::path FuzzSession::Prepare(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = Folder() / "ARQUIVO.TXT";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (!dm_.DeleteAll()) throw std::runtime_error("work tables not emptied");
    return input;
}

}  // namespace fuzz
