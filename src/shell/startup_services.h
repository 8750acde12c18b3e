#pragma once

#include <cstdint>
#include <string>

namespace shell {

// Open modes of an archive: read an existing one, or create a new one over any file there.
inline constexpr std::uint16_t kModoLeitura = 0;
inline constexpr std::uint16_t kModoCriacao = 0xFFFF;

// What the start-up needs of the archive module: the working-database archive is checked,
// extracted and re-packed through it. One archive open at a time; every operation may
// throw, and the start-up decides what a failure means.
class WorkingArchive {
public:
    virtual ~WorkingArchive() = default;
    virtual bool SenhaOK(const std::string& FileName, const std::string& Password) = 0;
    virtual bool AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode) = 0;
    // Extracts the member named like FileName's file name into DirName.
    virtual bool Extrair(const std::string& DirName, const std::string& FileName) = 0;
    // Adds the file, without its folder, to the open archive.
    virtual bool Zipar(const std::string& FileName) = 0;
    virtual bool Renomear(const std::string& FileName, const std::string& NewFileName) = 0;
    // Closes the open archive, copying it nowhere.
    virtual void FecharArquivoZIP() = 0;
};

// The synchronisation of the support tables with the court's service; it shows its own
// error box and answers false when anything failed (its writes are then undone).
class Synchronisation {
public:
    virtual ~Synchronisation() = default;
    virtual bool inicializacao(int Ano_Versao) = 0;
};

// The working database as the start-up sees it.
class StartupDatabase {
public:
    virtual ~StartupDatabase() = default;
    // Opens TmpDir + ArquivoDB; failures throw.
    virtual void AbrirBanco(const std::string& TmpDir) = 0;
    virtual void FecharBanco() = 0;
    // VERSAO of the configuration's first row; empty when the table has no row.
    virtual std::string VersaoConfigurada() = 0;
};

}  // namespace shell
