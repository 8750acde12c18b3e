/*
 * Expands "<#name>" placeholders by scanning left to right and handing each name to a callback,
 * names unknown tags as "[Tag : name]", and compares tag names with ASCII case folding.
 */
#include "receipts/template_renderer.h"

namespace receipts {

void ExpandTemplate(std::string_view text, const TagHandler& handler, PageSink& out) {
    constexpr std::string_view kOpen = "<#";
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find(kOpen, pos);
        // A closing '>' is sought only after an opening "<#"; a missing opening leaves close at
        // npos too.
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open + kOpen.size());
        // With no complete placeholder left, the rest is copied verbatim.
        if (close == std::string_view::npos) {
            out.Write(text.substr(pos));
            return;
        }
        out.Write(text.substr(pos, open - pos));
        handler(text.substr(open + kOpen.size(), close - open - kOpen.size()), out);
        // Resumes after '>', so "a<#x>b" writes "a", then the handler's output for "x", then "b".
        pos = close + 1;
    }
}

std::string UnknownTag(std::string_view tag) { return "[Tag : " + std::string(tag) + "]"; }

bool SameTag(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; every other byte must match exactly.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace receipts
