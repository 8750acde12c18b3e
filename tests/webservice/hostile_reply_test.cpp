/*
 * Feeds ReadReply hand-built relacaoFuncao replies. Each broken or hostile reply must raise a
 * MalformedReplyError whose message starts "Resposta inv" and names the problem. A long valid list
 * must come back entry for entry. Envelope and Funcoes wrap content in a SOAP envelope. Refusal
 * turns every outcome into a string, so a wrong exception type or an accepted reply shows up in
 * the failure text.
 */
#include <gtest/gtest.h>

#include "webservice/service_errors.h"
#include "webservice/soap_envelope.h"
#include "webservice/wire_responses.h"

namespace webservice {
namespace {

std::string Envelope(std::string_view inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<S:Body>" +
           std::string(inner) + "</S:Body></S:Envelope>";
}

std::string Funcoes(std::string_view entries) {
    return Envelope("<ns2:relacaoFuncaoResponse xmlns:ns2=\"urn:analisador-v1\">" + std::string(entries) +
                    "</ns2:relacaoFuncaoResponse>");
}

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The message of the MalformedReplyError that reading raises, or what else happened.
std::string Refusal(std::string reply) {
    try {
        ReadReply<relacaoFuncaoResponse>(std::move(reply));
    } catch (const MalformedReplyError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("wrong kind: ") + error.what();
    }
    return "accepted";
}

TEST(HostileReply, EachIsAClearMalformedReply) {
    const std::string valid = Funcoes("<listaFuncao><codigo>4</codigo><descricao>Ação</descricao></listaFuncao>");
    // find gives the offset of the two-byte ç, and the +1 keeps only its first byte, so the reply
    // ends in the middle of a character.
    const std::string cut_in_character = valid.substr(0, valid.find("ção") + 1);
    // Each case pairs a reply with a word its refusal must contain. In the entity case, substr(38)
    // drops the 38-character XML declaration Funcoes writes, so the DOCTYPE prolog comes first.
    const struct {
        const char* what;
        std::string reply;
        const char* says;
    } cases[] = {
        {"0-byte reply", "", "vazia"},
        {"deeply nested", Funcoes("<listaFuncao><descricao>" + Repeat("<a>", 100000) + "</descricao></listaFuncao>"),
         "aninhados"},
        {"entity expansion", "<?xml version=\"1.0\"?><!DOCTYPE S [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>" +
                                 Funcoes("<listaFuncao><descricao>&b;</descricao></listaFuncao>").substr(38),
         "DOCTYPE"},
        {"cut in a UTF-8 sequence", cut_in_character, "UTF-8"},
        {"not UTF-8", Funcoes("<listaFuncao><descricao>A\xE7\xE3o</descricao></listaFuncao>"), "UTF-8"},
        {"int out of range", Funcoes("<listaFuncao><codigo>2147483648</codigo></listaFuncao>"), "fora do intervalo"},
        {"int with a fraction", Funcoes("<listaFuncao><codigo>4.0</codigo></listaFuncao>"), "funcao.codigo"},
        {"date not a date", Funcoes("<listaFuncao><dataAtualizacao>2025-02-30</dataAtualizacao></listaFuncao>"),
         "funcao.dataAtualizacao"},
        {"date of other form", Funcoes("<listaFuncao><dataAtualizacao>10/03/2025</dataAtualizacao></listaFuncao>"),
         "data"},
        {"cut reply", valid.substr(0, valid.size() / 2), "XML malformado"},
        {"markup in a value", Funcoes("<listaFuncao><codigo><b>4</b></codigo></listaFuncao>"), "valor simples"},
        {"not an envelope", "<relacaoFuncaoResponse/>", "Envelope"},
        {"another operation's reply", Envelope("<relacaoIdusoResponse/>"), "esperado o elemento relacaoFuncaoResponse"},
        // (A Body with no element is the service answering with nothing, not a faulty reply.)
        {"no body", "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"/>",
         "Body"},
        {"html page", "<html><body><h1>502 Bad Gateway</h1></body></html>", "Envelope"},
    };
    // Both checks apply to every case. An exception other than MalformedReplyError reads "wrong
    // kind: …" and so fails the prefix check.
    for (const auto& c : cases) {
        const std::string refusal = Refusal(c.reply);
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.what << ": " << refusal;
        EXPECT_TRUE(refusal.starts_with("Resposta inv")) << c.what << ": " << refusal;
    }
}

// A long list is read in pieces; the pieces must give what one whole reading gives, and an
// error in any piece must still be found.
TEST(HostileReply, LongListReadInPiecesKeepsEveryEntry) {
    std::string entries;
    const int count = 40000;  // about 3 MB: several pieces
    // Every entry carries decoys: a comment and a CDATA section that both hold "</listaFuncao>",
    // and an attribute value holding '>'. A piece boundary found by plain text search would cut an
    // entry at one of these, and the checks below would then fail.
    for (int i = 0; i < count; ++i) {
        entries += "<listaFuncao><codigo>" + std::to_string(i) +
                   "</codigo><!-- </listaFuncao> --><descricao><![CDATA[</listaFuncao><x>]]> nº " +
                   std::to_string(i) + "</descricao><ativo a='>'>S</ativo></listaFuncao>\n";
    }
    const auto reply = ReadReply<relacaoFuncaoResponse>(Funcoes(entries));
    ASSERT_EQ(reply->Count(), static_cast<std::size_t>(count));
    for (int i : {0, 1, count / 2, count - 1}) {
        EXPECT_EQ((*reply)[i]->codigo, i);
        // The CDATA text comes back literally, and º comes back as the single byte 0xBA.
        EXPECT_EQ((*reply)[i]->descricao, "</listaFuncao><x> n\xBA " + std::to_string(i));
        EXPECT_EQ((*reply)[i]->ativo, "S");
    }

    std::string broken = entries;
    // rfind changes only the last entry's closing tag, so the error sits in the last piece.
    broken.replace(broken.rfind("</codigo>"), 9, "</codigx>");
    EXPECT_NE(Refusal(Funcoes(broken)).find("XML malformado"), std::string::npos);
    std::string unclosed = Funcoes(entries);
    // 28 is the length of "</ns2:relacaoFuncaoResponse>". Without it every entry parses, but the
    // document is not well formed.
    unclosed.erase(unclosed.find("</ns2:relacaoFuncaoResponse>"), 28);
    EXPECT_NE(Refusal(unclosed).find("XML malformado"), std::string::npos);
}

}  // namespace
}  // namespace webservice
