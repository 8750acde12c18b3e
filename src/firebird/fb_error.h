#pragma once

#include <stdexcept>
#include <string>

namespace Firebird {
class IStatus;
}

namespace fb {

// A failure reported by the database server or client library.
//
// Message() holds the server's text lines (as fb_interpret gives them) joined with
// LF, so the first line -- the one that names a violated constraint -- starts the
// text. SqlCode() is the legacy SQLCODE of the status (-297 for a CHECK violation,
// -803 for a key violation), GdsCode() the first ISC error code.
class FbError : public std::runtime_error {
public:
    FbError(int sqlcode, long gdscode, std::string message);

    // Builds the error from a failed call's status vector.
    static FbError FromStatus(const Firebird::IStatus* status);

    int SqlCode() const { return sqlcode_; }
    long GdsCode() const { return gdscode_; }
    const std::string& Message() const { return message_; }

private:
    int sqlcode_;
    long gdscode_;
    std::string message_;
};

}  // namespace fb
