#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace webservice {

// The deepest element nesting accepted in a reply. The service's replies need six levels
// (Envelope, Body, response, entry, field; a fault's detail a few more).
inline constexpr int kMaxReplyDepth = 32;

// What a reply must be before the XML parser sees it: UTF-8 throughout, without a document
// type declaration (SOAP forbids one; refusing it also refuses every entity expansion), and
// nested no deeper than kMaxReplyDepth, so that a hostile reply cannot make the parser build
// an arbitrarily deep tree. Returns why the reply is refused (Windows-1252), or nothing.
// Well-formedness is the parser's job; this scan only needs to be right on well-formed text.
std::optional<std::string> PrescanReply(std::string_view body);

}  // namespace webservice
