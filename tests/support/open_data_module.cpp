/*
 * The constructor points ArquivoDB at the copy's file name and opens the module on the copy's
 * folder; Exec passes statements on to the module.
 */
#include "support/open_data_module.h"

namespace testsupport {

OpenDataModule::OpenDataModule() {
    database::ArquivoDB = copy.Path().filename().string();
    dm.AbrirBanco(copy.Folder().string());
}

void OpenDataModule::Exec(std::string_view sql, const Values& values) { dm.ExecSQL(std::string(sql), values); }

}  // namespace testsupport
