/*
 * Tests how the root module stores records that a sub-register hands it. TestRegister, of type
 * 999, declares wide fields named after E000_ID columns and registers itself with the root. Its
 * handler loads each line and asks the root to write it through GravarRegistroDB. StorageTest adds
 * one AUX_PLANOUNICO row that statements hidden in the input would delete. The tests cover input
 * that must stay data, which texts are stored as NULL, a refused field reported once, logging with
 * the last switch off, and a register without a table.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "exec_run.h"

namespace exectest {
namespace {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

// A register of type 999 storing into E000_ID through the root, with wide fields so that
// any text can be put into a numeric or an alpha column. Its validator refuses a field
// holding "RECUSA", leaving a message for the failure report.
class TestRegister : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    // Registers itself with the root, so the root hands type 999 lines to it. In StorageTest, reg
    // is declared after the base's root, so root already exists here.
    explicit TestRegister(mod_exec::TEXEC_REG000& root);

    // A 1200-column record of this register with its end mark and line end.
    std::string Record(const testsupport::FieldValues& values, int sequencial) const {
        // The type and sequential number are forced, so callers give only the fields under test.
        testsupport::FieldValues all = values;
        all.insert_or_assign("TipoRegistro", "999");
        all.insert_or_assign("SEQUENCIAL", testsupport::Zeros(sequencial));
        std::string line = testsupport::BuildRecord(CamposRegistro, all);
        // The six fields cover 3+10+40+100+20+8 = 181 columns. The line is padded with blanks to
        // 1199, and the end mark goes in column 1200.
        line.resize(1199, ' ');
        return line + "*\r\n";
    }

    // Counts calls to Valida: one for a refused record, and none when the register has no table.
    int validations = 0;

private:
    // Refuses only the exact text "RECUSA". Any other value leaves Result as the caller passed it.
    void Valida(objcomuns::TZelvani2003Field& Sender, bool& Result) {
        ++validations;
        if (Sender.FieldData == "RECUSA") {
            Sender.lastValidationMSG = "valor recusado";
            Result = false;
        }
    }

    static const objcomuns::FieldLayout<TestRegister> kCampos[];
};

// The field names are E000_ID columns, so the root's insert targets columns that exist. Only the
// text field has a validator.
const objcomuns::FieldLayout<TestRegister> TestRegister::kCampos[] = {
    {"TipoRegistro", "01. Tipo", 3, zlft_NUMERIC, false},
    {"SEQUENCIAL", "02. Sequencial", 10, zlft_NUMERIC},
    {"e000_codmunicipio", "03. Numero", 40, zlft_NUMERIC},
    {"e000_usoOrgao", "04. Texto", 100, zlft_ALPHA, true, &TestRegister::Valida},
    {"e000_UltimoRecibo", "05. Outro texto", 20, zlft_ALPHA},
    {"e000_dtGeracao", "06. Data", 8, zlft_DATE},
};

TestRegister::TestRegister(mod_exec::TEXEC_REG000& root) {
    TipoRegistro = "999";
    NomeTabela = "E000_ID";
    objcomuns::DeclareFields<TestRegister>(CamposRegistro, *this, kCampos);
    // The first two arguments are ignored. The result is whatever the root's GravarRegistroDB
    // returns for this register.
    OnProcessaRegistro = [this, &root](const std::string&, std::int32_t, std::string_view dados) {
        CarregarRegistro(dados);
        return root.GravarRegistroDB(this);
    };
    root.AdicionaSubRegistro(this);
}

class StorageTest : public ExecRun {
protected:
    StorageTest() {
        // A single row; the injection test expects the count to still be 1 after the run.
        Exec("insert into AUX_PLANOUNICO (CONTA, DESCRICAO) values ('11111010100', 'CAIXA')");
        dm.Commit();
    }
    TestRegister reg{root};
};

TEST_F(StorageTest, InputNeverBecomesStatementText) {
    // Placed in a numeric field, so it reaches an insert where a number is expected.
    const std::string injection = "1); delete from AUX_PLANOUNICO; --";
    EXPECT_TRUE(Run(Header() + reg.Record({{"e000_codmunicipio", injection}}, 2) +
                    reg.Record({{"e000_usoOrgao", "x'); delete from AUX_PLANOUNICO; --"}}, 3)));

    // The numeric text reaches the database as a value, which refuses to convert it.
    const std::vector<LogEntry> errors = Errors();
    // One entry is the database's conversion error for record 2, and the next starts the trace of
    // the statement that failed.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].tipo, "999");
    EXPECT_EQ(errors[0].sequencial, "2");
    EXPECT_NE(errors[0].mensagem.find("conversion error"), std::string::npos) << errors[0].mensagem;
    EXPECT_EQ(errors[1].mensagem, "insert into E000_ID(") << "then the statement, as ErroSQL asks";
    // In the full log page the injected text sits alone on its own value line, so it was bound as
    // one value and never parsed as SQL.
    EXPECT_NE(ReadFile(logErro).find(",\r\n" + injection + ",\r\n"), std::string::npos)
        << "the trace shows the value in place";

    // The delete never ran, the text field of record 3 was stored exactly as given, and E000_ID
    // holds the header's row and record 3.
    EXPECT_EQ(Count("AUX_PLANOUNICO"), 1);
    EXPECT_EQ(Column("select e000_usoOrgao from E000_ID where SEQUENCIAL = 3"),
              (std::vector<std::string>{"x'); delete from AUX_PLANOUNICO; --"}));
    EXPECT_EQ(Count("E000_ID"), 2);
}

// Two slashes alone, blanks only, or the word null in any letter case all store NULL. Two slashes
// or an apostrophe inside other text are kept unchanged.
TEST_F(StorageTest, OnlyAFieldHoldingJustTwoSlashesIsStoredAsNull) {
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {
        {"//", "<null>"},
        {"A'//'B", "A'//'B"},
        {"'//'", "'//'"},
        {"D'AGUA", "D'AGUA"},
        {"  ", "<null>"},
        {"nuLL", "<null>"},
    };
    std::string file = Header();
    // Sequential numbers start at 10, so each case can find its own row by SEQUENCIAL below.
    int sequencial = 10;
    for (const auto& c : cases) file += reg.Record({{"e000_UltimoRecibo", c.text}}, sequencial++);
    EXPECT_TRUE(Run(file));
    // None of these texts causes an error; they only change what is stored.
    EXPECT_TRUE(Errors().empty());
    sequencial = 10;
    for (const auto& c : cases) {
        EXPECT_EQ(Column("select e000_UltimoRecibo from E000_ID where SEQUENCIAL = " + std::to_string(sequencial++)),
                  (std::vector<std::string>{c.stored}))
            << c.text;
    }
}

TEST_F(StorageTest, RefusedRecordReportsItsFieldsOnceAndIsNotStored) {
    // Record 4's text field holds the one value Valida refuses.
    EXPECT_TRUE(Run(Header() + reg.Record({{"e000_usoOrgao", "RECUSA"}}, 4)));
    EXPECT_EQ(Errors(), (std::vector<LogEntry>{
                            {"4", "999", "Erro de Valida\xE7\xE3o do Campo : e000_usoOrgao = valor recusado"},
                            {"4", "999", "Registro N\xE3o V\xE1lido - Abortando"},
                        }));
    // The field was validated exactly once; reporting the refusal does not run the validator
    // again.
    EXPECT_EQ(reg.validations, 1);
    // Only the header's row; the refused record was not stored.
    EXPECT_EQ(Count("E000_ID"), 1);
}

TEST_F(StorageTest, WithoutErroSqlOnlyTheTranslatedErrorIsLogged) {
    // The header and the record both carry sequential 5, so storing the record fails on a repeated
    // sequential number.
    std::ofstream(input, std::ios::binary) << Header({}, 5) + reg.Record({}, 5);
    // Same call as Run except for the last switch, which is false here.
    EXPECT_TRUE(root.ProcessarArquivo(input.string(), logErro.string(), logAlerta.string(),
                                      analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
                                      analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false, false,
                                      false));
    const std::vector<LogEntry> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].tipo, "999");
    // rfind with position 0 is a starts-with test; the translated text may continue after this
    // prefix.
    EXPECT_EQ(errors[0].mensagem.rfind("Erro no processamento do Registro 999 : Sequencial repetido", 0), 0u)
        << errors[0].mensagem;
}

TEST_F(StorageTest, ARegisterWithoutTableIsReportedAgainstTheDriverAndNotValidated) {
    // With a blank table name the root cannot store this register's records.
    reg.NomeTabela = "";
    EXPECT_TRUE(Run(Header({}, 6) + reg.Record({{"e000_usoOrgao", "RECUSA"}}, 8)));
    EXPECT_EQ(Errors(), (std::vector<LogEntry>{
                            // The root names the last record routed through it: the failed one.
                            {"8", "000", "Ocorreu um erro no processamento do registro:  SQL: "},
                        }));
    // Storing failed before any field was validated, so the "RECUSA" value was never looked at.
    EXPECT_EQ(reg.validations, 0);
}

}  // namespace
}  // namespace exectest
