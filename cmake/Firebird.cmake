# Debian ships neither a CMake package nor a .pc file for the Firebird client.
find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_CLIENT_LIBRARY NAMES fbclient REQUIRED)
find_program(FIREBIRD_ISQL NAMES isql-fb isql REQUIRED)
add_library(Firebird::fbclient UNKNOWN IMPORTED)
set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION "${FIREBIRD_CLIENT_LIBRARY}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${FIREBIRD_INCLUDE_DIR}")
