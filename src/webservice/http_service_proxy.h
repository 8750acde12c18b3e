#pragma once

#include <memory>
#include <string>

#include "webservice/analisador_v1_service.h"
#include "webservice/service_settings.h"

namespace webservice {

class HttpTransport;

// The remote-interface proxy: every operation is one synchronous HTTP POST of a SOAP 1.1
// envelope to URL(). Building it sends nothing.
class HttpServiceProxy : public AnalisadorV1Service {
public:
    explicit HttpServiceProxy(ServiceSettings settings = {});
    ~HttpServiceProxy() override;

    const ServiceSettings& Settings() const { return settings_; }

    // The endpoint of the calls. Setting it clears the WSDL location.
    const std::string& URL() const { return url_; }
    void SetURL(std::string url);

    // A binding through the service's WSDL, kept as given. This proxy does not read the
    // WSDL: a call made while no URL is set raises TransportError.
    const std::string& WSDLLocation() const { return wsdlLocation_; }
    void SetWSDLLocation(std::string location) { wsdlLocation_ = std::move(location); }
    const std::string& Service() const { return service_; }
    void SetService(std::string service) { service_ = std::move(service); }
    const std::string& Port() const { return port_; }
    void SetPort(std::string port) { port_ = std::move(port); }

    std::unique_ptr<webservice::relacaoVersaoAnalisadorResponse> relacaoVersaoAnalisador(const webservice::relacaoVersaoAnalisador& parameters) override;
    std::unique_ptr<webservice::relacaoTodasContaBancariaResponse> relacaoTodasContaBancaria(const webservice::relacaoTodasContaBancaria& parameters) override;
    std::unique_ptr<webservice::relacaoEventoResponse> relacaoEvento(const webservice::relacaoEvento& parameters) override;
    std::unique_ptr<webservice::relacaoSaldoContabilMunicipioResponse> relacaoSaldoContabilMunicipio(const webservice::relacaoSaldoContabilMunicipio& parameters) override;
    std::unique_ptr<webservice::relacaoFonteRecursoV1Response> relacaoFonteRecursoV1(const webservice::relacaoFonteRecursoV1& parameters) override;
    std::unique_ptr<webservice::relacaoEventoObrigaLicitacaoResponse> relacaoEventoObrigaLicitacao(const webservice::relacaoEventoObrigaLicitacao& parameters) override;
    std::unique_ptr<webservice::relacaoIdusoResponse> relacaoIduso(const webservice::relacaoIduso& parameters) override;
    std::unique_ptr<webservice::relacaoContadorResponse> relacaoContador(const webservice::relacaoContador& parameters) override;
    std::unique_ptr<webservice::relacaoSaldoContabilResponse> relacaoSaldoContabil(const webservice::relacaoSaldoContabil& parameters) override;
    std::unique_ptr<webservice::relacaoRemessaEnviadaResponse> relacaoRemessaEnviada(const webservice::relacaoRemessaEnviada& parameters) override;
    std::unique_ptr<webservice::relacaoFuncaoResponse> relacaoFuncao(const webservice::relacaoFuncao& parameters) override;
    std::unique_ptr<webservice::relacaoFonteRecursoResponse> relacaoFonteRecurso(const webservice::relacaoFonteRecurso& parameters) override;
    std::unique_ptr<webservice::relacaoContaDespesaResponse> relacaoContaDespesa(const webservice::relacaoContaDespesa& parameters) override;
    std::unique_ptr<webservice::relacaoOrdenadorResponse> relacaoOrdenador(const webservice::relacaoOrdenador& parameters) override;
    std::unique_ptr<webservice::relacaoTipoTransacaoBancariaResponse> relacaoTipoTransacaoBancaria(const webservice::relacaoTipoTransacaoBancaria& parameters) override;
    std::unique_ptr<webservice::relacaoCompetenciaConfigResponse> relacaoCompetenciaConfig(const webservice::relacaoCompetenciaConfig& parameters) override;
    std::unique_ptr<webservice::relacaoGrupoFonteRecursoResponse> relacaoGrupoFonteRecurso(const webservice::relacaoGrupoFonteRecurso& parameters) override;
    std::unique_ptr<webservice::configuracaoAnalisadorResponse> configuracaoAnalisador(const webservice::configuracaoAnalisador& parameters) override;
    std::unique_ptr<webservice::relacaoRegraValidacaoResponse> relacaoRegraValidacao(const webservice::relacaoRegraValidacao& parameters) override;
    std::unique_ptr<webservice::relacaoContaBancariaResponse> relacaoContaBancaria(const webservice::relacaoContaBancaria& parameters) override;
    std::unique_ptr<webservice::relacaoCompenciaResponse> relacaoCompencia(const webservice::relacaoCompencia& parameters) override;
    std::unique_ptr<webservice::relacaoTipoInformacaoZelvaniResponse> relacaoTipoInformacaoZelvani(const webservice::relacaoTipoInformacaoZelvani& parameters) override;
    std::unique_ptr<webservice::relacaoUnidadeGestoraResponse> relacaoUnidadeGestora(const webservice::relacaoUnidadeGestora& parameters) override;
    std::unique_ptr<webservice::relacaoEventoPermutaResponse> relacaoEventoPermuta(const webservice::relacaoEventoPermuta& parameters) override;
    std::unique_ptr<webservice::relacaoEventoRoteiroResponse> relacaoEventoRoteiro(const webservice::relacaoEventoRoteiro& parameters) override;
    std::unique_ptr<webservice::relacaoContaDespesaPorExercicioResponse> relacaoContaDespesaPorExercicio(const webservice::relacaoContaDespesaPorExercicio& parameters) override;
    std::unique_ptr<webservice::relacaoHistoricoPadraoResponse> relacaoHistoricoPadrao(const webservice::relacaoHistoricoPadrao& parameters) override;
    std::unique_ptr<webservice::relacaoMercadoriaResponse> relacaoMercadoria(const webservice::relacaoMercadoria& parameters) override;
    std::unique_ptr<webservice::relacaoTipoComprovanteFiscalResponse> relacaoTipoComprovanteFiscal(const webservice::relacaoTipoComprovanteFiscal& parameters) override;
    std::unique_ptr<webservice::relacaoPlanoContaResponse> relacaoPlanoConta(const webservice::relacaoPlanoConta& parameters) override;
    std::unique_ptr<webservice::relacaoExtratoPrestacaoMunicipioResponse> relacaoExtratoPrestacaoMunicipio(const webservice::relacaoExtratoPrestacaoMunicipio& parameters) override;
    std::unique_ptr<webservice::relacaoUnidadeGeralResponse> relacaoUnidadeGeral(const webservice::relacaoUnidadeGeral& parameters) override;
    std::unique_ptr<webservice::relacaoUnidadeResponse> relacaoUnidade(const webservice::relacaoUnidade& parameters) override;
    std::unique_ptr<webservice::relacaoMunicipioResponse> relacaoMunicipio(const webservice::relacaoMunicipio& parameters) override;
    std::unique_ptr<webservice::relacaoContratoResponse> relacaoContrato(const webservice::relacaoContrato& parameters) override;
    std::unique_ptr<webservice::relacaoDocumentoPrestacaoResponse> relacaoDocumentoPrestacao(const webservice::relacaoDocumentoPrestacao& parameters) override;
    std::unique_ptr<webservice::relacaoTipoAlteracaoOrcamentariaResponse> relacaoTipoAlteracaoOrcamentaria(const webservice::relacaoTipoAlteracaoOrcamentaria& parameters) override;
    std::unique_ptr<webservice::relacaoContaReceitaExercicioResponse> relacaoContaReceitaExercicio(const webservice::relacaoContaReceitaExercicio& parameters) override;
    std::unique_ptr<webservice::relacaoSubFuncaoResponse> relacaoSubFuncao(const webservice::relacaoSubFuncao& parameters) override;
    std::unique_ptr<webservice::relacaoContaReceitaResponse> relacaoContaReceita(const webservice::relacaoContaReceita& parameters) override;

private:
    // One exchange: the request written from its class's table, the reply read into the
    // response by the response class's table; false when the service answered with nothing.
    bool Call(const WireClass& request_class, const void* request, const WireClass& response_class, void* response);

    // The response, or null when the service answered with nothing (ReadReplyEnvelope).
    template <class Response, class Request>
    std::unique_ptr<Response> Invoke(const Request& request) {
        auto response = std::make_unique<Response>();
        if (!Call(Request::kWire, &request, Response::kWire, response.get())) return nullptr;
        return response;
    }

    ServiceSettings settings_;
    std::string url_;
    std::string wsdlLocation_;
    std::string service_;
    std::string port_;
    std::unique_ptr<HttpTransport> transport_;
};

// Binds a proxy to the service. An empty `Addr` becomes the default WSDL location (with
// `UseWSDL`) or the default endpoint URL (without), both from the proxy's settings. The proxy
// is `HTTPRIO`, or a new one with the default settings when none is given; with `UseWSDL`
// the address is its WSDL location, with the service "AnalisadorService" and the port
// "AnalisadorV1ServicePort", otherwise its URL.
std::shared_ptr<AnalisadorV1Service> GetAnalisadorV1Service(bool UseWSDL = false, std::string Addr = {},
                                                            std::shared_ptr<HttpServiceProxy> HTTPRIO = nullptr);

}  // namespace webservice
