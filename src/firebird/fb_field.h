#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace fb {

// One column value of a fetched row, decoded from the server's message.
struct Value {
    enum class Kind { Null, Text, Integer, Real, Date, Time, Timestamp, Boolean };

    Kind kind = Kind::Null;
    std::string text;            // Text: the bytes as stored (CHAR blank-padded)
    std::int64_t integer = 0;    // Integer: value * 10^-scale; Boolean: 0 or 1
    int scale = 0;               // Integer: the column's scale (0 or negative)
    double real = 0;             // Real
    std::chrono::sys_days day{}; // Date, Timestamp
    std::chrono::microseconds time{};  // Time, Timestamp: since midnight
};

// Read access to one column of the current row, named as the query names it.
//
// Conversions follow the data-access layer the program was written against:
// a null reads as "" / 0 / the zero date 30/12/1899; a text read as a number must
// hold one (objcomuns::ConvertError otherwise); dates read as text are dd/mm/yyyy.
class Field {
public:
    Field(std::string name, const Value* value) : name_(std::move(name)), value_(value) {}

    const std::string& FieldName() const { return name_; }
    bool IsNull() const { return value_->kind == Value::Kind::Null; }

    std::string AsString() const;
    std::int32_t AsInteger() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    // Money: ten-thousandths of the unit, rounded half away from zero.
    std::int64_t AsCurrency() const;
    std::chrono::year_month_day AsDate() const;
    std::chrono::sys_time<std::chrono::microseconds> AsDateTime() const;

private:
    std::string name_;
    const Value* value_;
};

}  // namespace fb
