/*
 * Adapters that let the start-up work through the WorkingArchive and Synchronisation interfaces
 * instead of the concrete archive module and web-service consumer. Each keeps only a reference to
 * the object it wraps, so that object must outlive the adapter and may be shared with other code.
 */
#pragma once

#include "mod_zipador/zipador.h"
#include "shell/startup_services.h"
#include "ws_consumer/consumidor_ws.h"

namespace shell {

// The start-up's archive operations on the program's archive module.
class ZipadorArchive : public WorkingArchive {
public:
    // Holds the module by reference; it does not own or copy it.
    explicit ZipadorArchive(mod_zipador::TZipador& zipador) : zipador_(zipador) {}
    bool SenhaOK(const std::string& FileName, const std::string& Password) override;
    bool AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode) override;
    bool Extrair(const std::string& DirName, const std::string& FileName) override;
    bool Zipar(const std::string& FileName) override;
    bool Renomear(const std::string& FileName, const std::string& NewFileName) override;
    void FecharArquivoZIP() override;

private:
    mod_zipador::TZipador& zipador_;
};

// The start-up's synchronisation on the program's web-service consumer.
class ConsumerSynchronisation : public Synchronisation {
public:
    explicit ConsumerSynchronisation(ws_consumer::TConsumidorWSAnalisador& consumer) : consumer_(consumer) {}
    // The year goes through unchanged, and the consumer's answer decides whether the start goes
    // on.
    bool inicializacao(int Ano_Versao) override { return consumer_.inicializacao(Ano_Versao); }

private:
    ws_consumer::TConsumidorWSAnalisador& consumer_;
};

}  // namespace shell
