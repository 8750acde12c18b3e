#include "database/inf_arquivo.h"

#include <gtest/gtest.h>

#include "support/fake_main_window.h"

namespace {

using objcomuns::Currency;
using objcomuns::ShortString;
using database::TInfArquivo;

TEST(ShortString, CutsToItsBoundWhenStored) {
    const objcomuns::ShortString<3> fits = "101";
    EXPECT_EQ(fits, "101");
    objcomuns::ShortString<3> cut = std::string("1234");
    EXPECT_EQ(cut, "123");
    cut = "9";
    EXPECT_EQ(cut, "9");
    const objcomuns::ShortString<2> accents = "\xC1\xC9\xCD";  // bytes, not letters, are counted
    EXPECT_EQ(accents, "\xC1\xC9");
}

TEST(TInfArquivo, BoundedFieldsKeepTheirFirstCharacters) {
    TInfArquivo info;
    info.MunicipioStr = "SAO JOSE DO VALE DO RIO PRETO DE CIMA";
    EXPECT_EQ(info.MunicipioStr, "SAO JOSE DO VALE DO RIO PRETO ");
    EXPECT_EQ(info.MunicipioStr.size(), 30u);

    info.Orgao = "12345678";
    EXPECT_EQ(info.Orgao, "1234567");
    info.Lote_Id = database::kLoteIdNaoIniciado;
    EXPECT_EQ(info.Lote_Id, "_not-init_");
    info.Hash = "0123456789ABCDEF0123456789ABCDEF";
    EXPECT_EQ(info.Hash.size(), 32u);
    info.MsgRemessaMesAnterior = std::string(300, 'x');
    EXPECT_EQ(info.MsgRemessaMesAnterior.size(), 255u);
}

TEST(TInfArquivo, StartsEmptyUntilTheProgramFillsIt) {
    const TInfArquivo info;
    EXPECT_FALSE(info.StartupOK);
    EXPECT_FALSE(info.Analisando);
    EXPECT_FALSE(info.ArquivoValido);
    EXPECT_TRUE(info.Competencia.empty());
    EXPECT_TRUE(info.Lote_Id.empty());
    EXPECT_EQ(info.Registros, 0);
    EXPECT_EQ(info.TpArquivo, database::TZelvaniTipoArquivo::etaEXEC);
    EXPECT_EQ(info.Lote_TotAcumD, objcomuns::Currency());
}

TEST(Currency, HoldsFileCentsExactly) {
    objcomuns::Currency total;
    for (int i = 0; i < 10; ++i) total += objcomuns::Currency::FromCents(10);  // ten times 0.10
    EXPECT_EQ(total, objcomuns::Currency::FromCents(100));
    EXPECT_EQ(total.TenThousandths(), 10000);
    EXPECT_EQ(total.Cents(), 100);
    EXPECT_DOUBLE_EQ(total.ToDouble(), 1.0);
    EXPECT_LT(objcomuns::Currency::FromCents(-1), objcomuns::Currency());
    EXPECT_EQ(objcomuns::Currency::FromCents(999'999'999'999'99).Cents(), 999'999'999'999'99);
}

TEST(PrincipalFrm, TheGlobalReachesTheWindowsRecord) {
    EXPECT_EQ(database::principalFRM, nullptr);
    {
        testsupport::FakeMainWindow window;
        ASSERT_EQ(database::principalFRM, &window);
        database::principalFRM->InfArquivo.Competencia = "101";
        EXPECT_EQ(window.InfArquivo.Competencia, "101");
        EXPECT_FALSE(database::principalFRM->EhHomologacao());
        window.Homologacao = true;
        EXPECT_TRUE(database::principalFRM->EhHomologacao());
    }
    EXPECT_EQ(database::principalFRM, nullptr);
}

}  // namespace
