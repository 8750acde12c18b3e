#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "shell/startup_services.h"

namespace shelltest {

// An archive the start-up can use without the archive module: a plain file holding the
// password and the members. Damaged files, wrong passwords and failing operations are
// easy to set up, and the members are real bytes (the installed database).
class FakeArchive : public shell::WorkingArchive {
public:
    using Members = std::map<std::string, std::string>;

    static void Write(const std::string& path, const std::string& password, const Members& members);
    // The members of an archive file; std::runtime_error when it is not one.
    static Members Read(const std::string& path, std::string* password = nullptr);

    bool SenhaOK(const std::string& FileName, const std::string& Password) override;
    bool AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode) override;
    bool Extrair(const std::string& DirName, const std::string& FileName) override;
    bool Zipar(const std::string& FileName) override;
    bool Renomear(const std::string& FileName, const std::string& NewFileName) override;
    void FecharArquivoZIP() override;

    // The operation ("Extrair", "Zipar", ...) that throws when called.
    std::string falha_em;
    // Runs at the start of every operation, with its name: something that happens meanwhile.
    std::function<void(const std::string& operation)> ao_chamar;

private:
    void Talvez(const char* operation) const;

    std::string path_;
    std::string password_;
    Members members_;
    bool writing_ = false;
};

}  // namespace shelltest
