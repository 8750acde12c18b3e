#pragma once

#include <span>
#include <string_view>

namespace receipts {

// One page template: its name (the file name under templates/ without ".htm") and text.
struct TemplateText {
    std::string_view name;
    std::string_view text;
};

// Every template the program carries, by name.
std::span<const TemplateText> EmbeddedTemplates();

// The text of the named template; std::invalid_argument for a name there is none of.
std::string_view Template(std::string_view name);

}  // namespace receipts
