#pragma once

#include <cstdint>
#include <string_view>

#include "database/rule_result.h"
#include "objcomuns/short_string.h"

namespace database {

// Result of a check-digit calculator. Error selects the meaningful member: DVResult when
// the digits could be computed, Message when the text was not a number of the kind.
struct TDVResInt {
    // The check digits written in the number, read as one integer; -1 when they are not
    // a number, 0 when the number was given without them.
    std::int32_t DVOrig = 0;
    bool Error = false;
    // The computed check digits: first * 10 + second, or the single digit of a PIS/PASEP.
    std::int32_t DVResult = 0;
    objcomuns::ShortString<50> Message;
};

// The kind of number ValidaCGCCPF checks. With ditAmbos a CPF stands right-aligned in a
// 14-character field, after three zeros.
enum class TDocIDTipo { ditCPF, ditCGC, ditAmbos };

// CNPJ of 12 characters (body only) or 14 (body and check digits).
TDVResInt DVCGC(std::string_view pCodigo);
// CPF of 9 characters (body only) or 11.
TDVResInt DVCPF(std::string_view pCodigo);
// PIS/PASEP of 10 characters (body only) or 11.
TDVResInt DVPIS(std::string_view pCodigo);

// Passing: {true}. Failing: {false, "(CPF|CNPJ <argument>) <why>"}; a ditAmbos failure
// also carries a code: 1 when the number can only be a CNPJ, 2 when it could be either.
RuleResult ValidaCGCCPF(std::string_view pCGCCPF, TDocIDTipo pTipo);

// Passing: {true}. Failing: {false, "(PIS/PASEP <text>) <why>"}, where <why> is empty
// for a wrong check digit or a number of one repeated digit.
RuleResult ValidaPIS(std::string_view pPIS);

}  // namespace database
