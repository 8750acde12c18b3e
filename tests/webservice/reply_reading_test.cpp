/*
 * Checks ReadReply against hand-built SOAP envelopes. The cases cover how list entries, nil and
 * absent elements, numbers, decimals, dates, text nodes and Windows-1252 conversion come out, when
 * a reply gives no response object, and how a fault is raised. Reply wraps any Body content in an
 * envelope whose prefix a test may choose, so each case differs only in its Body. A last group
 * writes responses with WriteRequestEnvelope and reads them back, checking the writing and reading
 * sides of the same field tables against each other.
 */
#include <gtest/gtest.h>

#include "objcomuns/cp1252.h"
#include "webservice/service_errors.h"
#include "webservice/soap_envelope.h"
#include "webservice/wire_responses.h"

namespace webservice {
namespace {

using namespace std::chrono;

// A reply as a server writes it: the envelope prefix and the reply element's prefix are
// the server's choice, the children unqualified.
std::string Reply(std::string_view inner, std::string_view prefix = "S") {
    // The xsi namespace is declared on the Envelope, so xsi:nil in the inner markup resolves
    // without a declaration of its own; for example, Reply("") gives an Envelope holding only an
    // empty S:Body.
    std::string p(prefix);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope xmlns:" + p +
           "=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><" +
           p + ":Body>" + std::string(inner) + "</" + p + ":Body></" + p + ":Envelope>";
}

// The list has no wrapper element: each listaMunicipio sibling is one entry in document order, and
// the reply element may carry any prefix.
TEST(ReplyReading, ListEntriesAreRepeatedElementsWithoutContainer) {
    const auto reply = ReadReply<relacaoMunicipioResponse>(Reply(
        "<ns2:relacaoMunicipioResponse xmlns:ns2=\"urn:analisador-v1\">"
        "<listaMunicipio><codigoIBGE>4300001</codigoIBGE><nome>Porto Feliz</nome>"
        "<dataUltimaAtualizacao>2025-03-10T14:05:06.789-03:00</dataUltimaAtualizacao><ativo>S</ativo></listaMunicipio>"
        "<listaMunicipio xsi:nil=\"true\"/>"
        "<listaMunicipio><codigoIBGE>4300002</codigoIBGE></listaMunicipio>"
        "</ns2:relacaoMunicipioResponse>",
        "soapenv"));
    ASSERT_EQ(reply->Count(), 3u);
    const municipios& first = *(*reply)[0];
    EXPECT_EQ(first.codigoIBGE, "4300001");
    EXPECT_EQ(first.nome, "Porto Feliz");
    EXPECT_EQ(first.ativo, "S");
    // Read as written: no shift to the machine's time zone.
    ASSERT_TRUE(first.dataUltimaAtualizacao);
    // The value is the wall-clock time as written, 14:05:06.789, and the -03:00 suffix is kept
    // apart as an offset of -180 minutes.
    EXPECT_EQ(first.dataUltimaAtualizacao->value,
              local_days{2025y / 3 / 10} + hours{14} + minutes{5} + seconds{6} + milliseconds{789});
    EXPECT_EQ(first.dataUltimaAtualizacao->offset, minutes{-180});
    EXPECT_FALSE((*reply)[1]);  // a nil entry stays an unset entry
    // The third entry carries only codigoIBGE, so its other fields are unset, not empty.
    EXPECT_FALSE((*reply)[2]->nome);
    EXPECT_FALSE((*reply)[2]->dataUltimaAtualizacao);
}

TEST(ReplyReading, EmptyOrAbsentListGivesNoEntries) {
    EXPECT_EQ(ReadReply<relacaoEventoResponse>(Reply("<relacaoEventoResponse/>"))->Count(), 0u);
    // This reply element is in namespace "x", not the service's, yet it is read without error, and
    // whitespace between its tags makes no entry.
    EXPECT_EQ(ReadReply<relacaoEventoResponse>(Reply("<a:relacaoEventoResponse xmlns:a=\"x\">\n  "
                                                     "</a:relacaoEventoResponse>"))
                  ->Count(),
              0u);
}

TEST(ReplyReading, SixtyFourBitCodesAndDecimalTextsArriveIntact) {
    const auto extrato = ReadReply<relacaoExtratoPrestacaoMunicipioResponse>(Reply(
        "<r:relacaoExtratoPrestacaoMunicipioResponse xmlns:r=\"urn:analisador-v1\"><listaExtratoPrestacaoMunicipio>"
        "<codigoOrgao>9223372036854775807</codigoOrgao><codigoMunicipio>-9223372036854775808</codigoMunicipio>"
        "<exercicio>2025</exercicio><competencia101>1</competencia101>"
        "</listaExtratoPrestacaoMunicipio></r:relacaoExtratoPrestacaoMunicipioResponse>"));
    // Both ends of the 64-bit range come through, so these codes are not read through a narrower
    // or floating type.
    EXPECT_EQ((*extrato)[0]->codigoOrgao, INT64_MAX);
    EXPECT_EQ((*extrato)[0]->codigoMunicipio, INT64_MIN);
    EXPECT_EQ((*extrato)[0]->competencia101, 1);
    EXPECT_FALSE((*extrato)[0]->competencia112);

    const auto fonte = ReadReply<relacaoFonteRecursoV1Response>(
        Reply("<relacaoFonteRecursoV1Response><listaFonteRecursoV1><codigo>15000000001</codigo>"
              "</listaFonteRecursoV1></relacaoFonteRecursoV1Response>"));
    // 15000000001 is beyond the 32-bit range.
    EXPECT_EQ((*fonte)[0]->codigo, 15000000001);

    const auto saldo = ReadReply<relacaoSaldoContabilResponse>(
        Reply("<relacaoSaldoContabilResponse>"
              "<listaSaldoContabil><saldo>12345678901234567890.1234567890123</saldo></listaSaldoContabil>"
              "<listaSaldoContabil><saldo> -0.10 </saldo></listaSaldoContabil>"
              "<listaSaldoContabil><saldo>.5</saldo></listaSaldoContabil>"
              "</relacaoSaldoContabilResponse>"));
    EXPECT_EQ((*saldo)[0]->saldo->text, "12345678901234567890.1234567890123");
    // Decimals stay text: surrounding blanks are dropped and nothing else is normalised, so the
    // trailing zero of -0.10 and the bare .5 stay as sent.
    EXPECT_EQ((*saldo)[1]->saldo->text, "-0.10");
    EXPECT_EQ((*saldo)[2]->saldo->text, ".5");
}

TEST(ReplyReading, NilAndAbsentElementsStayUnset) {
    const auto reply = ReadReply<relacaoDocumentoPrestacaoResponse>(Reply(
        "<relacaoDocumentoPrestacaoResponse><listaDocumentoPrestacao>"
        "<codigoDocumento>9901</codigoDocumento><codigoCompetencia xsi:nil=\"true\"/>"
        "<descricao></descricao><dataInicioPrazoEntrega>2025-02-01</dataInicioPrazoEntrega>"
        "<dataInicioMovimentacao xsi:nil=\"1\"></dataInicioMovimentacao><aviso>   </aviso>"
        "</listaDocumentoPrestacao></relacaoDocumentoPrestacaoResponse>"));
    const documentoPrestacao& doc = *(*reply)[0];
    EXPECT_EQ(doc.codigoDocumento, 9901);
    // xsi:nil counts with "true" as with "1", as at 217, and with content present or not.
    EXPECT_FALSE(doc.codigoCompetencia);
    EXPECT_EQ(doc.descricao, "");     // empty is a value, not an absence
    EXPECT_EQ(doc.aviso, "   ");      // and so are blanks
    // A date-only element becomes a calendar date.
    EXPECT_EQ(doc.dataInicioPrazoEntrega, 2025y / 2 / 1);
    EXPECT_FALSE(doc.dataTerminoPrazoEntrega);
    EXPECT_FALSE(doc.dataInicioMovimentacao);
    EXPECT_FALSE(doc.versaoSoftware);
}

// All text and CDATA nodes of a field are joined in order and, unlike decimals, never trimmed. In
// the third case, &#32; gives a space, then "x ", the CDATA space and the newline follow, giving "
// x  \n".
TEST(ReplyReading, EveryTextNodeOfAFieldCounts) {
    const struct {
        const char* xml;
        const char* text;
    } cases[] = {
        {"<excessoes> <![CDATA[  ]]></excessoes>", "   "},
        {"<excessoes><![CDATA[111]]> ; <![CDATA[222]]></excessoes>", "111 ; 222"},
        {"<excessoes>&#32;x <![CDATA[ ]]>\n</excessoes>", " x  \n"},
    };
    for (const auto& c : cases) {
        const auto reply = ReadReply<relacaoEventoRoteiroResponse>(
            Reply(std::string("<relacaoEventoRoteiroResponse><listaEventoRoteiro>") + c.xml +
                  "</listaEventoRoteiro></relacaoEventoRoteiroResponse>"));
        EXPECT_EQ((*reply)[0]->excessoes, c.text) << c.xml;
    }
}

// The service answering with nothing -- its reply element sent nil, or a Body without one --
// is no response object, which the callers take as such; anything else in the Body is still
// a faulty reply.
TEST(ReplyReading, AnAnswerWithNothingGivesNoResponse) {
    for (const char* inner : {"<r:relacaoSaldoContabilResponse xmlns:r=\"urn:x\" xsi:nil=\"true\"/>",
                              "<relacaoSaldoContabilResponse xsi:nil=\"1\"></relacaoSaldoContabilResponse>", "",
                              " \n "}) {
        // A nil reply element, whatever its prefix or nil form, and a Body that is empty or holds
        // only whitespace each give a null pointer.
        EXPECT_EQ(ReadReply<relacaoSaldoContabilResponse>(Reply(inner)), nullptr) << inner;
    }
    // A Body whose element is another operation's reply is refused, not taken as an empty answer.
    EXPECT_THROW(ReadReply<relacaoSaldoContabilResponse>(Reply("<relacaoEventoResponse/>")), MalformedReplyError);
}

TEST(ReplyReading, WireTextBecomesWindows1252) {
    const auto reply = ReadReply<relacaoFuncaoResponse>(Reply(
        "<relacaoFuncaoResponse><listaFuncao><codigo>4</codigo>"
        "<descricao>Administração &amp; Gestão – “Ações” € <![CDATA[<já>]]> 漢 😀</descricao>"
        "</listaFuncao></relacaoFuncaoResponse>"));
    // Characters with no Windows-1252 form, the CJK one and the emoji, each become one question
    // mark, though the emoji is four bytes of UTF-8; the entity and the CDATA content arrive as
    // plain text.
    EXPECT_EQ((*reply)[0]->descricao, "Administração & Gestão – “Ações” € <já> ? ?"_cp);
}

TEST(ReplyReading, ConfigurationIsOneEntity) {
    const auto reply = ReadReply<configuracaoAnalisadorResponse>(Reply(
        "<ns2:configuracaoAnalisadorResponse xmlns:ns2=\"urn:analisador-v1\"><configuracaoExercicio>"
        "<ano>2025</ano><aviso>Atenção</aviso><versao>2025.0.0.1</versao><homologacao>256</homologacao>"
        "<senha>s3nh@</senha><dataAtualizacao>2025-03-10-03:00</dataAtualizacao><controlaSaldo>1</controlaSaldo>"
        "</configuracaoExercicio></ns2:configuracaoAnalisadorResponse>"));
    ASSERT_TRUE(reply->configuracaoExercicio);
    EXPECT_EQ(reply->configuracaoExercicio->aviso, "Atenção"_cp);
    EXPECT_EQ(reply->configuracaoExercicio->homologacao, 256);
    EXPECT_EQ(reply->configuracaoExercicio->dataAtualizacao, 2025y / 3 / 10);  // the offset does not move the day

    // An empty reply element still gives a response object, unlike the nil case at 245; only its
    // entity is unset.
    EXPECT_FALSE(ReadReply<configuracaoAnalisadorResponse>(Reply("<configuracaoAnalisadorResponse/>"))
                     ->configuracaoExercicio);
}

// Unknown elements are skipped with all their children, at the reply level and inside an entry,
// and fields may come in any order.
TEST(ReplyReading, UnknownElementsAndFieldOrderDoNotMatter) {
    const auto reply = ReadReply<relacaoContaBancariaResponse>(Reply(
        "<relacaoContaBancariaResponse><novidade>x</novidade><listaContaBancaria>"
        "<permiteAplicacao>true</permiteAplicacao><extra><a/></extra><codigoOrgao>7</codigoOrgao>"
        "</listaContaBancaria></relacaoContaBancariaResponse>"));
    EXPECT_EQ((*reply)[0]->codigoOrgao, 7);
    EXPECT_EQ((*reply)[0]->permiteAplicacao, true);
}

TEST(ReplyReading, SoapFaultRaisesItsFaultstring) {
    try {
        ReadReply<relacaoEventoResponse>(Reply("<S:Fault><faultcode>S:Server</faultcode>"
                                               "<faultstring>Exercício não encontrado</faultstring></S:Fault>"));
        // Reached only if ReadReply returned instead of throwing.
        FAIL() << "no fault raised";
    } catch (const SoapFaultError& fault) {
        EXPECT_STREQ(fault.what(), "Exercício não encontrado"_cp);
        // The fault code keeps its prefix as written, while the message is the faultstring
        // converted like other wire text.
        EXPECT_EQ(fault.FaultCode(), "S:Server");
        EXPECT_STREQ(fault.TypeName(), "SoapFaultError");
    }
}

}  // namespace
}  // namespace webservice

namespace webservice {
namespace {

// Written and read back through the same field tables: every kind of value, unset fields
// and nil entries come back as they were.
template <class Response>
void ExpectRoundTrip(const Response& response) {
    const minutes offset{-180};
    // The response is written as a request body under its own kWire element and read back as a
    // reply, so equality needs every field, set or unset, to match; the -180 offset is the one the
    // date-time at 326 carries.
    EXPECT_EQ(*ReadReply<Response>(WriteRequestEnvelope(Response::kWire, &response, "urn:x", offset)), response);
}

TEST(ReplyReading, TablesWriteAndReadAlike) {
    relacaoContratoResponse contratos;
    // emplace_back adds an empty optional, which is a nil entry; emplace then gives it an entry to
    // fill.
    contrato& c = contratos.listaContrato.emplace_back().emplace();
    c.codigoIbgeMunicipio = INT32_MIN;
    // Markup characters, quotes, tab, CR and a trailing blank must come back; XML line-end
    // handling turns a raw CR into LF, so the CR survives only in a form the reader restores.
    c.cpfCnpjFornecedor = "Ação & <Cia> \"'\r\n\t "_cp;
    // More digits than a double holds, so the value can only survive as text.
    c.valor = XsdDecimal{"-12345678901234567890.0001"};
    c.dataInicioVigencia = 2025y / 12 / 31;
    contratos.listaContrato.emplace_back();  // nil entry
    contratos.listaContrato.emplace_back().emplace();  // entry with nothing set
    ExpectRoundTrip(contratos);

    relacaoRemessaEnviadaResponse remessas;
    remessas.listaRemessaEnviada.emplace_back().emplace().id = INT64_MAX;
    ExpectRoundTrip(remessas);

    relacaoMunicipioResponse municipios;
    XsdDateTime stamp;
    stamp.value = local_days{2025y / 3 / 10} + hours{23} + minutes{59} + seconds{59} + milliseconds{999};
    stamp.offset = minutes{-180};  // what the writer's local offset gives back
    municipios.listaMunicipio.emplace_back().emplace().dataUltimaAtualizacao = stamp;
    ExpectRoundTrip(municipios);

    relacaoContaBancariaResponse contas;
    // false must be written and read back as false, not dropped as unset.
    contas.listaContaBancaria.emplace_back().emplace().permiteAplicacao = false;
    ExpectRoundTrip(contas);

    configuracaoAnalisadorResponse config;
    // An empty senha is a set value and must not come back unset.
    config.configuracaoExercicio.emplace().senha = "";
    ExpectRoundTrip(config);
    // A response with no entity must read back as a response, not a null pointer.
    ExpectRoundTrip(configuracaoAnalisadorResponse{});
}

}  // namespace
}  // namespace webservice
