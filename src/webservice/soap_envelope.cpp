#include "webservice/soap_envelope.h"

#include <pugixml.hpp>

#include <cstring>

#include "objcomuns/cp1252.h"
#include "webservice/reply_prescan.h"
#include "webservice/service_errors.h"

namespace webservice {
namespace {

constexpr std::string_view kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view kInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            case '\r': out += "&#13;"; break;  // a bare CR would reach the server as LF
            default: out += c;
        }
    }
}

void WriteObject(const WireClass& wire_class, const void* object, const WriteContext& context, std::string& out) {
    std::string text;
    for (const WireField& field : wire_class.fields) {
        if (field.nested) {
            for (std::size_t i = 0; i < field.count(object); ++i) {
                const void* entry = field.at(object, i);
                out.append("<").append(field.name);
                if (!entry) {
                    out.append(" xsi:nil=\"true\"/>");
                    continue;
                }
                out.append(">");
                WriteObject(*field.nested, entry, context, out);
                out.append("</").append(field.name).append(">");
            }
            continue;
        }
        if (!field.write(object, context, text)) continue;  // unset: the element is left out
        out.append("<").append(field.name).append(">");
        AppendEscaped(out, text);
        out.append("</").append(field.name).append(">");
    }
}

[[noreturn]] void Malformed(const std::string& why) {
    throw MalformedReplyError("Resposta inválida do serviço: "_cp + why);
}

std::string_view LocalName(const char* name) {
    const std::string_view full(name);
    const auto colon = full.find(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

pugi::xml_node FirstElement(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return child;
    }
    return {};
}

pugi::xml_node ChildNamed(pugi::xml_node parent, std::string_view local_name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == local_name) return child;
    }
    return {};
}

bool IsNil(pugi::xml_node element) {
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (LocalName(attribute.name()) != "nil") continue;
        const std::string_view value = attribute.value();
        return value == "true" || value == "1";
    }
    return false;
}

// The character data of a simple element. Text split by CDATA sections is joined; an element
// inside is not a simple value.
// `path` names the element in a message, built only when there is one.
template <class Path>
std::string_view ElementText(pugi::xml_node element, std::string& joined, const Path& path) {
    if (!element.first_child()) return element.value();  // the usual case: text embedded in the element
    joined = element.value();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            Malformed("o elemento "_cp + path() + " deveria conter um valor simples e contém o elemento "_cp +
                      objcomuns::cp1252::FromUtf8(LocalName(child.name())));
        }
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) joined += child.value();
    }
    return joined;
}

// The field named `name`; the search begins after the field found last, since a reply
// sends its elements in the table's order.
const WireField* FindField(const WireClass& wire_class, std::string_view name, std::size_t& next) {
    const std::size_t size = wire_class.fields.size();
    for (std::size_t n = 0; n < size; ++n) {
        const std::size_t i = (next + n) % size;
        if (wire_class.fields[i].name == name) {
            next = i + 1;
            return &wire_class.fields[i];
        }
    }
    return nullptr;
}

void ReadObject(const WireClass& wire_class, void* object, pugi::xml_node element) {
    std::size_t next = 0;
    std::string joined;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const WireField* field = FindField(wire_class, LocalName(child.name()), next);
        if (!field) continue;  // an element this client does not know: a newer service may add fields
        if (IsNil(child)) {
            field->unset(object);
        } else if (field->nested) {
            ReadObject(*field->nested, field->add(object), child);
        } else {
            const auto path = [&] { return std::string(wire_class.name) + "." + std::string(field->name); };
            try {
                field->read(object, ElementText(child, joined, path));
            } catch (const XsdValueError& error) {
                Malformed(path() + ": " + error.what());
            }
        }
    }
}

// Whitespace-only text is kept wherever it stands: a blank text field is a value, and blanks
// written before a CDATA section are part of it. Text is embedded in its element, which
// halves the nodes of a list reply.
constexpr unsigned kWhole = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_embed_pcdata;

// A list reply is read in pieces of about this size, so that the XML tree of one piece only
// is in memory beside the reply and the response.
constexpr std::size_t kPieceBytes = 1 << 20;

// Parses text in place; `offset` is where the text begins in the reply, for the message.
void Parse(pugi::xml_document& document, char* text, std::size_t size, unsigned options, std::size_t offset) {
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text, size, options, pugi::encoding_utf8);
    if (!parsed) {
        Malformed(std::string("XML malformado (") + parsed.description() + ", byte " +
                  std::to_string(offset + static_cast<std::size_t>(parsed.offset)) + ")");
    }
}

[[noreturn]] void RaiseFault(pugi::xml_node fault) {
    std::string joined;
    const auto text = [&](std::string_view name) {
        const pugi::xml_node child = ChildNamed(fault, name);
        return child ? ParseXsdString(ElementText(child, joined, [] { return std::string("Fault"); })) : std::string();
    };
    std::string faultcode = text("faultcode");
    std::string faultstring = text("faultstring");
    if (faultstring.empty()) faultstring = "Falha SOAP sem descrição ("_cp + faultcode + ")";
    throw SoapFaultError(std::move(faultcode), faultstring);
}

// The element of the expected response in a parsed reply, or none when the Body holds no
// element at all; raises the fault a reply carries.
pugi::xml_node ResponseElement(const pugi::xml_document& document, const WireClass& response_class) {
    const pugi::xml_node envelope = document.document_element();
    if (LocalName(envelope.name()) != "Envelope") Malformed("o elemento raiz não é um Envelope SOAP"_cp);
    const pugi::xml_node soap_body = ChildNamed(envelope, "Body");
    if (!soap_body) Malformed("o Envelope não tem Body"_cp);
    const pugi::xml_node content = FirstElement(soap_body);
    if (!content) return {};
    const std::string_view name = LocalName(content.name());
    if (name == "Fault") RaiseFault(content);
    if (name != response_class.name) {
        Malformed("esperado o elemento "_cp + std::string(response_class.name) + ", recebido " +
                  objcomuns::cp1252::FromUtf8(name));
    }
    return content;
}

}  // namespace

std::string WriteRequestEnvelope(const WireClass& request_class, const void* request,
                                 std::string_view service_namespace, std::chrono::minutes local_offset) {
    std::string out;
    out.reserve(512);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out.append("<soapenv:Envelope xmlns:soapenv=\"").append(kEnvelopeNamespace);
    out.append("\" xmlns:xsi=\"").append(kInstanceNamespace).append("\"><soapenv:Body>");
    out.append("<ns1:").append(request_class.name).append(" xmlns:ns1=\"");
    AppendEscaped(out, service_namespace);
    out.append("\">");
    WriteObject(request_class, request, WriteContext{request_class.dateForm, local_offset}, out);
    out.append("</ns1:").append(request_class.name).append(">");
    out.append("</soapenv:Body></soapenv:Envelope>");
    return out;
}

bool ReadReplyEnvelope(std::string body, const WireClass& response_class, void* response) {
    if (body.empty()) Malformed("a resposta está vazia"_cp);
    ReplyOutline outline;
    if (const auto problem = PrescanReply(body, kPieceBytes, outline)) Malformed(*problem);

    if (outline.response != response_class.name || outline.contentEnd == outline.contentBegin) {
        // A fault, an unexpected element or an empty response: small, read whole.
        pugi::xml_document document;
        Parse(document, body.data(), body.size(), kWhole, 0);
        const pugi::xml_node content = ResponseElement(document, response_class);
        if (!content || IsNil(content)) return false;
        ReadObject(response_class, response, content);
        return true;
    }
    // The envelope around the response's content first, then the content piece by piece.
    std::string skeleton = body.substr(0, outline.contentBegin) + body.substr(outline.contentEnd);
    {
        pugi::xml_document document;
        Parse(document, skeleton.data(), skeleton.size(), kWhole, 0);
        const pugi::xml_node content = ResponseElement(document, response_class);
        if (IsNil(content)) return false;
        ReadObject(response_class, response, content);
    }
    std::size_t begin = outline.contentBegin;
    outline.cuts.push_back(outline.contentEnd);
    for (const std::size_t cut : outline.cuts) {
        if (cut <= begin || cut > outline.contentEnd) continue;
        pugi::xml_document piece;
        Parse(piece, body.data() + begin, cut - begin, kWhole | pugi::parse_fragment, begin);
        ReadObject(response_class, response, piece);
        begin = cut;
    }
    return true;
}

}  // namespace webservice
