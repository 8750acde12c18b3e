#include "ws_consumer/wire_record.h"

#include "objcomuns/cp1252.h"

namespace ws_consumer {

std::optional<std::string> WireRecord::Get(std::string_view field) const {
    for (const auto& [name, value] : fields_) {
        if (name == field) return value;
    }
    if (class_ == nullptr) return std::nullopt;
    for (const webservice::WireField& f : class_->fields) {
        if (f.name != field || f.write == nullptr) continue;
        std::string text;
        if (!f.write(object_, webservice::WriteContext{}, text)) return std::nullopt;
        // The wire form of a text is UTF-8; the tables hold Windows-1252, as the reply
        // reader made it, so the way back loses nothing.
        if (f.kind == webservice::WireKind::String) text = objcomuns::cp1252::FromUtf8(text);
        return text;
    }
    return std::nullopt;
}

}  // namespace ws_consumer
