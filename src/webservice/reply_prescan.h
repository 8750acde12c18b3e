#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webservice {

// The deepest element nesting accepted in a reply. The service's replies need six levels
// (Envelope, Body, response, entry, field; a fault's detail a few more).
inline constexpr int kMaxReplyDepth = 32;

// Where a large reply may be cut: the content of the element at Envelope/Body/<response>,
// and offsets inside it where one of its children has just ended, about `chunk_bytes` apart.
// Reading the content piece by piece keeps only one piece's XML tree in memory at a time.
struct ReplyOutline {
    std::string_view response;  // local name of the response element; empty when there is none
    std::size_t contentBegin = 0;
    std::size_t contentEnd = 0;  // equal to contentBegin for an element without content
    std::vector<std::size_t> cuts;
};

// What a reply must be before the XML parser sees it: UTF-8 throughout, without a document
// type declaration (SOAP forbids one; refusing it also refuses every entity expansion), and
// nested no deeper than kMaxReplyDepth, so that a hostile reply cannot make the parser build
// an arbitrarily deep tree. Returns why the reply is refused (Windows-1252), or nothing.
// Well-formedness is the parser's job: this scan tokenises as XML does (comments, CDATA,
// processing instructions, quoted attribute values), so it is right on well-formed text,
// and on other text the parser's error follows.
std::optional<std::string> PrescanReply(std::string_view body, std::size_t chunk_bytes, ReplyOutline& outline);

}  // namespace webservice
