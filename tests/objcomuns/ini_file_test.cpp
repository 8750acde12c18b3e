#include "objcomuns/ini_file.h"

#include <gtest/gtest.h>

namespace objcomuns {
namespace {

TEST(IniFile, SectionsKeysAndComments) {
    const IniFile ini = IniFile::Parse(
        "top=outside any section\n"
        "[Banco]\r\n"
        "  Usuario = sysdba  \r\n"
        "; Usuario=commented\n"
        "# Senha=commented\n"
        "Usuario=second occurrence\n"
        "no equals sign\n"
        "Vazio=\n"
        "Url=https://host/path?a=b\n"
        "[ banco ]\n"
        "Extra=x\n");
    EXPECT_EQ(ini.Value("", "top"), "outside any section");
    EXPECT_EQ(ini.Value("banco", "USUARIO"), "sysdba");  // ASCII case ignored; the first occurrence holds
    EXPECT_EQ(ini.Value("Banco", "Vazio"), "");
    EXPECT_EQ(ini.Value("Banco", "Url"), "https://host/path?a=b");  // only the first "=" splits
    EXPECT_EQ(ini.Value("Banco", "Extra"), "x");                    // a section may come back
    EXPECT_FALSE(ini.Value("Banco", "Senha"));
    EXPECT_FALSE(ini.Value("Outra", "Usuario"));
}

TEST(IniFile, MissingFileReadsAsEmptyUnreadableOneRaises) {
    EXPECT_FALSE(IniFile::Load("/nonexistent/analisador.ini").Value("WebService", "EndpointUrl"));
    EXPECT_THROW(IniFile::Load("/"), std::runtime_error);  // a folder cannot be read as a file
}

}  // namespace
}  // namespace objcomuns
