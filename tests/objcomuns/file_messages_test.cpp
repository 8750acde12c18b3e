// The messages of a failed file operation name the file as the user's folder reads in the
// window, whatever letters its name has, and put no markup of the name into a page.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "objcomuns/atomic_file.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/ini_file.h"
#include "support/scratch_folder.h"

namespace objcomuns {
namespace {

namespace fs = std::filesystem;

TEST(FileMessages, NameTheFileAsTheWindowShowsIt) {
    const struct {
        std::string pasta;
        std::string mostrada;  // the folder's name as the screen shows it
    } pastas[] = {
        {"Prestação de Contas ő & <b>", "Prestação de Contas ő & <b>"},
        // Written on another system in its code page: not UTF-8.
        {"Mar\xE7o", "Mar\uFFFDo"},
    };
    for (const auto& p : pastas) {
        testsupport::ScratchFolder scratch;
        const fs::path pasta = scratch / p.pasta;
        // A folder where the settings file should be.
        fs::create_directories(pasta / "analisador.ini");
        const struct {
            const char* what;
            std::function<void()> falha;
            std::string nome;  // the file named, below the folder
        } casos[] = {
            {"settings that cannot be read", [&] { IniFile::Load(pasta / "analisador.ini"); }, "analisador.ini"},
            {"a file that cannot be created", [&] { AtomicFileWriter(pasta / "falta" / "Recibo.htm"); },
             "falta/Recibo.htm"},
            {"a copy from a missing file", [&] { CopyFileReplacing(pasta / "ausente.zip", pasta / "copia.zip"); },
             "ausente.zip"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.what) + " in " + p.pasta);
            try {
                c.falha();
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& erro) {
                const std::string texto = erro.what();
                const std::string caminho = (scratch.Path() / p.mostrada / c.nome).string();
                EXPECT_NE(cp1252::ToScreenText(texto).find(caminho), std::string::npos) << texto;
                EXPECT_EQ(texto.find_first_of("<>"), std::string::npos) << texto;
            }
        }
    }
}

}  // namespace
}  // namespace objcomuns
