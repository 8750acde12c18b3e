#include "webservice/reply_prescan.h"

#include <cstdint>
#include <cstring>

#include "objcomuns/cp1252.h"

namespace webservice {
namespace {

// Offset of the first byte that does not begin a valid UTF-8 sequence, or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of ASCII, eight bytes at a time: nearly all of a reply.
        while (pos + 8 <= text.size()) {
            std::uint64_t block;
            std::memcpy(&block, text.data() + pos, 8);
            if (block & 0x8080808080808080ULL) break;
            pos += 8;
        }
        if (pos >= text.size()) break;
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        if (objcomuns::cp1252::DecodeUtf8(text, pos) == static_cast<char32_t>(-1)) return start;
    }
    return std::string_view::npos;
}

std::size_t Skip(std::string_view text, std::size_t from, std::string_view end) {
    const auto found = text.find(end, from);
    return found == std::string_view::npos ? text.size() : found + end.size();
}

}  // namespace

std::optional<std::string> PrescanReply(std::string_view body) {
    if (const auto bad = FirstInvalidUtf8(body); bad != std::string_view::npos) {
        return "o texto não é UTF-8 válido (byte "_cp + std::to_string(bad) + ")";
    }
    int depth = 0;
    std::size_t pos = 0;
    while ((pos = body.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = body.substr(pos);
        if (rest.starts_with("<!--")) {
            pos = Skip(body, pos + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            pos = Skip(body, pos + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            pos = Skip(body, pos + 2, "?>");
        } else if (rest.starts_with("<!")) {
            return "declaração de tipo de documento (DOCTYPE ou ENTITY) não é aceita"_cp;
        } else if (rest.starts_with("</")) {
            --depth;
            pos = Skip(body, pos + 2, ">");
        } else {
            // A start tag: its end is the first ">" outside a quoted attribute value.
            char quote = 0;
            std::size_t end = pos + 1;
            for (; end < body.size(); ++end) {
                const char c = body[end];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (end >= body.size()) break;  // unterminated: the parser reports it
            if (body[end - 1] != '/' && ++depth > kMaxReplyDepth) {
                return "elementos aninhados em mais de "_cp + std::to_string(kMaxReplyDepth) + " níveis"_cp;
            }
            pos = end + 1;
        }
    }
    return std::nullopt;
}

}  // namespace webservice
