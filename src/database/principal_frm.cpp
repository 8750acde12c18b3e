/*
 * Storage for the single main-window pointer the header declares; it starts null.
 */
#include "database/principal_frm.h"

namespace database {

MainWindowBase* principalFRM = nullptr;

}  // namespace database
