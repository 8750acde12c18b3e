#include "objcomuns/text.h"

#include <cstdint>
#include <cstring>

namespace objcomuns {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Whether all eight bytes at p are blanks or controls. Adding 0x5F to a byte sets its top bit
// exactly when the byte is above 32, unless it had it already; the lowest byte above 32
// receives no carry, so none is missed.
bool EightBlank(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (((word + 0x5F5F5F5F5F5F5F5F) | word) & 0x8080808080808080) == 0;
}

}  // namespace

// Every field of every record is trimmed, and the padding is at the end or the whole field:
// the end goes first, eight bytes at a time, which leaves a blank field empty at once.
std::string_view TrimView(std::string_view text) {
    while (text.size() >= 8 && EightBlank(text.data() + text.size() - 8)) text.remove_suffix(8);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string_view Copy(std::string_view text, std::size_t index, std::size_t count) {
    // index 0 wraps round to past the end: nothing, as for any position outside the text.
    if (index - 1 >= text.size()) return {};
    return text.substr(index - 1, count);
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string QuotedStr(std::string_view text) {
    std::string result = "'";
    for (char c : text) {
        result += c;
        if (c == '\'') result += '\'';
    }
    result += '\'';
    return result;
}

}  // namespace objcomuns
