#include "support/cp1252.h"

#include <stdexcept>

namespace testsupport {

std::string Cp1252(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        // Two-byte sequences C2 xx and C3 xx carry U+0080..U+00FF.
        if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size() || (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80) {
            throw std::invalid_argument("not a Latin-1 UTF-8 text: " + std::string(utf8));
        }
        bytes += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    }
    return bytes;
}

}  // namespace testsupport
