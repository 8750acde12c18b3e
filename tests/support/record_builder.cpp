/*
 * Lays out a record by first making every field blanks of its own length, then writing each named
 * value into its field, then joining the fields in order. The field-collection and layout-table
 * forms only turn their fields into name-and-length slots for the span form.
 */
#include "support/record_builder.h"

#include <algorithm>
#include <stdexcept>

#include "objcomuns/text.h"

namespace testsupport {

FieldValue Zeros(std::string_view digits) {
    FieldValue value{std::string(digits)};
    value.zeroFilled = true;
    return value;
}

FieldValue Zeros(std::int64_t number) { return Zeros(std::to_string(number)); }

std::string BuildRecord(std::span<const FieldSlot> slots, const FieldValues& values, LineEnd end) {
    std::vector<std::string> texts;
    // A negative length is treated as zero, which gives an empty field.
    for (const FieldSlot& slot : slots) texts.emplace_back(static_cast<std::size_t>(std::max(slot.length, 0)), ' ');

    for (const auto& entry : values) {
        // Plain references, not a structured binding: clang 14 refuses to capture a binding.
        const std::string& name = entry.first;
        const FieldValue& value = entry.second;
        // Names are matched ignoring letter case; if two slots share a name, the first of them
        // receives the value.
        const auto slot = std::find_if(slots.begin(), slots.end(), [&](const FieldSlot& s) {
            return objcomuns::LowerCase(s.name) == objcomuns::LowerCase(name);
        });
        if (slot == slots.end()) throw std::invalid_argument("no field named " + name);
        std::string& text = texts[static_cast<std::size_t>(slot - slots.begin())];
        if (value.text.size() > text.size()) {
            throw std::invalid_argument("value '" + value.text + "' is longer than field " + name + " (" +
                                        std::to_string(text.size()) + ")");
        }
        if (value.zeroFilled) {
            // A zero-filled value replaces the whole field, so Zeros(2) in a five-character field
            // gives "00002".
            text = std::string(text.size() - value.text.size(), '0') + value.text;
        } else {
            // Otherwise the value overwrites the front of the field and the blanks after it stay,
            // so "AB" in a five-character field gives "AB   ".
            text.replace(0, value.text.size(), value.text);
        }
    }

    std::string record;
    for (const std::string& text : texts) record += text;
    if (end == LineEnd::CrLf) record += "\r\n";
    return record;
}

std::string BuildRecord(const objcomuns::TZelvani2003FieldCollection& fields, const FieldValues& values,
                        LineEnd end) {
    std::vector<FieldSlot> slots;
    for (const objcomuns::TZelvani2003Field& field : fields) slots.push_back({field.FieldName, field.FieldLength()});
    return BuildRecord(std::span<const FieldSlot>(slots), values, end);
}

}  // namespace testsupport
