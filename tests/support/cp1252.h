#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// The Windows-1252 bytes of a UTF-8 text, by the table the _cp suffix uses, so that tests
// write the system's messages readably ("Código", "–") and still compare bytes. Raises
// std::invalid_argument for a character without a Windows-1252 byte or broken UTF-8.
std::string Cp1252(std::string_view utf8);

}  // namespace testsupport
