#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 is the code page of the files, logs, pages and the database; the source is
// written in UTF-8 so that a message copied from a log can be found with grep. The literal
// suffix _cp turns a UTF-8 literal into its Windows-1252 bytes while compiling:
//
//     std::string message = "Código inválido: "_cp + code;
//
// A character with no Windows-1252 byte stops the build instead of storing UTF-8 bytes.

namespace objcomuns::cp1252 {

// Unicode code points of the bytes 0x80..0x9F; zero where Windows-1252 defines no character.
// The other bytes are the Latin-1 code points of the same value.
inline constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// The byte of a code point, or -1 when Windows-1252 has none.
constexpr int ByteOf(char32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return static_cast<int>(code_point);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == code_point) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// The code point of a byte; zero for the five bytes Windows-1252 leaves undefined.
constexpr char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// Decodes one UTF-8 sequence at text[pos]; returns the code point and advances pos, or
// returns char32_t(-1) (pos advanced past the bad byte) for a broken or overlong sequence.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    constexpr char32_t kBad = static_cast<char32_t>(-1);
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code_point = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code_point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code_point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code_point = lead & 0x07;
    } else {
        return kBad;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return kBad;
        code_point = (code_point << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code_point < kSmallest[extra] || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return kBad;
    }
    return code_point;
}

// Runtime conversions, for text that arrives in UTF-8 (the service's XML, the screen).
// Characters without a Windows-1252 byte, and broken sequences, become `replacement`.
std::string FromUtf8(std::string_view utf8, char replacement = '?');
std::string ToUtf8(std::string_view windows1252);

// Text of the system (a file's path or a folder's name as the file system gives it: UTF-8,
// not always valid) as program text, for every page and message that names it. Every
// character with a Windows-1252 byte becomes that byte; every other character, every broken
// byte (as U+FFFD, as the window shows it) and the markup characters "&", "<" and ">" become
// decimal character references "&#N;". A page shows the result as the window shows the
// name, and no name puts markup into a page; since every "&" a name brings starts a
// reference, ToScreenText gives the name back, which is how a box shows it. Files of a
// fixed format (the digest line, archive members, the database) never take it.
std::string FromSystemText(std::string_view utf8);

// Program text as the screen shows it, in UTF-8: each byte as its character, and each
// decimal character reference "&#N;" of a valid code point as that character.
std::string ToScreenText(std::string_view windows1252);

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

template <std::size_t N>
struct EncodedLiteral {
    char bytes[N]{};  // NUL-terminated; never longer than the UTF-8 text
};

template <Utf8Literal Text>
consteval auto Encode() {
    EncodedLiteral<sizeof(Text.bytes)> out{};
    const std::string_view utf8(Text.bytes, sizeof(Text.bytes) - 1);
    std::size_t pos = 0;
    std::size_t size = 0;
    while (pos < utf8.size()) {
        const int byte = ByteOf(DecodeUtf8(utf8, pos));
        // Reaching this throw in a constant expression is what fails the build.
        if (byte < 0) throw "this character has no Windows-1252 byte";
        out.bytes[size++] = static_cast<char>(byte);
    }
    return out;
}

template <Utf8Literal Text>
inline constexpr auto kEncoded = Encode<Text>();

}  // namespace objcomuns::cp1252

// A pointer to static bytes, so that it joins std::string with + as a plain literal does.
template <objcomuns::cp1252::Utf8Literal Text>
constexpr const char* operator""_cp() {
    return objcomuns::cp1252::kEncoded<Text>.bytes;
}
