/*
 * Wraps TryStrToInt so that a failed conversion sets Error and a message instead of throwing.
 * Value then stays 0.
 */
#include "objcomuns/ext_str_to_int.h"

#include "objcomuns/integer_conversion.h"

namespace objcomuns {

TResInt ExtStrToInt(std::string_view pValue) {
    TResInt result;
    if (const auto value = objcomuns::TryStrToInt(pValue)) {
        result.Value = *value;
    } else {
        result.Error = true;
        result.Message = objcomuns::InvalidIntegerMessage(pValue);
    }
    return result;
}

}  // namespace objcomuns
