#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "webservice/wire_schema.h"

// The entity classes that the service's replies carry. Every field is optional: an element
// that is absent or nil in the reply leaves its member unset.

namespace webservice {

struct codigoMercadoria {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    std::optional<std::string> detalhamento;
    static const WireClass kWire;
    bool operator==(const codigoMercadoria&) const = default;
};
inline constexpr WireField k_codigoMercadoria[] = {
    WIRE_FIELD(codigoMercadoria, codigo),
    WIRE_FIELD(codigoMercadoria, descricao),
    WIRE_FIELD(codigoMercadoria, dataAtualizacao),
    WIRE_FIELD(codigoMercadoria, ativo),
    WIRE_FIELD(codigoMercadoria, detalhamento),
};
inline const WireClass codigoMercadoria::kWire = WIRE_CLASS(codigoMercadoria);

struct competencia {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    std::optional<std::int32_t> inHomologacao;
    static const WireClass kWire;
    bool operator==(const competencia&) const = default;
};
inline constexpr WireField k_competencia[] = {
    WIRE_FIELD(competencia, codigo),
    WIRE_FIELD(competencia, descricao),
    WIRE_FIELD(competencia, dataAtualizacao),
    WIRE_FIELD(competencia, ativo),
    WIRE_FIELD(competencia, inHomologacao),
};
inline const WireClass competencia::kWire = WIRE_CLASS(competencia);

struct configAnalisador {
    std::optional<std::int32_t> ano;
    std::optional<std::string> aviso;
    std::optional<std::string> versao;
    std::optional<std::int32_t> homologacao;
    std::optional<std::string> senha;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::int32_t> controlaSaldo;
    static const WireClass kWire;
    bool operator==(const configAnalisador&) const = default;
};
inline constexpr WireField k_configAnalisador[] = {
    WIRE_FIELD(configAnalisador, ano),
    WIRE_FIELD(configAnalisador, aviso),
    WIRE_FIELD(configAnalisador, versao),
    WIRE_FIELD(configAnalisador, homologacao),
    WIRE_FIELD(configAnalisador, senha),
    WIRE_FIELD(configAnalisador, dataAtualizacao),
    WIRE_FIELD(configAnalisador, controlaSaldo),
};
inline const WireClass configAnalisador::kWire = WIRE_CLASS(configAnalisador);

struct contaBancaria {
    std::optional<std::string> codigoMunicipio;
    std::optional<std::int32_t> codigoOrgao;
    std::optional<std::string> descricao;
    std::optional<std::string> codigoBanco;
    std::optional<std::string> agencia;
    std::optional<std::string> agencia_dv;
    std::optional<std::string> conta;
    std::optional<std::string> conta_dv;
    std::optional<bool> permiteAplicacao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    static const WireClass kWire;
    bool operator==(const contaBancaria&) const = default;
};
inline constexpr WireField k_contaBancaria[] = {
    WIRE_FIELD(contaBancaria, codigoMunicipio),
    WIRE_FIELD(contaBancaria, codigoOrgao),
    WIRE_FIELD(contaBancaria, descricao),
    WIRE_FIELD(contaBancaria, codigoBanco),
    WIRE_FIELD(contaBancaria, agencia),
    WIRE_FIELD(contaBancaria, agencia_dv),
    WIRE_FIELD(contaBancaria, conta),
    WIRE_FIELD(contaBancaria, conta_dv),
    WIRE_FIELD(contaBancaria, permiteAplicacao),
    WIRE_FIELD(contaBancaria, dataAtualizacao),
};
inline const WireClass contaBancaria::kWire = WIRE_CLASS(contaBancaria);

struct contaDespesa {
    std::optional<std::string> codigo;
    std::optional<std::string> tipo;
    std::optional<std::string> descricao;
    std::optional<std::string> analitico;
    std::optional<std::int32_t> tamanho;
    std::optional<std::string> ativo;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    static const WireClass kWire;
    bool operator==(const contaDespesa&) const = default;
};
inline constexpr WireField k_contaDespesa[] = {
    WIRE_FIELD(contaDespesa, codigo),
    WIRE_FIELD(contaDespesa, tipo),
    WIRE_FIELD(contaDespesa, descricao),
    WIRE_FIELD(contaDespesa, analitico),
    WIRE_FIELD(contaDespesa, tamanho),
    WIRE_FIELD(contaDespesa, ativo),
    WIRE_FIELD(contaDespesa, dataAtualizacao),
};
inline const WireClass contaDespesa::kWire = WIRE_CLASS(contaDespesa);

struct contaReceita {
    std::optional<std::string> codigo;
    std::optional<std::string> tipo;
    std::optional<std::string> descricao;
    std::optional<std::string> analitico;
    std::optional<std::int32_t> tamanho;
    std::optional<std::string> ativo;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    static const WireClass kWire;
    bool operator==(const contaReceita&) const = default;
};
inline constexpr WireField k_contaReceita[] = {
    WIRE_FIELD(contaReceita, codigo),
    WIRE_FIELD(contaReceita, tipo),
    WIRE_FIELD(contaReceita, descricao),
    WIRE_FIELD(contaReceita, analitico),
    WIRE_FIELD(contaReceita, tamanho),
    WIRE_FIELD(contaReceita, ativo),
    WIRE_FIELD(contaReceita, dataAtualizacao),
};
inline const WireClass contaReceita::kWire = WIRE_CLASS(contaReceita);

struct contador {
    std::optional<std::string> codigoOrgao;
    std::optional<std::string> nome;
    std::optional<std::string> cpf;
    std::optional<std::chrono::year_month_day> dataInicio;
    std::optional<std::chrono::year_month_day> dataTermino;
    static const WireClass kWire;
    bool operator==(const contador&) const = default;
};
inline constexpr WireField k_contador[] = {
    WIRE_FIELD(contador, codigoOrgao),
    WIRE_FIELD(contador, nome),
    WIRE_FIELD(contador, cpf),
    WIRE_FIELD(contador, dataInicio),
    WIRE_FIELD(contador, dataTermino),
};
inline const WireClass contador::kWire = WIRE_CLASS(contador);

struct contrato {
    std::optional<std::int32_t> codigoIbgeMunicipio;
    std::optional<std::int32_t> exercicioLicitacao;
    std::optional<std::string> cpfCnpjFornecedor;
    std::optional<std::string> codigoBarra;
    std::optional<std::string> numeroContrato;
    std::optional<XsdDecimal> valor;
    std::optional<std::chrono::year_month_day> dataInicioVigencia;
    std::optional<std::chrono::year_month_day> dataFimVigencia;
    std::optional<std::chrono::year_month_day> dataAssinatura;
    static const WireClass kWire;
    bool operator==(const contrato&) const = default;
};
inline constexpr WireField k_contrato[] = {
    WIRE_FIELD(contrato, codigoIbgeMunicipio),
    WIRE_FIELD(contrato, exercicioLicitacao),
    WIRE_FIELD(contrato, cpfCnpjFornecedor),
    WIRE_FIELD(contrato, codigoBarra),
    WIRE_FIELD(contrato, numeroContrato),
    WIRE_FIELD(contrato, valor),
    WIRE_FIELD(contrato, dataInicioVigencia),
    WIRE_FIELD(contrato, dataFimVigencia),
    WIRE_FIELD(contrato, dataAssinatura),
};
inline const WireClass contrato::kWire = WIRE_CLASS(contrato);

struct documentoPrestacao {
    std::optional<std::int32_t> codigoDocumento;
    std::optional<std::int32_t> codigoCompetencia;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataInicioPrazoEntrega;
    std::optional<std::chrono::year_month_day> dataTerminoPrazoEntrega;
    std::optional<std::chrono::year_month_day> dataInicioMovimentacao;
    std::optional<std::chrono::year_month_day> dataTerminoMovimentacao;
    std::optional<std::string> versaoSoftware;
    std::optional<std::string> aviso;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const documentoPrestacao&) const = default;
};
inline constexpr WireField k_documentoPrestacao[] = {
    WIRE_FIELD(documentoPrestacao, codigoDocumento),
    WIRE_FIELD(documentoPrestacao, codigoCompetencia),
    WIRE_FIELD(documentoPrestacao, descricao),
    WIRE_FIELD(documentoPrestacao, dataInicioPrazoEntrega),
    WIRE_FIELD(documentoPrestacao, dataTerminoPrazoEntrega),
    WIRE_FIELD(documentoPrestacao, dataInicioMovimentacao),
    WIRE_FIELD(documentoPrestacao, dataTerminoMovimentacao),
    WIRE_FIELD(documentoPrestacao, versaoSoftware),
    WIRE_FIELD(documentoPrestacao, aviso),
    WIRE_FIELD(documentoPrestacao, ativo),
};
inline const WireClass documentoPrestacao::kWire = WIRE_CLASS(documentoPrestacao);

struct evento {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> natureza;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const evento&) const = default;
};
inline constexpr WireField k_evento[] = {
    WIRE_FIELD(evento, codigo),
    WIRE_FIELD(evento, descricao),
    WIRE_FIELD(evento, dataAtualizacao),
    WIRE_FIELD(evento, natureza),
    WIRE_FIELD(evento, ativo),
};
inline const WireClass evento::kWire = WIRE_CLASS(evento);

struct eventoObrigaLicitacao {
    std::optional<std::int32_t> codigoEvento;
    std::optional<std::string> critica;
    std::optional<std::string> msgAviso;
    std::optional<std::string> msgErro;
    static const WireClass kWire;
    bool operator==(const eventoObrigaLicitacao&) const = default;
};
inline constexpr WireField k_eventoObrigaLicitacao[] = {
    WIRE_FIELD(eventoObrigaLicitacao, codigoEvento),
    WIRE_FIELD(eventoObrigaLicitacao, critica),
    WIRE_FIELD(eventoObrigaLicitacao, msgAviso),
    WIRE_FIELD(eventoObrigaLicitacao, msgErro),
};
inline const WireClass eventoObrigaLicitacao::kWire = WIRE_CLASS(eventoObrigaLicitacao);

struct eventoPermutacao {
    std::optional<std::int32_t> codigoEvento;
    std::optional<std::string> permevento;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> estorno;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const eventoPermutacao&) const = default;
};
inline constexpr WireField k_eventoPermutacao[] = {
    WIRE_FIELD(eventoPermutacao, codigoEvento),
    WIRE_FIELD(eventoPermutacao, permevento),
    WIRE_FIELD(eventoPermutacao, dataAtualizacao),
    WIRE_FIELD(eventoPermutacao, estorno),
    WIRE_FIELD(eventoPermutacao, ativo),
};
inline const WireClass eventoPermutacao::kWire = WIRE_CLASS(eventoPermutacao);

struct eventoRoteiro {
    std::optional<std::int32_t> subEvento;
    std::optional<std::int32_t> codigoEvento;
    std::optional<std::string> planoConta;
    std::optional<std::string> tipoOperacao;
    std::optional<std::string> excessoes;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const eventoRoteiro&) const = default;
};
inline constexpr WireField k_eventoRoteiro[] = {
    WIRE_FIELD(eventoRoteiro, subEvento),
    WIRE_FIELD(eventoRoteiro, codigoEvento),
    WIRE_FIELD(eventoRoteiro, planoConta),
    WIRE_FIELD(eventoRoteiro, tipoOperacao),
    WIRE_FIELD(eventoRoteiro, excessoes),
    WIRE_FIELD(eventoRoteiro, dataAtualizacao),
    WIRE_FIELD(eventoRoteiro, ativo),
};
inline const WireClass eventoRoteiro::kWire = WIRE_CLASS(eventoRoteiro);

struct extratoMunicipio {
    std::optional<std::int64_t> codigoOrgao;
    std::optional<std::int64_t> codigoMunicipio;
    std::optional<std::string> nomeOrgao;
    std::optional<std::int32_t> exercicio;
    std::optional<std::int32_t> competencia101;
    std::optional<std::int32_t> competencia102;
    std::optional<std::int32_t> competencia103;
    std::optional<std::int32_t> competencia104;
    std::optional<std::int32_t> competencia105;
    std::optional<std::int32_t> competencia106;
    std::optional<std::int32_t> competencia107;
    std::optional<std::int32_t> competencia108;
    std::optional<std::int32_t> competencia109;
    std::optional<std::int32_t> competencia110;
    std::optional<std::int32_t> competencia111;
    std::optional<std::int32_t> competencia112;
    static const WireClass kWire;
    bool operator==(const extratoMunicipio&) const = default;
};
inline constexpr WireField k_extratoMunicipio[] = {
    WIRE_FIELD(extratoMunicipio, codigoOrgao),
    WIRE_FIELD(extratoMunicipio, codigoMunicipio),
    WIRE_FIELD(extratoMunicipio, nomeOrgao),
    WIRE_FIELD(extratoMunicipio, exercicio),
    WIRE_FIELD(extratoMunicipio, competencia101),
    WIRE_FIELD(extratoMunicipio, competencia102),
    WIRE_FIELD(extratoMunicipio, competencia103),
    WIRE_FIELD(extratoMunicipio, competencia104),
    WIRE_FIELD(extratoMunicipio, competencia105),
    WIRE_FIELD(extratoMunicipio, competencia106),
    WIRE_FIELD(extratoMunicipio, competencia107),
    WIRE_FIELD(extratoMunicipio, competencia108),
    WIRE_FIELD(extratoMunicipio, competencia109),
    WIRE_FIELD(extratoMunicipio, competencia110),
    WIRE_FIELD(extratoMunicipio, competencia111),
    WIRE_FIELD(extratoMunicipio, competencia112),
};
inline const WireClass extratoMunicipio::kWire = WIRE_CLASS(extratoMunicipio);

struct fonteRecurso {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const fonteRecurso&) const = default;
};
inline constexpr WireField k_fonteRecurso[] = {
    WIRE_FIELD(fonteRecurso, codigo),
    WIRE_FIELD(fonteRecurso, descricao),
    WIRE_FIELD(fonteRecurso, dataAtualizacao),
    WIRE_FIELD(fonteRecurso, ativo),
};
inline const WireClass fonteRecurso::kWire = WIRE_CLASS(fonteRecurso);

struct fonteRecursoV1 {
    std::optional<std::int64_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const fonteRecursoV1&) const = default;
};
inline constexpr WireField k_fonteRecursoV1[] = {
    WIRE_FIELD(fonteRecursoV1, codigo),
    WIRE_FIELD(fonteRecursoV1, descricao),
    WIRE_FIELD(fonteRecursoV1, dataAtualizacao),
    WIRE_FIELD(fonteRecursoV1, ativo),
};
inline const WireClass fonteRecursoV1::kWire = WIRE_CLASS(fonteRecursoV1);

struct funcao {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const funcao&) const = default;
};
inline constexpr WireField k_funcao[] = {
    WIRE_FIELD(funcao, codigo),
    WIRE_FIELD(funcao, descricao),
    WIRE_FIELD(funcao, dataAtualizacao),
    WIRE_FIELD(funcao, ativo),
};
inline const WireClass funcao::kWire = WIRE_CLASS(funcao);

struct grupoFonteRecurso {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const grupoFonteRecurso&) const = default;
};
inline constexpr WireField k_grupoFonteRecurso[] = {
    WIRE_FIELD(grupoFonteRecurso, codigo),
    WIRE_FIELD(grupoFonteRecurso, descricao),
    WIRE_FIELD(grupoFonteRecurso, dataAtualizacao),
    WIRE_FIELD(grupoFonteRecurso, ativo),
};
inline const WireClass grupoFonteRecurso::kWire = WIRE_CLASS(grupoFonteRecurso);

struct historicoPadrao {
    std::optional<std::int32_t> codigo;
    std::optional<std::int32_t> codigoEvento;
    std::optional<std::string> descricao;
    std::optional<std::string> obs;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const historicoPadrao&) const = default;
};
inline constexpr WireField k_historicoPadrao[] = {
    WIRE_FIELD(historicoPadrao, codigo),
    WIRE_FIELD(historicoPadrao, codigoEvento),
    WIRE_FIELD(historicoPadrao, descricao),
    WIRE_FIELD(historicoPadrao, obs),
    WIRE_FIELD(historicoPadrao, dataAtualizacao),
    WIRE_FIELD(historicoPadrao, ativo),
};
inline const WireClass historicoPadrao::kWire = WIRE_CLASS(historicoPadrao);

struct iduso {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const iduso&) const = default;
};
inline constexpr WireField k_iduso[] = {
    WIRE_FIELD(iduso, codigo),
    WIRE_FIELD(iduso, descricao),
    WIRE_FIELD(iduso, dataAtualizacao),
    WIRE_FIELD(iduso, ativo),
};
inline const WireClass iduso::kWire = WIRE_CLASS(iduso);

struct municipios {
    std::optional<std::string> codigoIBGE;
    std::optional<std::string> nome;
    std::optional<XsdDateTime> dataUltimaAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const municipios&) const = default;
};
inline constexpr WireField k_municipios[] = {
    WIRE_FIELD(municipios, codigoIBGE),
    WIRE_FIELD(municipios, nome),
    WIRE_FIELD(municipios, dataUltimaAtualizacao),
    WIRE_FIELD(municipios, ativo),
};
inline const WireClass municipios::kWire = WIRE_CLASS(municipios);

struct ordenador {
    std::optional<std::string> codigoOrgao;
    std::optional<std::string> nome;
    std::optional<std::string> cpf;
    std::optional<std::chrono::year_month_day> dataInicio;
    std::optional<std::chrono::year_month_day> dataTermino;
    static const WireClass kWire;
    bool operator==(const ordenador&) const = default;
};
inline constexpr WireField k_ordenador[] = {
    WIRE_FIELD(ordenador, codigoOrgao),
    WIRE_FIELD(ordenador, nome),
    WIRE_FIELD(ordenador, cpf),
    WIRE_FIELD(ordenador, dataInicio),
    WIRE_FIELD(ordenador, dataTermino),
};
inline const WireClass ordenador::kWire = WIRE_CLASS(ordenador);

struct planoConta {
    std::optional<std::string> conta;
    std::optional<std::string> titulo;
    std::optional<std::string> funcao;
    std::optional<std::int32_t> sinal;
    std::optional<std::int32_t> pcaspFederacao;
    std::optional<std::string> superavit;
    std::optional<std::string> contaCorrente;
    std::optional<std::string> entidadeUtiliza;
    std::optional<std::string> escritura;
    std::optional<std::string> fundamento;
    std::optional<std::string> rpps;
    std::optional<std::int32_t> tamanho;
    std::optional<std::string> contaSemMascara;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const planoConta&) const = default;
};
inline constexpr WireField k_planoConta[] = {
    WIRE_FIELD(planoConta, conta),
    WIRE_FIELD(planoConta, titulo),
    WIRE_FIELD(planoConta, funcao),
    WIRE_FIELD(planoConta, sinal),
    WIRE_FIELD(planoConta, pcaspFederacao),
    WIRE_FIELD(planoConta, superavit),
    WIRE_FIELD(planoConta, contaCorrente),
    WIRE_FIELD(planoConta, entidadeUtiliza),
    WIRE_FIELD(planoConta, escritura),
    WIRE_FIELD(planoConta, fundamento),
    WIRE_FIELD(planoConta, rpps),
    WIRE_FIELD(planoConta, tamanho),
    WIRE_FIELD(planoConta, contaSemMascara),
    WIRE_FIELD(planoConta, dataAtualizacao),
    WIRE_FIELD(planoConta, ativo),
};
inline const WireClass planoConta::kWire = WIRE_CLASS(planoConta);

struct regraValidacao {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::string> critica;
    std::optional<std::string> msgAviso;
    std::optional<std::string> msgErro;
    static const WireClass kWire;
    bool operator==(const regraValidacao&) const = default;
};
inline constexpr WireField k_regraValidacao[] = {
    WIRE_FIELD(regraValidacao, codigo),
    WIRE_FIELD(regraValidacao, descricao),
    WIRE_FIELD(regraValidacao, critica),
    WIRE_FIELD(regraValidacao, msgAviso),
    WIRE_FIELD(regraValidacao, msgErro),
};
inline const WireClass regraValidacao::kWire = WIRE_CLASS(regraValidacao);

struct remessaEnviada {
    std::optional<std::int64_t> id;
    std::optional<std::string> codigo_competencia;
    std::optional<std::string> nome_competencia;
    std::optional<std::string> tipo_remessa;
    std::optional<std::int32_t> tem_rv;
    std::optional<std::string> nome_situacao;
    std::optional<std::int32_t> id_status_contabil;
    std::optional<std::string> nome_status_contabil;
    std::optional<std::chrono::year_month_day> data_envio;
    std::optional<std::chrono::year_month_day> inicio_processamento_contabil;
    std::optional<std::chrono::year_month_day> fim_processamento_contabil;
    std::optional<std::int32_t> id_status_folha;
    std::optional<std::string> nome_status_folha;
    std::optional<std::chrono::year_month_day> inicio_processamento_folha;
    std::optional<std::chrono::year_month_day> fim_processamento_folha;
    static const WireClass kWire;
    bool operator==(const remessaEnviada&) const = default;
};
inline constexpr WireField k_remessaEnviada[] = {
    WIRE_FIELD(remessaEnviada, id),
    WIRE_FIELD(remessaEnviada, codigo_competencia),
    WIRE_FIELD(remessaEnviada, nome_competencia),
    WIRE_FIELD(remessaEnviada, tipo_remessa),
    WIRE_FIELD(remessaEnviada, tem_rv),
    WIRE_FIELD(remessaEnviada, nome_situacao),
    WIRE_FIELD(remessaEnviada, id_status_contabil),
    WIRE_FIELD(remessaEnviada, nome_status_contabil),
    WIRE_FIELD(remessaEnviada, data_envio),
    WIRE_FIELD(remessaEnviada, inicio_processamento_contabil),
    WIRE_FIELD(remessaEnviada, fim_processamento_contabil),
    WIRE_FIELD(remessaEnviada, id_status_folha),
    WIRE_FIELD(remessaEnviada, nome_status_folha),
    WIRE_FIELD(remessaEnviada, inicio_processamento_folha),
    WIRE_FIELD(remessaEnviada, fim_processamento_folha),
};
inline const WireClass remessaEnviada::kWire = WIRE_CLASS(remessaEnviada);

struct saldoContabil {
    std::optional<std::string> codigoOrgao;
    std::optional<std::string> codigoConta;
    std::optional<std::int32_t> exercicio;
    std::optional<std::int32_t> mes;
    std::optional<std::int32_t> evento;
    std::optional<XsdDecimal> saldo;
    std::optional<std::int32_t> identificadorRemessa;
    static const WireClass kWire;
    bool operator==(const saldoContabil&) const = default;
};
inline constexpr WireField k_saldoContabil[] = {
    WIRE_FIELD(saldoContabil, codigoOrgao),
    WIRE_FIELD(saldoContabil, codigoConta),
    WIRE_FIELD(saldoContabil, exercicio),
    WIRE_FIELD(saldoContabil, mes),
    WIRE_FIELD(saldoContabil, evento),
    WIRE_FIELD(saldoContabil, saldo),
    WIRE_FIELD(saldoContabil, identificadorRemessa),
};
inline const WireClass saldoContabil::kWire = WIRE_CLASS(saldoContabil);

struct subFuncao {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const subFuncao&) const = default;
};
inline constexpr WireField k_subFuncao[] = {
    WIRE_FIELD(subFuncao, codigo),
    WIRE_FIELD(subFuncao, descricao),
    WIRE_FIELD(subFuncao, dataAtualizacao),
    WIRE_FIELD(subFuncao, ativo),
};
inline const WireClass subFuncao::kWire = WIRE_CLASS(subFuncao);

struct tipoAlteracaoOrcamentaria {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const tipoAlteracaoOrcamentaria&) const = default;
};
inline constexpr WireField k_tipoAlteracaoOrcamentaria[] = {
    WIRE_FIELD(tipoAlteracaoOrcamentaria, codigo),
    WIRE_FIELD(tipoAlteracaoOrcamentaria, descricao),
    WIRE_FIELD(tipoAlteracaoOrcamentaria, dataAtualizacao),
    WIRE_FIELD(tipoAlteracaoOrcamentaria, ativo),
};
inline const WireClass tipoAlteracaoOrcamentaria::kWire = WIRE_CLASS(tipoAlteracaoOrcamentaria);

struct tipoComprovanteFiscal {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const tipoComprovanteFiscal&) const = default;
};
inline constexpr WireField k_tipoComprovanteFiscal[] = {
    WIRE_FIELD(tipoComprovanteFiscal, codigo),
    WIRE_FIELD(tipoComprovanteFiscal, descricao),
    WIRE_FIELD(tipoComprovanteFiscal, dataAtualizacao),
    WIRE_FIELD(tipoComprovanteFiscal, ativo),
};
inline const WireClass tipoComprovanteFiscal::kWire = WIRE_CLASS(tipoComprovanteFiscal);

struct tipoInformacaoZelvani {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const tipoInformacaoZelvani&) const = default;
};
inline constexpr WireField k_tipoInformacaoZelvani[] = {
    WIRE_FIELD(tipoInformacaoZelvani, codigo),
    WIRE_FIELD(tipoInformacaoZelvani, descricao),
    WIRE_FIELD(tipoInformacaoZelvani, dataAtualizacao),
    WIRE_FIELD(tipoInformacaoZelvani, ativo),
};
inline const WireClass tipoInformacaoZelvani::kWire = WIRE_CLASS(tipoInformacaoZelvani);

struct tipoTransacaoBancaria {
    std::optional<std::int32_t> codigo;
    std::optional<std::string> descricao;
    std::optional<std::chrono::year_month_day> dataAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const tipoTransacaoBancaria&) const = default;
};
inline constexpr WireField k_tipoTransacaoBancaria[] = {
    WIRE_FIELD(tipoTransacaoBancaria, codigo),
    WIRE_FIELD(tipoTransacaoBancaria, descricao),
    WIRE_FIELD(tipoTransacaoBancaria, dataAtualizacao),
    WIRE_FIELD(tipoTransacaoBancaria, ativo),
};
inline const WireClass tipoTransacaoBancaria::kWire = WIRE_CLASS(tipoTransacaoBancaria);

struct unidadeGestora {
    std::optional<std::string> codigoMunicipio;
    std::optional<std::string> tipoOrgao;
    std::optional<std::string> nome;
    std::optional<std::string> cnpj;
    std::optional<std::string> codigoZelvani;
    std::optional<std::chrono::year_month_day> dataUltimaAtualizacao;
    std::optional<std::string> codigoZelvaniGestora;
    std::optional<std::chrono::year_month_day> dataAtivacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const unidadeGestora&) const = default;
};
inline constexpr WireField k_unidadeGestora[] = {
    WIRE_FIELD(unidadeGestora, codigoMunicipio),
    WIRE_FIELD(unidadeGestora, tipoOrgao),
    WIRE_FIELD(unidadeGestora, nome),
    WIRE_FIELD(unidadeGestora, cnpj),
    WIRE_FIELD(unidadeGestora, codigoZelvani),
    WIRE_FIELD(unidadeGestora, dataUltimaAtualizacao),
    WIRE_FIELD(unidadeGestora, codigoZelvaniGestora),
    WIRE_FIELD(unidadeGestora, dataAtivacao),
    WIRE_FIELD(unidadeGestora, ativo),
};
inline const WireClass unidadeGestora::kWire = WIRE_CLASS(unidadeGestora);

struct unidadeOrcamentaria {
    std::optional<std::string> codigoMunicipio;
    std::optional<std::string> tipoOrgao;
    std::optional<std::string> nome;
    std::optional<std::string> cnpj;
    std::optional<std::string> codigoZelvani;
    std::optional<std::chrono::year_month_day> dataUltimaAtualizacao;
    std::optional<std::string> ativo;
    static const WireClass kWire;
    bool operator==(const unidadeOrcamentaria&) const = default;
};
inline constexpr WireField k_unidadeOrcamentaria[] = {
    WIRE_FIELD(unidadeOrcamentaria, codigoMunicipio),
    WIRE_FIELD(unidadeOrcamentaria, tipoOrgao),
    WIRE_FIELD(unidadeOrcamentaria, nome),
    WIRE_FIELD(unidadeOrcamentaria, cnpj),
    WIRE_FIELD(unidadeOrcamentaria, codigoZelvani),
    WIRE_FIELD(unidadeOrcamentaria, dataUltimaAtualizacao),
    WIRE_FIELD(unidadeOrcamentaria, ativo),
};
inline const WireClass unidadeOrcamentaria::kWire = WIRE_CLASS(unidadeOrcamentaria);

struct versaoLog {
    std::optional<std::int32_t> exercicio;
    std::optional<std::string> versao;
    std::optional<std::string> logMudanca;
    static const WireClass kWire;
    bool operator==(const versaoLog&) const = default;
};
inline constexpr WireField k_versaoLog[] = {
    WIRE_FIELD(versaoLog, exercicio),
    WIRE_FIELD(versaoLog, versao),
    WIRE_FIELD(versaoLog, logMudanca),
};
inline const WireClass versaoLog::kWire = WIRE_CLASS(versaoLog);

}  // namespace webservice
