#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace testsupport {

// A copy of the court service stand-in's shipped world (its fixture tables) that a test
// changes before starting the stand-in on it; removed with the object.
class CourtWorld {
public:
    CourtWorld();

    // Passes every line of the table's file through `muda`; an empty result drops the line.
    void Muda(const std::string& tabela, const std::function<std::string(const std::string&)>& muda);
    // Adds rows at the end of the table's file.
    void Acrescenta(const std::string& tabela, const std::vector<std::string>& linhas);

    // The stand-in's options that serve this world.
    std::vector<std::string> Opcoes() const { return {"--fixtures", pasta_.Path().string()}; }

private:
    std::filesystem::path Arquivo(const std::string& tabela) const { return pasta_.Path() / (tabela + ".csv"); }

    ScratchFolder pasta_;
};

}  // namespace testsupport
