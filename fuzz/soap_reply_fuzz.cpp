// The reader of the court service's replies, on any bytes: the first byte picks the
// response class, the rest is the reply. Reading either gives a response (or none) or raises the
// documented errors (a malformed reply, a SOAP fault); nothing else may escape, crash or
// hang. A response read is written back through the same field tables and must read again
// as itself.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "webservice/service_errors.h"
#include "webservice/soap_envelope.h"
#include "webservice/wire_responses.h"

namespace {

using namespace webservice;

template <class Response>
void ReadAndRewrite(std::string reply) {
    std::unique_ptr<Response> first;
    try {
        first = ReadReply<Response>(std::move(reply));
    } catch (const MalformedReplyError&) {
        return;
    } catch (const SoapFaultError&) {
        return;
    }
    if (!first) return;  // the service answered with nothing
    // A zero offset writes each date-time with "Z", which reads back as a zero offset: the
    // responses below carry no date-time, so the offset never shows.
    const std::string again = WriteRequestEnvelope(Response::kWire, first.get(), "urn:x", std::chrono::minutes{0});
    if (!(*ReadReply<Response>(again) == *first)) {
        std::fprintf(stderr, "soap reply: a response written back reads otherwise\n");
        std::abort();
    }
}

using Reader = void (*)(std::string);
// Every kind of field: text, int, long, boolean, date, decimal, one entity, lists.
constexpr Reader kReaders[] = {
    &ReadAndRewrite<relacaoFuncaoResponse>,
    &ReadAndRewrite<relacaoPlanoContaResponse>,
    &ReadAndRewrite<relacaoSaldoContabilResponse>,
    &ReadAndRewrite<relacaoExtratoPrestacaoMunicipioResponse>,
    &ReadAndRewrite<relacaoContaBancariaResponse>,
    &ReadAndRewrite<configuracaoAnalisadorResponse>,
    &ReadAndRewrite<relacaoDocumentoPrestacaoResponse>,
    &ReadAndRewrite<relacaoContratoResponse>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Reader read = kReaders[data[0] % std::size(kReaders)];
    read(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
