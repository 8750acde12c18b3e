#pragma once

#include <exception>
#include <string>

namespace shell {

// The text an error box shows for an error raised below the windows (Windows-1252). The
// system's own errors carry texts written for the user and pass unchanged; what a library
// raises (the database engine, the C++ library, the HTTP client) speaks English, so the
// box says in Portuguese what failed, keeping only the codes that help the support.
std::string TextoDoErro(const std::exception& erro);

}  // namespace shell
