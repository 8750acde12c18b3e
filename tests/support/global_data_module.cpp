/*
 * The constructor saves the current PrincipalDM, ErroDM and number separators before replacing
 * them, and the destructor puts each one back, so tests that use it one after another leave the
 * globals as they found them.
 */
#include "support/global_data_module.h"

namespace testsupport {

GlobalDataModule::GlobalDataModule(const TestDatabase& copy, database::TPrincipalDM& dm, database::TErroDM& erro)
    : previousDm_(database::PrincipalDM),
      previousErro_(database::ErroDM),
      previousSeparators_(objcomuns::GetNumberSeparators()) {
    objcomuns::SetNumberSeparators({'.', ','});
    database::ArquivoDB = copy.Path().filename().string();
    dm.AbrirBanco(copy.Folder().string());
    database::PrincipalDM = &dm;
    database::ErroDM = &erro;
}

GlobalDataModule::~GlobalDataModule() {
    database::PrincipalDM = previousDm_;
    database::ErroDM = previousErro_;
    objcomuns::SetNumberSeparators(previousSeparators_);
}

}  // namespace testsupport
