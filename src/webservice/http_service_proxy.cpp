/*
 * HttpServiceProxy turns each typed operation of the service interface into one SOAP exchange.
 * Each operation calls Invoke, which creates an empty response and hands both objects, with their
 * wire classes, to Call. Call writes the request envelope, posts it through the owned
 * HttpTransport to url_, and reads the reply back into the response. GetAnalisadorV1Service
 * creates or reuses a proxy and binds it either to a URL or to a WSDL location with a service and
 * a port. Only the URL binding can carry calls: Call refuses to run while url_ is empty.
 */
#include "webservice/http_service_proxy.h"

#include <utility>

#include "objcomuns/cp1252.h"
#include "webservice/http_transport.h"
#include "webservice/service_errors.h"
#include "webservice/soap_envelope.h"

namespace webservice {

// Members are initialised in declaration order, and the header declares settings_ before
// transport_. So the transport is built from the settings already moved into settings_. Reordering
// those fields would hand HttpTransport an unconstructed object. HttpTransport copies the CA file
// and the timeouts at construction.
HttpServiceProxy::HttpServiceProxy(ServiceSettings settings)
    : settings_(std::move(settings)), transport_(std::make_unique<HttpTransport>(settings_)) {}

// Defaulted here, not in the header, because the header only forward-declares HttpTransport. The
// unique_ptr that owns it needs the complete type, which this file includes, in order to destroy
// it.
HttpServiceProxy::~HttpServiceProxy() = default;

void HttpServiceProxy::SetURL(std::string url) {
    url_ = std::move(url);
    // The reverse does not hold: SetWSDLLocation leaves url_ untouched. A proxy given a URL and
    // then a WSDL location still posts to the URL, and Call never looks at the WSDL location while
    // url_ is set.
    wsdlLocation_.clear();
}

// Any status outside 200–299 always ends in an exception. Only a 2xx reply can return, and it
// returns whatever ReadReplyEnvelope reports.
bool HttpServiceProxy::Call(const WireClass& request_class, const void* request, const WireClass& response_class,
                            void* response) {
    // An empty url_ means only a WSDL location was given, or nothing at all. In the second case
    // the message quotes an empty location.
    if (url_.empty()) {
        throw TransportError("Endereço do serviço não definido: a ligação pelo WSDL "_cp + wsdlLocation_ +
                             " não é suportada"_cp);
    }
    // The namespace comes from the settings fixed at construction. LocalUtcOffsetNow() is called
    // again for every call rather than cached.
    const std::string envelope =
        WriteRequestEnvelope(request_class, request, settings_.serviceNamespace, LocalUtcOffsetNow());
    // Post throws TransportError when the URL is neither https nor http to a loopback host, and on
    // any libcurl failure. Every HTTP status, including 500, comes back as a reply rather than an
    // error.
    HttpReply reply = transport_->Post(url_, envelope);
    // Any 2xx counts as success. For example, 204 with an empty body goes to ReadReplyEnvelope
    // like 200 does, and a false result makes Invoke return null.
    if (reply.status >= 200 && reply.status < 300) return ReadReplyEnvelope(std::move(reply.body), response_class, response);
    // SOAP 1.1 sends its faults with status 500: a fault in the body says more than the status.
    try {
        // The body is parsed only for the exception it may raise. Any exception other than
        // MalformedReplyError leaves Call in place of HttpStatusError. A body that parses cleanly,
        // or fails as malformed, falls through to HttpStatusError. The response object may be
        // partly filled by then, but Invoke drops it when Call throws.
        ReadReplyEnvelope(std::move(reply.body), response_class, response);
    } catch (const MalformedReplyError&) {
    }
    // The reason is the phrase from the last status line kept by the transport's header reader.
    // For example, a 503 with an HTML page gives HttpStatusError(503, "Service Unavailable",
    // url_).
    throw HttpStatusError(reply.status, reply.reason, url_);
}

// Every operation below has this same shape. The response type is named explicitly and the request
// type is deduced from the argument. Invoke reads Request::kWire and Response::kWire, so both
// types must provide them. A new operation needs a matching override declared in the header and
// one line here.
std::unique_ptr<webservice::relacaoVersaoAnalisadorResponse> HttpServiceProxy::relacaoVersaoAnalisador(const webservice::relacaoVersaoAnalisador& parameters) {
    return Invoke<webservice::relacaoVersaoAnalisadorResponse>(parameters);
}
std::unique_ptr<webservice::relacaoTodasContaBancariaResponse> HttpServiceProxy::relacaoTodasContaBancaria(const webservice::relacaoTodasContaBancaria& parameters) {
    return Invoke<webservice::relacaoTodasContaBancariaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoEventoResponse> HttpServiceProxy::relacaoEvento(const webservice::relacaoEvento& parameters) {
    return Invoke<webservice::relacaoEventoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoSaldoContabilMunicipioResponse> HttpServiceProxy::relacaoSaldoContabilMunicipio(const webservice::relacaoSaldoContabilMunicipio& parameters) {
    return Invoke<webservice::relacaoSaldoContabilMunicipioResponse>(parameters);
}
std::unique_ptr<webservice::relacaoFonteRecursoV1Response> HttpServiceProxy::relacaoFonteRecursoV1(const webservice::relacaoFonteRecursoV1& parameters) {
    return Invoke<webservice::relacaoFonteRecursoV1Response>(parameters);
}
std::unique_ptr<webservice::relacaoEventoObrigaLicitacaoResponse> HttpServiceProxy::relacaoEventoObrigaLicitacao(const webservice::relacaoEventoObrigaLicitacao& parameters) {
    return Invoke<webservice::relacaoEventoObrigaLicitacaoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoIdusoResponse> HttpServiceProxy::relacaoIduso(const webservice::relacaoIduso& parameters) {
    return Invoke<webservice::relacaoIdusoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContadorResponse> HttpServiceProxy::relacaoContador(const webservice::relacaoContador& parameters) {
    return Invoke<webservice::relacaoContadorResponse>(parameters);
}
std::unique_ptr<webservice::relacaoSaldoContabilResponse> HttpServiceProxy::relacaoSaldoContabil(const webservice::relacaoSaldoContabil& parameters) {
    return Invoke<webservice::relacaoSaldoContabilResponse>(parameters);
}
std::unique_ptr<webservice::relacaoRemessaEnviadaResponse> HttpServiceProxy::relacaoRemessaEnviada(const webservice::relacaoRemessaEnviada& parameters) {
    return Invoke<webservice::relacaoRemessaEnviadaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoFuncaoResponse> HttpServiceProxy::relacaoFuncao(const webservice::relacaoFuncao& parameters) {
    return Invoke<webservice::relacaoFuncaoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoFonteRecursoResponse> HttpServiceProxy::relacaoFonteRecurso(const webservice::relacaoFonteRecurso& parameters) {
    return Invoke<webservice::relacaoFonteRecursoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContaDespesaResponse> HttpServiceProxy::relacaoContaDespesa(const webservice::relacaoContaDespesa& parameters) {
    return Invoke<webservice::relacaoContaDespesaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoOrdenadorResponse> HttpServiceProxy::relacaoOrdenador(const webservice::relacaoOrdenador& parameters) {
    return Invoke<webservice::relacaoOrdenadorResponse>(parameters);
}
std::unique_ptr<webservice::relacaoTipoTransacaoBancariaResponse> HttpServiceProxy::relacaoTipoTransacaoBancaria(const webservice::relacaoTipoTransacaoBancaria& parameters) {
    return Invoke<webservice::relacaoTipoTransacaoBancariaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoCompetenciaConfigResponse> HttpServiceProxy::relacaoCompetenciaConfig(const webservice::relacaoCompetenciaConfig& parameters) {
    return Invoke<webservice::relacaoCompetenciaConfigResponse>(parameters);
}
std::unique_ptr<webservice::relacaoGrupoFonteRecursoResponse> HttpServiceProxy::relacaoGrupoFonteRecurso(const webservice::relacaoGrupoFonteRecurso& parameters) {
    return Invoke<webservice::relacaoGrupoFonteRecursoResponse>(parameters);
}
std::unique_ptr<webservice::configuracaoAnalisadorResponse> HttpServiceProxy::configuracaoAnalisador(const webservice::configuracaoAnalisador& parameters) {
    return Invoke<webservice::configuracaoAnalisadorResponse>(parameters);
}
std::unique_ptr<webservice::relacaoRegraValidacaoResponse> HttpServiceProxy::relacaoRegraValidacao(const webservice::relacaoRegraValidacao& parameters) {
    return Invoke<webservice::relacaoRegraValidacaoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContaBancariaResponse> HttpServiceProxy::relacaoContaBancaria(const webservice::relacaoContaBancaria& parameters) {
    return Invoke<webservice::relacaoContaBancariaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoCompenciaResponse> HttpServiceProxy::relacaoCompencia(const webservice::relacaoCompencia& parameters) {
    return Invoke<webservice::relacaoCompenciaResponse>(parameters);
}
// Like every operation here, this one returns null only when Call returns false. Transport, status
// and fault errors reach the caller as exceptions.
std::unique_ptr<webservice::relacaoTipoInformacaoZelvaniResponse> HttpServiceProxy::relacaoTipoInformacaoZelvani(const webservice::relacaoTipoInformacaoZelvani& parameters) {
    return Invoke<webservice::relacaoTipoInformacaoZelvaniResponse>(parameters);
}
std::unique_ptr<webservice::relacaoUnidadeGestoraResponse> HttpServiceProxy::relacaoUnidadeGestora(const webservice::relacaoUnidadeGestora& parameters) {
    return Invoke<webservice::relacaoUnidadeGestoraResponse>(parameters);
}
std::unique_ptr<webservice::relacaoEventoPermutaResponse> HttpServiceProxy::relacaoEventoPermuta(const webservice::relacaoEventoPermuta& parameters) {
    return Invoke<webservice::relacaoEventoPermutaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoEventoRoteiroResponse> HttpServiceProxy::relacaoEventoRoteiro(const webservice::relacaoEventoRoteiro& parameters) {
    return Invoke<webservice::relacaoEventoRoteiroResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContaDespesaPorExercicioResponse> HttpServiceProxy::relacaoContaDespesaPorExercicio(const webservice::relacaoContaDespesaPorExercicio& parameters) {
    return Invoke<webservice::relacaoContaDespesaPorExercicioResponse>(parameters);
}
std::unique_ptr<webservice::relacaoHistoricoPadraoResponse> HttpServiceProxy::relacaoHistoricoPadrao(const webservice::relacaoHistoricoPadrao& parameters) {
    return Invoke<webservice::relacaoHistoricoPadraoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoMercadoriaResponse> HttpServiceProxy::relacaoMercadoria(const webservice::relacaoMercadoria& parameters) {
    return Invoke<webservice::relacaoMercadoriaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoTipoComprovanteFiscalResponse> HttpServiceProxy::relacaoTipoComprovanteFiscal(const webservice::relacaoTipoComprovanteFiscal& parameters) {
    return Invoke<webservice::relacaoTipoComprovanteFiscalResponse>(parameters);
}
std::unique_ptr<webservice::relacaoPlanoContaResponse> HttpServiceProxy::relacaoPlanoConta(const webservice::relacaoPlanoConta& parameters) {
    return Invoke<webservice::relacaoPlanoContaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoExtratoPrestacaoMunicipioResponse> HttpServiceProxy::relacaoExtratoPrestacaoMunicipio(const webservice::relacaoExtratoPrestacaoMunicipio& parameters) {
    return Invoke<webservice::relacaoExtratoPrestacaoMunicipioResponse>(parameters);
}
std::unique_ptr<webservice::relacaoUnidadeGeralResponse> HttpServiceProxy::relacaoUnidadeGeral(const webservice::relacaoUnidadeGeral& parameters) {
    return Invoke<webservice::relacaoUnidadeGeralResponse>(parameters);
}
std::unique_ptr<webservice::relacaoUnidadeResponse> HttpServiceProxy::relacaoUnidade(const webservice::relacaoUnidade& parameters) {
    return Invoke<webservice::relacaoUnidadeResponse>(parameters);
}
std::unique_ptr<webservice::relacaoMunicipioResponse> HttpServiceProxy::relacaoMunicipio(const webservice::relacaoMunicipio& parameters) {
    return Invoke<webservice::relacaoMunicipioResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContratoResponse> HttpServiceProxy::relacaoContrato(const webservice::relacaoContrato& parameters) {
    return Invoke<webservice::relacaoContratoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoDocumentoPrestacaoResponse> HttpServiceProxy::relacaoDocumentoPrestacao(const webservice::relacaoDocumentoPrestacao& parameters) {
    return Invoke<webservice::relacaoDocumentoPrestacaoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoTipoAlteracaoOrcamentariaResponse> HttpServiceProxy::relacaoTipoAlteracaoOrcamentaria(const webservice::relacaoTipoAlteracaoOrcamentaria& parameters) {
    return Invoke<webservice::relacaoTipoAlteracaoOrcamentariaResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContaReceitaExercicioResponse> HttpServiceProxy::relacaoContaReceitaExercicio(const webservice::relacaoContaReceitaExercicio& parameters) {
    return Invoke<webservice::relacaoContaReceitaExercicioResponse>(parameters);
}
std::unique_ptr<webservice::relacaoSubFuncaoResponse> HttpServiceProxy::relacaoSubFuncao(const webservice::relacaoSubFuncao& parameters) {
    return Invoke<webservice::relacaoSubFuncaoResponse>(parameters);
}
std::unique_ptr<webservice::relacaoContaReceitaResponse> HttpServiceProxy::relacaoContaReceita(const webservice::relacaoContaReceita& parameters) {
    // The request is passed by const reference and only read through its wire class; the caller
    // keeps ownership of it.
    return Invoke<webservice::relacaoContaReceitaResponse>(parameters);
}

// The returned pointer shares ownership with the HTTPRIO passed in. Binding it here therefore
// changes a proxy the caller may still hold and use.
std::shared_ptr<AnalisadorV1Service> GetAnalisadorV1Service(bool UseWSDL, std::string Addr,
                                                            std::shared_ptr<HttpServiceProxy> HTTPRIO) {
    // A proxy created here has default-constructed settings, so the defaults for Addr come from
    // those settings.
    if (!HTTPRIO) HTTPRIO = std::make_shared<HttpServiceProxy>();
    // For example, with UseWSDL false and Addr empty, the URL becomes settings.endpointUrl. If
    // that is also empty, url_ stays empty and every call throws TransportError.
    if (Addr.empty()) Addr = UseWSDL ? HTTPRIO->Settings().wsdlUrl : HTTPRIO->Settings().endpointUrl;
    // This branch never calls SetURL. A fresh proxy therefore has no URL and every call throws
    // TransportError naming this WSDL location. A passed-in proxy keeps any URL it already had and
    // still posts there.
    if (UseWSDL) {
        HTTPRIO->SetWSDLLocation(std::move(Addr));
        HTTPRIO->SetService("AnalisadorService");
        HTTPRIO->SetPort("AnalisadorV1ServicePort");
    } else {
        // SetURL also clears any WSDL location a passed-in proxy carried. Service and port are
        // left as they were, and Call does not read them.
        HTTPRIO->SetURL(std::move(Addr));
    }
    // Converts implicitly to the interface type, so callers see only the operations and not the
    // proxy's setters.
    return HTTPRIO;
}

}  // namespace webservice
