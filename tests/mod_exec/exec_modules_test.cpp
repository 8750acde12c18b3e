#include "mod_exec/exec_modules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod_exec/exec_reg000.h"

namespace {

TEST(ExecModules, StartUpCreatesTheRootAndProgramEndClearsIt) {
    ASSERT_EQ(mod_exec::EXEC_REG000, nullptr);
    mod_exec::CriarModulosEXEC();
    ASSERT_NE(mod_exec::EXEC_REG000, nullptr);
    EXPECT_EQ(mod_exec::EXEC_REG000->TipoRegistro, "000");
    EXPECT_EQ(mod_exec::EXEC_REG000->NomeTabela, "E000_ID");
    EXPECT_EQ(mod_exec::EXEC_REG000->LogLevel, 2);
    EXPECT_EQ(mod_exec::EXEC_REG000->CamposRegistro.Count(), 16);
    // Every sub-module answers to the root: the tree is rooted there, and the root tries them
    // in the order they were created.
    std::vector<std::string> tipos;
    for (const auto* sub : mod_exec::EXEC_REG000->SubRegistros) {
        EXPECT_EQ(sub->Parent(), mod_exec::EXEC_REG000);
        tipos.push_back(sub->TipoRegistro);
    }
    EXPECT_EQ(tipos, (std::vector<std::string>{"080", "090", "100", "999"}));
    mod_exec::LiberarModulosEXEC();
    EXPECT_EQ(mod_exec::EXEC_REG000, nullptr);
}

}  // namespace
