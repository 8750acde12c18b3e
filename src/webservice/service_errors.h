#pragma once

#include <stdexcept>
#include <string>

// What a call to the court's service raises instead of a response. The start-up shows the
// name of the error's type and its message, so each kind has a name of its own; messages
// are Windows-1252 text for the user.

namespace webservice {

class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* TypeName() const noexcept = 0;
};

// The service answered with a SOAP fault; the message is its faultstring.
class SoapFaultError : public ServiceError {
public:
    SoapFaultError(std::string faultcode, const std::string& faultstring);
    const char* TypeName() const noexcept override { return "SoapFaultError"; }
    const std::string& FaultCode() const noexcept { return faultcode_; }

private:
    std::string faultcode_;
};

// The server answered with an HTTP status other than success and no SOAP fault.
class HttpStatusError : public ServiceError {
public:
    HttpStatusError(long status, const std::string& reason, const std::string& url);
    const char* TypeName() const noexcept override { return "HttpStatusError"; }
    long Status() const noexcept { return status_; }

private:
    long status_;
};

// The reply is not a well-formed SOAP envelope holding the expected response.
class MalformedReplyError : public ServiceError {
public:
    using ServiceError::ServiceError;
    const char* TypeName() const noexcept override { return "MalformedReplyError"; }
};

// No reply: the connection was refused, dropped, timed out, or the server's certificate
// was not trusted; also an endpoint address the settings do not allow.
class TransportError : public ServiceError {
public:
    using ServiceError::ServiceError;
    const char* TypeName() const noexcept override { return "TransportError"; }
};

}  // namespace webservice
