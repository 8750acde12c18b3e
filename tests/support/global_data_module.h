#pragma once

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "objcomuns/number_format.h"
#include "support/test_database.h"

namespace testsupport {

// A run's data module as the program holds it: opened on the test's copy of the installed
// database, it and the error translation set as the globals PrincipalDM and ErroDM, numbers
// written with "." and ",". What the globals and separators were comes back when it goes.
class GlobalDataModule {
public:
    GlobalDataModule(const TestDatabase& copy, database::TPrincipalDM& dm, database::TErroDM& erro);
    ~GlobalDataModule();
    GlobalDataModule(const GlobalDataModule&) = delete;
    GlobalDataModule& operator=(const GlobalDataModule&) = delete;

private:
    database::TPrincipalDM* previousDm_;
    database::TErroDM* previousErro_;
    objcomuns::NumberSeparators previousSeparators_;
};

}  // namespace testsupport
