#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// Month name of a monthly execution period code ("101" "Janeiro" .. "112" "Dezembro");
// empty for any other code. Names are Windows-1252 bytes.
std::string GetMesCompetencia(std::string_view pCompetencia);

// Name of the month before a monthly execution period code; before January ("101") comes
// the budget law, "LOA". Empty for any other code.
std::string GetMesAnteriorCompetencia(std::string_view pCompetencia);

}  // namespace objcomuns
