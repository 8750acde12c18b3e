/*
 * Builds the overflow error that Currency raises, with a Windows-1252 message.
 */
#include "objcomuns/currency.h"

#include "objcomuns/cp1252.h"

namespace objcomuns {

CurrencyOverflow::CurrencyOverflow()
    : std::overflow_error("Valor monetário fora do limite de cálculo"_cp) {}

void Currency::Overflow() { throw CurrencyOverflow(); }

}  // namespace objcomuns
