/*
 * Checks the request envelope from WriteRequest: the operation element's prefix and namespace,
 * field order, escaping of the namespace, and each operation's form for its data date. That date
 * form depends on the operation and on the UTC offset passed in. BodyOf and the data lambda cut
 * fixed tags out of the written text, so they rely on the exact soapenv:Body and data spellings.
 */
#include <gtest/gtest.h>

#include "objcomuns/cp1252.h"
#include "webservice/soap_envelope.h"
#include "webservice/wire_requests.h"

namespace webservice {
namespace {

using namespace std::chrono;

std::string BodyOf(const std::string& envelope) {
    // 14 is the length of "<soapenv:Body>", so the cut starts just after it.
    const auto begin = envelope.find("<soapenv:Body>") + 14;
    return envelope.substr(begin, envelope.find("</soapenv:Body>") - begin);
}

TEST(RequestWriting, OperationElementInTheServiceNamespaceWithFieldsInOrder) {
    relacaoContaDespesaPorExercicio request;
    request.exercicio = 2025;
    request.data.value = local_days{2025y / 3 / 10};
    const std::string envelope = WriteRequest(request, "urn:analisador-v1", minutes{-180});
    EXPECT_TRUE(envelope.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Fields follow the table's order, data before exercicio, not the order they were set; the
    // midnight value is written unchanged with a Z suffix although the offset is -180.
    EXPECT_EQ(BodyOf(envelope),
              "<ns1:relacaoContaDespesaPorExercicio xmlns:ns1=\"urn:analisador-v1\">"
              "<data>2025-03-10T00:00:00.000Z</data><exercicio>2025</exercicio>"
              "</ns1:relacaoContaDespesaPorExercicio>");
}

TEST(RequestWriting, MunicipalityRequestHasNoChildren) {
    // A request with no fields still gets a start and an end tag, not a self-closing element.
    EXPECT_EQ(BodyOf(WriteRequest(relacaoMunicipio{}, "urn:x", minutes{0})),
              "<ns1:relacaoMunicipio xmlns:ns1=\"urn:x\"></ns1:relacaoMunicipio>");
}

TEST(RequestWriting, NamespaceFromSettingsIsEscaped) {
    EXPECT_NE(WriteRequest(relacaoMunicipio{}, "urn:a&\"b", minutes{0}).find("xmlns:ns1=\"urn:a&amp;&quot;b\""),
              std::string::npos);
}

// Each table's date form; the local offset is the one at the moment of the call, passed in.
TEST(RequestWriting, DateFormsPerOperation) {
    const XsdDateTime zero;  // 30/12/1899, the date of a first run
    XsdDateTime march;
    march.value = local_days{2025y / 3 / 10} + hours{13} + minutes{4} + seconds{5} + milliseconds{6};
    const auto data = [](auto request, const XsdDateTime& date, minutes offset) {
        request.data = date;
        const std::string body = BodyOf(WriteRequest(request, "urn:x", offset));
        // 6 is the length of "<data>".
        const auto begin = body.find("<data>") + 6;
        return body.substr(begin, body.find("</data>") - begin);
    };
    // relacaoFuncao, relacaoEvento and relacaoHistoricoPadrao append the passed offset (330
    // minutes gives +05:30, zero gives Z). relacaoPlanoConta, relacaoContaDespesaPorExercicio and
    // relacaoMercadoria always write Z, and relacaoContaReceitaExercicio writes Z but sends the
    // zero date as 0001-01-01. The clock value itself is never shifted.
    const struct {
        std::string written;
        std::string expected;
    } cases[] = {
        {data(relacaoFuncao{}, march, minutes{-180}), "2025-03-10T13:04:05.006-03:00"},
        {data(relacaoFuncao{}, zero, minutes{-180}), "1899-12-30T00:00:00.000-03:00"},
        {data(relacaoEvento{}, march, minutes{0}), "2025-03-10T13:04:05.006Z"},
        {data(relacaoHistoricoPadrao{}, march, minutes{330}), "2025-03-10T13:04:05.006+05:30"},
        {data(relacaoPlanoConta{}, march, minutes{-180}), "2025-03-10T13:04:05.006Z"},
        {data(relacaoContaDespesaPorExercicio{}, zero, minutes{-180}), "1899-12-30T00:00:00.000Z"},
        {data(relacaoMercadoria{}, zero, minutes{60}), "1899-12-30T00:00:00.000Z"},
        {data(relacaoContaReceitaExercicio{}, zero, minutes{-180}), "0001-01-01T00:00:00.000Z"},
        {data(relacaoContaReceitaExercicio{}, march, minutes{-180}), "2025-03-10T13:04:05.006Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(RequestWriting, LocalOffsetIsTheMachinesOffsetNow) {
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    // In the POSIX TZ form a positive offset lies west of UTC, so "<-03>3" is three hours behind,
    // or -180 minutes.
    setenv("TZ", "<-03>3", 1);
    EXPECT_EQ(LocalUtcOffsetNow(), minutes{-180});
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(LocalUtcOffsetNow(), minutes{0});
    // TZ is put back and tzset called so later tests run in the zone they started with.
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace webservice
