/*
 * Declares the reply classes that the reader fills, one per operation. WIRE_LIST_RESPONSE makes a
 * struct whose single member is named after its list type, so that name is the element the reader
 * looks for, and its table holds one List field. Count and operator[] read that list directly.
 * configuracaoAnalisadorResponse instead holds one optional entity, declared through
 * WIRE_RESPONSE. Several responses share a list type or an entity, so what matters is which list
 * each operation is paired with.
 */
#pragma once

#include <cstddef>
#include <optional>

#include "webservice/wire_lists.h"

// One response class per operation, named as the operation with the suffix Response. A list
// response holds the entries of its one list field (none when the reply has none).

namespace webservice {

// The configuration: one entity, unset when the reply has none.
#define WIRE_FIELDS_configuracaoAnalisadorResponse(C, F) F(C, std::optional<configAnalisador>, configuracaoExercicio)
// A nil element resets the optional; when it is set, the field reports one nested object,
// otherwise none.
WIRE_RESPONSE(configuracaoAnalisadorResponse, WIRE_FIELDS_configuracaoAnalisadorResponse);

// Entries are optional: a nil entry in the reply appends an empty one, so operator[] can return an
// unset value. The index must be below Count(), because the vector's operator[] does no bounds
// check.
WIRE_LIST_RESPONSE(relacaoVersaoAnalisadorResponse, listaVersaoAnalisador, versaoLog);
// relacaoTodasContaBancariaResponse and relacaoContaBancariaResponse both read listaContaBancaria,
// although their requests send different fields.
WIRE_LIST_RESPONSE(relacaoTodasContaBancariaResponse, listaContaBancaria, contaBancaria);
WIRE_LIST_RESPONSE(relacaoEventoResponse, listaEvento, evento);
// Holds the same entity as relacaoSaldoContabilResponse but reads a different list element,
// listaSaldoContabilMunicipio.
WIRE_LIST_RESPONSE(relacaoSaldoContabilMunicipioResponse, listaSaldoContabilMunicipio, saldoContabil);
WIRE_LIST_RESPONSE(relacaoFonteRecursoV1Response, listaFonteRecursoV1, fonteRecursoV1);
WIRE_LIST_RESPONSE(relacaoEventoObrigaLicitacaoResponse, listaEventoObrigaLicitacao, eventoObrigaLicitacao);
WIRE_LIST_RESPONSE(relacaoIdusoResponse, listaIduso, iduso);
WIRE_LIST_RESPONSE(relacaoContadorResponse, listaContador, contador);
WIRE_LIST_RESPONSE(relacaoSaldoContabilResponse, listaSaldoContabil, saldoContabil);
WIRE_LIST_RESPONSE(relacaoRemessaEnviadaResponse, listaRemessaEnviada, remessaEnviada);
WIRE_LIST_RESPONSE(relacaoFuncaoResponse, listaFuncao, funcao);
WIRE_LIST_RESPONSE(relacaoFonteRecursoResponse, listaFonteRecurso, fonteRecurso);
WIRE_LIST_RESPONSE(relacaoContaDespesaResponse, listaContaDespesa, contaDespesa);
WIRE_LIST_RESPONSE(relacaoOrdenadorResponse, listaOrdenador, ordenador);
WIRE_LIST_RESPONSE(relacaoTipoTransacaoBancariaResponse, listaTipoTransacaoBancaria, tipoTransacaoBancaria);
WIRE_LIST_RESPONSE(relacaoCompetenciaConfigResponse, listaCompetenciaConfig, competencia);
WIRE_LIST_RESPONSE(relacaoGrupoFonteRecursoResponse, listaGrupoFonteRecurso, grupoFonteRecurso);
WIRE_LIST_RESPONSE(relacaoRegraValidacaoResponse, listaRegraValidacao, regraValidacao);
WIRE_LIST_RESPONSE(relacaoContaBancariaResponse, listaContaBancaria, contaBancaria);
// Pairs with the request relacaoCompencia; kWire carries this name, suffix included, as spelled.
WIRE_LIST_RESPONSE(relacaoCompenciaResponse, listaCompetencia, competencia);
WIRE_LIST_RESPONSE(relacaoTipoInformacaoZelvaniResponse, listaTipoInformacaoZelvani, tipoInformacaoZelvani);
WIRE_LIST_RESPONSE(relacaoUnidadeGestoraResponse, listaGestora, unidadeGestora);
WIRE_LIST_RESPONSE(relacaoEventoPermutaResponse, listaEventoPermuta, eventoPermutacao);
WIRE_LIST_RESPONSE(relacaoEventoRoteiroResponse, listaEventoRoteiro, eventoRoteiro);
WIRE_LIST_RESPONSE(relacaoContaDespesaPorExercicioResponse, listaContaDespesaExercicio, contaDespesa);
WIRE_LIST_RESPONSE(relacaoHistoricoPadraoResponse, listaHistoricoPadrao, historicoPadrao);
WIRE_LIST_RESPONSE(relacaoMercadoriaResponse, listaMercadoria, codigoMercadoria);
WIRE_LIST_RESPONSE(relacaoTipoComprovanteFiscalResponse, listaTipoComprovanteFiscal, tipoComprovanteFiscal);
WIRE_LIST_RESPONSE(relacaoPlanoContaResponse, listaPlanoConta, planoConta);
WIRE_LIST_RESPONSE(relacaoExtratoPrestacaoMunicipioResponse, listaExtratoPrestacaoMunicipio, extratoMunicipio);
WIRE_LIST_RESPONSE(relacaoUnidadeGeralResponse, listaUnidadeGeral, unidadeOrcamentaria);
WIRE_LIST_RESPONSE(relacaoUnidadeResponse, listaUnidade, unidadeOrcamentaria);
WIRE_LIST_RESPONSE(relacaoMunicipioResponse, listaMunicipio, municipios);
WIRE_LIST_RESPONSE(relacaoContratoResponse, listaContrato, contrato);
WIRE_LIST_RESPONSE(relacaoDocumentoPrestacaoResponse, listaDocumentoPrestacao, documentoPrestacao);
WIRE_LIST_RESPONSE(relacaoTipoAlteracaoOrcamentariaResponse, listaTipoAlteracaoOrcamentaria, tipoAlteracaoOrcamentaria);
WIRE_LIST_RESPONSE(relacaoContaReceitaExercicioResponse, listaContaReceitaExercicio, contaReceita);
WIRE_LIST_RESPONSE(relacaoSubFuncaoResponse, listaSubFuncao, subFuncao);
WIRE_LIST_RESPONSE(relacaoContaReceitaResponse, listaContaReceita, contaReceita);

}  // namespace webservice
