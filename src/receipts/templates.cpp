/*
 * Looks up an embedded page template by exact, case-sensitive name and throws for a name none has.
 */
#include "receipts/templates.h"

#include <stdexcept>
#include <string>

namespace receipts {

std::string_view Template(std::string_view name) {
    for (const TemplateText& entry : EmbeddedTemplates()) {
        if (entry.name == name) return entry.text;
    }
    throw std::invalid_argument("no page template " + std::string(name));
}

}  // namespace receipts
