#pragma once

#include <cstdint>

#include "webservice/wire_schema.h"

// One request class per operation, named as the operation, its fields in the order the
// service expects them. Every field is always written; a date-time not set by the caller is
// the zero date. Each class states how its date-time is written (DateForm).

namespace webservice {

struct relacaoVersaoAnalisador {
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoVersaoAnalisador[] = {
    WIRE_FIELD(relacaoVersaoAnalisador, exercicio),
};
inline const WireClass relacaoVersaoAnalisador::kWire = WIRE_REQUEST(relacaoVersaoAnalisador, DateForm::Local);

struct relacaoTodasContaBancaria {
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoTodasContaBancaria[] = {
    WIRE_FIELD(relacaoTodasContaBancaria, codigoMunicipio),
};
inline const WireClass relacaoTodasContaBancaria::kWire = WIRE_REQUEST(relacaoTodasContaBancaria, DateForm::Local);

struct relacaoEvento {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoEvento[] = {
    WIRE_FIELD(relacaoEvento, exercicio),
    WIRE_FIELD(relacaoEvento, data),
};
inline const WireClass relacaoEvento::kWire = WIRE_REQUEST(relacaoEvento, DateForm::Local);

struct relacaoSaldoContabilMunicipio {
    std::int32_t codigoMunicipioIbge = 0;
    std::int32_t exercicio = 0;
    std::int32_t mes = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoSaldoContabilMunicipio[] = {
    WIRE_FIELD(relacaoSaldoContabilMunicipio, codigoMunicipioIbge),
    WIRE_FIELD(relacaoSaldoContabilMunicipio, exercicio),
    WIRE_FIELD(relacaoSaldoContabilMunicipio, mes),
};
inline const WireClass relacaoSaldoContabilMunicipio::kWire = WIRE_REQUEST(relacaoSaldoContabilMunicipio, DateForm::Local);

struct relacaoFonteRecursoV1 {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoFonteRecursoV1[] = {
    WIRE_FIELD(relacaoFonteRecursoV1, exercicio),
    WIRE_FIELD(relacaoFonteRecursoV1, data),
};
inline const WireClass relacaoFonteRecursoV1::kWire = WIRE_REQUEST(relacaoFonteRecursoV1, DateForm::Local);

struct relacaoEventoObrigaLicitacao {
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoEventoObrigaLicitacao[] = {
    WIRE_FIELD(relacaoEventoObrigaLicitacao, exercicio),
};
inline const WireClass relacaoEventoObrigaLicitacao::kWire = WIRE_REQUEST(relacaoEventoObrigaLicitacao, DateForm::Local);

struct relacaoIduso {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoIduso[] = {
    WIRE_FIELD(relacaoIduso, exercicio),
    WIRE_FIELD(relacaoIduso, data),
};
inline const WireClass relacaoIduso::kWire = WIRE_REQUEST(relacaoIduso, DateForm::Local);

struct relacaoContador {
    std::int32_t exercicio = 0;
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContador[] = {
    WIRE_FIELD(relacaoContador, exercicio),
    WIRE_FIELD(relacaoContador, codigoMunicipio),
};
inline const WireClass relacaoContador::kWire = WIRE_REQUEST(relacaoContador, DateForm::Local);

struct relacaoSaldoContabil {
    std::int32_t codigoOrgao = 0;
    std::int32_t exercicio = 0;
    std::int32_t mes = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoSaldoContabil[] = {
    WIRE_FIELD(relacaoSaldoContabil, codigoOrgao),
    WIRE_FIELD(relacaoSaldoContabil, exercicio),
    WIRE_FIELD(relacaoSaldoContabil, mes),
};
inline const WireClass relacaoSaldoContabil::kWire = WIRE_REQUEST(relacaoSaldoContabil, DateForm::Local);

struct relacaoRemessaEnviada {
    std::int32_t exercicio = 0;
    std::int32_t codigoUg = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoRemessaEnviada[] = {
    WIRE_FIELD(relacaoRemessaEnviada, exercicio),
    WIRE_FIELD(relacaoRemessaEnviada, codigoUg),
};
inline const WireClass relacaoRemessaEnviada::kWire = WIRE_REQUEST(relacaoRemessaEnviada, DateForm::Local);

struct relacaoFuncao {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoFuncao[] = {
    WIRE_FIELD(relacaoFuncao, exercicio),
    WIRE_FIELD(relacaoFuncao, data),
};
inline const WireClass relacaoFuncao::kWire = WIRE_REQUEST(relacaoFuncao, DateForm::Local);

struct relacaoFonteRecurso {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoFonteRecurso[] = {
    WIRE_FIELD(relacaoFonteRecurso, exercicio),
    WIRE_FIELD(relacaoFonteRecurso, data),
};
inline const WireClass relacaoFonteRecurso::kWire = WIRE_REQUEST(relacaoFonteRecurso, DateForm::Local);

struct relacaoContaDespesa {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContaDespesa[] = {
    WIRE_FIELD(relacaoContaDespesa, data),
};
inline const WireClass relacaoContaDespesa::kWire = WIRE_REQUEST(relacaoContaDespesa, DateForm::Local);

struct relacaoOrdenador {
    std::int32_t exercicio = 0;
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoOrdenador[] = {
    WIRE_FIELD(relacaoOrdenador, exercicio),
    WIRE_FIELD(relacaoOrdenador, codigoMunicipio),
};
inline const WireClass relacaoOrdenador::kWire = WIRE_REQUEST(relacaoOrdenador, DateForm::Local);

struct relacaoTipoTransacaoBancaria {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoTipoTransacaoBancaria[] = {
    WIRE_FIELD(relacaoTipoTransacaoBancaria, data),
};
inline const WireClass relacaoTipoTransacaoBancaria::kWire = WIRE_REQUEST(relacaoTipoTransacaoBancaria, DateForm::Local);

struct relacaoCompetenciaConfig {
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoCompetenciaConfig[] = {
    WIRE_FIELD(relacaoCompetenciaConfig, exercicio),
};
inline const WireClass relacaoCompetenciaConfig::kWire = WIRE_REQUEST(relacaoCompetenciaConfig, DateForm::Local);

struct relacaoGrupoFonteRecurso {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoGrupoFonteRecurso[] = {
    WIRE_FIELD(relacaoGrupoFonteRecurso, exercicio),
    WIRE_FIELD(relacaoGrupoFonteRecurso, data),
};
inline const WireClass relacaoGrupoFonteRecurso::kWire = WIRE_REQUEST(relacaoGrupoFonteRecurso, DateForm::Local);

struct configuracaoAnalisador {
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_configuracaoAnalisador[] = {
    WIRE_FIELD(configuracaoAnalisador, exercicio),
};
inline const WireClass configuracaoAnalisador::kWire = WIRE_REQUEST(configuracaoAnalisador, DateForm::Local);

struct relacaoRegraValidacao {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoRegraValidacao[] = {
    WIRE_FIELD(relacaoRegraValidacao, exercicio),
    WIRE_FIELD(relacaoRegraValidacao, data),
};
inline const WireClass relacaoRegraValidacao::kWire = WIRE_REQUEST(relacaoRegraValidacao, DateForm::Local);

struct relacaoContaBancaria {
    std::int32_t codigoOrgao = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContaBancaria[] = {
    WIRE_FIELD(relacaoContaBancaria, codigoOrgao),
};
inline const WireClass relacaoContaBancaria::kWire = WIRE_REQUEST(relacaoContaBancaria, DateForm::Local);

struct relacaoCompencia {
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoCompencia[] = {
    WIRE_FIELD(relacaoCompencia, exercicio),
};
inline const WireClass relacaoCompencia::kWire = WIRE_REQUEST(relacaoCompencia, DateForm::Local);

struct relacaoTipoInformacaoZelvani {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoTipoInformacaoZelvani[] = {
    WIRE_FIELD(relacaoTipoInformacaoZelvani, data),
};
inline const WireClass relacaoTipoInformacaoZelvani::kWire = WIRE_REQUEST(relacaoTipoInformacaoZelvani, DateForm::Local);

struct relacaoUnidadeGestora {
    std::int32_t exercicio = 0;
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoUnidadeGestora[] = {
    WIRE_FIELD(relacaoUnidadeGestora, exercicio),
    WIRE_FIELD(relacaoUnidadeGestora, codigoMunicipio),
};
inline const WireClass relacaoUnidadeGestora::kWire = WIRE_REQUEST(relacaoUnidadeGestora, DateForm::Local);

struct relacaoEventoPermuta {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoEventoPermuta[] = {
    WIRE_FIELD(relacaoEventoPermuta, exercicio),
    WIRE_FIELD(relacaoEventoPermuta, data),
};
inline const WireClass relacaoEventoPermuta::kWire = WIRE_REQUEST(relacaoEventoPermuta, DateForm::Local);

struct relacaoEventoRoteiro {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoEventoRoteiro[] = {
    WIRE_FIELD(relacaoEventoRoteiro, exercicio),
    WIRE_FIELD(relacaoEventoRoteiro, data),
};
inline const WireClass relacaoEventoRoteiro::kWire = WIRE_REQUEST(relacaoEventoRoteiro, DateForm::Local);

struct relacaoContaDespesaPorExercicio {
    XsdDateTime data;
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContaDespesaPorExercicio[] = {
    WIRE_FIELD(relacaoContaDespesaPorExercicio, data),
    WIRE_FIELD(relacaoContaDespesaPorExercicio, exercicio),
};
inline const WireClass relacaoContaDespesaPorExercicio::kWire = WIRE_REQUEST(relacaoContaDespesaPorExercicio, DateForm::Utc);

struct relacaoHistoricoPadrao {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoHistoricoPadrao[] = {
    WIRE_FIELD(relacaoHistoricoPadrao, exercicio),
    WIRE_FIELD(relacaoHistoricoPadrao, data),
};
inline const WireClass relacaoHistoricoPadrao::kWire = WIRE_REQUEST(relacaoHistoricoPadrao, DateForm::Local);

struct relacaoMercadoria {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoMercadoria[] = {
    WIRE_FIELD(relacaoMercadoria, data),
};
inline const WireClass relacaoMercadoria::kWire = WIRE_REQUEST(relacaoMercadoria, DateForm::Utc);

struct relacaoTipoComprovanteFiscal {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoTipoComprovanteFiscal[] = {
    WIRE_FIELD(relacaoTipoComprovanteFiscal, data),
};
inline const WireClass relacaoTipoComprovanteFiscal::kWire = WIRE_REQUEST(relacaoTipoComprovanteFiscal, DateForm::Utc);

struct relacaoPlanoConta {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoPlanoConta[] = {
    WIRE_FIELD(relacaoPlanoConta, exercicio),
    WIRE_FIELD(relacaoPlanoConta, data),
};
inline const WireClass relacaoPlanoConta::kWire = WIRE_REQUEST(relacaoPlanoConta, DateForm::Utc);

struct relacaoExtratoPrestacaoMunicipio {
    std::int32_t codigoMunicipioIbge = 0;
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoExtratoPrestacaoMunicipio[] = {
    WIRE_FIELD(relacaoExtratoPrestacaoMunicipio, codigoMunicipioIbge),
    WIRE_FIELD(relacaoExtratoPrestacaoMunicipio, exercicio),
};
inline const WireClass relacaoExtratoPrestacaoMunicipio::kWire = WIRE_REQUEST(relacaoExtratoPrestacaoMunicipio, DateForm::Local);

struct relacaoUnidadeGeral {
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoUnidadeGeral[] = {
    WIRE_FIELD(relacaoUnidadeGeral, codigoMunicipio),
};
inline const WireClass relacaoUnidadeGeral::kWire = WIRE_REQUEST(relacaoUnidadeGeral, DateForm::Local);

struct relacaoUnidade {
    std::int32_t exercicio = 0;
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoUnidade[] = {
    WIRE_FIELD(relacaoUnidade, exercicio),
    WIRE_FIELD(relacaoUnidade, codigoMunicipio),
};
inline const WireClass relacaoUnidade::kWire = WIRE_REQUEST(relacaoUnidade, DateForm::Local);

struct relacaoMunicipio {
    static const WireClass kWire;
};
inline const WireClass relacaoMunicipio::kWire{"relacaoMunicipio", {}, DateForm::Local};

struct relacaoContrato {
    std::int32_t exercicio = 0;
    std::int32_t codigoMunicipio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContrato[] = {
    WIRE_FIELD(relacaoContrato, exercicio),
    WIRE_FIELD(relacaoContrato, codigoMunicipio),
};
inline const WireClass relacaoContrato::kWire = WIRE_REQUEST(relacaoContrato, DateForm::Local);

struct relacaoDocumentoPrestacao {
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoDocumentoPrestacao[] = {
    WIRE_FIELD(relacaoDocumentoPrestacao, exercicio),
};
inline const WireClass relacaoDocumentoPrestacao::kWire = WIRE_REQUEST(relacaoDocumentoPrestacao, DateForm::Local);

struct relacaoTipoAlteracaoOrcamentaria {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoTipoAlteracaoOrcamentaria[] = {
    WIRE_FIELD(relacaoTipoAlteracaoOrcamentaria, data),
};
inline const WireClass relacaoTipoAlteracaoOrcamentaria::kWire = WIRE_REQUEST(relacaoTipoAlteracaoOrcamentaria, DateForm::Utc);

struct relacaoContaReceitaExercicio {
    XsdDateTime data;
    std::int32_t exercicio = 0;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContaReceitaExercicio[] = {
    WIRE_FIELD(relacaoContaReceitaExercicio, data),
    WIRE_FIELD(relacaoContaReceitaExercicio, exercicio),
};
inline const WireClass relacaoContaReceitaExercicio::kWire = WIRE_REQUEST(relacaoContaReceitaExercicio, DateForm::UtcRevenue);

struct relacaoSubFuncao {
    std::int32_t exercicio = 0;
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoSubFuncao[] = {
    WIRE_FIELD(relacaoSubFuncao, exercicio),
    WIRE_FIELD(relacaoSubFuncao, data),
};
inline const WireClass relacaoSubFuncao::kWire = WIRE_REQUEST(relacaoSubFuncao, DateForm::Local);

struct relacaoContaReceita {
    XsdDateTime data;
    static const WireClass kWire;
};
inline constexpr WireField k_relacaoContaReceita[] = {
    WIRE_FIELD(relacaoContaReceita, data),
};
inline const WireClass relacaoContaReceita::kWire = WIRE_REQUEST(relacaoContaReceita, DateForm::Local);

}  // namespace webservice
