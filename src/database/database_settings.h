#pragma once

#include <string>

#include "objcomuns/ini_file.h"

namespace database {

// Login of the working database. The embedded engine does not check the password, but it
// is passed as configured. Never logged nor shown.
struct DatabaseSettings {
    std::string user = "sysdba";
    std::string password = "plumbrick";

    // The login from the program's settings file:
    //
    //     [Banco]
    //     Usuario=<user>
    //     SenhaBanco=<password>
    //
    // each key absent keeping the installed database's login above.
    static DatabaseSettings FromIni(const objcomuns::IniFile& ini);
};

}  // namespace database
