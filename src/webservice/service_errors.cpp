/*
 * Constructors of the two service errors that keep a detail beside the message: the fault's code
 * and the HTTP status.
 */
#include "webservice/service_errors.h"

#include <utility>

#include "objcomuns/cp1252.h"

namespace webservice {

SoapFaultError::SoapFaultError(std::string faultcode, const std::string& faultstring)
    : ServiceError(faultstring), faultcode_(std::move(faultcode)) {}

// With status 503 and an empty reason, the message ends at "503", with no trailing space.
HttpStatusError::HttpStatusError(long status, const std::string& reason, const std::string& url)
    : ServiceError("O servidor "_cp + url + " respondeu com o erro HTTP "_cp + std::to_string(status) +
                   (reason.empty() ? std::string() : " " + reason)),
      status_(status) {}

}  // namespace webservice
