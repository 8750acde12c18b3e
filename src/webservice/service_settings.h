#pragma once

#include <string>
#include <string_view>

#include "objcomuns/ini_file.h"

namespace webservice {

// Where and how the court's service is reached: the [WebService] section of the settings
// file next to the program. The court's host and namespace are not known to this program;
// the defaults below are placeholders that an installation overrides.
//
//   [WebService]
//   EndpointUrl=https://ws.tribunal.example/krv-qv-ws/services/analisadorV1
//   WsdlUrl=http://ws.tribunal.example/krv-qv-ws/services/analisadorV1?wsdl
//   Namespace=urn:analisador-v1
//   CaFile=                      ; trusted certificates (PEM); empty: the system's store
//   ConnectTimeoutSeconds=30     ; giving up on a server that does not accept the connection
//   LowSpeedSeconds=120          ; giving up on a reply that stops arriving for this long
//
// The server's certificate and host name are always checked; plain http is refused except
// for a loopback address (a local stand-in of the service).
struct ServiceSettings {
    static constexpr std::string_view kSection = "WebService";

    std::string endpointUrl = "https://ws.tribunal.example/krv-qv-ws/services/analisadorV1";
    // Kept for a proxy bound through the WSDL; the consumer never reads it.
    std::string wsdlUrl = "http://ws.tribunal.example/krv-qv-ws/services/analisadorV1?wsdl";
    std::string serviceNamespace = "urn:analisador-v1";
    std::string caFile;
    long connectTimeoutSeconds = 30;
    long lowSpeedSeconds = 120;

    // The defaults, overridden by the keys present in the file's [WebService] section.
    // Raises std::invalid_argument for a time-out that is not a positive number.
    static ServiceSettings FromIni(const objcomuns::IniFile& ini);
};

}  // namespace webservice
