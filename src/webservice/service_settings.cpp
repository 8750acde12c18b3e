/*
 * Reads the [WebService] section into ServiceSettings: each key present replaces its default, text
 * keys as given and time-outs through Seconds, which accepts only a whole positive number.
 */
#include "webservice/service_settings.h"

#include <charconv>
#include <stdexcept>

#include "objcomuns/cp1252.h"

namespace webservice {
namespace {

// from_chars must consume the whole text, so "30s" stops at 's' and is refused, as are "", " 30",
// "0" and "-5"; a number too large for long fails with an error.
long Seconds(const std::string& key, const std::string& text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        throw std::invalid_argument("[WebService] " + key + "=" + text + ": o valor deve ser um número positivo de segundos"_cp);
    }
    return value;
}

}  // namespace

ServiceSettings ServiceSettings::FromIni(const objcomuns::IniFile& ini) {
    ServiceSettings settings;
    // Each entry has exactly one destination, and a null text pointer marks a time-out key.
    const struct {
        const char* key;
        std::string* text;
        long* seconds;
    } keys[] = {
        {"EndpointUrl", &settings.endpointUrl, nullptr},
        {"WsdlUrl", &settings.wsdlUrl, nullptr},
        {"Namespace", &settings.serviceNamespace, nullptr},
        {"CaFile", &settings.caFile, nullptr},
        {"ConnectTimeoutSeconds", nullptr, &settings.connectTimeoutSeconds},
        {"LowSpeedSeconds", nullptr, &settings.lowSpeedSeconds},
    };
    for (const auto& key : keys) {
        const auto value = ini.Value(kSection, key.key);
        if (!value) continue;
        if (key.text) *key.text = *value;
        // The first bad time-out throws, so no settings come back even when every other key was
        // valid.
        if (key.seconds) *key.seconds = Seconds(key.key, *value);
    }
    return settings;
}

}  // namespace webservice
