// Settings of the installed database and the 8-bit text path: Windows-1252 bytes go in
// and come back unchanged over the program's connection.

#include <gtest/gtest.h>

#include <string>

#include "firebird/fb_error.h"
#include "support/installed_db_session.h"

namespace {

class SchemaSettingsTest : public ::testing::Test {
  protected:
    testsupport::InstalledDbSession session;
};

TEST_F(SchemaSettingsTest, DialectThreeCharacterSetNoneAndForcedWritesOff) {
    EXPECT_EQ(session.Int("select mon$sql_dialect from mon$database"), 3);
    EXPECT_EQ(session.Text("select trim(rdb$character_set_name) from rdb$database"), "NONE");
    // Every stored record is committed on its own; a disk sync per commit would slow
    // the analysis down about thirtyfold.
    EXPECT_EQ(session.Int("select mon$forced_writes from mon$database"), 0);
    EXPECT_EQ(session.Int("select mon$page_size from mon$database"), 8192);
    // A bounded page cache keeps the program's memory from growing with the file.
    EXPECT_EQ(session.Int("select mon$page_buffers from mon$database"), 1024);
}

// "Ação" in Windows-1252.
const std::string kAcao = "A\xE7\xE3o";

TEST_F(SchemaSettingsTest, AccentedTextTravelsByteForByte) {
    // Bound as a parameter, the way the program stores every record.
    session.Exec("insert into E000_ID (SEQUENCIAL, e000_usoOrgao) values (1, ?)", {kAcao});
    // Written into the statement text, the way a trace shows it.
    session.Exec("insert into E000_ID (SEQUENCIAL, e000_usoOrgao) values (2, '" + kAcao + "')");
    // As an input parameter of a block, the way entries and balances are stored.
    session.Exec(
        "EXECUTE BLOCK (P1 VARCHAR(100) = ?) AS BEGIN "
        "insert into E000_ID (SEQUENCIAL, e000_usoOrgao) values (3, :P1); END",
        {kAcao});
    session.CommitRetaining();

    for (int seq = 1; seq <= 3; ++seq) {
        SCOPED_TRACE(seq);
        EXPECT_EQ(session.Text("select e000_usoOrgao from E000_ID where SEQUENCIAL = ?",
                               {std::to_string(seq)}),
                  kAcao);
    }
    // Compared and searched as bytes too.
    EXPECT_EQ(session.Int("select count(*) from E000_ID where e000_usoOrgao = ?", {kAcao}), 3);
    EXPECT_EQ(session.Int("select count(*) from E000_ID where e000_usoOrgao like ?", {"A\xE7%"}),
              3);
}

TEST_F(SchemaSettingsTest, InstalledDescriptionsAreWindows1252) {
    EXPECT_EQ(session.Text("select descricao from aux_dscchk where chknome = 'CK_E100_OPERACAO'"),
              "A opera\xE7\xE3o cont\xE1"
              "bil do lan\xE7"
              "amento deve ser D (d\xE9"
              "bito) ou C (cr\xE9"
              "dito).");
    EXPECT_EQ(session.Text("select descricao from aux_tpcargo where codtpcargo = 2"),
              "Cargo em comiss\xE3o");
    // No byte of a UTF-8 sequence lead (0xC3) survives the conversion of the sources.
    EXPECT_EQ(session.Int("select count(*) from aux_dscchk where descricao like ?", {"%\xC3%"}), 0);
    EXPECT_EQ(session.Int("select count(*) from aux_situacao where descricao like ?", {"%\xC3%"}),
              0);
}

TEST_F(SchemaSettingsTest, TextLongerThanItsColumnIsRefused) {
    // The register modules cut nothing: a text wider than its field cannot come from a
    // fixed-width line, and the database refuses it rather than keep part of it.
    EXPECT_THROW(session.Exec("insert into E000_ID (SEQUENCIAL, e000_versaoLayout) values (1, ?)",
                              {std::string(10, 'X')}),
                 fb::FbError);
}

}  // namespace
