// The installed database's tables against the record layouts and the readers' queries:
// every stored field is a column of its work table, in insert order, of the type its
// width asks for; every column a reader names exists.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "firebird/fb_error.h"
#include "support/installed_db_session.h"

namespace {

// A stored field as the layouts write it: "N<digits>", "A<length>" or "D".
struct Column {
    // The column name as created in the installed database. It is compared with the trimmed
    // catalogue name, so letter case and spelling must match exactly.
    const char* name;
    // A kind letter followed by a width, e.g. "N15" or "A300". Only "D" carries no width.
    const char* kind;
};

// The columns must be listed in the order the table declares them, because Columns returns them
// ordered by rdb$field_position. The vectors are then compared as a whole.
struct WorkTable {
    const char* table;
    std::vector<Column> columns;
};

// Numeric fields of up to 9 digits fit INTEGER, up to 18 BIGINT; wider digit strings are
// kept as text. Alpha fields are VARCHAR of their width, dates DATE.
std::string ExpectedType(const std::string& kind) {
    // "D" is tested first because its substr(1) is empty, and std::stoi would throw
    // std::invalid_argument on it.
    if (kind == "D") return "DATE";
    // Everything after the first letter is the width: "N15" gives 15 and "A300" gives 300.
    const int width = std::stoi(kind.substr(1));
    // Alpha kinds keep their width exactly, so "A9" expects VARCHAR(9).
    if (kind[0] == 'A') return "VARCHAR(" + std::to_string(width) + ")";
    // N1 to N9 fit INTEGER, e.g. E080_CODIGODACONTA with kind N9.
    if (width <= 9) return "INTEGER";
    // N10 to N18 need BIGINT, e.g. SEQUENCIAL (N10), E100_CPFCNPJDOCREDOR (N14) and E080_SALDO
    // (N15).
    if (width <= 18) return "BIGINT";
    // Only numeric kinds wider than 18 digits reach this line. In the list below that is
    // E100_CONTACORRENTE_OPC (N20), which expects VARCHAR(20).
    return "VARCHAR(" + std::to_string(width) + ")";
}

const std::vector<WorkTable>& WorkTables() {
    // A function-local static, built on the first call and returned by reference, so every loop
    // reads the same twelve tables. In the child tables the parent keys come before SEQUENCIAL,
    // because that is the order the columns are declared and inserted in.
    static const std::vector<WorkTable> tables = {
        {"E000_ID",
         {{"SEQUENCIAL", "N10"},
          {"E000_EXERCICIO", "N4"},
          {"E000_CODMUNICIPIO", "N6"},
          {"E000_ESFERAPODER", "N1"},
          {"E000_VERSAOLAYOUT", "A9"},
          {"E000_TIPODECLARACAO", "N3"},
          {"E000_DTGERACAO", "D"},
          {"E000_ULTIMORECIBO", "A20"},
          {"E000_USOORGAO", "A100"}}},
        {"E080_SLDCNT",
         {{"E080_SEQUENCIAL", "N10"},
          {"E080_ORGAOUNIDADEGESTORA", "N10"},
          {"E080_CODIGODOSALDO", "N4"},
          {"E080_CODIGODACONTA", "N9"},
          {"E080_SALDO", "N15"}}},
        {"E090_LOTE",
         {{"E090_SEQUENCIAL", "N10"},
          {"E090_IDENTIFICADOR", "N10"},
          {"E090_ORGAOUNIDADEGESTORA", "N10"},
          {"E090_DATA", "D"},
          {"E090_CODIGOEVENTO", "N4"},
          {"E090_DESCRICAO", "A300"},
          {"E090_VALOR", "N15"},
          {"E090_ESTORNO", "N1"}}},
        {"E100_REL",
         {{"E100_TIPODOREGISTRO", "N3"},
          {"E100_SEQUENCIAL", "N10"},
          {"E100_ESFERADEPODER", "N1"},
          {"E100_ORGAOUNIDADEGESTORA", "N10"},
          {"E100_SEQUENCIALCONTABIL", "N10"},
          {"E100_DATADOLANCAMENTO", "D"},
          {"E100_CODIGODOEVENTO", "N4"},
          {"E100_CODIGODACONTA", "N9"},
          {"E100_OPERACAOCONTABIL", "A1"},
          {"E100_CODIGODOHISTORICOPADRAO", "N5"},
          {"E100_COMPLEMDOHISTORICOPADRAO", "A300"},
          {"E100_VALOR", "N15"},
          {"E100_VINCULOCONTABIL", "N10"},
          {"E100_ESFERAORCAMENTARIA", "N2"},
          {"E100_TIPODEADMINISTRACAO", "N1"},
          {"E100_CODFUNCAO", "N2"},
          {"E100_CODSUBFUNCAO", "N3"},
          {"E100_CODPROGRAMA", "N4"},
          {"E100_DESCRICAODOPROGRAMA", "A100"},
          {"E100_CODPROJETOATIVIDADE", "N1"},
          {"E100_NUMPROJETOATIVIDADE", "N3"},
          {"E100_DESCRIDOPROJETOATIVIDADE", "A100"},
          {"E100_CODIGODAFONTEDERECURSOS", "N8"},
          {"E100_TPDAALTERACAOORCAMENTARIA", "N2"},
          {"E100_NUMERODALEI", "A10"},
          {"E100_DATADALEI", "D"},
          {"E100_NUMERODODECRETOPORTARIA", "A10"},
          {"E100_DATADODECRETOPORTARIA", "D"},
          {"E100_NUMERODODOCUMENTO", "A10"},
          {"E100_TIPODEDOCUMENTOPROCESSADO", "N2"},
          {"E100_CPFCNPJDOCREDOR", "N14"},
          {"E100_NOMEDOCREDOR", "A50"},
          {"E100_MODALIDADEDOEMPENHO", "N1"},
          {"E100_MODALIDADEDALICITACAO", "N2"},
          {"E100_TIPODELICITACAO", "N1"},
          {"E100_NUMDALICITACAOOUPROCESSO", "A15"},
          {"E100_DATAPROCESSOLICITATORIO", "D"},
          {"E100_RESUMODOOBJETO", "A100"},
          {"E100_TIPODEAPURACAO", "N1"},
          {"E100_TPDAPUBLICACAODALICITACAO", "N1"},
          {"E100_DATADAPUBLICACAO", "D"},
          {"E100_VALORADJUNALICITACAO", "N15"},
          {"E100_TIPODEDOCFISCAL", "N2"},
          {"E100_SERIEDANOTA", "A5"},
          {"E100_NUMDANOTA", "N10"},
          {"E100_DATADANOTA", "D"},
          {"E100_VALORICMSDESTACADO", "N15"},
          {"E100_VALORICMSRETIDO", "N15"},
          {"E100_SERIEDOSELO", "A2"},
          {"E100_NUMERODOSELO", "N10"},
          {"E100_PERIODODEREFERENCIA", "N6"},
          {"E100_CODIGOCFOPDAMERCADORIA", "N4"},
          {"E100_VALORDOISSDESTACADO", "N15"},
          {"E100_VALORDOINSSDESTACADO", "N15"},
          {"E100_VALIDADEDANOTA", "D"},
          {"E100_BANCO", "N3"},
          {"E100_AGENCIA", "A10"},
          {"E100_CONTACORRENTE", "A10"},
          {"E100_TIPODETRANSACAO", "N1"},
          {"E100_NUMERODATRANSACAO", "A15"},
          {"E100_CPFDOORDENADOR", "N11"},
          {"E100_CPFDOCONTADOR", "N11"},
          {"E100_RECEITADESPESA", "N10"},
          {"E100_CONTRATOMURAL", "A48"},
          {"E100_CONTACORRENTE_OPC", "N20"},
          {"E100_PODERORGAO", "N5"}}},
        {"F000_ID",
         {{"SEQUENCIAL", "N10"},
          {"F000_EXERCICIO", "N4"},
          {"F000_CODMUNICIPIO", "N6"},
          {"F000_VERSAOLAYOUT", "A9"},
          {"F000_CODKRV", "N7"},
          {"F000_COMPETENCIA", "N3"},
          {"F000_DTGERACAO", "D"},
          {"F000_USOORGAO", "A50"}}},
        {"F010_UG",
         {{"SEQUENCIAL", "N10"},
          {"F010_CODUG", "N5"},
          {"F010_DESCRICAO", "A60"},
          {"F010_TIPO", "N2"},
          {"F010_CODKRV", "N7"},
          {"F010_CNPJ", "N14"}}},
        {"F020_UO",
         {{"F010_CODUG", "N5"},
          {"SEQUENCIAL", "N10"},
          {"F020_CODUO", "N5"},
          {"F020_DESCRICAO", "A60"},
          {"F020_CODKRV", "N7"}}},
        {"F030_LOT",
         {{"F010_CODUG", "N5"},
          {"F020_CODUO", "N5"},
          {"SEQUENCIAL", "N10"},
          {"F030_CODCARGO", "N5"},
          {"F030_DESCRICAO", "A60"},
          {"F030_TPCARGO", "N2"},
          {"F030_VAGAS", "N5"},
          {"F030_NUMATO", "A10"},
          {"F030_DTATO", "D"}}},
        {"F040_FUN",
         {{"F010_CODUG", "N5"},
          {"F020_CODUO", "N5"},
          {"SEQUENCIAL", "N10"},
          {"F040_IDENTIFICADOR", "N5"},
          {"F040_CPF", "N11"},
          {"F040_NOME", "A60"},
          {"F040_SEXO", "N1"},
          {"F040_DTNASCIMENTO", "D"},
          {"F040_DTADMISSAO", "D"},
          {"F040_DTDEMISSAO", "D"},
          {"F040_PISPASEP", "N11"}}},
        {"F041_INFPAG",
         {{"F010_CODUG", "N5"},
          {"F020_CODUO", "N5"},
          {"F040_IDENTIFICADOR", "N5"},
          {"SEQUENCIAL", "N10"},
          {"F041_TPPAGAMENTO", "N1"},
          {"F041_DATAPAGAMENTO", "D"},
          {"F041_REMUNERACAOBASE", "N12"},
          {"F041_GRATIFICACAO", "N12"},
          {"F041_OUTRASREMUNERACOES", "N12"},
          {"F041_TOTALDESCONTOS", "N12"},
          {"F041_CONTRIBPREVIDENCIARIA", "N12"},
          {"F041_IRRF", "N12"},
          {"F041_DEPIR", "N2"},
          {"F041_PAGAMENTOFUNDEF", "N1"},
          {"F041_SITUACAO", "N2"},
          {"F030_CODCARGO", "N5"},
          {"F041_NUMPROC", "N12"}}},
        {"F042_DIARIAS",
         {{"F010_CODUG", "N5"},
          {"F020_CODUO", "N5"},
          {"F040_IDENTIFICADOR", "N5"},
          {"SEQUENCIAL", "N10"},
          {"F042_DATAPAGAMENTO", "D"},
          {"F042_VALOR", "N12"},
          {"F042_NUMATODIARIA", "A10"},
          {"F042_DTATODIARIA", "D"},
          {"F042_MOTIVODIARIA", "A100"},
          {"F042_DESTINODIARIA", "A50"},
          {"F042_DTINICIODIARIA", "D"},
          {"F042_DTFIMDIARIA", "D"}}},
        {"F043_INFPAG2",
         {{"F010_CODUG", "N5"},
          {"F020_CODUO", "N5"},
          {"F040_IDENTIFICADOR", "N5"},
          {"F041_TPPAGAMENTO", "N1"},
          {"F041_DATAPAGAMENTO", "D"},
          {"SEQUENCIAL", "N10"},
          {"F043_IDENTIFICADOR", "N5"},
          {"F043_CODTPGRAT", "N2"},
          {"F043_VALORGRAT", "N12"},
          {"F043_CODTPOUTRASR", "N2"},
          {"F043_VALOROUTRASR", "N12"}}},
    };
    return tables;
}

class SchemaColumnsTest : public ::testing::Test {
  protected:
    // Column names and SQL types of a table in their declared order.
    std::vector<std::pair<std::string, std::string>> Columns(const std::string& table) {
        std::vector<std::pair<std::string, std::string>> columns;
        // The query joins each field of the relation to its domain in rdb$fields to get the type
        // code, scale, character length and precision. coalesce turns a missing length or
        // precision into 0, so the later text and std::stoi uses get a number. The name is trimmed
        // because catalogue names are padded CHAR. The table name is matched exactly, so it must
        // be given in upper case as these tables are stored.
        const auto rows = session.Rows(
            "select trim(rf.rdb$field_name), f.rdb$field_type, f.rdb$field_scale, "
            "coalesce(f.rdb$character_length, 0), coalesce(f.rdb$field_precision, 0) "
            "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
            "rf.rdb$field_source "
            "where rf.rdb$relation_name = ? order by rf.rdb$field_position",
            {table});
        // Each row holds, as text, the name, type code, scale, character length and precision, in
        // that order.
        for (const auto& row : rows) {
            const int type = std::stoi(row[1]);
            const int scale = std::stoi(row[2]);
            std::string sql;
            // A nonzero scale is tested before the type code because a scaled numeric is kept
            // under an integer type code. The catalogue scale is negative, so -2 with precision 15
            // reads NUMERIC(15,2). No work-table kind expects NUMERIC, so any scaled column makes
            // the comparison fail.
            if (scale != 0)
                sql = "NUMERIC(" + row[4] + "," + std::to_string(-scale) + ")";
            else if (type == 7)
                sql = "SMALLINT";
            else if (type == 8)
                sql = "INTEGER";
            else if (type == 16)
                sql = "BIGINT";
            else if (type == 12)
                sql = "DATE";
            else if (type == 14)
                sql = "CHAR(" + row[3] + ")";
            else if (type == 37)
                sql = "VARCHAR(" + row[3] + ")";
            else
                sql = "type " + row[1];
            columns.emplace_back(row[0], sql);
        }
        return columns;
    }

    testsupport::InstalledDbSession session;
};

// Comparing whole vectors checks names, types, order and count at once. An extra, missing or
// reordered column fails, and SCOPED_TRACE names the table in the failure.
TEST_F(SchemaColumnsTest, WorkTablesHoldTheStoredFieldsInInsertOrderWithTypesOfTheirWidth) {
    for (const WorkTable& table : WorkTables()) {
        SCOPED_TRACE(table.table);
        std::vector<std::pair<std::string, std::string>> expected;
        for (const Column& column : table.columns)
            expected.emplace_back(column.name, ExpectedType(column.kind));
        EXPECT_EQ(Columns(table.table), expected);
    }
}

// The tables outside the work tables, with every column the program's statements name.
// Selecting them proves each name exists (identifiers are unquoted, so any letter case).
TEST_F(SchemaColumnsTest, EveryOtherTableOffersTheColumnsItsReadersAndWritersName) {
    // Each list is pasted into the statement as written, so the lower-case names for
    // E100_SLDCNT_WS resolve like the upper-case ones. A misspelt name, such as one that differs
    // from the table's own DECRICAO, would fail.
    const std::vector<std::pair<const char*, const char*>> tables = {
        {"E100_SLDCNT", "UNIDADE, CONTA, CODIGO, VALOR"},
        {"AUX_SLDCNT", "UNIDADE, CONTA, SLD_INICIAL, DEBITO, CREDITO, SLD_FINAL"},
        {"E100_SLDCNT_WS", "unidade, codigo, conta, valor"},
        {"AUX_CCBANCO",
         "ORGAO, BANCO, AGENCIA, AGENCIA_NUM, AGENCIA_DV, CONTA, CONTA_NUM, CONTA_DV, DESCRICAO, "
         "APLICACAO"},
        {"AUX_CONFIGURACAO", "ANO, AVISO, DT_ATUALIZACAO, VERSAO, SENHA"},
        {"AUX_MUNIC", "CODMUNICIPIO, DESCRICAO"},
        {"AUX_ORGAO",
         "CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA, CNPJ, DATA_ATIVACAO"},
        {"AUX_COMPETENCIA", "CODIGO, DESCRICAO, HOMOLOGACAO"},
        {"AUX_DOCUMENTO_PREST",
         "CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DESCRICAO, DT_INICIO_PRAZO_ENTREGA, "
         "DT_FIM_PRAZO_ENTREGA, DT_INICIO_MOVIMENTACAO, DT_FIM_MOVIMENTACAO, VERSAO, AVISO"},
        {"AUX_PLANOUNICO",
         "CONTA, GRUPO, DESCRICAO, FUNCAO, SINAL, ANALIT, OBRIGATORIO, TAMANHO, SLD_INICIAL, "
         "DEBITO, CREDITO, SLD_FINAL"},
        {"AUX_FUNCAO", "CODFUNCAO, DESCRICAO"},
        {"AUX_SUBFUNCAO", "CODSUBFUNCAO, DESCRICAO"},
        {"AUX_IDUSO", "CODIGO, DESCRICAO"},
        {"AUX_FNTGRUPO", "CODIGO, DESCRICAO"},
        {"AUX_FNTESPEC", "CODIGO, DESCRICAO"},
        {"AUX_TABEVENTOS", "CODIGO, DECRICAO, NATUREZA"},
        {"AUX_TABROTEIROS", "EVENTO, ID, OP, CONTA, EXCESSOES"},
        {"AUX_TABROTEIROSPERM", "EVENTO, PERMEVENTO, EXTORNO"},
        {"AUX_HISTORICOPADRAO", "CODIGO, CODEVENTO, DESCRICAO, OBS"},
        {"AUX_TPALTORC", "CODTPALTERACAOORCAMENTARIA, DESCRICAO"},
        {"AUX_TPDOCFIS", "CODTPDOCUMENTOFISCAL, DESCRICAO"},
        {"AUX_CST", "CODCST, DESCRICAO, DETALHAMENTO"},
        {"AUX_RECEITAS", "CONTA, DESCRICAO, ANALIT"},
        {"AUX_DESPESAS", "CONTA, DESCRICAO, ANALIT"},
        {"AUX_SITUACAO", "CODSITUACAO, DESCRICAO"},
        {"AUX_TPCARGO", "CODTPCARGO, DESCRICAO"},
        {"AUX_CARGOSITUACAO", "CODIGO"},
        {"AUX_TPGRATIFICACAOFUNCAO", "CODIGO, DESCRICAO"},
        {"AUX_TPOUTRASREMUNERACOES", "CODIGO, DESCRICAO"},
        {"AUX_BANCOS", "ID, NOME"},
        {"AUX_TPUNDGEST", "CODTPUNIDADEGESTORA, DESCRICAO"},
        {"AUX_MODLICIT", "CODMODLICITACAO, DESCRICAO"},
        {"AUX_DSCCHK", "CHKNOME, DESCRICAO"},
    };
    for (const auto& [table, columns] : tables) {
        SCOPED_TRACE(table);
        // "where 1 = 0" returns no rows, so only the resolution of the table and column names is
        // tested. An unknown name makes session.Rows throw, which EXPECT_NO_THROW reports.
        EXPECT_NO_THROW(
            session.Rows(std::string("select ") + columns + " from " + table + " where 1 = 0"));
    }
}

// The widths of the text columns that the stored records and the support tables fill or compare.
TEST_F(SchemaColumnsTest, TextColumnsHaveTheWidthsTheirValuesNeed) {
    // Each entry is "NAME TYPE" as Columns formats it, and the whole text must match. For example,
    // CONTA of AUX_PLANOUNICO must be "CHAR(11)", not "VARCHAR(11)".
    const std::vector<std::pair<const char*, const char*>> widths = {
        {"AUX_MUNIC", "DESCRICAO VARCHAR(30)"},
        {"AUX_ORGAO", "DESCRICAO VARCHAR(80)"},
        {"AUX_ORGAO", "GESTORA CHAR(1)"},
        {"AUX_ORGAO", "CNPJ VARCHAR(14)"},
        {"AUX_PLANOUNICO", "CONTA CHAR(11)"},
        {"AUX_PLANOUNICO", "DESCRICAO VARCHAR(250)"},
        {"AUX_PLANOUNICO", "FUNCAO VARCHAR(2048)"},
        {"AUX_PLANOUNICO", "OBRIGATORIO VARCHAR(100)"},
        {"AUX_PLANOUNICO", "TAMANHO SMALLINT"},
        {"AUX_FUNCAO", "DESCRICAO VARCHAR(30)"},
        {"AUX_SUBFUNCAO", "DESCRICAO VARCHAR(50)"},
        {"AUX_FNTESPEC", "CODIGO VARCHAR(10)"},
        {"AUX_TABEVENTOS", "DECRICAO VARCHAR(250)"},
        {"AUX_HISTORICOPADRAO", "DESCRICAO VARCHAR(300)"},
        {"AUX_HISTORICOPADRAO", "OBS VARCHAR(100)"},
        {"AUX_TPALTORC", "DESCRICAO VARCHAR(70)"},
        {"AUX_TPDOCFIS", "DESCRICAO VARCHAR(30)"},
        {"AUX_CST", "DETALHAMENTO VARCHAR(300)"},
        {"AUX_RECEITAS", "CONTA CHAR(10)"},
        {"AUX_DESPESAS", "CONTA CHAR(10)"},
        {"AUX_SITUACAO", "DESCRICAO VARCHAR(60)"},
        {"AUX_TPCARGO", "DESCRICAO VARCHAR(60)"},
        {"AUX_CARGOSITUACAO", "CODIGO CHAR(4)"},
        {"AUX_BANCOS", "ID CHAR(3)"},
        {"AUX_TPUNDGEST", "DESCRICAO VARCHAR(30)"},
        {"AUX_MODLICIT", "DESCRICAO VARCHAR(30)"},
        {"AUX_DSCCHK", "CHKNOME VARCHAR(30)"},
        {"AUX_DSCCHK", "DESCRICAO VARCHAR(250)"},
        {"AUX_CCBANCO", "ORGAO VARCHAR(10)"},
        {"AUX_CCBANCO", "BANCO VARCHAR(3)"},
        {"AUX_CCBANCO", "DESCRICAO VARCHAR(100)"},
        {"AUX_CCBANCO", "APLICACAO VARCHAR(3)"},
    };
    for (const auto& [table, column] : widths) {
        SCOPED_TRACE(std::string(table) + "." + column);
        const std::string text = column;
        // The column name is the text before the first space.
        const std::string name = text.substr(0, text.find(' '));
        bool found = false;
        // Columns is queried again for every entry, so a table with several entries, such as
        // AUX_ORGAO, is read from the catalogue once per entry.
        for (const auto& [actual, type] : Columns(table)) {
            if (actual != name) continue;
            found = true;
            EXPECT_EQ(actual + " " + type, text);
        }
        // found makes a column missing from the catalogue fail, because otherwise the loop above
        // would compare nothing and pass.
        EXPECT_TRUE(found);
    }
}

}  // namespace
