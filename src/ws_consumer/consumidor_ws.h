#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "webservice/analisador_v1_service.h"
#include "webservice/http_service_proxy.h"
#include "webservice/service_settings.h"

namespace ws_consumer {

// The court's service as the analyzer uses it: the start-up synchronisation of the
// support tables, the configuration and change log, the bodies of a municipality and
// the per-body fetches of the analysis set-up. A fetch (busca...) makes one call and,
// with its store flag, hands the reply to its writer (gravar...); the caller owns the
// reply. Writers work in the data module's open transaction (database::PrincipalDM).
// Failures of the service, the database or a conversion raise, except in inicializacao.
class TConsumidorWSAnalisador {
public:
    // Binds the proxy to the service's endpoint and makes it `servico`; no traffic.
    explicit TConsumidorWSAnalisador(webservice::ServiceSettings settings = {});

    // The start-up synchronisation, in one transaction committed or rolled back whole.
    // False, after the one error box, when any step failed.
    bool inicializacao(std::int32_t Ano_Versao);

    std::unique_ptr<webservice::configuracaoAnalisadorResponse> buscaConfiguracaoAnalisador(std::int32_t Ano);
    void gravarConfiguracao(const webservice::configuracaoAnalisadorResponse* resultado);
    std::unique_ptr<webservice::relacaoVersaoAnalisadorResponse> buscaLogAnalisador(std::int32_t Ano);
    void registrarLogAnalisador(const webservice::relacaoVersaoAnalisadorResponse* resultado);

    std::unique_ptr<webservice::relacaoMunicipioResponse> buscaMunicipio(bool gravaDados);
    void gravarMunicipio(const webservice::relacaoMunicipioResponse* resultado);
    // The managing units and then the general list of a municipality; the body look-up of
    // the main window is reopened on it. Returns the managing units.
    std::unique_ptr<webservice::relacaoUnidadeGestoraResponse> buscaOrgao(std::int32_t Ano, std::int32_t codigoMunicipio,
                                                                          bool atualizaBase);
    void gravarOrgao(const webservice::relacaoUnidadeGestoraResponse* resultado);
    void gravarOrgaoLOA(const webservice::relacaoUnidadeGeralResponse* resultado);

    using Data = std::chrono::year_month_day;

    std::unique_ptr<webservice::relacaoCompenciaResponse> buscaCompetencia(std::int32_t Ano, bool atualizaBase);
    void gravarCompetencia(const webservice::relacaoCompenciaResponse* resultado);
    std::unique_ptr<webservice::relacaoDocumentoPrestacaoResponse> buscaDocumentoPrestacao(std::int32_t Ano, bool atualizaBase);
    void gravarDocumentoPrestacao(const webservice::relacaoDocumentoPrestacaoResponse* resultado);
    std::unique_ptr<webservice::relacaoPlanoContaResponse> buscaPlanoConta(std::int32_t Ano, Data DataUltimaAtualizacao, bool atualizaBase);
    void gravarPlanoConta(const webservice::relacaoPlanoContaResponse* resultado);
    std::unique_ptr<webservice::relacaoFuncaoResponse> buscaFuncao(std::int32_t Ano, Data DataUltimaAtualizacao, bool atualizaBase);
    void gravarFuncao(const webservice::relacaoFuncaoResponse* resultado);
    std::unique_ptr<webservice::relacaoSubFuncaoResponse> buscaSubFuncao(std::int32_t Ano, Data DataUltimaAtualizacao, bool atualizaBase);
    void gravarSubFuncao(const webservice::relacaoSubFuncaoResponse* resultado);
    std::unique_ptr<webservice::relacaoIdusoResponse> buscaIduso(std::int32_t Ano, Data DataUltimaAtualizacao, bool atualizaBase);
    void gravarIduso(const webservice::relacaoIdusoResponse* resultado);
    std::unique_ptr<webservice::relacaoGrupoFonteRecursoResponse> buscaGrupoFonteRecurso(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                         bool atualizaBase);
    void gravarGrupoFonteRecurso(const webservice::relacaoGrupoFonteRecursoResponse* resultado);
    std::unique_ptr<webservice::relacaoFonteRecursoV1Response> buscaFonteRecurso(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                 bool atualizaBase);
    void gravarFonteRecurso(const webservice::relacaoFonteRecursoV1Response* resultado);
    std::unique_ptr<webservice::relacaoEventoResponse> buscaEvento(std::int32_t Ano, Data DataUltimaAtualizacao, bool atualizaBase);
    void gravarEvento(const webservice::relacaoEventoResponse* resultado);
    std::unique_ptr<webservice::relacaoEventoPermutaResponse> buscaEventoPermutacao(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                    bool atualizaBase);
    void gravarEventoPermutacao(const webservice::relacaoEventoPermutaResponse* resultado);
    std::unique_ptr<webservice::relacaoEventoRoteiroResponse> buscaEventoRoteiro(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                 bool atualizaBase);
    void gravarEventoRoteiro(const webservice::relacaoEventoRoteiroResponse* resultado);
    std::unique_ptr<webservice::relacaoHistoricoPadraoResponse> buscaHistoricoPadrao(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                     bool atualizaBase);
    void gravarHistoricoPadrao(const webservice::relacaoHistoricoPadraoResponse* resultado);
    std::unique_ptr<webservice::relacaoTipoAlteracaoOrcamentariaResponse> buscaTipoAlteracaoOrcamentaria(Data DataUltimaAtualizacao,
                                                                                                         bool atualizaBase);
    void gravarTipoAlteracaoOrcamentaria(const webservice::relacaoTipoAlteracaoOrcamentariaResponse* resultado);
    std::unique_ptr<webservice::relacaoContaReceitaExercicioResponse> buscaContaReceita(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                        bool atualizaBase);
    void gravarContaReceita(const webservice::relacaoContaReceitaExercicioResponse* resultado);
    std::unique_ptr<webservice::relacaoContaDespesaPorExercicioResponse> buscaContaDespesa(std::int32_t Ano, Data DataUltimaAtualizacao,
                                                                                           bool atualizaBase);
    void gravarContaDespesa(const webservice::relacaoContaDespesaPorExercicioResponse* resultado);
    std::unique_ptr<webservice::relacaoTipoComprovanteFiscalResponse> buscaTipoComprovanteFiscal(Data DataUltimaAtualizacao,
                                                                                                 bool atualizaBase);
    void gravarTipoComprovanteFiscal(const webservice::relacaoTipoComprovanteFiscalResponse* resultado);
    std::unique_ptr<webservice::relacaoMercadoriaResponse> buscaMercadoria(Data DataUltimaAtualizacao, bool atualizaBase);
    void gravarMercadoria(const webservice::relacaoMercadoriaResponse* resultado);

    // Per-body fetches of the analysis set-up; nothing is stored.
    std::unique_ptr<webservice::relacaoEventoObrigaLicitacaoResponse> buscaEventoObrigaLicitacao(std::int32_t Ano);
    std::unique_ptr<webservice::relacaoOrdenadorResponse> buscaOrdenador(std::int32_t Ano, std::int32_t CodigoMunicipio);
    std::unique_ptr<webservice::relacaoContadorResponse> buscaContador(std::int32_t Ano, std::int32_t CodigoMunicipio);
    std::unique_ptr<webservice::relacaoSaldoContabilResponse> buscaSaldoContabil(std::int32_t Ano, std::int32_t CodigoUnidade,
                                                                                 std::int32_t Mes);
    std::unique_ptr<webservice::relacaoSaldoContabilMunicipioResponse> buscaSaldoContabilMunicipio(std::int32_t Ano, std::int32_t Mes,
                                                                                                   std::int32_t Municipio);
    std::unique_ptr<webservice::relacaoContaBancariaResponse> buscaCCBanco(std::int32_t CodigoOrgao);
    std::unique_ptr<webservice::relacaoExtratoPrestacaoMunicipioResponse> buscaExtrato(std::int32_t Ano, std::int32_t CodigoMunicipio);

private:
    template <class Response, class Request>
    std::unique_ptr<Response> Buscar(std::unique_ptr<Response> (webservice::AnalisadorV1Service::*operacao)(const Request&),
                                     const Request& request,
                                     void (TConsumidorWSAnalisador::*gravar)(const Response*) = nullptr,
                                     bool atualizaBase = false);
    void Sincronizar(std::int32_t Ano_Versao);

    std::shared_ptr<webservice::HttpServiceProxy> HTTPRIO1;
    std::shared_ptr<webservice::AnalisadorV1Service> service_;
};

// The one consumer, the service it calls, and what the configuration leaves in memory.
// Set by CriarConsumidorWs; the password base is never written, logged or shown.
extern TConsumidorWSAnalisador* consumidorWs;
extern std::shared_ptr<webservice::AnalisadorV1Service> servico;
extern std::string Versao_SenhaBase;
extern std::uint8_t Versao_Homologacao;

// The one rule for the analyzer's homologation mode, read by the badges and by what
// locks the delivery: the configuration's flag is not zero.
inline bool AnalisadorEmHomologacao() { return Versao_Homologacao != 0; }

// Creates the consumer at start-up (no traffic) and makes it the analysis set-up's
// source of per-body data; LiberarConsumidorWs undoes it when the program ends.
void CriarConsumidorWs(webservice::ServiceSettings settings = {});
void LiberarConsumidorWs();

}  // namespace ws_consumer
