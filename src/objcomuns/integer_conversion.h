#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace objcomuns {

// The conversion error the analysis reports for a field that should hold an integer.
// Its text is part of the messages the user sees, so it is fixed here once.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

// "'<text>' is not a valid integer value"
std::string InvalidIntegerMessage(std::string_view text);

// The integer syntax of the files' numeric fields: leading blanks skipped, an optional
// sign, then decimal digits or a hexadecimal number after "$", "x", "X", "0x" or "0X";
// nothing may follow. Decimal values must fit 32 bits; hexadecimal ones are read as
// 32-bit patterns (so "$FFFFFFFF" is -1). Empty result when the text is not such a number.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, raising ConvertError with InvalidIntegerMessage on failure.
std::int32_t StrToInt(std::string_view text);

}  // namespace objcomuns
