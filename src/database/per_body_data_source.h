#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/memory_tables.h"

namespace database {

// What the analysis set-up reads from the court's service, value by value as the service
// sent it (texts already in Windows-1252). A value the reply left out is empty text, zero,
// or an empty date, except where the set-up must tell absence apart.

struct EventoObrigaLicitacaoWs {
    std::int32_t codigoEvento = 0;
    std::string critica;
    std::string msgAviso;
    std::string msgErro;
};

struct ContaBancariaWs {
    std::int32_t codigoOrgao = 0;
    std::string descricao;
    std::string codigoBanco;
    std::string agencia;
    std::string agencia_dv;
    std::string conta;
    std::string conta_dv;
    bool permiteAplicacao = false;
};

// An authorising officer or an accountant.
struct ResponsavelWs {
    std::string codigoOrgao;
    std::string nome;
    std::string cpf;
    Date dataInicio;
    Date dataTermino;
};

struct ExtratoMunicipioWs {
    std::int64_t codigoOrgao = 0;
    std::string nomeOrgao;
    std::array<std::int32_t, 12> competencias{};  // competencia101 .. competencia112
};

struct SaldoContabilWs {
    std::string codigoOrgao;
    std::string codigoConta;
    std::int32_t evento = 0;
    std::optional<std::string> saldo;  // the decimal text as sent; empty when left out
    std::int32_t identificadorRemessa = 0;
};

// A fetch's answer: the list the service sent, or nothing when it sent no reply object.
template <class Entry>
using WsList = std::optional<std::vector<Entry>>;

// The per-body fetches of the court's service that the analysis set-up calls. The
// service consumer implements it, so the core never depends on the SOAP client. A
// transport or service failure raises.
class PerBodyDataSource {
public:
    virtual ~PerBodyDataSource() = default;

    virtual WsList<EventoObrigaLicitacaoWs> buscaEventoObrigaLicitacao(std::int32_t Ano) = 0;
    virtual WsList<ContaBancariaWs> buscaCCBanco(std::int32_t CodigoOrgao) = 0;
    virtual WsList<ResponsavelWs> buscaOrdenador(std::int32_t Ano, std::int32_t CodigoMunicipio) = 0;
    virtual WsList<ResponsavelWs> buscaContador(std::int32_t Ano, std::int32_t CodigoMunicipio) = 0;
    virtual WsList<ExtratoMunicipioWs> buscaExtrato(std::int32_t Ano, std::int32_t CodigoMunicipio) = 0;
    virtual WsList<SaldoContabilWs> buscaSaldoContabil(std::int32_t Ano, std::int32_t CodigoUnidade,
                                                       std::int32_t Mes) = 0;
    virtual WsList<SaldoContabilWs> buscaSaldoContabilMunicipio(std::int32_t Ano, std::int32_t Mes,
                                                                std::int32_t Municipio) = 0;
};

// The service's per-body fetches, set by the start-up routine once the consumer exists
// (or by a test); null before.
extern PerBodyDataSource* perBodyDataSource;

}  // namespace database
