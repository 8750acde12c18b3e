/*
 * Declares, as X-macros, the field tables of the entity rows found in the service's replies: each
 * WIRE_FIELDS_ macro calls F(C, type, name) once per field, and WIRE_ENTITY receives the entity's
 * name with that macro. ReadObject in soap_envelope.cpp matches each child element of a reply to a
 * field by local name, starting its search just after the last field matched. A child with no
 * matching field is skipped, a nil one unsets its field, and a value its field's type rejects
 * fails the whole reply.
 */
#pragma once

#include "webservice/wire_schema.h"

// The entity classes that the service's replies carry, their fields in wire order.

namespace webservice {

// Worked lookup: with children in this order the search index goes 0, 1, 2, 3, 4 at one comparison
// each; if detalhamento came first it would take five comparisons and leave the index at 5, and
// codigo would then start at 5 % 5 = 0, so order costs only time, never a field.
#define WIRE_FIELDS_codigoMercadoria(C, F) \
    F(C, WireInt, codigo)                  \
    F(C, WireString, descricao)            \
    F(C, WireDate, dataAtualizacao)        \
    F(C, WireString, ativo)                \
    F(C, WireString, detalhamento)
WIRE_ENTITY(codigoMercadoria, WIRE_FIELDS_codigoMercadoria);

// The first four rows equal WIRE_FIELDS_CODED_ROW; this list and codigoMercadoria's stand apart
// for their added fifth row.
#define WIRE_FIELDS_competencia(C, F) \
    F(C, WireInt, codigo)             \
    F(C, WireString, descricao)       \
    F(C, WireDate, dataAtualizacao)   \
    F(C, WireString, ativo)           \
    F(C, WireInt, inHomologacao)
WIRE_ENTITY(competencia, WIRE_FIELDS_competencia);

#define WIRE_FIELDS_configAnalisador(C, F) \
    F(C, WireInt, ano)                     \
    F(C, WireString, aviso)                \
    F(C, WireString, versao)               \
    F(C, WireInt, homologacao)             \
    F(C, WireString, senha)                \
    F(C, WireDate, dataAtualizacao)        \
    F(C, WireInt, controlaSaldo)
WIRE_ENTITY(configAnalisador, WIRE_FIELDS_configAnalisador);

// permiteAplicacao is the file's only WireBoolean row; codigoOrgao is WireInt here, WireString in
// the RESPONSIBLE list and saldoContabil, and WireLong in extratoMunicipio, so each entity reads
// that element with its own row's type.
#define WIRE_FIELDS_contaBancaria(C, F) \
    F(C, WireString, codigoMunicipio)   \
    F(C, WireInt, codigoOrgao)          \
    F(C, WireString, descricao)         \
    F(C, WireString, codigoBanco)       \
    F(C, WireString, agencia)           \
    F(C, WireString, agencia_dv)        \
    F(C, WireString, conta)             \
    F(C, WireString, conta_dv)          \
    F(C, WireBoolean, permiteAplicacao) \
    F(C, WireDate, dataAtualizacao)
WIRE_ENTITY(contaBancaria, WIRE_FIELDS_contaBancaria);

// The fields of contaDespesa and contaReceita.
#define WIRE_FIELDS_BUDGET_ACCOUNT(C, F) \
    F(C, WireString, codigo)             \
    F(C, WireString, tipo)               \
    F(C, WireString, descricao)          \
    F(C, WireString, analitico)          \
    F(C, WireInt, tamanho)               \
    F(C, WireString, ativo)              \
    F(C, WireDate, dataAtualizacao)

// Both entities expand the same list, so a row added or moved there changes how both are read.
WIRE_ENTITY(contaDespesa, WIRE_FIELDS_BUDGET_ACCOUNT);
WIRE_ENTITY(contaReceita, WIRE_FIELDS_BUDGET_ACCOUNT);

// The fields of contador and ordenador.
#define WIRE_FIELDS_RESPONSIBLE(C, F) \
    F(C, WireString, codigoOrgao)     \
    F(C, WireString, nome)            \
    F(C, WireString, cpf)             \
    F(C, WireDate, dataInicio)        \
    F(C, WireDate, dataTermino)

WIRE_ENTITY(contador, WIRE_FIELDS_RESPONSIBLE);
WIRE_ENTITY(ordenador, WIRE_FIELDS_RESPONSIBLE);

// valor and saldoContabil's saldo are the file's only WireDecimal rows.
#define WIRE_FIELDS_contrato(C, F)      \
    F(C, WireInt, codigoIbgeMunicipio)  \
    F(C, WireInt, exercicioLicitacao)   \
    F(C, WireString, cpfCnpjFornecedor) \
    F(C, WireString, codigoBarra)       \
    F(C, WireString, numeroContrato)    \
    F(C, WireDecimal, valor)            \
    F(C, WireDate, dataInicioVigencia)  \
    F(C, WireDate, dataFimVigencia)     \
    F(C, WireDate, dataAssinatura)
WIRE_ENTITY(contrato, WIRE_FIELDS_contrato);

// A date that one of these four WireDate rows rejects makes ReadObject turn the XsdValueError into
// MalformedReplyError for the whole reply, its message naming the class and field.
#define WIRE_FIELDS_documentoPrestacao(C, F) \
    F(C, WireInt, codigoDocumento)           \
    F(C, WireInt, codigoCompetencia)         \
    F(C, WireString, descricao)              \
    F(C, WireDate, dataInicioPrazoEntrega)   \
    F(C, WireDate, dataTerminoPrazoEntrega)  \
    F(C, WireDate, dataInicioMovimentacao)   \
    F(C, WireDate, dataTerminoMovimentacao)  \
    F(C, WireString, versaoSoftware)         \
    F(C, WireString, aviso)                  \
    F(C, WireString, ativo)
WIRE_ENTITY(documentoPrestacao, WIRE_FIELDS_documentoPrestacao);

// Holds the CODED_ROW fields plus natureza, but with natureza before ativo, so it cannot reuse
// that list without changing the order lookups are fastest in.
#define WIRE_FIELDS_evento(C, F)    \
    F(C, WireInt, codigo)           \
    F(C, WireString, descricao)     \
    F(C, WireDate, dataAtualizacao) \
    F(C, WireString, natureza)      \
    F(C, WireString, ativo)
WIRE_ENTITY(evento, WIRE_FIELDS_evento);

#define WIRE_FIELDS_eventoObrigaLicitacao(C, F) \
    F(C, WireInt, codigoEvento)                 \
    F(C, WireString, critica)                   \
    F(C, WireString, msgAviso)                  \
    F(C, WireString, msgErro)
WIRE_ENTITY(eventoObrigaLicitacao, WIRE_FIELDS_eventoObrigaLicitacao);

#define WIRE_FIELDS_eventoPermutacao(C, F) \
    F(C, WireInt, codigoEvento)            \
    F(C, WireString, permevento)           \
    F(C, WireDate, dataAtualizacao)        \
    F(C, WireString, estorno)              \
    F(C, WireString, ativo)
WIRE_ENTITY(eventoPermutacao, WIRE_FIELDS_eventoPermutacao);

#define WIRE_FIELDS_eventoRoteiro(C, F) \
    F(C, WireInt, subEvento)            \
    F(C, WireInt, codigoEvento)         \
    F(C, WireString, planoConta)        \
    F(C, WireString, tipoOperacao)      \
    F(C, WireString, excessoes)         \
    F(C, WireDate, dataAtualizacao)     \
    F(C, WireString, ativo)
WIRE_ENTITY(eventoRoteiro, WIRE_FIELDS_eventoRoteiro);

// competencia101 to competencia112 are twelve separate fields, each read from its own element;
// codigoOrgao and codigoMunicipio are WireLong here, unlike in the other entities.
#define WIRE_FIELDS_extratoMunicipio(C, F) \
    F(C, WireLong, codigoOrgao)            \
    F(C, WireLong, codigoMunicipio)        \
    F(C, WireString, nomeOrgao)            \
    F(C, WireInt, exercicio)               \
    F(C, WireInt, competencia101)          \
    F(C, WireInt, competencia102)          \
    F(C, WireInt, competencia103)          \
    F(C, WireInt, competencia104)          \
    F(C, WireInt, competencia105)          \
    F(C, WireInt, competencia106)          \
    F(C, WireInt, competencia107)          \
    F(C, WireInt, competencia108)          \
    F(C, WireInt, competencia109)          \
    F(C, WireInt, competencia110)          \
    F(C, WireInt, competencia111)          \
    F(C, WireInt, competencia112)
WIRE_ENTITY(extratoMunicipio, WIRE_FIELDS_extratoMunicipio);

// The fields of fonteRecurso, funcao, grupoFonteRecurso, iduso, subFuncao, tipoAlteracaoOrcamentaria, tipoComprovanteFiscal, tipoInformacaoZelvani and tipoTransacaoBancaria.
#define WIRE_FIELDS_CODED_ROW(C, F) \
    F(C, WireInt, codigo)           \
    F(C, WireString, descricao)     \
    F(C, WireDate, dataAtualizacao) \
    F(C, WireString, ativo)

// Nine entities expand the same four rows, so any change to WIRE_FIELDS_CODED_ROW changes how all
// nine are read.
WIRE_ENTITY(fonteRecurso, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(funcao, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(grupoFonteRecurso, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(iduso, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(subFuncao, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(tipoAlteracaoOrcamentaria, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(tipoComprovanteFiscal, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(tipoInformacaoZelvani, WIRE_FIELDS_CODED_ROW);
WIRE_ENTITY(tipoTransacaoBancaria, WIRE_FIELDS_CODED_ROW);

// The same rows as WIRE_FIELDS_CODED_ROW except codigo, which is WireLong rather than WireInt,
// hence a list of its own.
#define WIRE_FIELDS_fonteRecursoV1(C, F) \
    F(C, WireLong, codigo)               \
    F(C, WireString, descricao)          \
    F(C, WireDate, dataAtualizacao)      \
    F(C, WireString, ativo)
WIRE_ENTITY(fonteRecursoV1, WIRE_FIELDS_fonteRecursoV1);

#define WIRE_FIELDS_historicoPadrao(C, F) \
    F(C, WireInt, codigo)                 \
    F(C, WireInt, codigoEvento)           \
    F(C, WireString, descricao)           \
    F(C, WireString, obs)                 \
    F(C, WireDate, dataAtualizacao)       \
    F(C, WireString, ativo)
WIRE_ENTITY(historicoPadrao, WIRE_FIELDS_historicoPadrao);

// dataUltimaAtualizacao is the file's only WireDateTime row; codigoIBGE is WireString, while
// contrato's codigoIbgeMunicipio is WireInt.
#define WIRE_FIELDS_municipios(C, F)          \
    F(C, WireString, codigoIBGE)              \
    F(C, WireString, nome)                    \
    F(C, WireDateTime, dataUltimaAtualizacao) \
    F(C, WireString, ativo)
WIRE_ENTITY(municipios, WIRE_FIELDS_municipios);

// A missing element costs one extra comparison: after pcaspFederacao (index 4) the index is 5, so
// if superavit is absent, contaCorrente is found at the second comparison, index 6, and the index
// moves to 7.
#define WIRE_FIELDS_planoConta(C, F)  \
    F(C, WireString, conta)           \
    F(C, WireString, titulo)          \
    F(C, WireString, funcao)          \
    F(C, WireInt, sinal)              \
    F(C, WireInt, pcaspFederacao)     \
    F(C, WireString, superavit)       \
    F(C, WireString, contaCorrente)   \
    F(C, WireString, entidadeUtiliza) \
    F(C, WireString, escritura)       \
    F(C, WireString, fundamento)      \
    F(C, WireString, rpps)            \
    F(C, WireInt, tamanho)            \
    F(C, WireString, contaSemMascara) \
    F(C, WireDate, dataAtualizacao)   \
    F(C, WireString, ativo)
WIRE_ENTITY(planoConta, WIRE_FIELDS_planoConta);

#define WIRE_FIELDS_regraValidacao(C, F) \
    F(C, WireInt, codigo)                \
    F(C, WireString, descricao)          \
    F(C, WireString, critica)            \
    F(C, WireString, msgAviso)           \
    F(C, WireString, msgErro)
WIRE_ENTITY(regraValidacao, WIRE_FIELDS_regraValidacao);

// codigo_competencia is WireString where documentoPrestacao's codigoCompetencia is WireInt; id is
// WireLong.
#define WIRE_FIELDS_remessaEnviada(C, F)          \
    F(C, WireLong, id)                            \
    F(C, WireString, codigo_competencia)          \
    F(C, WireString, nome_competencia)            \
    F(C, WireString, tipo_remessa)                \
    F(C, WireInt, tem_rv)                         \
    F(C, WireString, nome_situacao)               \
    F(C, WireInt, id_status_contabil)             \
    F(C, WireString, nome_status_contabil)        \
    F(C, WireDate, data_envio)                    \
    F(C, WireDate, inicio_processamento_contabil) \
    F(C, WireDate, fim_processamento_contabil)    \
    F(C, WireInt, id_status_folha)                \
    F(C, WireString, nome_status_folha)           \
    F(C, WireDate, inicio_processamento_folha)    \
    F(C, WireDate, fim_processamento_folha)
WIRE_ENTITY(remessaEnviada, WIRE_FIELDS_remessaEnviada);

// identificadorRemessa is WireInt, while remessaEnviada's id is WireLong.
#define WIRE_FIELDS_saldoContabil(C, F) \
    F(C, WireString, codigoOrgao)       \
    F(C, WireString, codigoConta)       \
    F(C, WireInt, exercicio)            \
    F(C, WireInt, mes)                  \
    F(C, WireInt, evento)               \
    F(C, WireDecimal, saldo)            \
    F(C, WireInt, identificadorRemessa)
WIRE_ENTITY(saldoContabil, WIRE_FIELDS_saldoContabil);

// Shares its first six rows and ativo with unidadeOrcamentaria, with codigoZelvaniGestora and
// dataAtivacao between them; dataAtivacao is the file's only WireDateIfReadable row.
#define WIRE_FIELDS_unidadeGestora(C, F)   \
    F(C, WireString, codigoMunicipio)      \
    F(C, WireString, tipoOrgao)            \
    F(C, WireString, nome)                 \
    F(C, WireString, cnpj)                 \
    F(C, WireString, codigoZelvani)        \
    F(C, WireDate, dataUltimaAtualizacao)  \
    F(C, WireString, codigoZelvaniGestora) \
    F(C, WireDateIfReadable, dataAtivacao) \
    F(C, WireString, ativo)
WIRE_ENTITY(unidadeGestora, WIRE_FIELDS_unidadeGestora);

#define WIRE_FIELDS_unidadeOrcamentaria(C, F) \
    F(C, WireString, codigoMunicipio)         \
    F(C, WireString, tipoOrgao)               \
    F(C, WireString, nome)                    \
    F(C, WireString, cnpj)                    \
    F(C, WireString, codigoZelvani)           \
    F(C, WireDate, dataUltimaAtualizacao)     \
    F(C, WireString, ativo)
WIRE_ENTITY(unidadeOrcamentaria, WIRE_FIELDS_unidadeOrcamentaria);

// A versaoLog element holding none of these children is still read without error; ReadObject
// simply never writes its fields.
#define WIRE_FIELDS_versaoLog(C, F) \
    F(C, WireInt, exercicio)        \
    F(C, WireString, versao)        \
    F(C, WireString, logMudanca)
WIRE_ENTITY(versaoLog, WIRE_FIELDS_versaoLog);

}  // namespace webservice
