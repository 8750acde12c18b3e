/*
 * Builds the three RecordResult values that routing returns when no handler answers for the
 * record. Each message names the record's sequential and type.
 */
#include "objcomuns/record_result.h"

namespace objcomuns {
namespace {

constexpr int kUnknownTypeCode = -2;

std::string UnknownTypeMessage(int sequencial, std::string_view tipo) {
    return "Registro Desconhecido. Linha- <<" + std::to_string(sequencial) + ">> Registro " + std::string(tipo);
}

}  // namespace

RecordResult RecordResult::AcceptedWithoutHandler(int sequencial, std::string_view tipo) {
    return {false, true, 0, "Linha - <<" + std::to_string(sequencial) + ">> Registro " + std::string(tipo) + " (OK)"};
}

RecordResult RecordResult::UnknownType(int sequencial, std::string_view tipo) {
    return {false, false, kUnknownTypeCode, UnknownTypeMessage(sequencial, tipo)};
}

RecordResult RecordResult::NoSubModule(int sequencial, std::string_view tipo) {
    // Same code and message as UnknownType, but with the error flag set.
    return {true, false, kUnknownTypeCode, UnknownTypeMessage(sequencial, tipo)};
}

}  // namespace objcomuns
