#pragma once

#include <string_view>

#include "objcomuns/cp1252.h"
#include "objcomuns/field.h"
#include "objcomuns/register_module.h"

namespace mod_exec {

// What the registers after the header share: the refusal of any record after the trailer
// and the field checks that read alike in several of them. Each check logs its error about
// modulo's record through the root's LogMessage and leaves the verdict alone.

// Logged, and nothing else done, for every record after a 999.
inline constexpr std::string_view kMsgRegistroAposEncerramento =
    "Um registro 999 já foi processado, não pode haver mais registros no arquivo após o mesmo"_cp;

// The text fills the field's whole length with c alone: a blank filler, a part all zeros.
bool PreencheCampo(std::string_view texto, const objcomuns::TZelvani2003Field& campo, char c);

// A filler holding anything but blanks (a blank filler reads null).
void ValidaFiller(objcomuns::TAnalisadorRegistroPC2003& modulo, const objcomuns::TZelvani2003Field& campo);

// The managing unit of a balance or batch header record. In a monthly delivery (period
// code "101" to "112", compared as text) the unit must be the delivering body: its
// integer value, written with at least 7 digits, equals Orgao (a unit that is not a
// whole number never does). For any other period the unit must be one that ValidaOrgao
// accepts.
void ValidaUnidadeGestora(objcomuns::TAnalisadorRegistroPC2003& modulo, const objcomuns::TZelvani2003Field& campo);

// An accounting event: it must have script rows (cdEventos), and a budget-law file
// (period code "901") may carry only the events 1100, 1101, 1102 and 2000.
void ValidaCodigoEvento(objcomuns::TAnalisadorRegistroPC2003& modulo, std::string_view evento);

}  // namespace mod_exec
