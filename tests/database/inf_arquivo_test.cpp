/*
 * Tests that TInfArquivo's bounded text fields keep only their first characters when assigned: 30
 * for MunicipioStr, 7 for Orgao and 255 for MsgRemessaMesAnterior, while a 32-character Hash and
 * the not-started lot marker are kept whole.
 */
#include "database/inf_arquivo.h"

#include <gtest/gtest.h>

namespace {

using database::TInfArquivo;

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

}  // namespace
