/*
 * Tests that TErroDM::MensagemErro turns a server's check or key violation into "Erro no
 * processamento do Registro NNN : " followed by the constraint's description from AUX_DSCCHK, and
 * that it returns any other error's message unchanged. The fixture opens a private database copy.
 * Failure runs a statement inside a transaction and hands back the thrown error after rolling
 * back. Describe stores and commits one description row. Where the schema has no matching
 * constraint, the tests build FbError values directly instead of asking the server.
 */
#include "database/erro_dm.h"

#include <gtest/gtest.h>

#include "database/principal_dm.h"
#include "support/test_database.h"

namespace {

using database::TErroDM;

// The translation on a private copy of the installed database, whose AUX_DSCCHK
// describes its constraints.
class ErroDmTest : public ::testing::Test {
protected:
    void SetUp() override {
        // AbrirBanco joins the folder it receives with this global file name, so the name must be
        // set first.
        database::ArquivoDB = copy.Path().filename().string();
        dm.AbrirBanco(copy.Folder().string());
    }

    // The server's error for a statement, after the rollback the drivers do.
    fb::FbError Failure(const std::string& sql) {
        try {
            dm.StartTransaction();
            dm.ExecSQL(sql);
        } catch (const fb::FbError& e) {
            // The rollback comes before the return so the failed statement leaves no open
            // transaction for the next Describe or test.
            dm.Rollback();
            return e;
        }
        dm.Rollback();
        ADD_FAILURE() << "did not fail: " << sql;
        // Reached only when the statement succeeded; the test is already marked failed, and the
        // empty error lets the caller's assertions run on.
        return fb::FbError(0, 0, "");
    }

    void Describe(const std::string& name, const std::string& description) {
        dm.ExecSQL("insert into AUX_DSCCHK (CHKNOME, DESCRICAO) values (?, ?)", {name, description});
        dm.Commit();
    }

    testsupport::TestDatabase copy;
    database::TPrincipalDM dm;
    // Members are built in declaration order, so dm must come before erro, which is built from it;
    // they are destroyed in reverse, so dm closes before its database copy goes away.
    TErroDM erro{dm};
};

TEST_F(ErroDmTest, TranslatesACheckViolationRaisedByTheServer) {
    const fb::FbError error = Failure(
        "insert into E100_REL (E100_SEQUENCIAL, E100_OPERACAOCONTABIL) values (1, 'X')");
    // Asserting the code first makes sure the server rejected the row for the check and not for
    // some other reason.
    ASSERT_EQ(error.SqlCode(), -297);
    EXPECT_EQ(erro.MensagemErro(error, "100"),
              "Erro no processamento do Registro 100 : A opera\xE7\xE3o cont\xE1"
              "bil do lan\xE7" "amento deve ser D (d\xE9" "bito) ou C (cr\xE9" "dito).");
}

TEST_F(ErroDmTest, TranslatesAPrimaryKeyViolationRaisedByTheServer) {
    dm.ExecSQL("insert into E000_ID (SEQUENCIAL) values (1)");
    dm.Commit();
    const fb::FbError error = Failure("insert into E000_ID (SEQUENCIAL) values (1)");
    ASSERT_EQ(error.SqlCode(), -803);
    const std::string message = erro.MensagemErro(error, "000");
    // Only the start of the message is fixed, so rfind at position 0 tests it as a prefix.
    EXPECT_EQ(message.rfind("Erro no processamento do Registro 000 : Sequencial repetido", 0), 0u)
        << message;
}

TEST_F(ErroDmTest, ReturnsOtherErrorsUnchanged) {
    const fb::FbError conversion =
        Failure("insert into E000_ID (SEQUENCIAL) values ('12a')");
    EXPECT_EQ(erro.MensagemErro(conversion, "000"), conversion.Message());

    // AUX_DSCCHK now has a row, but not for CK_OUTRA, so a constraint without a description still
    // comes back untranslated.
    Describe("CK_SEM_DESCRICAO_X", "nunca usada");
    const fb::FbError unknown(-297, 335544558,
                              "Operation violates CHECK constraint CK_OUTRA on view or table T");
    EXPECT_EQ(erro.MensagemErro(unknown, "100"), unknown.Message());
}

TEST_F(ErroDmTest, RecognisesEachViolationOnlyWithItsOwnCode) {
    const std::string check = "Operation violates CHECK constraint CK_E100_OPERACAO on view or table E100_REL";
    const std::string key = "violation of PRIMARY or UNIQUE KEY constraint \"PK_E000_ID\" on table \"E000_ID\"";
    const struct {
        int sqlcode;
        // The references bind to check and key, which outlive the array and the loop.
        const std::string& message;
        bool translated;
    } cases[] = {
        {-297, check, true}, {-803, check, false}, {-297, key, false}, {-803, key, true}, {0, key, true},
    };
    for (const auto& c : cases) {
        const std::string result = erro.MensagemErro(fb::FbError(c.sqlcode, 0, c.message), "100");
        // An untranslated error returns its message unchanged, so any difference from the input
        // counts as translated.
        EXPECT_EQ(result != c.message, c.translated) << c.sqlcode << " " << c.message;
    }
}

TEST_F(ErroDmTest, LooksUpTheFirst28CharactersOfALongName) {
    // Despite its name the string has 30 characters, which the assertion confirms; longer has 31.
    const std::string name31 = "CK_ABCDEFGHIJKLMNOPQRSTUVWX_31";
    ASSERT_EQ(name31.size(), 30u);
    const std::string longer = name31 + "Z";  // 31 characters
    // The first 28 characters are "CK_ABCDEFGHIJKLMNOPQRSTUVWX_", so the stored name is that text
    // with an X in front, and the test expects this row to be found for the 31-character name.
    Describe("X" + longer.substr(0, 28), "Regra longa.");
    const fb::FbError error(-297, 0, "Operation violates CHECK constraint " + longer +
                                         " on view or table E100_REL\nAt trigger 'CHECK_1'");
    EXPECT_EQ(erro.MensagemErro(error, "080"), "Erro no processamento do Registro 080 : Regra longa.");
}

TEST_F(ErroDmTest, CopiesAPercentSignOfTheDescriptionLiterally) {
    // The % sequences would act as directives if the description went through printf-style
    // formatting; the expected text shows they are copied as they stand.
    Describe("CK_PERCENTUAL", "Valor acima de 100%s do limite (%d%%).");
    const fb::FbError error(-297, 0, "Operation violates CHECK constraint CK_PERCENTUAL on view or table T");
    EXPECT_EQ(erro.MensagemErro(error, "100"),
              "Erro no processamento do Registro 100 : Valor acima de 100%s do limite (%d%%).");
}

TEST_F(ErroDmTest, ReadsTheRecordTypeOfTheModule) {
    // This overload takes the record code from the module's TipoRegistro instead of from a string.
    objcomuns::TAnalisadorRegistroPC2003 module;
    module.TipoRegistro = "090";
    const fb::FbError error(-803, 0,
                            "violation of PRIMARY or UNIQUE KEY constraint \"PK_E090_LOTE\" on table \"E090_LOTE\"");
    const std::string message = erro.MensagemErro(error, module);
    EXPECT_EQ(message.rfind("Erro no processamento do Registro 090 : ", 0), 0u) << message;
}

}  // namespace
