#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "webservice/wire_schema.h"

// SOAP 1.1 document/literal-wrapped messages. A request is the operation element in the
// service's namespace with one unqualified child per field, in the table's order. A reply
// is read by local names (the envelope's prefix varies from server to server): the Body's
// one element named as the response class, each child stored in the field of its name, the
// entries of a list as repeated elements named as the list field, with no container.

namespace webservice {

std::string WriteRequestEnvelope(const WireClass& request_class, const void* request,
                                 std::string_view service_namespace, std::chrono::minutes local_offset);

// Fills `response` from the reply and tells whether the service sent a response object: a
// Body without any element, or a response element marked nil, is the service answering with
// nothing (false, `response` left as it was). Raises SoapFaultError for a fault and
// MalformedReplyError for anything else that is not the expected response: a reply that is
// empty, not UTF-8, not well-formed, nested deeper than any reply of the service, carrying a
// document type declaration (entities are never expanded), holding another element in its
// Body, or a value that is not of its type.
bool ReadReplyEnvelope(std::string body, const WireClass& response_class, void* response);

template <class Request>
std::string WriteRequest(const Request& request, std::string_view service_namespace, std::chrono::minutes local_offset) {
    return WriteRequestEnvelope(Request::kWire, &request, service_namespace, local_offset);
}

// The response, or null when the service answered with nothing.
template <class Response>
std::unique_ptr<Response> ReadReply(std::string body) {
    auto response = std::make_unique<Response>();
    if (!ReadReplyEnvelope(std::move(body), Response::kWire, response.get())) return nullptr;
    return response;
}

}  // namespace webservice
