#pragma once

#include "database/per_body_data_source.h"

namespace ws_consumer {

class TConsumidorWSAnalisador;

// The consumer's per-body fetches in the plain form the analysis set-up reads, so the
// core never sees the SOAP client's classes. A reply entry sent nil is skipped; a value
// left out reads as empty text or zero, the dates and the balance amount stay empty.
class PerBodyData : public database::PerBodyDataSource {
public:
    explicit PerBodyData(TConsumidorWSAnalisador& consumidor) : consumidor_(consumidor) {}

    database::WsList<database::EventoObrigaLicitacaoWs> buscaEventoObrigaLicitacao(std::int32_t Ano) override;
    database::WsList<database::ContaBancariaWs> buscaCCBanco(std::int32_t CodigoOrgao) override;
    database::WsList<database::ResponsavelWs> buscaOrdenador(std::int32_t Ano, std::int32_t CodigoMunicipio) override;
    database::WsList<database::ResponsavelWs> buscaContador(std::int32_t Ano, std::int32_t CodigoMunicipio) override;
    database::WsList<database::ExtratoMunicipioWs> buscaExtrato(std::int32_t Ano, std::int32_t CodigoMunicipio) override;
    database::WsList<database::SaldoContabilWs> buscaSaldoContabil(std::int32_t Ano, std::int32_t CodigoUnidade,
                                                                   std::int32_t Mes) override;
    database::WsList<database::SaldoContabilWs> buscaSaldoContabilMunicipio(std::int32_t Ano, std::int32_t Mes,
                                                                            std::int32_t Municipio) override;

private:
    TConsumidorWSAnalisador& consumidor_;
};

}  // namespace ws_consumer
