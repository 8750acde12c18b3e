#pragma once

#include <string>

namespace shell {

// The court's contact data shown on the about box. The page is also what the version check
// opens. Each is a setting of the settings file beside the executable (UTF-8; "\n" breaks
// the address into lines):
//
//     [Tribunal]
//     PaginaAnalisador=https://...
//     Email=...
//     Endereco=...\n...\n...
//
// and, when a key is absent, the default below.
struct CourtContact {
    std::string email = "suporte.analisador@krv-qv.example";
    std::string endereco = "Tribunal de Contas KRV/QV\nAv. das Contas Públicas, 1000\n00000-000 Capital";
    std::string pagina = "https://analisador.krv-qv.example/";
};

// The contact data with the page from the settings file.
CourtContact LeContato(const std::string& settings_file);

// Set by the start-up routine before the first window.
extern CourtContact Contato;

}  // namespace shell
