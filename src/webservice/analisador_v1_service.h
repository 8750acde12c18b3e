/*
 * Declares the court service as a pure abstract class with 40 operations. Each one takes its
 * request type by const reference and hands back its response inside a std::unique_ptr, so the
 * response is freed when the pointer goes. A concrete client subclasses it and overrides every
 * operation, because none has a body here.
 */
#pragma once

#include <memory>

#include "webservice/wire_requests.h"
#include "webservice/wire_responses.h"

namespace webservice {

// The court's service: one operation per support table or per-body query. Each takes the
// request of its name and returns a new response that the caller owns; a call blocks until
// the reply is read and raises a ServiceError (service_errors.h) when it cannot give one.
// 29 operations are called by the system; relacaoTodasContaBancaria, relacaoRemessaEnviada,
// relacaoFonteRecurso, relacaoContaDespesa, relacaoTipoTransacaoBancaria,
// relacaoCompetenciaConfig, relacaoRegraValidacao, relacaoTipoInformacaoZelvani,
// relacaoUnidade, relacaoContrato and relacaoContaReceita belong to the interface only.
class AnalisadorV1Service {
public:
    // Virtual, so a client held through an AnalisadorV1Service pointer is destroyed as its own
    // type.
    virtual ~AnalisadorV1Service() = default;

    // Each response type is the request type's name followed by "Response"; this holds for every
    // operation below.
    virtual std::unique_ptr<webservice::relacaoVersaoAnalisadorResponse> relacaoVersaoAnalisador(const webservice::relacaoVersaoAnalisador& parameters) = 0;
    // A separate operation from relacaoContaBancaria further down, with its own request and
    // response types.
    virtual std::unique_ptr<webservice::relacaoTodasContaBancariaResponse> relacaoTodasContaBancaria(const webservice::relacaoTodasContaBancaria& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoEventoResponse> relacaoEvento(const webservice::relacaoEvento& parameters) = 0;
    // Distinct from relacaoSaldoContabil; the two take different request types.
    virtual std::unique_ptr<webservice::relacaoSaldoContabilMunicipioResponse> relacaoSaldoContabilMunicipio(const webservice::relacaoSaldoContabilMunicipio& parameters) = 0;
    // Not the same operation as relacaoFonteRecurso; each has its own request and response types.
    virtual std::unique_ptr<webservice::relacaoFonteRecursoV1Response> relacaoFonteRecursoV1(const webservice::relacaoFonteRecursoV1& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoEventoObrigaLicitacaoResponse> relacaoEventoObrigaLicitacao(const webservice::relacaoEventoObrigaLicitacao& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoIdusoResponse> relacaoIduso(const webservice::relacaoIduso& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoContadorResponse> relacaoContador(const webservice::relacaoContador& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoSaldoContabilResponse> relacaoSaldoContabil(const webservice::relacaoSaldoContabil& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoRemessaEnviadaResponse> relacaoRemessaEnviada(const webservice::relacaoRemessaEnviada& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoFuncaoResponse> relacaoFuncao(const webservice::relacaoFuncao& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoFonteRecursoResponse> relacaoFonteRecurso(const webservice::relacaoFonteRecurso& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoContaDespesaResponse> relacaoContaDespesa(const webservice::relacaoContaDespesa& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoOrdenadorResponse> relacaoOrdenador(const webservice::relacaoOrdenador& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoTipoTransacaoBancariaResponse> relacaoTipoTransacaoBancaria(const webservice::relacaoTipoTransacaoBancaria& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoCompetenciaConfigResponse> relacaoCompetenciaConfig(const webservice::relacaoCompetenciaConfig& parameters) = 0;
    // Its own operation, apart from relacaoFonteRecursoV1 and relacaoFonteRecurso.
    virtual std::unique_ptr<webservice::relacaoGrupoFonteRecursoResponse> relacaoGrupoFonteRecurso(const webservice::relacaoGrupoFonteRecurso& parameters) = 0;
    // The only operation whose name does not begin with "relacao".
    virtual std::unique_ptr<webservice::configuracaoAnalisadorResponse> configuracaoAnalisador(const webservice::configuracaoAnalisador& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoRegraValidacaoResponse> relacaoRegraValidacao(const webservice::relacaoRegraValidacao& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoContaBancariaResponse> relacaoContaBancaria(const webservice::relacaoContaBancaria& parameters) = 0;
    // The name is spelled this way in the operation, its request and its response, so every
    // reference uses this spelling.
    virtual std::unique_ptr<webservice::relacaoCompenciaResponse> relacaoCompencia(const webservice::relacaoCompencia& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoTipoInformacaoZelvaniResponse> relacaoTipoInformacaoZelvani(const webservice::relacaoTipoInformacaoZelvani& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoUnidadeGestoraResponse> relacaoUnidadeGestora(const webservice::relacaoUnidadeGestora& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoEventoPermutaResponse> relacaoEventoPermuta(const webservice::relacaoEventoPermuta& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoEventoRoteiroResponse> relacaoEventoRoteiro(const webservice::relacaoEventoRoteiro& parameters) = 0;
    // A separate operation from relacaoContaDespesa, with its own request and response types.
    virtual std::unique_ptr<webservice::relacaoContaDespesaPorExercicioResponse> relacaoContaDespesaPorExercicio(const webservice::relacaoContaDespesaPorExercicio& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoHistoricoPadraoResponse> relacaoHistoricoPadrao(const webservice::relacaoHistoricoPadrao& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoMercadoriaResponse> relacaoMercadoria(const webservice::relacaoMercadoria& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoTipoComprovanteFiscalResponse> relacaoTipoComprovanteFiscal(const webservice::relacaoTipoComprovanteFiscal& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoPlanoContaResponse> relacaoPlanoConta(const webservice::relacaoPlanoConta& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoExtratoPrestacaoMunicipioResponse> relacaoExtratoPrestacaoMunicipio(const webservice::relacaoExtratoPrestacaoMunicipio& parameters) = 0;
    // One of three unit operations, with relacaoUnidadeGestora and relacaoUnidade; each takes its
    // own request type.
    virtual std::unique_ptr<webservice::relacaoUnidadeGeralResponse> relacaoUnidadeGeral(const webservice::relacaoUnidadeGeral& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoUnidadeResponse> relacaoUnidade(const webservice::relacaoUnidade& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoMunicipioResponse> relacaoMunicipio(const webservice::relacaoMunicipio& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoContratoResponse> relacaoContrato(const webservice::relacaoContrato& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoDocumentoPrestacaoResponse> relacaoDocumentoPrestacao(const webservice::relacaoDocumentoPrestacao& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoTipoAlteracaoOrcamentariaResponse> relacaoTipoAlteracaoOrcamentaria(const webservice::relacaoTipoAlteracaoOrcamentaria& parameters) = 0;
    // A separate operation from relacaoContaReceita, with its own request and response types.
    virtual std::unique_ptr<webservice::relacaoContaReceitaExercicioResponse> relacaoContaReceitaExercicio(const webservice::relacaoContaReceitaExercicio& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoSubFuncaoResponse> relacaoSubFuncao(const webservice::relacaoSubFuncao& parameters) = 0;
    virtual std::unique_ptr<webservice::relacaoContaReceitaResponse> relacaoContaReceita(const webservice::relacaoContaReceita& parameters) = 0;
};

}  // namespace webservice
