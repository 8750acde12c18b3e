#include "shell/data_module_database.h"

namespace shell {

void DataModuleDatabase::AbrirBanco(const std::string& TmpDir) { dm_.AbrirBanco(TmpDir); }

void DataModuleDatabase::FecharBanco() { dm_.FecharBanco(); }

std::string DataModuleDatabase::VersaoConfigurada() {
    fb::Query& AuxConfigu = dm_.NamedQuery("AuxConfigu");
    if (AuxConfigu.Active()) AuxConfigu.Close();
    AuxConfigu.Open();
    // Without a row the version is empty, which never equals the program's.
    std::string versao = AuxConfigu.Eof() ? std::string() : AuxConfigu.FieldByName("VERSAO").AsString();
    AuxConfigu.Close();
    return versao;
}

}  // namespace shell
