#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "objcomuns/record_result.h"
#include "objcomuns/register_module.h"

namespace analysis {

// The record handler of a file's root module, the header register 000 of both file kinds:
// a 000 record is loaded and stored through `gravar`; any other type goes to the first
// sub-module that accepts it. The event-trace messages along the way are the same for both
// drivers (each driver decides whether its log keeps them).
std::optional<objcomuns::RecordResult> ProcessaRegistroDaRaiz(
    objcomuns::TAnalisadorRegistroPC2003& raiz, const std::string& p_TipoRegistro, std::int32_t p_sequencia,
    std::string_view p_DadosTXT, const std::function<std::optional<objcomuns::RecordResult>()>& gravar);

}  // namespace analysis
