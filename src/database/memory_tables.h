#pragma once

// Rows of the data module's in-memory rule tables. Texts are cut to their size when
// stored (ShortString), money is exact (Currency), and a date that was never given
// stays empty.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "objcomuns/currency.h"
#include "database/memory_table.h"
#include "objcomuns/short_string.h"

namespace database {

using Date = std::optional<std::chrono::year_month_day>;
using DateTime = std::optional<std::chrono::sys_seconds>;

// cdExptEventos: one excepted account of an event's script and operation.
struct ExptEventoRow {
    std::int32_t Evento = 0;
    objcomuns::ShortString<1> OP;
    objcomuns::ShortString<11> Conta;
};

// cdRegEventos: one accounting event.
struct RegEventoRow {
    std::int32_t Evento = 0;
    objcomuns::ShortString<255> Descricao;
    objcomuns::ShortString<1> Natureza;
    objcomuns::ShortString<1> PartidaSimples;
    objcomuns::Currency ValorAcu;
};

// cdEventos: one script row of an event.
struct EventoRow {
    std::int32_t Evento = 0;
    std::int32_t ID = 0;
    objcomuns::ShortString<1> OP;
    objcomuns::ShortString<11> Conta;
};

// cdHP: one standard history of an event.
struct HPRow {
    std::int32_t Evento = 0;
    std::int32_t HP = 0;
};

// cdReceitas and cdDespesas: one revenue or expense classification.
struct ClassificacaoRow {
    objcomuns::ShortString<10> Conta;
    objcomuns::ShortString<255> Descricao;
    objcomuns::ShortString<1> Analit;
};

// cdOrdenadores and cdContadores: one authorising officer or accountant of a body.
struct ResponsavelRow {
    objcomuns::ShortString<10> Orgao;
    objcomuns::ShortString<11> CPF;
    Date PerInicial;
    Date PerFinal;
};

// cdEventosMural: an event that requires a bidding contract.
struct EventoMuralRow {
    std::int32_t Evento = 0;
    objcomuns::ShortString<1> Criticar;
    objcomuns::ShortString<200> MsgAviso;
    objcomuns::ShortString<200> MsgErro;
};

// cdContratos: a contract (nothing fills this table).
struct ContratoRow {
    objcomuns::ShortString<14> CNPJFornecedor;
    objcomuns::ShortString<48> CodigoBarra;
    objcomuns::ShortString<48> NumeroContrato;
    objcomuns::Currency Valor;
    DateTime InicioVigencia;
    DateTime FimVigencia;
};

// cdRegErrContratos: the contract errors accumulated for one event.
struct RegErrContratoRow {
    std::int32_t EVENTO = 0;
    objcomuns::ShortString<14> FORNECEDOR;
    objcomuns::ShortString<48> CONTRATO;
    objcomuns::Currency VALORACU;
    std::int32_t QDEACU = 0;
};

// cdCCBanco: one registered bank account of the body.
struct CCBancoRow {
    objcomuns::ShortString<10> ORGAO;
    objcomuns::ShortString<3> BANCO;
    objcomuns::ShortString<10> AGENCIA;
    objcomuns::ShortString<10> AGENCIA_NUM;
    objcomuns::ShortString<10> AGENCIA_DV;
    objcomuns::ShortString<10> CONTA;
    objcomuns::ShortString<10> CONTA_NUM;
    objcomuns::ShortString<10> CONTA_DV;
    objcomuns::ShortString<100> DESCRICAO;
    objcomuns::ShortString<3> APLICACAO;
};

// cdExtrato: one body of the municipality with its deliveries per month of one year.
struct ExtratoRow {
    objcomuns::ShortString<10> ORGAO;
    objcomuns::ShortString<255> ORGAO_NOME;
    std::int32_t EXERCICIO = 0;
    std::int32_t C101 = 0;
    std::int32_t C102 = 0;
    std::int32_t C103 = 0;
    std::int32_t C104 = 0;
    std::int32_t C105 = 0;
    std::int32_t C106 = 0;
    std::int32_t C107 = 0;
    std::int32_t C108 = 0;
    std::int32_t C109 = 0;
    std::int32_t C110 = 0;
    std::int32_t C111 = 0;
    std::int32_t C112 = 0;
    objcomuns::ShortString<3> DECL_BG;

    // The set-up fetches the statement of the year before too: a row counts for a file only
    // when it is of the file's year ("2025", as the header gives it).
    bool DoExercicio(std::string_view exercicio) const { return std::to_string(EXERCICIO) == exercicio; }
};

// cdOrdCntQRT: an authorising officer ("1") or accountant ("2") of a municipality's body.
struct OrdCntRow {
    objcomuns::ShortString<1> ORDENADOR_CONTADOR;
    objcomuns::ShortString<10> ORGAO;
    objcomuns::ShortString<100> NOME;
    objcomuns::ShortString<11> CPF;
    DateTime DATAINICIO;
    DateTime DATAFIM;
};

}  // namespace database
