/*
 * Implements each per-body fetch of the data source by calling the query of the same name on the
 * held consumer and passing its reply to Lista with a converter for that entry type. Lista gives
 * nullopt when the reply pointer is null, and otherwise a vector of converted entries that skips
 * entries indexing to an empty pointer. The converters fill absent text with an empty string and
 * absent numbers with zero, while the officer dates and the balance amount stay optional. The
 * class keeps no state beyond the consumer reference, so the fetches need no particular order.
 */
#include "ws_consumer/per_body_data.h"

#include "ws_consumer/consumidor_ws.h"

namespace ws_consumer {
namespace {

// Every entry of a reply that is there, turned into the set-up's form.
template <class Entry, class Response, class Convert>
database::WsList<Entry> Lista(const std::unique_ptr<Response>& resposta, Convert converter) {
    // A missing reply gives nullopt rather than an empty vector, so callers can tell a missing
    // reply from one with zero entries.
    if (!resposta) return std::nullopt;
    std::vector<Entry> lista;
    // Count() is an upper bound; nil entries that are skipped only leave spare capacity.
    lista.reserve(resposta->Count());
    for (std::size_t i = 0; i < resposta->Count(); ++i) {
        // With Count() 5 and one nil entry the list holds 4 items, still in reply order.
        if (const auto& entrada = (*resposta)[i]) lista.push_back(converter(*entrada));
    }
    return lista;
}

// Shared by the ordenador and contador replies, which carry the same fields; it is instantiated
// for each type where it is passed to Lista.
template <class Officer>
database::ResponsavelWs Responsavel(const Officer& o) {
    // A missing organ code, name or CPF becomes empty text, while dataInicio and dataTermino pass
    // through as given, absent or not.
    return {o.codigoOrgao.value_or(""), o.nome.value_or(""), o.cpf.value_or(""), o.dataInicio, o.dataTermino};
}

// The event and the remittance identifier default to 0; the balance keeps only the text of saldo
// and stays empty when saldo is absent, so a zero balance and no balance differ.
database::SaldoContabilWs Saldo(const webservice::saldoContabil& s) {
    return {s.codigoOrgao.value_or(""), s.codigoConta.value_or(""), s.evento.value_or(0),
            s.saldo ? std::optional(s.saldo->text) : std::nullopt, s.identificadorRemessa.value_or(0)};
}

}  // namespace

database::WsList<database::EventoObrigaLicitacaoWs> PerBodyData::buscaEventoObrigaLicitacao(std::int32_t Ano) {
    // A missing codigoEvento becomes 0 and each of the three messages becomes empty text.
    return Lista<database::EventoObrigaLicitacaoWs>(consumidor_.buscaEventoObrigaLicitacao(Ano), [](const auto& e) {
        return database::EventoObrigaLicitacaoWs{e.codigoEvento.value_or(0), e.critica.value_or(""),
                                                 e.msgAviso.value_or(""), e.msgErro.value_or("")};
    });
}

database::WsList<database::ContaBancariaWs> PerBodyData::buscaCCBanco(std::int32_t CodigoOrgao) {
    return Lista<database::ContaBancariaWs>(consumidor_.buscaCCBanco(CodigoOrgao), [](const auto& c) {
        // permiteAplicacao reads as false when absent; the bank, branch, account and check digits
        // are kept as text.
        return database::ContaBancariaWs{c.codigoOrgao.value_or(0), c.descricao.value_or(""),
                                         c.codigoBanco.value_or(""), c.agencia.value_or(""),
                                         c.agencia_dv.value_or(""), c.conta.value_or(""),
                                         c.conta_dv.value_or(""), c.permiteAplicacao.value_or(false)};
    });
}

database::WsList<database::ResponsavelWs> PerBodyData::buscaOrdenador(std::int32_t Ano, std::int32_t CodigoMunicipio) {
    return Lista<database::ResponsavelWs>(consumidor_.buscaOrdenador(Ano, CodigoMunicipio),
                                          Responsavel<webservice::ordenador>);
}

database::WsList<database::ResponsavelWs> PerBodyData::buscaContador(std::int32_t Ano, std::int32_t CodigoMunicipio) {
    return Lista<database::ResponsavelWs>(consumidor_.buscaContador(Ano, CodigoMunicipio),
                                          Responsavel<webservice::contador>);
}

database::WsList<database::ExtratoMunicipioWs> PerBodyData::buscaExtrato(std::int32_t Ano, std::int32_t CodigoMunicipio) {
    return Lista<database::ExtratoMunicipioWs>(consumidor_.buscaExtrato(Ano, CodigoMunicipio), [](const auto& e) {
        database::ExtratoMunicipioWs x{e.codigoOrgao.value_or(0), e.nomeOrgao.value_or(""), {}};
        // The twelve month fields are gathered by address so one loop fills competencias in order:
        // competencia101 goes to index 0 and competencia112 to index 11.
        const std::optional<std::int32_t>* meses[] = {
            &e.competencia101, &e.competencia102, &e.competencia103, &e.competencia104,
            &e.competencia105, &e.competencia106, &e.competencia107, &e.competencia108,
            &e.competencia109, &e.competencia110, &e.competencia111, &e.competencia112};
        // A month the reply leaves out is stored as 0.
        for (std::size_t i = 0; i < x.competencias.size(); ++i) x.competencias[i] = meses[i]->value_or(0);
        return x;
    });
}

database::WsList<database::SaldoContabilWs> PerBodyData::buscaSaldoContabil(std::int32_t Ano, std::int32_t CodigoUnidade,
                                                                             std::int32_t Mes) {
    // Both balance fetches share the Saldo converter because they return the same entry type.
    return Lista<database::SaldoContabilWs>(consumidor_.buscaSaldoContabil(Ano, CodigoUnidade, Mes), Saldo);
}

database::WsList<database::SaldoContabilWs> PerBodyData::buscaSaldoContabilMunicipio(std::int32_t Ano, std::int32_t Mes,
                                                                                     std::int32_t Municipio) {
    // The arguments go in as Ano, Mes, Municipio, an order unlike buscaSaldoContabil's Ano, unit,
    // Mes.
    return Lista<database::SaldoContabilWs>(consumidor_.buscaSaldoContabilMunicipio(Ano, Mes, Municipio), Saldo);
}

}  // namespace ws_consumer
