/*
 * Fetches one real reply per operation from a child server, then feeds each reply and a thousand
 * random corruptions of it to the matching ReadReply. Every outcome must be a parsed response, a
 * MalformedReplyError or a SoapFaultError. Fetch builds each Seed by posting a written request and
 * pairing the body with a reader bound to the response type. Mutate applies one to four edits
 * drawn from a single generator, shared in order by all seeds, and the test checks that each
 * outcome occurred often enough.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "webservice/child_server.h"
#include "webservice/http_transport.h"
#include "webservice/service_errors.h"
#include "webservice/soap_envelope.h"
#include "webservice/wire_requests.h"
#include "webservice/wire_responses.h"

namespace webservice {
namespace {

// A reply of the stand-in and the reading its operation does.
struct Seed {
    std::string operation;
    std::string reply;
    // Parses the given body as the seed's response type and discards the result, so it reports
    // only through what it throws.
    std::function<void(std::string)> read;
};

// The body is kept whatever the HTTP status, so a fault reply becomes a seed like any other; the
// request carries the machine's current UTC offset.
template <class Response, class Request>
Seed Fetch(HttpTransport& transport, const std::string& url, const Request& request) {
    std::string reply = transport.Post(url, WriteRequest(request, "urn:analisador-v1", LocalUtcOffsetNow())).body;
    return {std::string(Request::kWire.name), std::move(reply),
            [](std::string body) { ReadReply<Response>(std::move(body)); }};
}

// Pieces that reach the reader's corners: markup, references, broken UTF-8, nil, numbers
// beyond their type, dates that are not dates, nesting.
const std::string kTokens[] = {
    "<", ">", "&", "&amp;", "&#0;", "&#xD800;", "&#x10FFFF;", "&undefined;", "<!--", "-->", "<![CDATA[", "]]>",
    "<?pi x?>", "<!DOCTYPE x [<!ENTITY e \"e\">]>", " xsi:nil=\"true\"", " a='>'", "\xC3", "\xF0\x9F\x98", "\xFF",
    "2147483648", "-9223372036854775809", "1e5", "1899-13-45", "T25:61:61", "+-1", "</", "/>", "\"", "'",
    "<listaFuncao>", "<S:Fault><faultstring>x</faultstring></S:Fault>", std::string(40, '\0'),
};

// at(n) draws uniformly from 0 to n inclusive, so pos may equal the size: a byte change then does
// nothing, an erase or cut removes nothing, and an insert appends. at(5) picks cases 0 to 4, or 5
// for the default token insert, whose index at(size - 1) covers every entry of kTokens.
std::string Mutate(std::string text, std::mt19937& random) {
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
    // Each edit works on the text as left by the one before.
    const int mutations = 1 + static_cast<int>(at(3));
    for (int m = 0; m < mutations; ++m) {
        const std::size_t pos = at(text.size());
        switch (at(5)) {
            case 0:  // one byte changed
                if (pos < text.size()) text[pos] = static_cast<char>(at(255));
                break;
            case 1:  // a range removed
                text.erase(pos, at(64));
                break;
            case 2:  // a range repeated
                // The start is at most the size and substr clamps the length; for example, a
                // 10-byte text with start 7 and length 150 copies its last 3 bytes.
                text.insert(pos, text.substr(at(text.size()), at(200)));
                break;
            case 3:  // cut short
                text.resize(pos);
                break;
            case 4:  // nested deeper than any reply
                // Each "<d>" goes in at the same position, so up to 60 unclosed open tags stack
                // there.
                for (std::size_t i = at(60); i > 0; --i) text.insert(pos, "<d>");
                break;
            default:
                text.insert(pos, kTokens[at(std::size(kTokens) - 1)]);
        }
    }
    return text;
}

// Every malformed reply is refused with the documented error: no crash, no other exception.
TEST(ReplyFuzz, MutatedRepliesOfTheStandInAreReadOrRefused) {
    // Makes the server answer relacaoIduso with a SOAP fault, so one seed covers the fault path.
    const testing::ChildServer server(testing::StandInCommand({"--fail", "relacaoIduso:fault"}));
    HttpTransport transport{ServiceSettings{}};
    const std::string url = server.Url();
    const XsdDateTime zero;
    const Seed seeds[] = {
        Fetch<relacaoMunicipioResponse>(transport, url, relacaoMunicipio{}),
        Fetch<relacaoPlanoContaResponse>(transport, url, relacaoPlanoConta{2025, zero}),
        Fetch<relacaoSaldoContabilResponse>(transport, url, relacaoSaldoContabil{1234, 2025, 0}),
        Fetch<relacaoExtratoPrestacaoMunicipioResponse>(transport, url, relacaoExtratoPrestacaoMunicipio{15, 2025}),
        Fetch<relacaoFonteRecursoV1Response>(transport, url, relacaoFonteRecursoV1{2025, zero}),
        Fetch<configuracaoAnalisadorResponse>(transport, url, configuracaoAnalisador{2025}),
        Fetch<relacaoDocumentoPrestacaoResponse>(transport, url, relacaoDocumentoPrestacao{2025}),
        Fetch<relacaoContaBancariaResponse>(transport, url, relacaoContaBancaria{1234}),
        Fetch<relacaoVersaoAnalisadorResponse>(transport, url, relacaoVersaoAnalisador{2025}),
        Fetch<relacaoUnidadeGestoraResponse>(transport, url, relacaoUnidadeGestora{2025, 15}),
        Fetch<relacaoEventoRoteiroResponse>(transport, url, relacaoEventoRoteiro{2025, zero}),
        Fetch<relacaoIdusoResponse>(transport, url, relacaoIduso{2025, zero}),  // a SOAP fault
    };
    std::mt19937 random(20250310);  // fixed: a failure is reproduced by running the test again
    int read = 0, refused = 0, faults = 0;
    for (const Seed& seed : seeds) {
        // The unmutated reply must not be refused as malformed; a SoapFaultError, as the
        // relacaoIduso seed raises, is let pass, and any other exception ends the test uncaught.
        try {
            seed.read(seed.reply);
        } catch (const MalformedReplyError& error) {
            ADD_FAILURE() << seed.operation << " refuses the stand-in's own reply: " << error.what();
        } catch (const SoapFaultError&) {
        }
        for (int round = 0; round < 1000; ++round) {
            const std::string mutated = Mutate(seed.reply, random);
            // Handlers are tried in order, so the two expected error types are counted before the
            // std::exception handler turns anything else into a failure.
            try {
                seed.read(mutated);
                ++read;
            } catch (const MalformedReplyError&) {
                ++refused;
            } catch (const SoapFaultError&) {
                ++faults;
            } catch (const std::exception& error) {
                ADD_FAILURE() << seed.operation << " round " << round << ": " << error.what();
            }
        }
    }
    // Both outcomes occur, so the mutations neither all break nor all spare the replies.
    EXPECT_GT(read, 200);
    EXPECT_GT(refused, 2000);
    EXPECT_GT(faults, 50);
    // 12 seeds times 1000 rounds: the printed total falls short of 12000 by the rounds reported as
    // failures.
    std::printf("%d mutated replies: %d read, %d refused as malformed, %d faults\n", read + refused + faults, read,
                refused, faults);
}

}  // namespace
}  // namespace webservice
