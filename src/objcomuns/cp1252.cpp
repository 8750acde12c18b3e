#include "objcomuns/cp1252.h"

namespace objcomuns::cp1252 {

std::string FromUtf8(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int byte = ByteOf(DecodeUtf8(utf8, pos));
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

std::string ToUtf8(std::string_view windows1252) {
    std::string out;
    out.reserve(windows1252.size() * 2);
    for (const char c : windows1252) {
        char32_t code_point = CodePointOf(static_cast<unsigned char>(c));
        if (code_point == 0 && c != 0) code_point = 0xFFFD;  // an undefined byte
        if (code_point < 0x80) {
            out += static_cast<char>(code_point);
        } else if (code_point < 0x800) {
            out += static_cast<char>(0xC0 | (code_point >> 6));
            out += static_cast<char>(0x80 | (code_point & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code_point >> 12));
            out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code_point & 0x3F));
        }
    }
    return out;
}

}  // namespace objcomuns::cp1252
