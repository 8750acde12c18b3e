/*
 * Tests TPrincipalDM, the data module: opening the database from a folder and the global
 * ArquivoDB, the transaction helpers, ExecSQL with bound values, DeleteAll, the named queries and
 * report accessors, calcDESCRICAO, the date setters and the in-memory tables. Most tests run on a
 * private copy of the installed database that SetUp opens. FakeMainWindow supplies the InfArquivo
 * that the module reads and resets, and UiRecorder collects the message boxes it shows. Tests that
 * need no database build a bare module.
 */
#include "database/principal_dm.h"

#include <gtest/gtest.h>

#include <set>

#include "firebird/fb_error.h"
#include "database/principal_dm_sql.h"
#include "support/fake_main_window.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace {

using database::TPrincipalDM;
using testsupport::UiRecorder;

// A contract-error row for the given event carrying 1.50, used to show whether the accumulator
// table is emptied.
database::RegErrContratoRow ErroDoEvento(std::int32_t evento) {
    database::RegErrContratoRow row;
    row.EVENTO = evento;
    row.VALORACU = objcomuns::Currency::FromCents(150);
    return row;
}

// A data module opened on a private copy of the installed database.
class PrincipalDmTest : public ::testing::Test {
protected:
    void SetUp() override {
        database::ArquivoDB = copy.Path().filename().string();
        dm.AbrirBanco(copy.Folder().string());
    }

    // The count goes through the module's own connection and transaction, so it also sees work not
    // yet committed.
    int Count(const std::string& table) {
        fb::Query q(dm.mainDB, dm.mainTM);
        q.SetSQL("select count(*) as N from " + table);
        q.Open();
        return q.FieldByName("N").AsInteger();
    }

    testsupport::TestDatabase copy;
    testsupport::FakeMainWindow window;
    UiRecorder ui;
    TPrincipalDM dm;
};

TEST_F(PrincipalDmTest, AbrirBancoJoinsFolderAndFileWithOrWithoutTrailingSeparator) {
    const std::string expected = (copy.Folder() / database::ArquivoDB).string();
    // Both spellings must give the same path, so AbrirBanco adds a separator only when the folder
    // lacks one.
    for (const std::string& folder : {copy.Folder().string(), copy.Folder().string() + "/"}) {
        dm.AbrirBanco(folder);  // closes the open connection first
        EXPECT_TRUE(dm.mainDB.Connected());
        EXPECT_EQ(dm.mainDB.DatabaseName(), expected) << folder;
    }
}

TEST_F(PrincipalDmTest, AbrirBancoOpensTheMainWindowLookups) {
    for (const char* name : {"Aux_Munic", "AuxCompet", "AuxDocPesq", "Aux_orgao4"}) {
        EXPECT_TRUE(dm.NamedQuery(name).Active()) << name;
    }
    // Period and municipality are not chosen yet: the last two are empty.
    EXPECT_TRUE(dm.NamedQuery("AuxDocPesq").Eof());
    EXPECT_TRUE(dm.NamedQuery("Aux_orgao4").Eof());
}

TEST_F(PrincipalDmTest, AbrirBancoRaisesWhenTheFileIsMissing) {
    database::ArquivoDB = "missing.gdb";
    // The throw must leave no half-open connection behind.
    EXPECT_THROW(dm.AbrirBanco(copy.Folder().string()), fb::FbError);
    EXPECT_FALSE(dm.mainDB.Connected());
}

TEST_F(PrincipalDmTest, CommitAndRollbackWithoutActiveTransactionDoNothing) {
    dm.FecharBanco();
    dm.AbrirBanco(copy.Folder().string());
    dm.mainTM.Commit();  // the look-ups had started it
    ASSERT_FALSE(dm.mainTM.Active());
    // With no active transaction, Commit and Rollback do nothing, and a second StartTransaction
    // neither throws nor ends the first.
    dm.Commit();
    dm.Rollback();
    EXPECT_FALSE(dm.mainTM.Active());
    dm.StartTransaction();
    dm.StartTransaction();
    EXPECT_TRUE(dm.mainTM.Active());
}

TEST_F(PrincipalDmTest, CommitKeepsQueriesOpenAndRollbackUndoesOnlyWhatFollowed) {
    fb::Query& munic = dm.NamedQuery("Aux_Munic");
    dm.StartTransaction();
    dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (1, 'A')");
    dm.Commit();
    dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (2, 'B')");
    dm.Rollback();
    // The commit kept the look-up open and a transaction active; the rollback undid only the
    // second insert, so one row remains.
    EXPECT_TRUE(munic.Active());
    EXPECT_TRUE(dm.mainTM.Active());
    EXPECT_EQ(Count("AUX_MUNIC"), 1);
}

// Values are bound, not pasted into the text, so the apostrophe and the \xC1 byte are stored
// exactly. nullopt becomes NULL, and named markers such as :C and :D take the values by position,
// like ?.
TEST_F(PrincipalDmTest, BoundExecSQLPassesValuesAsParameters) {
    dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (?, ?)",
               {"15", "D'OESTE \xC1GUA"});
    dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (:C, :D)", {"16", std::nullopt});
    fb::Query q(dm.mainDB, dm.mainTM);
    q.SetSQL("select DESCRICAO from AUX_MUNIC order by CODMUNICIPIO");
    q.Open();
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "D'OESTE \xC1GUA");
    q.Next();
    EXPECT_TRUE(q.FieldByName("DESCRICAO").IsNull());

    // "12a" reaches the server as a value for an integer column, and the failed conversion
    // surfaces as FbError.
    EXPECT_THROW(dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO) values (?)", {"12a"}), fb::FbError);
}

TEST_F(PrincipalDmTest, DeleteAllEmptiesTheWorkTablesAndResetsTheRunState) {
    dm.ExecSQL("insert into E000_ID (SEQUENCIAL) values (1)");
    dm.Commit();
    window.InfArquivo.PossuiDeclaracaoSaldos = true;
    window.InfArquivo.DeclaradoComoSemMovimento = true;
    dm.cdRegErrContratos.Append(ErroDoEvento(1100));

    // DeleteAll commits the emptying, clears the two InfArquivo flags and empties
    // cdRegErrContratos, all without a message box.
    EXPECT_TRUE(dm.DeleteAll());
    dm.Rollback();  // nothing pending: the emptying was committed
    EXPECT_EQ(Count("E000_ID"), 0);
    EXPECT_FALSE(window.InfArquivo.PossuiDeclaracaoSaldos);
    EXPECT_FALSE(window.InfArquivo.DeclaradoComoSemMovimento);
    EXPECT_TRUE(dm.cdRegErrContratos.IsEmpty());
    EXPECT_TRUE(ui.events.empty());
}

TEST_F(PrincipalDmTest, FailingDeleteAllShowsTheErrorBoxReturnsFalseAndLeavesTheTables) {
    // The procedure is replaced so it deletes and then divides by zero. DeleteAll must then undo
    // the delete, keep the accumulator rows and show one error box.
    dm.ExecSQL("create or alter procedure DELETE_ALL as declare x integer; "
               "begin delete from E000_ID; x = 1 / 0; end");
    dm.ExecSQL("insert into E000_ID (SEQUENCIAL) values (1)");
    dm.Commit();
    dm.cdRegErrContratos.Append(ErroDoEvento(1100));

    EXPECT_FALSE(dm.DeleteAll());
    EXPECT_EQ(Count("E000_ID"), 1);
    EXPECT_EQ(dm.cdRegErrContratos.RecordCount(), 1u);
    const auto boxes = ui.Of(UiRecorder::Call::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, database::MessageKind::Error);
    const std::string prefix = "Erro na inicializa\xE7\xE3o do banco de dados.\nErro:";
    EXPECT_EQ(boxes[0].text.substr(0, prefix.size()), prefix);
    EXPECT_NE(boxes[0].text.find("At procedure 'DELETE_ALL'"), std::string::npos) << boxes[0].text;
}

TEST_F(PrincipalDmTest, GetMesDivergenciaTakesTheJanuaryQueryOnlyForPeriod101) {
    dm.NamedQuery("Aux_ChkSldTransf").SetSQL("select 'MES' as V from RDB$DATABASE");
    dm.NamedQuery("Aux_ChkSldTransfJAN").SetSQL("select 'JAN' as V from RDB$DATABASE");
    const std::pair<const char*, const char*> cases[] = {
        {"101", "JAN"}, {"102", "MES"}, {"112", "MES"}, {"113", "MES"}, {"901", "MES"}, {"", "MES"}};
    for (const auto& [competencia, expected] : cases) {
        window.InfArquivo.Competencia = competencia;
        EXPECT_EQ(dm.getMes_Divergencia().FieldByName("V").AsString(), expected) << competencia;
    }
}

TEST_F(PrincipalDmTest, ReportAccessorsCloseAndReopenTheirQuery) {
    dm.NamedQuery("sqlLOA_UG").SetSQL("select count(*) as N from AUX_MUNIC");
    EXPECT_EQ(dm.getLOA_UG().FieldByName("N").AsInteger(), 0);
    dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (1, 'A')");
    fb::Query& again = dm.getLOA_UG();
    EXPECT_EQ(&again, &dm.NamedQuery("sqlLOA_UG"));
    // getLOA_UG reopens its query on each call, so the second call sees the new row and returns
    // the same named query object.
    EXPECT_EQ(again.FieldByName("N").AsInteger(), 1);

    dm.cdExtrato.Append().ORGAO = "1";
    // getBG_Divergencia hands out cdExtrato itself, not a copy.
    EXPECT_EQ(&dm.getBG_Divergencia(), &dm.cdExtrato);
}

// The set-up's statements on the per-body tables: each bank-account column is filled from
// the parameter of its own name and read back by the same name, and the emptying
// statements clear their tables.
TEST_F(PrincipalDmTest, PerBodyStatementsFillReadAndEmptyTheirTables) {
    const std::pair<const char*, const char*> columns[] = {
        {"ORGAO", "1234567"}, {"BANCO", "1"},      {"AGENCIA", "12345"}, {"AGENCIA_NUM", "1234"},
        {"AGENCIA_DV", "5"},  {"CONTA", "6789"},   {"CONTA_NUM", "678"}, {"CONTA_DV", "9"},
        {"DESCRICAO", "Movimenta\xE7\xE3o"},       {"APLICACAO", "N\xC3O"},
    };
    fb::Query& insert = dm.NamedQuery("IBUpdateCCBanco");
    EXPECT_EQ(insert.SQL().rfind("insert into AUX_CCBANCO (", 0), 0u);
    // Each bank-account column is set through the parameter of the same name.
    for (const auto& [column, value] : columns) insert.ParamByName(column).SetString(value);
    insert.ExecSQL();

    fb::Query& banks = dm.NamedQuery("Aux_CCBanco");
    banks.Close();
    banks.Open();
    ASSERT_EQ(banks.RecordCount(), 1);
    for (const auto& [column, value] : columns) {
        EXPECT_EQ(banks.FieldByName(column).AsString(), value) << column;
    }

    // This row gives Aux_SldCntWS_Delete something to remove at the end.
    dm.ExecSQL("insert into E100_SLDCNT_WS (unidade, codigo, conta, valor) "
               "values ('1234567', 4911, '111110100', 5)");
    dm.ExecSQL("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, GESTORA, DATA_ATIVACAO) "
               "values (15, 1234567, 'S', '2025-03-01')");
    fb::Query& ativacao = dm.NamedQuery("Aux_OrgaoDtAtivacao");
    ativacao.Close();
    ativacao.ParamByName("codorgao").SetInteger(1234567);
    ativacao.Open();
    // The activation date is read back as dd/mm/yyyy text.
    EXPECT_EQ(ativacao.FieldByName("data_ativacao").AsString(), "01/03/2025");

    dm.NamedQuery("Aux_CCBanco_Delete").ExecSQL();
    dm.NamedQuery("Aux_SldCntWS_Delete").ExecSQL();
    EXPECT_EQ(Count("AUX_CCBANCO"), 0);
    EXPECT_EQ(Count("E100_SLDCNT_WS"), 0);
}

TEST_F(PrincipalDmTest, LookupsCarryTheCalculatedDescription) {
    dm.ExecSQL("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (15, 'BELA VISTA')");
    dm.ExecSQL("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) "
               "values (15, 1234, 'SECRETARIA DE SAUDE', 'S')");
    fb::Query& munic = dm.NamedQuery("Aux_Munic");
    munic.Close();
    munic.Open();
    // calcDESCRICAO is the description followed by the code padded to six digits in parentheses.
    EXPECT_EQ(munic.FieldByName("calcDESCRICAO").AsString(), "BELA VISTA (000015)");

    for (const char* name : {"Aux_orgao4", "Aux_orgao2"}) {
        fb::Query& orgao = dm.NamedQuery(name);
        orgao.Close();
        orgao.ParamByName("codmunicipio").SetInteger(15);
        orgao.Open();
        EXPECT_EQ(orgao.FieldByName("calcDESCRICAO").AsString(), "SECRETARIA DE SAUDE (001234)")
            << name;
    }
}

TEST(PrincipalDm, CalcDescricaoPadsTheCodeToSixDigitsAndKeepsWiderCodes) {
    const struct {
        const char* descricao;
        std::int64_t code;
        std::string expected;
    } cases[] = {
        {"SECRETARIA DE SAUDE", 1234, "SECRETARIA DE SAUDE (001234)"},
        {"BELA VISTA", 15, "BELA VISTA (000015)"},
        {"C\xC2MARA", 1234567, "C\xC2MARA (1234567)"},
        {"", 0, " (000000)"},
        {"", 1, std::string(" (000001)")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TPrincipalDM::calcDESCRICAO(c.descricao, c.code), c.expected) << c.descricao;
    }
    // 95 A's plus " (000015)" make 104 characters, and the result is cut to its first 100, which
    // ends at " (000".
    const std::string cut = TPrincipalDM::calcDESCRICAO(std::string(95, 'A'), 15);
    EXPECT_EQ(cut, std::string(95, 'A') + " (000");
}

TEST(PrincipalDm, SettingTheDatesAlsoSetsTheirCompactForms) {
    TPrincipalDM dm;
    // Each setter also fills the compact form, which drops the slashes: "01/02/2025" gives
    // "01022025".
    dm.SetData_Ini("01/02/2025");
    dm.SetData_Fim("28/02/2025");
    EXPECT_EQ(dm.Data_Ini(), "01/02/2025");
    EXPECT_EQ(dm.Data_Ini_Str(), "01022025");
    EXPECT_EQ(dm.Data_Fim(), "28/02/2025");
    EXPECT_EQ(dm.Data_Fim_Str(), "28022025");
}

TEST(PrincipalDm, NamedQueriesAreUniqueAndFoundWhateverTheCase) {
    std::set<std::string> seen;
    for (const database::NamedSql& entry : database::PrincipalDmQueries()) {
        std::string upper(entry.name);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Names are compared in upper case because NamedQuery finds them whatever the case, so two
        // names differing only in case would clash.
        EXPECT_TRUE(seen.insert(upper).second) << "twice: " << entry.name;
    }
    TPrincipalDM dm;
    EXPECT_EQ(&dm.NamedQuery("aux_munic"), &dm.NamedQuery("Aux_Munic"));
    EXPECT_EQ(dm.NamedQuery("AUX_CCBANCO_DELETE").SQL(), "delete\nfrom AUX_CCBANCO");
    // An unknown name throws instead of returning a query.
    EXPECT_THROW(dm.NamedQuery("Aux_Nothing"), std::invalid_argument);
}

TEST(PrincipalDm, MemoryTablesStartEmptyCutTextsAndSearchForward) {
    TPrincipalDM dm;
    EXPECT_TRUE(dm.cdEventos.IsEmpty());
    EXPECT_TRUE(dm.cdOrdCntQRT.IsEmpty());

    // Fields are cut to their width when appended: "DC" becomes "D", and the 15-digit account
    // keeps its first 11 digits.
    dm.cdEventos.Append({.Evento = 1, .ID = 1, .OP = "DC", .Conta = "111111111119999"});
    dm.cdEventos.Append({.Evento = 2, .ID = 1, .OP = "D", .Conta = "2"});
    dm.cdEventos.Append({.Evento = 2, .ID = 2, .OP = "C", .Conta = "3"});
    EXPECT_EQ(dm.cdEventos[0].OP, "D");
    EXPECT_EQ(dm.cdEventos[0].Conta, "11111111111");

    auto evento2 = [](const database::EventoRow& r) { return r.Evento == 2; };
    // Locate returns the index of the first match at or after the start index, or npos when there
    // is none; with three rows, starting at 3 finds nothing.
    EXPECT_EQ(dm.cdEventos.Locate(evento2), 1u);
    EXPECT_EQ(dm.cdEventos.Locate(evento2, 2), 2u);
    EXPECT_EQ(dm.cdEventos.Locate(evento2, 3), dm.cdEventos.npos);
    ASSERT_NE(dm.cdEventos.Find(evento2), nullptr);
    // Find returns a pointer to the first matching row, which is the row at index 1.
    EXPECT_EQ(dm.cdEventos.Find(evento2)->Conta, "2");

    dm.cdRegErrContratos.Append(ErroDoEvento(1100));
    dm.ResetErrContratos();
    EXPECT_TRUE(dm.cdRegErrContratos.IsEmpty());
}

}  // namespace
