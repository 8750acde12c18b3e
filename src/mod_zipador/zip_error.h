#pragma once

#include <stdexcept>
#include <string>

namespace mod_zipador {

// Every failure of an archive operation: what() is a Windows-1252 text for the user,
// naming the file and what went wrong.
class ErroZipador : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mod_zipador
