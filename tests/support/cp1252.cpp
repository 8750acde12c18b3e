#include "support/cp1252.h"

#include <stdexcept>

#include "objcomuns/cp1252.h"

namespace testsupport {

std::string Cp1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int byte = objcomuns::cp1252::ByteOf(objcomuns::cp1252::DecodeUtf8(utf8, pos));
        // Stricter than the production conversion, which puts a replacement: a test text
        // that cannot be written in Windows-1252 is a mistake in the test.
        if (byte < 0) throw std::invalid_argument("no Windows-1252 text: " + std::string(utf8));
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace testsupport
