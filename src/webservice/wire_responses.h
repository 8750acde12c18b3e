#pragma once

#include <cstddef>
#include <optional>

#include "webservice/wire_lists.h"

// One response class per operation, named as the operation with the suffix Response. A list
// response holds the entries of its one list field (none when the reply has none).

namespace webservice {

struct relacaoVersaoAnalisadorResponse {
    webservice::listaVersaoAnalisador listaVersaoAnalisador;
    std::size_t Count() const { return listaVersaoAnalisador.size(); }
    const std::optional<webservice::versaoLog>& operator[](std::size_t i) const { return listaVersaoAnalisador[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoVersaoAnalisadorResponse&) const = default;
};
inline constexpr WireField k_relacaoVersaoAnalisadorResponse[] = {WIRE_FIELD(relacaoVersaoAnalisadorResponse, listaVersaoAnalisador)};
inline const WireClass relacaoVersaoAnalisadorResponse::kWire = WIRE_CLASS(relacaoVersaoAnalisadorResponse);

struct relacaoTodasContaBancariaResponse {
    webservice::listaContaBancaria listaContaBancaria;
    std::size_t Count() const { return listaContaBancaria.size(); }
    const std::optional<webservice::contaBancaria>& operator[](std::size_t i) const { return listaContaBancaria[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoTodasContaBancariaResponse&) const = default;
};
inline constexpr WireField k_relacaoTodasContaBancariaResponse[] = {WIRE_FIELD(relacaoTodasContaBancariaResponse, listaContaBancaria)};
inline const WireClass relacaoTodasContaBancariaResponse::kWire = WIRE_CLASS(relacaoTodasContaBancariaResponse);

struct relacaoEventoResponse {
    webservice::listaEvento listaEvento;
    std::size_t Count() const { return listaEvento.size(); }
    const std::optional<webservice::evento>& operator[](std::size_t i) const { return listaEvento[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoEventoResponse&) const = default;
};
inline constexpr WireField k_relacaoEventoResponse[] = {WIRE_FIELD(relacaoEventoResponse, listaEvento)};
inline const WireClass relacaoEventoResponse::kWire = WIRE_CLASS(relacaoEventoResponse);

struct relacaoSaldoContabilMunicipioResponse {
    webservice::listaSaldoContabilMunicipio listaSaldoContabilMunicipio;
    std::size_t Count() const { return listaSaldoContabilMunicipio.size(); }
    const std::optional<webservice::saldoContabil>& operator[](std::size_t i) const { return listaSaldoContabilMunicipio[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoSaldoContabilMunicipioResponse&) const = default;
};
inline constexpr WireField k_relacaoSaldoContabilMunicipioResponse[] = {WIRE_FIELD(relacaoSaldoContabilMunicipioResponse, listaSaldoContabilMunicipio)};
inline const WireClass relacaoSaldoContabilMunicipioResponse::kWire = WIRE_CLASS(relacaoSaldoContabilMunicipioResponse);

struct relacaoFonteRecursoV1Response {
    webservice::listaFonteRecursoV1 listaFonteRecursoV1;
    std::size_t Count() const { return listaFonteRecursoV1.size(); }
    const std::optional<webservice::fonteRecursoV1>& operator[](std::size_t i) const { return listaFonteRecursoV1[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoFonteRecursoV1Response&) const = default;
};
inline constexpr WireField k_relacaoFonteRecursoV1Response[] = {WIRE_FIELD(relacaoFonteRecursoV1Response, listaFonteRecursoV1)};
inline const WireClass relacaoFonteRecursoV1Response::kWire = WIRE_CLASS(relacaoFonteRecursoV1Response);

struct relacaoEventoObrigaLicitacaoResponse {
    webservice::listaEventoObrigaLicitacao listaEventoObrigaLicitacao;
    std::size_t Count() const { return listaEventoObrigaLicitacao.size(); }
    const std::optional<webservice::eventoObrigaLicitacao>& operator[](std::size_t i) const { return listaEventoObrigaLicitacao[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoEventoObrigaLicitacaoResponse&) const = default;
};
inline constexpr WireField k_relacaoEventoObrigaLicitacaoResponse[] = {WIRE_FIELD(relacaoEventoObrigaLicitacaoResponse, listaEventoObrigaLicitacao)};
inline const WireClass relacaoEventoObrigaLicitacaoResponse::kWire = WIRE_CLASS(relacaoEventoObrigaLicitacaoResponse);

struct relacaoIdusoResponse {
    webservice::listaIduso listaIduso;
    std::size_t Count() const { return listaIduso.size(); }
    const std::optional<webservice::iduso>& operator[](std::size_t i) const { return listaIduso[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoIdusoResponse&) const = default;
};
inline constexpr WireField k_relacaoIdusoResponse[] = {WIRE_FIELD(relacaoIdusoResponse, listaIduso)};
inline const WireClass relacaoIdusoResponse::kWire = WIRE_CLASS(relacaoIdusoResponse);

struct relacaoContadorResponse {
    webservice::listaContador listaContador;
    std::size_t Count() const { return listaContador.size(); }
    const std::optional<webservice::contador>& operator[](std::size_t i) const { return listaContador[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContadorResponse&) const = default;
};
inline constexpr WireField k_relacaoContadorResponse[] = {WIRE_FIELD(relacaoContadorResponse, listaContador)};
inline const WireClass relacaoContadorResponse::kWire = WIRE_CLASS(relacaoContadorResponse);

struct relacaoSaldoContabilResponse {
    webservice::listaSaldoContabil listaSaldoContabil;
    std::size_t Count() const { return listaSaldoContabil.size(); }
    const std::optional<webservice::saldoContabil>& operator[](std::size_t i) const { return listaSaldoContabil[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoSaldoContabilResponse&) const = default;
};
inline constexpr WireField k_relacaoSaldoContabilResponse[] = {WIRE_FIELD(relacaoSaldoContabilResponse, listaSaldoContabil)};
inline const WireClass relacaoSaldoContabilResponse::kWire = WIRE_CLASS(relacaoSaldoContabilResponse);

struct relacaoRemessaEnviadaResponse {
    webservice::listaRemessaEnviada listaRemessaEnviada;
    std::size_t Count() const { return listaRemessaEnviada.size(); }
    const std::optional<webservice::remessaEnviada>& operator[](std::size_t i) const { return listaRemessaEnviada[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoRemessaEnviadaResponse&) const = default;
};
inline constexpr WireField k_relacaoRemessaEnviadaResponse[] = {WIRE_FIELD(relacaoRemessaEnviadaResponse, listaRemessaEnviada)};
inline const WireClass relacaoRemessaEnviadaResponse::kWire = WIRE_CLASS(relacaoRemessaEnviadaResponse);

struct relacaoFuncaoResponse {
    webservice::listaFuncao listaFuncao;
    std::size_t Count() const { return listaFuncao.size(); }
    const std::optional<webservice::funcao>& operator[](std::size_t i) const { return listaFuncao[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoFuncaoResponse&) const = default;
};
inline constexpr WireField k_relacaoFuncaoResponse[] = {WIRE_FIELD(relacaoFuncaoResponse, listaFuncao)};
inline const WireClass relacaoFuncaoResponse::kWire = WIRE_CLASS(relacaoFuncaoResponse);

struct relacaoFonteRecursoResponse {
    webservice::listaFonteRecurso listaFonteRecurso;
    std::size_t Count() const { return listaFonteRecurso.size(); }
    const std::optional<webservice::fonteRecurso>& operator[](std::size_t i) const { return listaFonteRecurso[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoFonteRecursoResponse&) const = default;
};
inline constexpr WireField k_relacaoFonteRecursoResponse[] = {WIRE_FIELD(relacaoFonteRecursoResponse, listaFonteRecurso)};
inline const WireClass relacaoFonteRecursoResponse::kWire = WIRE_CLASS(relacaoFonteRecursoResponse);

struct relacaoContaDespesaResponse {
    webservice::listaContaDespesa listaContaDespesa;
    std::size_t Count() const { return listaContaDespesa.size(); }
    const std::optional<webservice::contaDespesa>& operator[](std::size_t i) const { return listaContaDespesa[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContaDespesaResponse&) const = default;
};
inline constexpr WireField k_relacaoContaDespesaResponse[] = {WIRE_FIELD(relacaoContaDespesaResponse, listaContaDespesa)};
inline const WireClass relacaoContaDespesaResponse::kWire = WIRE_CLASS(relacaoContaDespesaResponse);

struct relacaoOrdenadorResponse {
    webservice::listaOrdenador listaOrdenador;
    std::size_t Count() const { return listaOrdenador.size(); }
    const std::optional<webservice::ordenador>& operator[](std::size_t i) const { return listaOrdenador[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoOrdenadorResponse&) const = default;
};
inline constexpr WireField k_relacaoOrdenadorResponse[] = {WIRE_FIELD(relacaoOrdenadorResponse, listaOrdenador)};
inline const WireClass relacaoOrdenadorResponse::kWire = WIRE_CLASS(relacaoOrdenadorResponse);

struct relacaoTipoTransacaoBancariaResponse {
    webservice::listaTipoTransacaoBancaria listaTipoTransacaoBancaria;
    std::size_t Count() const { return listaTipoTransacaoBancaria.size(); }
    const std::optional<webservice::tipoTransacaoBancaria>& operator[](std::size_t i) const { return listaTipoTransacaoBancaria[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoTipoTransacaoBancariaResponse&) const = default;
};
inline constexpr WireField k_relacaoTipoTransacaoBancariaResponse[] = {WIRE_FIELD(relacaoTipoTransacaoBancariaResponse, listaTipoTransacaoBancaria)};
inline const WireClass relacaoTipoTransacaoBancariaResponse::kWire = WIRE_CLASS(relacaoTipoTransacaoBancariaResponse);

struct relacaoCompetenciaConfigResponse {
    webservice::listaCompetenciaConfig listaCompetenciaConfig;
    std::size_t Count() const { return listaCompetenciaConfig.size(); }
    const std::optional<webservice::competencia>& operator[](std::size_t i) const { return listaCompetenciaConfig[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoCompetenciaConfigResponse&) const = default;
};
inline constexpr WireField k_relacaoCompetenciaConfigResponse[] = {WIRE_FIELD(relacaoCompetenciaConfigResponse, listaCompetenciaConfig)};
inline const WireClass relacaoCompetenciaConfigResponse::kWire = WIRE_CLASS(relacaoCompetenciaConfigResponse);

struct relacaoGrupoFonteRecursoResponse {
    webservice::listaGrupoFonteRecurso listaGrupoFonteRecurso;
    std::size_t Count() const { return listaGrupoFonteRecurso.size(); }
    const std::optional<webservice::grupoFonteRecurso>& operator[](std::size_t i) const { return listaGrupoFonteRecurso[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoGrupoFonteRecursoResponse&) const = default;
};
inline constexpr WireField k_relacaoGrupoFonteRecursoResponse[] = {WIRE_FIELD(relacaoGrupoFonteRecursoResponse, listaGrupoFonteRecurso)};
inline const WireClass relacaoGrupoFonteRecursoResponse::kWire = WIRE_CLASS(relacaoGrupoFonteRecursoResponse);

struct configuracaoAnalisadorResponse {
    std::optional<webservice::configAnalisador> configuracaoExercicio;
    static const WireClass kWire;
    bool operator==(const configuracaoAnalisadorResponse&) const = default;
};
inline constexpr WireField k_configuracaoAnalisadorResponse[] = {WIRE_FIELD(configuracaoAnalisadorResponse, configuracaoExercicio)};
inline const WireClass configuracaoAnalisadorResponse::kWire = WIRE_CLASS(configuracaoAnalisadorResponse);

struct relacaoRegraValidacaoResponse {
    webservice::listaRegraValidacao listaRegraValidacao;
    std::size_t Count() const { return listaRegraValidacao.size(); }
    const std::optional<webservice::regraValidacao>& operator[](std::size_t i) const { return listaRegraValidacao[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoRegraValidacaoResponse&) const = default;
};
inline constexpr WireField k_relacaoRegraValidacaoResponse[] = {WIRE_FIELD(relacaoRegraValidacaoResponse, listaRegraValidacao)};
inline const WireClass relacaoRegraValidacaoResponse::kWire = WIRE_CLASS(relacaoRegraValidacaoResponse);

struct relacaoContaBancariaResponse {
    webservice::listaContaBancaria listaContaBancaria;
    std::size_t Count() const { return listaContaBancaria.size(); }
    const std::optional<webservice::contaBancaria>& operator[](std::size_t i) const { return listaContaBancaria[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContaBancariaResponse&) const = default;
};
inline constexpr WireField k_relacaoContaBancariaResponse[] = {WIRE_FIELD(relacaoContaBancariaResponse, listaContaBancaria)};
inline const WireClass relacaoContaBancariaResponse::kWire = WIRE_CLASS(relacaoContaBancariaResponse);

struct relacaoCompenciaResponse {
    webservice::listaCompetencia listaCompetencia;
    std::size_t Count() const { return listaCompetencia.size(); }
    const std::optional<webservice::competencia>& operator[](std::size_t i) const { return listaCompetencia[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoCompenciaResponse&) const = default;
};
inline constexpr WireField k_relacaoCompenciaResponse[] = {WIRE_FIELD(relacaoCompenciaResponse, listaCompetencia)};
inline const WireClass relacaoCompenciaResponse::kWire = WIRE_CLASS(relacaoCompenciaResponse);

struct relacaoTipoInformacaoZelvaniResponse {
    webservice::listaTipoInformacaoZelvani listaTipoInformacaoZelvani;
    std::size_t Count() const { return listaTipoInformacaoZelvani.size(); }
    const std::optional<webservice::tipoInformacaoZelvani>& operator[](std::size_t i) const { return listaTipoInformacaoZelvani[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoTipoInformacaoZelvaniResponse&) const = default;
};
inline constexpr WireField k_relacaoTipoInformacaoZelvaniResponse[] = {WIRE_FIELD(relacaoTipoInformacaoZelvaniResponse, listaTipoInformacaoZelvani)};
inline const WireClass relacaoTipoInformacaoZelvaniResponse::kWire = WIRE_CLASS(relacaoTipoInformacaoZelvaniResponse);

struct relacaoUnidadeGestoraResponse {
    webservice::listaGestora listaGestora;
    std::size_t Count() const { return listaGestora.size(); }
    const std::optional<webservice::unidadeGestora>& operator[](std::size_t i) const { return listaGestora[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoUnidadeGestoraResponse&) const = default;
};
inline constexpr WireField k_relacaoUnidadeGestoraResponse[] = {WIRE_FIELD(relacaoUnidadeGestoraResponse, listaGestora)};
inline const WireClass relacaoUnidadeGestoraResponse::kWire = WIRE_CLASS(relacaoUnidadeGestoraResponse);

struct relacaoEventoPermutaResponse {
    webservice::listaEventoPermuta listaEventoPermuta;
    std::size_t Count() const { return listaEventoPermuta.size(); }
    const std::optional<webservice::eventoPermutacao>& operator[](std::size_t i) const { return listaEventoPermuta[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoEventoPermutaResponse&) const = default;
};
inline constexpr WireField k_relacaoEventoPermutaResponse[] = {WIRE_FIELD(relacaoEventoPermutaResponse, listaEventoPermuta)};
inline const WireClass relacaoEventoPermutaResponse::kWire = WIRE_CLASS(relacaoEventoPermutaResponse);

struct relacaoEventoRoteiroResponse {
    webservice::listaEventoRoteiro listaEventoRoteiro;
    std::size_t Count() const { return listaEventoRoteiro.size(); }
    const std::optional<webservice::eventoRoteiro>& operator[](std::size_t i) const { return listaEventoRoteiro[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoEventoRoteiroResponse&) const = default;
};
inline constexpr WireField k_relacaoEventoRoteiroResponse[] = {WIRE_FIELD(relacaoEventoRoteiroResponse, listaEventoRoteiro)};
inline const WireClass relacaoEventoRoteiroResponse::kWire = WIRE_CLASS(relacaoEventoRoteiroResponse);

struct relacaoContaDespesaPorExercicioResponse {
    webservice::listaContaDespesaExercicio listaContaDespesaExercicio;
    std::size_t Count() const { return listaContaDespesaExercicio.size(); }
    const std::optional<webservice::contaDespesa>& operator[](std::size_t i) const { return listaContaDespesaExercicio[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContaDespesaPorExercicioResponse&) const = default;
};
inline constexpr WireField k_relacaoContaDespesaPorExercicioResponse[] = {WIRE_FIELD(relacaoContaDespesaPorExercicioResponse, listaContaDespesaExercicio)};
inline const WireClass relacaoContaDespesaPorExercicioResponse::kWire = WIRE_CLASS(relacaoContaDespesaPorExercicioResponse);

struct relacaoHistoricoPadraoResponse {
    webservice::listaHistoricoPadrao listaHistoricoPadrao;
    std::size_t Count() const { return listaHistoricoPadrao.size(); }
    const std::optional<webservice::historicoPadrao>& operator[](std::size_t i) const { return listaHistoricoPadrao[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoHistoricoPadraoResponse&) const = default;
};
inline constexpr WireField k_relacaoHistoricoPadraoResponse[] = {WIRE_FIELD(relacaoHistoricoPadraoResponse, listaHistoricoPadrao)};
inline const WireClass relacaoHistoricoPadraoResponse::kWire = WIRE_CLASS(relacaoHistoricoPadraoResponse);

struct relacaoMercadoriaResponse {
    webservice::listaMercadoria listaMercadoria;
    std::size_t Count() const { return listaMercadoria.size(); }
    const std::optional<webservice::codigoMercadoria>& operator[](std::size_t i) const { return listaMercadoria[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoMercadoriaResponse&) const = default;
};
inline constexpr WireField k_relacaoMercadoriaResponse[] = {WIRE_FIELD(relacaoMercadoriaResponse, listaMercadoria)};
inline const WireClass relacaoMercadoriaResponse::kWire = WIRE_CLASS(relacaoMercadoriaResponse);

struct relacaoTipoComprovanteFiscalResponse {
    webservice::listaTipoComprovanteFiscal listaTipoComprovanteFiscal;
    std::size_t Count() const { return listaTipoComprovanteFiscal.size(); }
    const std::optional<webservice::tipoComprovanteFiscal>& operator[](std::size_t i) const { return listaTipoComprovanteFiscal[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoTipoComprovanteFiscalResponse&) const = default;
};
inline constexpr WireField k_relacaoTipoComprovanteFiscalResponse[] = {WIRE_FIELD(relacaoTipoComprovanteFiscalResponse, listaTipoComprovanteFiscal)};
inline const WireClass relacaoTipoComprovanteFiscalResponse::kWire = WIRE_CLASS(relacaoTipoComprovanteFiscalResponse);

struct relacaoPlanoContaResponse {
    webservice::listaPlanoConta listaPlanoConta;
    std::size_t Count() const { return listaPlanoConta.size(); }
    const std::optional<webservice::planoConta>& operator[](std::size_t i) const { return listaPlanoConta[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoPlanoContaResponse&) const = default;
};
inline constexpr WireField k_relacaoPlanoContaResponse[] = {WIRE_FIELD(relacaoPlanoContaResponse, listaPlanoConta)};
inline const WireClass relacaoPlanoContaResponse::kWire = WIRE_CLASS(relacaoPlanoContaResponse);

struct relacaoExtratoPrestacaoMunicipioResponse {
    webservice::listaExtratoPrestacaoMunicipio listaExtratoPrestacaoMunicipio;
    std::size_t Count() const { return listaExtratoPrestacaoMunicipio.size(); }
    const std::optional<webservice::extratoMunicipio>& operator[](std::size_t i) const { return listaExtratoPrestacaoMunicipio[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoExtratoPrestacaoMunicipioResponse&) const = default;
};
inline constexpr WireField k_relacaoExtratoPrestacaoMunicipioResponse[] = {WIRE_FIELD(relacaoExtratoPrestacaoMunicipioResponse, listaExtratoPrestacaoMunicipio)};
inline const WireClass relacaoExtratoPrestacaoMunicipioResponse::kWire = WIRE_CLASS(relacaoExtratoPrestacaoMunicipioResponse);

struct relacaoUnidadeGeralResponse {
    webservice::listaUnidadeGeral listaUnidadeGeral;
    std::size_t Count() const { return listaUnidadeGeral.size(); }
    const std::optional<webservice::unidadeOrcamentaria>& operator[](std::size_t i) const { return listaUnidadeGeral[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoUnidadeGeralResponse&) const = default;
};
inline constexpr WireField k_relacaoUnidadeGeralResponse[] = {WIRE_FIELD(relacaoUnidadeGeralResponse, listaUnidadeGeral)};
inline const WireClass relacaoUnidadeGeralResponse::kWire = WIRE_CLASS(relacaoUnidadeGeralResponse);

struct relacaoUnidadeResponse {
    webservice::listaUnidade listaUnidade;
    std::size_t Count() const { return listaUnidade.size(); }
    const std::optional<webservice::unidadeOrcamentaria>& operator[](std::size_t i) const { return listaUnidade[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoUnidadeResponse&) const = default;
};
inline constexpr WireField k_relacaoUnidadeResponse[] = {WIRE_FIELD(relacaoUnidadeResponse, listaUnidade)};
inline const WireClass relacaoUnidadeResponse::kWire = WIRE_CLASS(relacaoUnidadeResponse);

struct relacaoMunicipioResponse {
    webservice::listaMunicipio listaMunicipio;
    std::size_t Count() const { return listaMunicipio.size(); }
    const std::optional<webservice::municipios>& operator[](std::size_t i) const { return listaMunicipio[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoMunicipioResponse&) const = default;
};
inline constexpr WireField k_relacaoMunicipioResponse[] = {WIRE_FIELD(relacaoMunicipioResponse, listaMunicipio)};
inline const WireClass relacaoMunicipioResponse::kWire = WIRE_CLASS(relacaoMunicipioResponse);

struct relacaoContratoResponse {
    webservice::listaContrato listaContrato;
    std::size_t Count() const { return listaContrato.size(); }
    const std::optional<webservice::contrato>& operator[](std::size_t i) const { return listaContrato[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContratoResponse&) const = default;
};
inline constexpr WireField k_relacaoContratoResponse[] = {WIRE_FIELD(relacaoContratoResponse, listaContrato)};
inline const WireClass relacaoContratoResponse::kWire = WIRE_CLASS(relacaoContratoResponse);

struct relacaoDocumentoPrestacaoResponse {
    webservice::listaDocumentoPrestacao listaDocumentoPrestacao;
    std::size_t Count() const { return listaDocumentoPrestacao.size(); }
    const std::optional<webservice::documentoPrestacao>& operator[](std::size_t i) const { return listaDocumentoPrestacao[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoDocumentoPrestacaoResponse&) const = default;
};
inline constexpr WireField k_relacaoDocumentoPrestacaoResponse[] = {WIRE_FIELD(relacaoDocumentoPrestacaoResponse, listaDocumentoPrestacao)};
inline const WireClass relacaoDocumentoPrestacaoResponse::kWire = WIRE_CLASS(relacaoDocumentoPrestacaoResponse);

struct relacaoTipoAlteracaoOrcamentariaResponse {
    webservice::listaTipoAlteracaoOrcamentaria listaTipoAlteracaoOrcamentaria;
    std::size_t Count() const { return listaTipoAlteracaoOrcamentaria.size(); }
    const std::optional<webservice::tipoAlteracaoOrcamentaria>& operator[](std::size_t i) const { return listaTipoAlteracaoOrcamentaria[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoTipoAlteracaoOrcamentariaResponse&) const = default;
};
inline constexpr WireField k_relacaoTipoAlteracaoOrcamentariaResponse[] = {WIRE_FIELD(relacaoTipoAlteracaoOrcamentariaResponse, listaTipoAlteracaoOrcamentaria)};
inline const WireClass relacaoTipoAlteracaoOrcamentariaResponse::kWire = WIRE_CLASS(relacaoTipoAlteracaoOrcamentariaResponse);

struct relacaoContaReceitaExercicioResponse {
    webservice::listaContaReceitaExercicio listaContaReceitaExercicio;
    std::size_t Count() const { return listaContaReceitaExercicio.size(); }
    const std::optional<webservice::contaReceita>& operator[](std::size_t i) const { return listaContaReceitaExercicio[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContaReceitaExercicioResponse&) const = default;
};
inline constexpr WireField k_relacaoContaReceitaExercicioResponse[] = {WIRE_FIELD(relacaoContaReceitaExercicioResponse, listaContaReceitaExercicio)};
inline const WireClass relacaoContaReceitaExercicioResponse::kWire = WIRE_CLASS(relacaoContaReceitaExercicioResponse);

struct relacaoSubFuncaoResponse {
    webservice::listaSubFuncao listaSubFuncao;
    std::size_t Count() const { return listaSubFuncao.size(); }
    const std::optional<webservice::subFuncao>& operator[](std::size_t i) const { return listaSubFuncao[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoSubFuncaoResponse&) const = default;
};
inline constexpr WireField k_relacaoSubFuncaoResponse[] = {WIRE_FIELD(relacaoSubFuncaoResponse, listaSubFuncao)};
inline const WireClass relacaoSubFuncaoResponse::kWire = WIRE_CLASS(relacaoSubFuncaoResponse);

struct relacaoContaReceitaResponse {
    webservice::listaContaReceita listaContaReceita;
    std::size_t Count() const { return listaContaReceita.size(); }
    const std::optional<webservice::contaReceita>& operator[](std::size_t i) const { return listaContaReceita[i]; }
    static const WireClass kWire;
    bool operator==(const relacaoContaReceitaResponse&) const = default;
};
inline constexpr WireField k_relacaoContaReceitaResponse[] = {WIRE_FIELD(relacaoContaReceitaResponse, listaContaReceita)};
inline const WireClass relacaoContaReceitaResponse::kWire = WIRE_CLASS(relacaoContaReceitaResponse);

}  // namespace webservice
