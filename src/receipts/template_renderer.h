#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "receipts/page_sink.h"

namespace receipts {

// Fills one placeholder: writes to the page what the template's handler has for the tag.
using TagHandler = std::function<void(std::string_view tag, PageSink& out)>;

// Copies a template to the page, replacing each "<#name>" placeholder, in text order, by
// what the handler writes for name. Everything else is copied as it is; a "<#" without
// its closing ">" is plain text.
void ExpandTemplate(std::string_view text, const TagHandler& handler, PageSink& out);

// What a handler writes for a tag it does not know: "[Tag : name]".
std::string UnknownTag(std::string_view tag);

// Tag names match in any letter case.
bool SameTag(std::string_view a, std::string_view b);

// One tag of a handler's table: its name and what fills it.
template <class Fill>
struct TagEntry {
    std::string_view name;
    Fill fill;
};

// Finds the tag in a handler's table (any letter case); null when the table lacks it.
template <class Fill, std::size_t N>
const Fill* FindTag(const TagEntry<Fill> (&table)[N], std::string_view tag) {
    for (const TagEntry<Fill>& entry : table) {
        if (SameTag(entry.name, tag)) return &entry.fill;
    }
    return nullptr;
}

}  // namespace receipts
