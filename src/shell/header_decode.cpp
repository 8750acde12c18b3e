/*
 * Cuts a picked file's header into its fields using fixed column tables, and turns header values
 * into display and delivery texts. DecodificaCabecalho reads the layout at fixed columns and takes
 * its first three letters as the kind. It then cuts the other fields with that kind's row of
 * kColunas. NomeCompetencia names period codes from the two period tables, and NomeArquivoEntrega
 * and SenhaEntrega build the archive name and password from the file's fields.
 */
#include "shell/header_decode.h"

#include <algorithm>
#include <cstring>

#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/text.h"
#include "shell/generation.h"

namespace shell {

namespace {

using objcomuns::Copy;

// Columns (1-based first, length) of a header field in one layout kind; length 0: not read.
struct Coluna {
    std::size_t inicio;
    std::size_t tamanho;
};

struct ColunasDoTipo {
    std::string_view sigla;
    Coluna exercicio, municipio, competencia, cnpj, orgao;
};

// Both kinds share the year and municipality columns. The period sits at column 36 in BAL but at
// 43 in FPG, where columns 36 to 42 hold the body instead.
constexpr ColunasDoTipo kColunas[] = {
    {"BAL", {15, 4}, {19, 6}, {36, 3}, {87, 14}, {0, 0}},
    {"FPG", {15, 4}, {19, 6}, {43, 3}, {0, 0}, {36, 7}},
};

// The layout is cut at the same place for every kind, because the kind is only known from it.
constexpr Coluna kLayout{27, 9};

// A zero length gives an empty text without reading the header at all.
std::string Corta(std::string_view texto, Coluna coluna) {
    return coluna.tamanho == 0 ? std::string() : std::string(Copy(texto, coluna.inicio, coluna.tamanho));
}

struct NomePeriodo {
    int codigo;
    const char* nome;
};

// Monthly periods share their names between the budget-execution (101..112) and the
// payroll (121..132) codes; the others belong to budget execution only.
constexpr NomePeriodo kMeses[] = {
    {1, "Remessa Mensal - Janeiro"},  {2, "Remessa Mensal - Fevereiro"}, {3, "Remessa Mensal - Março"_cp},
    {4, "Remessa Mensal - Abril"},    {5, "Remessa Mensal - Maio"},      {6, "Remessa Mensal - Junho"},
    {7, "Remessa Mensal - Julho"},    {8, "Remessa Mensal - Agosto"},    {9, "Remessa Mensal - Setembro"},
    {10, "Remessa Mensal - Outubro"}, {11, "Remessa Mensal - Novembro"}, {12, "Remessa Mensal - Dezembro"},
};
constexpr NomePeriodo kAnuaisEXEC[] = {
    {113, "Remessa Mensal - Cnsld. Saldos"},
    {901, "Lei Orçamentária Anual"_cp},
    {999, "Balanço Geral"_cp},
};

}  // namespace

CabecalhoLido DecodificaCabecalho(std::string_view bytes) {
    // find gives npos when there is no zero byte, and the min turns that into the whole view.
    const std::string_view texto = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
    CabecalhoLido lido;
    lido.Layout = Corta(texto, kLayout);
    // For example, layout "BAL202500" gives "BAL", which picks the first row of kColunas.
    const std::string_view sigla = Copy(lido.Layout, 1, 3);
    for (const ColunasDoTipo& tipo : kColunas) {
        if (tipo.sigla != sigla) continue;
        lido.reconhecido = true;
        lido.Exercicio = Corta(texto, tipo.exercicio);
        lido.Municipio = Corta(texto, tipo.municipio);
        lido.Competencia = Corta(texto, tipo.competencia);
        lido.CNPJ = Corta(texto, tipo.cnpj);
        lido.Orgao = Corta(texto, tipo.orgao);
    }
    return lido;
}

bool LayoutAceito(std::string_view layout) { return layout == kLayoutEXEC || layout == kLayoutFP; }

std::string NomeCompetencia(std::string_view competencia, database::TZelvaniTipoArquivo tipo) {
    const std::optional<std::int32_t> codigo = objcomuns::TryStrToInt(competencia);
    if (codigo) {
        for (const NomePeriodo& mes : kMeses) {
            // Both ranges reach the same row: "103" matches 100+3 and "123" matches 120+3, and
            // both give the March name. This check runs for every file kind.
            if (*codigo == 100 + mes.codigo || *codigo == 120 + mes.codigo) return mes.nome;
        }
        // Annual codes are named only when the file is not payroll.
        if (tipo != database::TZelvaniTipoArquivo::etaFP) {
            for (const NomePeriodo& periodo : kAnuaisEXEC) {
                if (*codigo == periodo.codigo) return periodo.nome;
            }
        }
    }
    // A code that is not a number or matches no table, such as "150", gives "150 - CÓDIGO
    // INVÁLIDO".
    return std::string(competencia) + " - CÓDIGO INVÁLIDO"_cp;
}

std::string NomeArquivoEntrega(const database::TInfArquivo& arquivo) {
    // For example, sigla BAL, exercise 2025, municipality 123456, period 103 and body 45 give
    // "zv2025_BAL2025_123456_cmp103_und45.zip".
    return "zv" + std::to_string(kAnoPrograma) + "_" + arquivo.TpArquivoSiglaStr.str() + arquivo.Exercicio.str() + "_" +
           arquivo.Municipio.str() + "_cmp" + arquivo.Competencia.str() + "_und" + arquivo.Orgao.str() + ".zip";
}

std::string SenhaEntrega(std::string_view base, std::string_view orgao, std::string_view competencia) {
    // The body is turned into a number and back, so "45" becomes ten zero-padded digits before the
    // period code is appended.
    return std::string(base) + objcomuns::dmlib::StrZero(objcomuns::StrToInt(orgao), 10) + std::string(competencia);
}

}  // namespace shell
