#include "shell/viewer_commands.h"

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
    if (frmAviso != nullptr) frmAviso->exec();
}

}  // namespace shell
