#include "shell/analysed_copy.h"

#include <system_error>

#include "database/principal_dm.h"
#include "database/temp_folder.h"

namespace shell {

namespace {

// A folder of its own, so that the copy, named as the user's file, meets none of the
// program's files in the temp folder.
constexpr const char* kPasta = "analisado";

}  // namespace

CopiaDoAnalisado::CopiaDoAnalisado(const std::string& appPath, const std::string& analisado)
    : appPath_(appPath), analisado_(analisado) {}

CopiaDoAnalisado::~CopiaDoAnalisado() {
    if (caminho_.empty()) return;
    std::error_code erro;
    std::filesystem::remove_all(std::filesystem::path(caminho_).parent_path(), erro);
}

std::string CopiaDoAnalisado::Copia() {
    const std::filesystem::path pasta = database::PreparaPastaTemp(appPath_) / kPasta;
    caminho_ = (pasta / std::filesystem::path(analisado_).filename()).string();
    std::filesystem::create_directories(pasta);
    return database::TPrincipalDM::CopyWithSha256(analisado_, caminho_);
}

}  // namespace shell
