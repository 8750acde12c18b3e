// The support-table writers: look-up by key, update in place or insert, texts cut to the
// column's width, and the rules of the tables that differ.

#include "ws_consumer/support_table_writer.h"

#include <gtest/gtest.h>

#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "support/open_data_module.h"
#include "support/sql_helpers.h"

namespace {

using ws_consumer::SupportTableWriter;
using ws_consumer::WireRecord;
using Rows = std::vector<std::vector<std::string>>;

// Each test opens its own data module. The writers are driven directly with built records, and no
// service is involved.
class SupportTableWriterTest : public ::testing::Test {
protected:
    // Writes the entries as one reply does, through one writer.
    void Write(const ws_consumer::SupportTable& table, const std::vector<WireRecord>& entries) {
        // One writer per call stands for one reply. Rows that earlier calls wrote are seen only
        // through the table.
        SupportTableWriter writer(open.dm, table);
        for (const WireRecord& e : entries) writer.Gravar(e);
    }

    Rows Select(const std::string& sql) { return testsupport::SqlRows(open.dm.mainDB, open.dm.mainTM, sql); }

    testsupport::OpenDataModule open;
};

// Builds a record with the codigo and descricao fields that the plain code-and-description tables
// read.
WireRecord Codigo(std::string codigo, std::string descricao) {
    return WireRecord().Set("codigo", std::move(codigo)).Set("descricao", std::move(descricao));
}

// The first write inserts 122 and 301. The second updates 301 in place and inserts 361. Row 122,
// which the second write does not name, is kept, so a writer never deletes.
TEST_F(SupportTableWriterTest, UpdatesAFoundRowInPlaceInsertsTheOthersAndKeepsRowsNotNamed) {
    Write(ws_consumer::kSubFuncoes, {Codigo("122", "ADMINISTRAÇÃO GERAL"_cp), Codigo("301", "ATENCAO")});
    Write(ws_consumer::kSubFuncoes, {Codigo("301", "ATENÇÃO BÁSICA"_cp), Codigo("361", "ENSINO")});
    EXPECT_EQ(Select("select codsubfuncao, descricao from aux_subfuncao order by 1"),
              (Rows{{"122", "ADMINISTRAÇÃO GERAL"_cp}, {"301", "ATENÇÃO BÁSICA"_cp}, {"361", "ENSINO"}}));
}

TEST_F(SupportTableWriterTest, TheLastOfEqualKeysInOneReplyWins) {
    // The second entry with key 10 finds the row the first one inserted and updates it, leaving
    // one row.
    Write(ws_consumer::kFuncoes, {Codigo("10", "SAUDE"), Codigo("10", "SAÚDE"_cp)});
    EXPECT_EQ(Select("select codfuncao, descricao from aux_funcao"), (Rows{{"10", "SAÚDE"_cp}}));
}

TEST_F(SupportTableWriterTest, TextsAreCutToTheColumnWidthInWindows1252Bytes) {
    // AUX_FUNCAO.DESCRICAO holds 30 bytes; each accented letter is one of them.
    const std::string longa = "ÇÃÉÍÓÚÂÊÔÀ"_cp + std::string(25, 'X');
    Write(ws_consumer::kFuncoes, {Codigo("4", longa)});
    EXPECT_EQ(Select("select descricao from aux_funcao"), (Rows{{longa.substr(0, 30)}}));
}

TEST_F(SupportTableWriterTest, AChartAccountIsStoredAndFoundAgainWithoutTrailingBlanks) {
    auto conta = [](std::string titulo) {
        return WireRecord()
            .Set("contaSemMascara", "111110100  ")
            .Set("titulo", std::move(titulo))
            .Set("funcao", "Registra caixa.")
            .Set("sinal", "1")
            .Set("escritura", "S")
            .Set("tamanho", "9");
    };
    // The key keeps its two trailing blanks. The second write finds the stored row and updates it,
    // so one row remains, and the appended bar shows the blanks are stored.
    Write(ws_consumer::kPlanoContas, {conta("CAIXA")});
    Write(ws_consumer::kPlanoContas, {conta("CAIXA E EQUIVALENTES")});
    // escritura lands in ANALIT. GRUPO is filled by no field and stays null.
    EXPECT_EQ(Select("select conta || '|', descricao, funcao, sinal, analit, tamanho, grupo from aux_planounico"),
              (Rows{{"111110100  |", "CAIXA E EQUIVALENTES", "Registra caixa.", "1", "S", "9", "<null>"}}));
}

TEST_F(SupportTableWriterTest, APermutationChangeTouchesOnlyItsRow) {
    auto permutacao = [](std::string perm, std::string estorno) {
        return WireRecord().Set("codigoEvento", "3001").Set("permevento", std::move(perm)).Set("estorno", std::move(estorno));
    };
    // The key is the pair of event and permutation, so the second write changes only the estorno
    // of 5001 and the 3002 row is untouched.
    Write(ws_consumer::kEventosPermutacao, {permutacao("3002", "N"), permutacao("5001", "S")});
    Write(ws_consumer::kEventosPermutacao, {permutacao("5001", "N")});
    EXPECT_EQ(Select("select evento, permevento, extorno from aux_tabroteirosperm order by 2"),
              (Rows{{"3001", "3002", "N"}, {"3001", "5001", "N"}}));
}

TEST_F(SupportTableWriterTest, APeriodInHomologationOneIsMarkedInItsDescription) {
    auto periodo = [](std::string codigo, std::string homologacao) {
        return WireRecord().Set("codigo", std::move(codigo)).Set("descricao", "Janeiro").Set("inHomologacao", std::move(homologacao));
    };
    // Only inHomologacao "1" appends the homologation mark to the description; "2" and "0" store
    // the description as sent. All three keep their flag in HOMOLOGACAO.
    Write(ws_consumer::kCompetencias, {periodo("101", "1"), periodo("102", "2"), periodo("103", "0")});
    EXPECT_EQ(Select("select codigo, descricao, homologacao from aux_competencia order by 1"),
              (Rows{{"101", "Janeiro (EM HOMOLOGAÇÃO)"_cp, "1"}, {"102", "Janeiro", "2"}, {"103", "Janeiro", "0"}}));
}

TEST_F(SupportTableWriterTest, ADocumentNeedsItsDeadlinesAndMayLackItsMovementDates) {
    WireRecord documento;
    documento.Set("codigoDocumento", "9901").Set("codigoCompetencia", "101").Set("descricao", "Remessa");
    documento.Set("dataInicioPrazoEntrega", "2025-02-01").Set("dataTerminoPrazoEntrega", "2025-02-28");
    documento.Set("versaoSoftware", "2025.0.0.1");
    Write(ws_consumer::kDocumentosPrestacao, {documento});
    // Movement dates and aviso that were not sent are stored as null, and the versaoSoftware text
    // lands in VERSAO.
    EXPECT_EQ(Select("select dt_inicio_prazo_entrega, dt_fim_prazo_entrega, dt_inicio_movimentacao, "
                     "dt_fim_movimentacao, versao, aviso from aux_documento_prest"),
              (Rows{{"01/02/2025", "28/02/2025", "<null>", "<null>", "2025.0.0.1", "<null>"}}));

    WireRecord semPrazo;
    semPrazo.Set("codigoDocumento", "9901").Set("codigoCompetencia", "102").Set("dataInicioPrazoEntrega", "2025-03-01");
    // Without dataTerminoPrazoEntrega the writer throws RespostaIncompleta instead of storing the
    // record.
    EXPECT_THROW(Write(ws_consumer::kDocumentosPrestacao, {semPrazo}), ws_consumer::RespostaIncompleta);
}

TEST_F(SupportTableWriterTest, ASourceCodeBeyond32BitsIsItsDecimalTextAndIsFoundAgain) {
    // 9900000001 is more than 4294967295, so it does not fit 32 bits. The second write still finds
    // the row by its decimal text and updates it.
    Write(ws_consumer::kFontesRecurso, {Codigo("9900000001", "ESTENDIDO")});
    Write(ws_consumer::kFontesRecurso, {Codigo("9900000001", "RECURSOS DE CÓDIGO ESTENDIDO"_cp)});
    EXPECT_EQ(Select("select codigo, descricao from aux_fntespec"),
              (Rows{{"9900000001", "RECURSOS DE CÓDIGO ESTENDIDO"_cp}}));
}

TEST_F(SupportTableWriterTest, AMunicipalityCodeThatIsNoIntegerStopsTheWriter) {
    // "15A" fails the integer conversion and ConvertError reaches the caller.
    EXPECT_THROW(Write(ws_consumer::kMunicipios, {WireRecord().Set("codigoIBGE", "15A").Set("nome", "X")}),
                 objcomuns::ConvertError);
    // "0000015" and "15" both read as 15, so the second write updates this row and only one row
    // remains.
    Write(ws_consumer::kMunicipios, {WireRecord().Set("codigoIBGE", "0000015").Set("nome", "BELA VISTA")});
    Write(ws_consumer::kMunicipios, {WireRecord().Set("codigoIBGE", "15").Set("nome", "BELA VISTA DO SUL")});
    EXPECT_EQ(Select("select codmunicipio, descricao from aux_munic"), (Rows{{"15", "BELA VISTA DO SUL"}}));
}

// Builds a body of municipality 15 with a fixed CNPJ; gestora is the code of the body's managing
// unit, and blank or empty means none.
WireRecord Unidade(std::string orgao, std::string nome, std::string gestora) {
    WireRecord e;
    e.Set("codigoMunicipio", "15").Set("codigoZelvani", std::move(orgao)).Set("nome", std::move(nome));
    e.Set("cnpj", "12345678000195").Set("codigoZelvaniGestora", std::move(gestora));
    return e;
}

TEST_F(SupportTableWriterTest, BodiesAreMarkedByTheListThatBroughtThem) {
    WireRecord prefeitura = Unidade("1234", "PREFEITURA", " ");
    prefeitura.Set("dataAtivacao", "2020-01-01");
    // From kOrgaos a body with a blank managing code is stored as "S" with its CNPJ and date. One
    // with a managing code is stored as "N" with CODGESTORA and no CNPJ.
    Write(ws_consumer::kOrgaos, {prefeitura, Unidade("1236", "FUNDO", "1234")});
    // From kOrgaosLOA, 1236 is already known and keeps its name and "N". The new 1237 is stored as
    // "X" with only its name.
    Write(ws_consumer::kOrgaosLOA, {Unidade("1236", "FUNDO NO ORCAMENTO", ""), Unidade("1237", "AUTARQUIA", "")});
    EXPECT_EQ(Select("select codorgao, descricao, gestora, codgestora, cnpj, data_ativacao from aux_orgao order by 1"),
              (Rows{{"1234", "PREFEITURA", "S", "<null>", "12345678000195", "01/01/2020"},
                    {"1236", "FUNDO", "N", "1234", "<null>", "<null>"},
                    {"1237", "AUTARQUIA", "X", "<null>", "<null>", "<null>"}}));
}

TEST_F(SupportTableWriterTest, ABodyFetchedAgainTakesTheNewNameAndCnpjAndKeepsADateNotSent) {
    WireRecord antes = Unidade("1235", "CAMARA", "");
    antes.Set("cnpj", std::nullopt).Set("dataAtivacao", "2024-02-01");
    // The first fetch stores no CNPJ and an activation date.
    Write(ws_consumer::kOrgaos, {antes});
    // The second fetch sends a CNPJ and no date, so the name and CNPJ are replaced and the 2024
    // date stays.
    Write(ws_consumer::kOrgaos, {Unidade("1235", "CÂMARA MUNICIPAL"_cp, "")});
    EXPECT_EQ(Select("select descricao, gestora, cnpj, data_ativacao from aux_orgao"),
              (Rows{{"CÂMARA MUNICIPAL"_cp, "S", "12345678000195", "01/02/2024"}}));
}

}  // namespace
