/*
 * Turns a failed call's status vector into fb::FbError: the legacy SQLCODE, the first ISC code and
 * every message line the client library can render.
 */
#include "firebird/fb_error.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace fb {

FbError::FbError(int sqlcode, long gdscode, std::string message)
    : std::runtime_error(message), sqlcode_(sqlcode), gdscode_(gdscode), message_(std::move(message)) {}

FbError FbError::FromStatus(const Firebird::IStatus* status) {
    const ISC_STATUS* vector = status->getErrors();
    const int sqlcode = isc_sqlcode(vector);
    // 0 when the vector does not open with an isc_arg_gds pair.
    const long gdscode = (vector[0] == isc_arg_gds) ? static_cast<long>(vector[1]) : 0;

    std::string message;
    char line[1024];
    const ISC_STATUS* cursor = vector;
    // Each call renders one line and advances cursor past the arguments it used; it returns 0 once
    // the vector is exhausted.
    while (fb_interpret(line, sizeof line, &cursor) > 0) {
        if (!message.empty()) message += '\n';
        message += line;
    }
    return FbError(sqlcode, gdscode, std::move(message));
}

}  // namespace fb
