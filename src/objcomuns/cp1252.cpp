#include "objcomuns/cp1252.h"

#include <cstdint>
#include <optional>

namespace objcomuns::cp1252 {

namespace {

constexpr char32_t kBad = static_cast<char32_t>(-1);
constexpr char32_t kReplacement = 0xFFFD;
// "&#1114111;", the longest reference of a code point, has seven digits.
constexpr std::size_t kMostDigits = 7;

void AppendUtf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// The character of a program byte; the five bytes Windows-1252 leaves undefined show as U+FFFD.
char32_t CharacterOf(char byte) {
    const char32_t code_point = CodePointOf(static_cast<unsigned char>(byte));
    return code_point == 0 && byte != 0 ? kReplacement : code_point;
}

// As themselves these would be markup in a page, and a "&" of a name could be taken for
// the start of a reference when the text is read back.
bool IsMarkup(char32_t code_point) { return code_point == '&' || code_point == '<' || code_point == '>'; }

struct Reference {
    char32_t code_point;
    std::size_t size;
};

// The reference "&#N;" that starts at text[pos], when there is one of a character (not a
// surrogate, not NUL, not past U+10FFFF).
std::optional<Reference> ReferenceAt(std::string_view text, std::size_t pos) {
    if (text.compare(pos, 2, "&#") != 0) return std::nullopt;
    std::uint32_t value = 0;
    std::size_t end = pos + 2;
    while (end < text.size() && end - pos - 2 < kMostDigits && text[end] >= '0' && text[end] <= '9') {
        value = value * 10 + static_cast<std::uint32_t>(text[end++] - '0');
    }
    if (end == pos + 2 || end >= text.size() || text[end] != ';') return std::nullopt;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return Reference{static_cast<char32_t>(value), end + 1 - pos};
}

}  // namespace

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
    for (const char c : windows1252) AppendUtf8(out, CharacterOf(c));
    return out;
}

std::string FromSystemText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        char32_t code_point = DecodeUtf8(utf8, pos);
        if (code_point == kBad) {
            // One U+FFFD for each byte, reading on from the next, as the window decodes a name.
            code_point = kReplacement;
            pos = start + 1;
        }
        const int byte = ByteOf(code_point);
        if (byte >= 0 && !IsMarkup(code_point)) {
            out += static_cast<char>(byte);
        } else {
            out += "&#" + std::to_string(static_cast<std::uint32_t>(code_point)) + ";";
        }
    }
    return out;
}

std::string ToScreenText(std::string_view windows1252) {
    std::string out;
    out.reserve(windows1252.size() * 2);
    std::size_t pos = 0;
    while (pos < windows1252.size()) {
        if (const std::optional<Reference> reference = ReferenceAt(windows1252, pos)) {
            AppendUtf8(out, reference->code_point);
            pos += reference->size;
        } else {
            AppendUtf8(out, CharacterOf(windows1252[pos++]));
        }
    }
    return out;
}

}  // namespace objcomuns::cp1252
