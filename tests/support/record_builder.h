#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "objcomuns/field_collection.h"
#include "objcomuns/field_layout.h"

namespace testsupport {

// The text of one field in a built record: left-aligned and blank-padded, unless made
// with Zeros (right-aligned, zero-filled).
struct FieldValue {
    FieldValue(const char* value) : text(value) {}
    FieldValue(std::string value) : text(std::move(value)) {}

    std::string text;
    bool zeroFilled = false;
};

FieldValue Zeros(std::string_view digits);
FieldValue Zeros(std::int64_t number);

enum class LineEnd { None, CrLf };

// Field name (any letter case) -> value; fields not named are blank.
using FieldValues = std::map<std::string, FieldValue>;

// One record line laid out as the fields say, e.g.
//   BuildRecord(module.CamposRegistro, {{"TIPO", "080"}, {"SEQ", Zeros(2)}}, LineEnd::CrLf)
// Raises std::invalid_argument for a value longer than its field or a name no field has.
std::string BuildRecord(const objcomuns::TZelvani2003FieldCollection& fields, const FieldValues& values,
                        LineEnd end = LineEnd::None);

// The same from a layout table, without a module.
struct FieldSlot {
    std::string name;
    int length;
};
std::string BuildRecord(std::span<const FieldSlot> slots, const FieldValues& values, LineEnd end = LineEnd::None);

template <class Module>
std::string BuildRecord(std::span<const objcomuns::FieldLayout<Module>> rows, const FieldValues& values,
                        LineEnd end = LineEnd::None) {
    std::vector<FieldSlot> slots;
    for (const auto& row : rows) slots.push_back({row.FieldName, row.FieldLength});
    return BuildRecord(std::span<const FieldSlot>(slots), values, end);
}

template <class Module, std::size_t N>
std::string BuildRecord(const objcomuns::FieldLayout<Module> (&rows)[N], const FieldValues& values,
                        LineEnd end = LineEnd::None) {
    return BuildRecord(std::span<const objcomuns::FieldLayout<Module>>(rows), values, end);
}

}  // namespace testsupport
