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

// The ">" that ends the tag opened at `from`: the first one outside a quoted attribute value.
std::size_t TagEnd(std::string_view text, std::size_t from) {
    char quote = 0;
    for (std::size_t pos = from; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '>') {
            return pos;
        } else if (c == '"' || c == '\'') {
            quote = c;
        }
    }
    return std::string_view::npos;
}

// The next "<" from `from`; text between tags is short, so a plain loop beats a library call.
std::size_t NextTag(std::string_view text, std::size_t from) {
    for (std::size_t pos = from; pos < text.size(); ++pos) {
        if (text[pos] == '<') return pos;
    }
    return std::string_view::npos;
}

// The local name of the tag whose name begins at `from`.
std::string_view LocalTagName(std::string_view text, std::size_t from, std::size_t end) {
    std::string_view name = text.substr(from, end - from);
    name = name.substr(0, name.find_first_of(" \t\r\n/"));
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::optional<std::string> PrescanReply(std::string_view body, std::size_t chunk_bytes, ReplyOutline& outline) {
    if (const auto bad = FirstInvalidUtf8(body); bad != std::string_view::npos) {
        return "o texto não é UTF-8 válido (byte "_cp + std::to_string(bad) + ")";
    }
    outline = ReplyOutline{};
    std::string_view path[2];  // local names of the open elements at depths 1 and 2
    bool in_response = false;
    std::size_t last_cut = 0;
    int depth = 0;
    std::size_t pos = 0;
    while ((pos = NextTag(body, pos)) != std::string_view::npos) {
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
            const std::size_t end = TagEnd(body, pos + 2);
            if (end == std::string_view::npos) break;  // unterminated: the parser reports it
            if (in_response && depth == 3) {
                outline.contentEnd = pos;
                in_response = false;
            } else if (in_response && depth == 4 && end + 1 - last_cut >= chunk_bytes) {
                outline.cuts.push_back(last_cut = end + 1);
            }
            if (depth > 0) --depth;  // a stray end tag: the parser reports it
            pos = end + 1;
        } else {
            const std::size_t end = TagEnd(body, pos + 1);
            if (end == std::string_view::npos) break;
            const bool empty = body[end - 1] == '/';
            const int level = depth + 1;
            if (level > kMaxReplyDepth) {
                return "elementos aninhados em mais de "_cp + std::to_string(kMaxReplyDepth) + " níveis"_cp;
            }
            if (level <= 2) {  // depth is never negative, so level is at least 1
                path[level - 1] = LocalTagName(body, pos + 1, end);
            } else if (level == 3 && outline.response.empty() && path[0] == "Envelope" && path[1] == "Body") {
                outline.response = LocalTagName(body, pos + 1, end);
                outline.contentBegin = outline.contentEnd = last_cut = end + 1;
                in_response = !empty;
            } else if (level == 4 && empty && in_response && end + 1 - last_cut >= chunk_bytes) {
                outline.cuts.push_back(last_cut = end + 1);
            }
            if (!empty) depth = level;
            pos = end + 1;
        }
    }
    if (in_response) outline.response = {};  // never closed: the parser reports it
    return std::nullopt;
}

}  // namespace webservice
