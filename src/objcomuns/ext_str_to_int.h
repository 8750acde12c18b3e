#pragma once

#include <cstdint>
#include <string_view>

#include "objcomuns/short_string.h"

namespace objcomuns {

// Result of ExtStrToInt. Error selects the member to read: Value when false, Message when true.
struct TResInt {
    bool Error = false;
    std::int32_t Value = 0;
    ShortString<50> Message;  // the conversion error's text, cut to 50 characters
};

// Integer conversion with the files' platform syntax (see objcomuns::TryStrToInt) that
// reports failure in its result instead of raising.
TResInt ExtStrToInt(std::string_view pValue);

}  // namespace objcomuns
