#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "objcomuns/field.h"
#include "objcomuns/register_module.h"

namespace analysis {

// "Erro na execução do registro: ", the lead of every message about an error a record
// raised while it was handled.
extern const std::string kErroNaExecucao;

// Where a record stands in the file being read: its sequential as written (columns 4-13)
// when that is a number, otherwise its position among the records read, and its type as
// read. A record whose sequential cannot be read must still be found by the user.
struct LugarDoRegistro {
    std::int32_t sequencial = 0;  // the sequential, or the position when it is not a number
    bool porPosicao = false;
    std::string tipo;

    // "sequencial 0000000007, tipo 041", or "posição 7 do arquivo, tipo 04" (Windows-1252).
    std::string Texto() const;
};

// The record's place: record is what was read (type, sequential, ...), posicao its
// position among the records of the run (from 1), tipo the type as read.
LugarDoRegistro LugarNoArquivo(std::string_view record, std::int32_t posicao, std::string_view tipo);
// The same from the record's sequential as read (columns 4-13), once its bytes are gone.
LugarDoRegistro LugarDoSequencial(std::string_view sequencial, std::int32_t posicao, std::string_view tipo);

// The place of the record a module holds (its sequential was read by ProcessaRegistro).
LugarDoRegistro LugarNoModulo(const objcomuns::TAnalisadorRegistroPC2003& modulo);

// An error that ended the handling of one record, its message naming the record (and the
// field, when a field's check raised) in Portuguese:
//   "Erro na execução do registro: sequencial 0000000007, tipo 041, campo Situação: <cause>"
// The payroll loop has no guard per record: this is what reaches its caller, who shows it
// in a box without the log's columns.
class ErroNoRegistro : public std::runtime_error {
public:
    ErroNoRegistro(const LugarDoRegistro& lugar, const objcomuns::TZelvani2003Field* campo,
                   const std::exception& causa);
};

// The cause of an error in the user's words: a text the database could not convert for a
// rule's parameter is named with its value, any other database error keeps its first line
// after a Portuguese lead; other errors (already the analysis' own) are kept.
std::string CausaDoErro(const std::exception& causa);

}  // namespace analysis
