#pragma once

#include <string_view>

#include "webservice/wire_entities.h"

// The list types of the service's schema, each under its own name; two list types may hold
// the same entity class.

namespace webservice {

struct listaCompetencia : WireList<competencia> { static constexpr std::string_view kName = "listaCompetencia"; };
struct listaCompetenciaConfig : WireList<competencia> { static constexpr std::string_view kName = "listaCompetenciaConfig"; };
struct listaContaBancaria : WireList<contaBancaria> { static constexpr std::string_view kName = "listaContaBancaria"; };
struct listaContaDespesa : WireList<contaDespesa> { static constexpr std::string_view kName = "listaContaDespesa"; };
struct listaContaDespesaExercicio : WireList<contaDespesa> { static constexpr std::string_view kName = "listaContaDespesaExercicio"; };
struct listaContaReceita : WireList<contaReceita> { static constexpr std::string_view kName = "listaContaReceita"; };
struct listaContaReceitaExercicio : WireList<contaReceita> { static constexpr std::string_view kName = "listaContaReceitaExercicio"; };
struct listaContador : WireList<contador> { static constexpr std::string_view kName = "listaContador"; };
struct listaContrato : WireList<contrato> { static constexpr std::string_view kName = "listaContrato"; };
struct listaDocumentoPrestacao : WireList<documentoPrestacao> { static constexpr std::string_view kName = "listaDocumentoPrestacao"; };
struct listaEvento : WireList<evento> { static constexpr std::string_view kName = "listaEvento"; };
struct listaEventoObrigaLicitacao : WireList<eventoObrigaLicitacao> { static constexpr std::string_view kName = "listaEventoObrigaLicitacao"; };
struct listaEventoPermuta : WireList<eventoPermutacao> { static constexpr std::string_view kName = "listaEventoPermuta"; };
struct listaEventoRoteiro : WireList<eventoRoteiro> { static constexpr std::string_view kName = "listaEventoRoteiro"; };
struct listaExtratoPrestacaoMunicipio : WireList<extratoMunicipio> { static constexpr std::string_view kName = "listaExtratoPrestacaoMunicipio"; };
struct listaFonteRecurso : WireList<fonteRecurso> { static constexpr std::string_view kName = "listaFonteRecurso"; };
struct listaFonteRecursoV1 : WireList<fonteRecursoV1> { static constexpr std::string_view kName = "listaFonteRecursoV1"; };
struct listaFuncao : WireList<funcao> { static constexpr std::string_view kName = "listaFuncao"; };
struct listaGestora : WireList<unidadeGestora> { static constexpr std::string_view kName = "listaGestora"; };
struct listaGrupoFonteRecurso : WireList<grupoFonteRecurso> { static constexpr std::string_view kName = "listaGrupoFonteRecurso"; };
struct listaHistoricoPadrao : WireList<historicoPadrao> { static constexpr std::string_view kName = "listaHistoricoPadrao"; };
struct listaIduso : WireList<iduso> { static constexpr std::string_view kName = "listaIduso"; };
struct listaMercadoria : WireList<codigoMercadoria> { static constexpr std::string_view kName = "listaMercadoria"; };
struct listaMunicipio : WireList<municipios> { static constexpr std::string_view kName = "listaMunicipio"; };
struct listaOrdenador : WireList<ordenador> { static constexpr std::string_view kName = "listaOrdenador"; };
struct listaPlanoConta : WireList<planoConta> { static constexpr std::string_view kName = "listaPlanoConta"; };
struct listaRegraValidacao : WireList<regraValidacao> { static constexpr std::string_view kName = "listaRegraValidacao"; };
struct listaRemessaEnviada : WireList<remessaEnviada> { static constexpr std::string_view kName = "listaRemessaEnviada"; };
struct listaSaldoContabil : WireList<saldoContabil> { static constexpr std::string_view kName = "listaSaldoContabil"; };
struct listaSaldoContabilMunicipio : WireList<saldoContabil> { static constexpr std::string_view kName = "listaSaldoContabilMunicipio"; };
struct listaSubFuncao : WireList<subFuncao> { static constexpr std::string_view kName = "listaSubFuncao"; };
struct listaTipoAlteracaoOrcamentaria : WireList<tipoAlteracaoOrcamentaria> { static constexpr std::string_view kName = "listaTipoAlteracaoOrcamentaria"; };
struct listaTipoComprovanteFiscal : WireList<tipoComprovanteFiscal> { static constexpr std::string_view kName = "listaTipoComprovanteFiscal"; };
struct listaTipoInformacaoZelvani : WireList<tipoInformacaoZelvani> { static constexpr std::string_view kName = "listaTipoInformacaoZelvani"; };
struct listaTipoTransacaoBancaria : WireList<tipoTransacaoBancaria> { static constexpr std::string_view kName = "listaTipoTransacaoBancaria"; };
struct listaUnidade : WireList<unidadeOrcamentaria> { static constexpr std::string_view kName = "listaUnidade"; };
struct listaUnidadeGeral : WireList<unidadeOrcamentaria> { static constexpr std::string_view kName = "listaUnidadeGeral"; };
struct listaVersaoAnalisador : WireList<versaoLog> { static constexpr std::string_view kName = "listaVersaoAnalisador"; };

}  // namespace webservice
