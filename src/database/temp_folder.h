#pragma once

#include <filesystem>
#include <string_view>

namespace database {

// The program's temp folder, "temp" under the program's folder (AppPath): the digest
// file and the delivery archive are built there. It is created when missing, and a
// folder the program cannot write stops the caller with std::runtime_error whose
// what() tells the user which folder (Windows-1252), before anything is half written.
std::filesystem::path PreparaPastaTemp(std::string_view appPath);

}  // namespace database
