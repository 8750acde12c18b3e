#include "objcomuns/cp1252.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/cp1252.h"

namespace {

// The 0x80..0x9F block is where Windows-1252 differs from Latin-1: a Latin-1 table turns
// these characters into other bytes, or refuses them.
TEST(Cp1252, LiteralsUseTheWholeWindows1252Table) {
    EXPECT_EQ(std::string("€ “ok” – … ç Ç ÿ"_cp), "\x80 \x93ok\x94 \x96 \x85 \xE7 \xC7 \xFF");
    EXPECT_EQ(std::string("Código inválido"_cp), "C\xF3" "digo inv\xE1lido");
}

TEST(Cp1252, RuntimeConversionsShareTheTable) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (objcomuns::cp1252::CodePointOf(static_cast<unsigned char>(byte)) == 0) continue;  // undefined byte
        EXPECT_EQ(objcomuns::cp1252::FromUtf8(objcomuns::cp1252::ToUtf8(one)), one) << byte;
        EXPECT_EQ(testsupport::Cp1252(objcomuns::cp1252::ToUtf8(one)), one) << byte;
    }
    EXPECT_EQ(objcomuns::cp1252::FromUtf8("a✓b"), "a?b");
}

TEST(Cp1252, TheTestsConverterRefusesWhatHasNoByte) {
    EXPECT_EQ(testsupport::Cp1252("Município – “x”"), "Munic\xEDpio \x96 \x93x\x94");
    EXPECT_THROW(testsupport::Cp1252("✓"), std::invalid_argument);
    EXPECT_THROW(testsupport::Cp1252("\xC3"), std::invalid_argument);  // broken UTF-8
}

}  // namespace
