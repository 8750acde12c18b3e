#pragma once

#include <string>
#include <string_view>

#include "database/inf_arquivo.h"

namespace shell {

// The header fields of a picked file, cut from its first line at the columns of its layout.
// Texts are taken as written (Windows-1252 bytes, untrimmed).
struct CabecalhoLido {
    std::string Layout;
    std::string Exercicio;
    std::string Municipio;
    std::string Competencia;
    std::string CNPJ;   // budget execution only
    std::string Orgao;  // payroll only
    bool reconhecido = false;  // the layout kind was "BAL" or "FPG"
};

// How many bytes of a file the header is read from.
inline constexpr std::size_t kTamanhoCabecalho = 500;

// The header text (the bytes up to the first zero byte) cut at the columns of its kind; a
// text whose layout begins with neither "BAL" nor "FPG" gives the layout only.
CabecalhoLido DecodificaCabecalho(std::string_view bytes);

// The two accepted layouts, and whether a layout is one of them.
inline constexpr std::string_view kLayoutEXEC = "BAL202500";
inline constexpr std::string_view kLayoutFP = "FPG202500";
bool LayoutAceito(std::string_view layout);

// Name of a period code as the information area shows it; a code the file kind does not
// deliver gives the code followed by " - CÓDIGO INVÁLIDO".
std::string NomeCompetencia(std::string_view competencia, database::TZelvaniTipoArquivo tipo);

// Suggested name of the delivery archive:
// "zv2025_<sigla><exercício>_<município>_cmp<competência>_und<órgão>.zip".
std::string NomeArquivoEntrega(const database::TInfArquivo& arquivo);

// The delivery archive's password: the configured base, the body as ten digits and the
// period code. Built for one generation and kept nowhere.
std::string SenhaEntrega(std::string_view base, std::string_view orgao, std::string_view competencia);

}  // namespace shell
