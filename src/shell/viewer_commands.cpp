#include "shell/viewer_commands.h"

#include "objcomuns/end_request.h"
#include "shell/aviso_frm.h"
#include "shell/orgaos_frm.h"
#include "shell/tab_apoio_frm.h"

namespace shell {

void actVisualizarTabelasExecute() {
    if (TabApoioFRM.isNull()) TabApoioFRM = new TTabApoioFRM;
    MostraNaFrente(TabApoioFRM);
}

void actVisualizarOrgaosExecute(std::function<std::string()> municipio) {
    if (OrgaosFRM.isNull()) OrgaosFRM = new TOrgaosFRM(std::move(municipio));
    MostraNaFrente(OrgaosFRM);
}

void actLogExecute() {
    // Nobody is there to read it once the system asked the program to end.
    if (frmAviso != nullptr && !objcomuns::EndRequested()) frmAviso->exec();
}

}  // namespace shell
