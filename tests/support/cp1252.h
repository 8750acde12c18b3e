#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// The Windows-1252 bytes of a UTF-8 text of Latin-1 characters, so that tests write the
// system's messages readably ("Código") and still compare bytes. Raises
// std::invalid_argument for a character outside U+0000..U+00FF or broken UTF-8.
std::string Cp1252(std::string_view utf8);

}  // namespace testsupport
