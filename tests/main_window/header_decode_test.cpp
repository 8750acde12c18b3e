/*
 * Checks three helpers without a window: cutting a fixed-column header line into a CabecalhoLido
 * by its layout, naming a period from its code and file kind, and building the delivery archive's
 * name and password. The header tests build lines with Linha, so each expected value sits at a
 * known column.
 */
#include <gtest/gtest.h>

#include <string>

#include "objcomuns/cp1252.h"
#include "shell/header_decode.h"

namespace {

using database::TZelvaniTipoArquivo;
using shell::CabecalhoLido;
using shell::DecodificaCabecalho;

// A header line with the given texts at 1-based columns, blanks elsewhere.
std::string Linha(std::initializer_list<std::pair<std::size_t, std::string>> campos, std::size_t tamanho = 200) {
    // Starts all blanks so columns not given read as spaces.
    std::string linha(tamanho, ' ');
    // Columns are 1-based, so the text overwrites from index coluna - 1; with {15, "2025"} the
    // year fills indices 14 to 17 and the line keeps its length while each text fits.
    for (const auto& [coluna, texto] : campos) linha.replace(coluna - 1, texto.size(), texto);
    return linha;
}

TEST(HeaderDecode, EachLayoutIsCutAtItsOwnColumns) {
    // The BAL layout reads the year at 15, the municipality at 19, the layout at 27, the period at
    // 36 and the CNPJ at 87; the "999" at 43 is not read for this layout.
    const CabecalhoLido bal = DecodificaCabecalho(
        Linha({{15, "2025"}, {19, "123456"}, {27, "BAL202500"}, {36, "101"}, {43, "999"}, {87, "11222333000181"}}));
    EXPECT_TRUE(bal.reconhecido);
    EXPECT_EQ(bal.Layout, "BAL202500");
    EXPECT_EQ(bal.Exercicio, "2025");
    EXPECT_EQ(bal.Municipio, "123456");
    EXPECT_EQ(bal.Competencia, "101");
    EXPECT_EQ(bal.CNPJ, "11222333000181");
    EXPECT_EQ(bal.Orgao, "") << "the body of a budget-execution file comes from the body look-up";

    // The payroll layout reads column 36 as the body and column 43 as the period, so the same line
    // positions mean different fields by layout.
    const CabecalhoLido fpg = DecodificaCabecalho(
        Linha({{15, "2025"}, {19, "431490"}, {27, "FPG202500"}, {36, "0000101"}, {43, "121"}, {87, "11222333000181"}}));
    EXPECT_EQ(fpg.Competencia, "121");
    EXPECT_EQ(fpg.Orgao, "0000101");
    EXPECT_EQ(fpg.CNPJ, "") << "a payroll header has no CNPJ";
}

TEST(HeaderDecode, OtherLayoutsGiveTheLayoutOnlyAndAZeroByteEndsTheHeader) {
    const CabecalhoLido outro = DecodificaCabecalho(Linha({{15, "2025"}, {19, "123456"}, {27, "XYZ202500"}}));
    EXPECT_FALSE(outro.reconhecido);
    EXPECT_EQ(outro.Layout, "XYZ202500");
    EXPECT_EQ(outro.Municipio, "");

    std::string cortado = Linha({{19, "123456"}, {27, "BAL202500"}, {36, "101"}});
    // The layout starts at column 27, so only columns 27 to 29 ("BAL") come before the zero byte.
    cortado[29] = '\0';  // column 30
    EXPECT_EQ(DecodificaCabecalho(cortado).Layout, "BAL") << "bytes after a zero byte are not read";
    // Three bytes end before column 27, so the layout is empty, not an error.
    EXPECT_EQ(DecodificaCabecalho("000").Layout, "") << "a short file gives what it has";
}

TEST(HeaderDecode, PeriodNamesByCodeAndKind) {
    struct Caso {
        const char* codigo;
        TZelvaniTipoArquivo tipo;
        std::string nome;
    };
    // The same code can be valid for one kind and not the other: 113 and 999 name periods only for
    // etaEXEC, and a code that is not a known number reads as the code followed by " - CÓDIGO
    // INVÁLIDO".
    const Caso casos[] = {
        {"101", TZelvaniTipoArquivo::etaEXEC, "Remessa Mensal - Janeiro"},
        {"103", TZelvaniTipoArquivo::etaEXEC, "Remessa Mensal - Março"_cp},
        {"132", TZelvaniTipoArquivo::etaFP, "Remessa Mensal - Dezembro"},
        {"113", TZelvaniTipoArquivo::etaEXEC, "Remessa Mensal - Cnsld. Saldos"},
        {"901", TZelvaniTipoArquivo::etaEXEC, "Lei Orçamentária Anual"_cp},
        {"999", TZelvaniTipoArquivo::etaEXEC, "Balanço Geral"_cp},
        {"113", TZelvaniTipoArquivo::etaFP, "113 - CÓDIGO INVÁLIDO"_cp},
        {"999", TZelvaniTipoArquivo::etaFP, "999 - CÓDIGO INVÁLIDO"_cp},
        {"114", TZelvaniTipoArquivo::etaEXEC, "114 - CÓDIGO INVÁLIDO"_cp},
        {"1X1", TZelvaniTipoArquivo::etaEXEC, "1X1 - CÓDIGO INVÁLIDO"_cp},
    };
    for (const Caso& caso : casos) EXPECT_EQ(shell::NomeCompetencia(caso.codigo, caso.tipo), caso.nome) << caso.codigo;
}

TEST(HeaderDecode, ArchiveNameAndPassword) {
    database::TInfArquivo arquivo;
    arquivo.TpArquivoSiglaStr = "BAL";
    arquivo.Exercicio = "2025";
    arquivo.Municipio = "123456";
    arquivo.Competencia = "101";
    arquivo.Orgao = "0000001";
    // Traced: "zv" + year, "_" + sigla + year, "_" + municipality, "_cmp" + period, "_und" + body,
    // then ".zip".
    EXPECT_EQ(shell::NomeArquivoEntrega(arquivo), "zv2025_BAL2025_123456_cmp101_und0000001.zip");
    // The body "0001234" appears zero-padded to ten digits between the base and the period "101".
    EXPECT_EQ(shell::SenhaEntrega("base", "0001234", "101"), "base0000001234101");
}

}  // namespace
