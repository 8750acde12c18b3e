#pragma once

#include <functional>
#include <string>

namespace shell {

// The main window's commands that open the other windows.

// "Visualizar Tabelas de Apoio": the one support-table viewer, made when there is none.
void actVisualizarTabelasExecute();

// "Visualizar Órgãos e Autoridades do Município": the one bodies viewer, made when there
// is none; `municipio` answers the chosen municipality's code.
void actVisualizarOrgaosExecute(std::function<std::string()> municipio);

// "Log de alterações": the change-log window, modally.
void actLogExecute();

}  // namespace shell
