#pragma once

#include "database/principal_dm.h"
#include "shell/startup_services.h"

namespace shell {

// The start-up's view of the data module: the working database and the configured version.
class DataModuleDatabase : public StartupDatabase {
public:
    explicit DataModuleDatabase(database::TPrincipalDM& dm) : dm_(dm) {}
    void AbrirBanco(const std::string& TmpDir) override;
    void FecharBanco() override;
    std::string VersaoConfigurada() override;

private:
    database::TPrincipalDM& dm_;
};

}  // namespace shell
