#include "shell/viewer_commands.h"

#include "objcomuns/end_request.h"
#include "shell/aviso_frm.h"
#include "shell/orgaos_frm.h"
#include "shell/tab_apoio_frm.h"
#include "shell/viewer_window.h"

namespace shell {

void actVisualizarTabelasExecute() {
    if (TabApoioFRM.isNull()) TabApoioFRM = new TTabApoioFRM;
    MostraNaFrente(TabApoioFRM);
}

void actVisualizarOrgaosExecute(std::function<std::string()> municipio) {
    if (OrgaosFRM.isNull()) OrgaosFRM = new TOrgaosFRM(std::move(municipio));
    // Open, minimized or new, the viewer shows the choice of now: the municipality may have
    // changed since it was last built.
    ExecutaComando([] { OrgaosFRM->actOrgaosExecute(); });
    MostraNaFrente(OrgaosFRM);
}

void actLogExecute() {
    // Nobody is there to read it once the system asked the program to end.
    if (frmAviso != nullptr && !objcomuns::EndRequested()) frmAviso->exec();
}

}  // namespace shell
