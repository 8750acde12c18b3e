#pragma once

#include <string>

namespace database {

// Login of the working database. These are settings (the start-up may read them from
// the settings file); the defaults are the installed database's login. The embedded
// engine does not check the password, but it is passed as configured. Never logged
// nor shown.
struct DatabaseSettings {
    std::string user = "sysdba";
    std::string password = "plumbrick";
};

}  // namespace database
