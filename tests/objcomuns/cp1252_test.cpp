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

// A file's path as the file system gives it (UTF-8, possibly broken) as program text:
// Windows-1252 where it can, a decimal character reference everywhere else, and the markup
// characters always by reference, so that the text reads back to the path.
TEST(Cp1252, SystemTextBecomesProgramTextThatReadsBackAsThePath) {
    const struct {
        const char* what;
        std::string path;
        std::string program;
        std::string shown;  // what the screen gives back; the path itself unless broken
    } cases[] = {
        {"plain ASCII", "/home/contador/remessa.txt", "/home/contador/remessa.txt", ""},
        {"accents of the code page", "/Prestação de Contas/Março", "/Presta\xE7\xE3o de Contas/Mar\xE7o", ""},
        {"the code page's own high block", "€ – “x”", "\x80 \x96 \x93x\x94", ""},
        {"letters outside the code page", "Kőszeg/Łódź", "K&#337;szeg/&#321;\xF3" "d&#378;", ""},
        {"outside the basic plane", "pasta 😀", "pasta &#128512;", ""},
        {"markup characters", "A & B <1>.txt", "A &#38; B &#60;1&#62;.txt", ""},
        {"a name that already looks like a reference", "&#337;", "&#38;#337;", ""},
        {"a lone broken byte", "a\xC3" "b", "a&#65533;b", "a\uFFFD" "b"},
        {"a cut sequence: one stand-in per byte", "\xE2\x82x", "&#65533;&#65533;x", "\uFFFD\uFFFDx"},
        {"an overlong form", "\xC0\xAF", "&#65533;&#65533;", "\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", "&#65533;&#65533;&#65533;", "\uFFFD\uFFFD\uFFFD"},
        {"Windows-1252 bytes, not UTF-8", "Mar\xE7o", "Mar&#65533;o", "Mar\uFFFDo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(objcomuns::cp1252::FromSystemText(c.path), c.program);
        EXPECT_EQ(objcomuns::cp1252::ToScreenText(c.program), c.shown.empty() ? c.path : c.shown);
    }
}

// Only a reference to a character reads as that character on the screen; anything else
// that starts with "&" is shown as written.
TEST(Cp1252, TheScreenReadsOnlyReferencesToCharacters) {
    const struct {
        std::string program;
        std::string shown;
    } cases[] = {
        {"&#337;&#38;&#0000060;", "ő&<"},
        {"&#1114111;", "\U0010FFFF"},
        {"&amp; &lt;", "&amp; &lt;"},
        {"&#x151; &#; &# 38; &#38", "&#x151; &#; &# 38; &#38"},
        {"&#0; &#55296; &#1114112; &#00000038;", "&#0; &#55296; &#1114112; &#00000038;"},
        {"\xE7\x80\x81", "ç€\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(objcomuns::cp1252::ToScreenText(c.program), c.shown) << c.program;
}

}  // namespace
