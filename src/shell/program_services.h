#pragma once

#include "shell/principal_controller.h"

namespace shell {

// The main window's services in the program: the court's service consumer, the data
// module's analysis set-up, the desktop's programs and the configuration the start-up
// synchronisation received.
ServicosPrincipal ServicosDoPrograma();

}  // namespace shell
