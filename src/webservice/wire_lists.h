/*
 * Declares each list type of the reply schema as a struct that derives from WireList of its
 * entity, which is a vector of optional entries, and records its own name as kName. A list
 * response names its member after the list type, and that member name becomes the element the
 * reader expects. So the list type, not the entity it holds, decides which reply element fills a
 * response.
 */
#pragma once

#include <string_view>

#include "webservice/wire_entities.h"

// The list types of the service's schema, each under its own name; two list types may hold
// the same entity class.

namespace webservice {

// listaCompetencia and listaCompetenciaConfig hold the same entity but stand for different
// elements, so neither can replace the other in a response.
WIRE_LIST(listaCompetencia, competencia);
WIRE_LIST(listaCompetenciaConfig, competencia);
WIRE_LIST(listaContaBancaria, contaBancaria);
WIRE_LIST(listaContaDespesa, contaDespesa);
WIRE_LIST(listaContaDespesaExercicio, contaDespesa);
WIRE_LIST(listaContaReceita, contaReceita);
WIRE_LIST(listaContaReceitaExercicio, contaReceita);
WIRE_LIST(listaContador, contador);
WIRE_LIST(listaContrato, contrato);
WIRE_LIST(listaDocumentoPrestacao, documentoPrestacao);
WIRE_LIST(listaEvento, evento);
WIRE_LIST(listaEventoObrigaLicitacao, eventoObrigaLicitacao);
WIRE_LIST(listaEventoPermuta, eventoPermutacao);
WIRE_LIST(listaEventoRoteiro, eventoRoteiro);
WIRE_LIST(listaExtratoPrestacaoMunicipio, extratoMunicipio);
WIRE_LIST(listaFonteRecurso, fonteRecurso);
WIRE_LIST(listaFonteRecursoV1, fonteRecursoV1);
WIRE_LIST(listaFuncao, funcao);
WIRE_LIST(listaGestora, unidadeGestora);
WIRE_LIST(listaGrupoFonteRecurso, grupoFonteRecurso);
WIRE_LIST(listaHistoricoPadrao, historicoPadrao);
WIRE_LIST(listaIduso, iduso);
WIRE_LIST(listaMercadoria, codigoMercadoria);
WIRE_LIST(listaMunicipio, municipios);
WIRE_LIST(listaOrdenador, ordenador);
WIRE_LIST(listaPlanoConta, planoConta);
WIRE_LIST(listaRegraValidacao, regraValidacao);
WIRE_LIST(listaRemessaEnviada, remessaEnviada);
WIRE_LIST(listaSaldoContabil, saldoContabil);
WIRE_LIST(listaSaldoContabilMunicipio, saldoContabil);
WIRE_LIST(listaSubFuncao, subFuncao);
WIRE_LIST(listaTipoAlteracaoOrcamentaria, tipoAlteracaoOrcamentaria);
WIRE_LIST(listaTipoComprovanteFiscal, tipoComprovanteFiscal);
WIRE_LIST(listaTipoInformacaoZelvani, tipoInformacaoZelvani);
WIRE_LIST(listaTipoTransacaoBancaria, tipoTransacaoBancaria);
// Same entity as listaUnidadeGeral; the list named by a response decides which element it reads.
WIRE_LIST(listaUnidade, unidadeOrcamentaria);
WIRE_LIST(listaUnidadeGeral, unidadeOrcamentaria);
WIRE_LIST(listaVersaoAnalisador, versaoLog);

}  // namespace webservice
