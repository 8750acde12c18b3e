/*
 * Declares the request classes sent to the service. Each field list macro applies F to its fields
 * in wire order, and WIRE_REQUEST turns one list into a struct of value-initialized members plus
 * the field table that the envelope writer walks. The class name is stringified into kWire, so it
 * is also the operation element's name on the wire, and the DateForm given here is stored beside
 * it. Classes that ask for the same fields share one list, and two lists differ only when their
 * fields or the fields' order differ.
 */
#pragma once

#include <cstdint>

#include "webservice/wire_schema.h"

// One request class per operation, named as the operation, its fields in the order the
// service expects them (the lists are named after their fields). Every field is always
// written; a date-time not set by the caller is the zero date. Each request states how its
// date-time is written (DateForm).

namespace webservice {

#define WIRE_FIELDS_exercicio(C, F) \
    F(C, std::int32_t, exercicio)
#define WIRE_FIELDS_codigoMunicipio(C, F) \
    F(C, std::int32_t, codigoMunicipio)
// exercicio comes before data here, and WIRE_FIELDS_data_exercicio has the same two fields in the
// other order; the writer follows list order, so the two lists are not interchangeable.
#define WIRE_FIELDS_exercicio_data(C, F) \
    F(C, std::int32_t, exercicio)        \
    F(C, XsdDateTime, data)
#define WIRE_FIELDS_codigoMunicipioIbge_exercicio_mes(C, F) \
    F(C, std::int32_t, codigoMunicipioIbge)                 \
    F(C, std::int32_t, exercicio)                           \
    F(C, std::int32_t, mes)
#define WIRE_FIELDS_exercicio_codigoMunicipio(C, F) \
    F(C, std::int32_t, exercicio)                   \
    F(C, std::int32_t, codigoMunicipio)
#define WIRE_FIELDS_codigoOrgao_exercicio_mes(C, F) \
    F(C, std::int32_t, codigoOrgao)                 \
    F(C, std::int32_t, exercicio)                   \
    F(C, std::int32_t, mes)
#define WIRE_FIELDS_exercicio_codigoUg(C, F) \
    F(C, std::int32_t, exercicio)            \
    F(C, std::int32_t, codigoUg)
#define WIRE_FIELDS_data(C, F) \
    F(C, XsdDateTime, data)
#define WIRE_FIELDS_codigoOrgao(C, F) \
    F(C, std::int32_t, codigoOrgao)
#define WIRE_FIELDS_data_exercicio(C, F) \
    F(C, XsdDateTime, data)              \
    F(C, std::int32_t, exercicio)
#define WIRE_FIELDS_codigoMunicipioIbge_exercicio(C, F) \
    F(C, std::int32_t, codigoMunicipioIbge)             \
    F(C, std::int32_t, exercicio)

// Local form: a date-time gets the local UTC offset as its suffix, or Z when that offset is zero.
// A request with no date-time field still carries a form, but the form has no effect because only
// the XsdDateTime codec reads it.
WIRE_REQUEST(relacaoVersaoAnalisador, WIRE_FIELDS_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoTodasContaBancaria, WIRE_FIELDS_codigoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoEvento, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoSaldoContabilMunicipio, WIRE_FIELDS_codigoMunicipioIbge_exercicio_mes, DateForm::Local);
WIRE_REQUEST(relacaoFonteRecursoV1, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoEventoObrigaLicitacao, WIRE_FIELDS_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoIduso, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoContador, WIRE_FIELDS_exercicio_codigoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoSaldoContabil, WIRE_FIELDS_codigoOrgao_exercicio_mes, DateForm::Local);
WIRE_REQUEST(relacaoRemessaEnviada, WIRE_FIELDS_exercicio_codigoUg, DateForm::Local);
WIRE_REQUEST(relacaoFuncao, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoFonteRecurso, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoContaDespesa, WIRE_FIELDS_data, DateForm::Local);
WIRE_REQUEST(relacaoOrdenador, WIRE_FIELDS_exercicio_codigoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoTipoTransacaoBancaria, WIRE_FIELDS_data, DateForm::Local);
WIRE_REQUEST(relacaoCompetenciaConfig, WIRE_FIELDS_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoGrupoFonteRecurso, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(configuracaoAnalisador, WIRE_FIELDS_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoRegraValidacao, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoContaBancaria, WIRE_FIELDS_codigoOrgao, DateForm::Local);
// relacaoCompencia is written as the operation element exactly as spelled, so renaming the class
// changes what is sent.
WIRE_REQUEST(relacaoCompencia, WIRE_FIELDS_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoTipoInformacaoZelvani, WIRE_FIELDS_data, DateForm::Local);
WIRE_REQUEST(relacaoUnidadeGestora, WIRE_FIELDS_exercicio_codigoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoEventoPermuta, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoEventoRoteiro, WIRE_FIELDS_exercicio_data, DateForm::Local);
// Utc form: the same clock value is written with a Z suffix and is not shifted by the local
// offset.
WIRE_REQUEST(relacaoContaDespesaPorExercicio, WIRE_FIELDS_data_exercicio, DateForm::Utc);
WIRE_REQUEST(relacaoHistoricoPadrao, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoMercadoria, WIRE_FIELDS_data, DateForm::Utc);
WIRE_REQUEST(relacaoTipoComprovanteFiscal, WIRE_FIELDS_data, DateForm::Utc);
WIRE_REQUEST(relacaoPlanoConta, WIRE_FIELDS_exercicio_data, DateForm::Utc);
WIRE_REQUEST(relacaoExtratoPrestacaoMunicipio, WIRE_FIELDS_codigoMunicipioIbge_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoUnidadeGeral, WIRE_FIELDS_codigoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoUnidade, WIRE_FIELDS_exercicio_codigoMunicipio, DateForm::Local);
// No fields: kWire gets an empty field table, so the writer has nothing to walk for this request.
WIRE_REQUEST_WITHOUT_FIELDS(relacaoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoContrato, WIRE_FIELDS_exercicio_codigoMunicipio, DateForm::Local);
WIRE_REQUEST(relacaoDocumentoPrestacao, WIRE_FIELDS_exercicio, DateForm::Local);
WIRE_REQUEST(relacaoTipoAlteracaoOrcamentaria, WIRE_FIELDS_data, DateForm::Utc);
// UtcRevenue acts like Utc, except that a date-time in year 1899 is written as one fixed text
// instead of its own value.
WIRE_REQUEST(relacaoContaReceitaExercicio, WIRE_FIELDS_data_exercicio, DateForm::UtcRevenue);
WIRE_REQUEST(relacaoSubFuncao, WIRE_FIELDS_exercicio_data, DateForm::Local);
WIRE_REQUEST(relacaoContaReceita, WIRE_FIELDS_data, DateForm::Local);

}  // namespace webservice
