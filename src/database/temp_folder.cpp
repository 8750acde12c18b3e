/*
 * Makes sure the program's temp folder exists and can be written, then returns its path. Any
 * failure throws std::runtime_error naming the folder in Windows-1252.
 */
#include "database/temp_folder.h"

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "objcomuns/cp1252.h"

namespace database {

std::filesystem::path PreparaPastaTemp(std::string_view appPath) {
    const std::filesystem::path folder = std::filesystem::path(appPath) / "temp";
    // The folder name is converted for display before anything is tried, so both error messages
    // can name it.
    const std::string shown = objcomuns::cp1252::FromSystemText(folder.string());
    std::error_code error;
    // The error_code overload reports failure through error instead of throwing. A folder that
    // already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("Não foi possível criar a pasta temporária do analisador: "_cp + shown);
    }
    // Files are created inside the folder, so it needs both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("A pasta temporária do analisador não permite gravação: "_cp + shown);
    }
    return folder;
}

}  // namespace database
