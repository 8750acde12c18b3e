/*
 * Builds the main window's service set. Most slots hold lambdas that read their global (the
 * court's consumer, the data module, the base password) only when called, so those globals need to
 * exist at call time, not when the set is made; versaoNumero is copied now.
 */
#include "shell/program_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <stdexcept>

#include "database/principal_dm.h"
#include "shell/generation.h"
#include "shell/splash_frm.h"
#include "ws_consumer/consumidor_ws.h"

namespace shell {

ServicosPrincipal ServicosDoPrograma() {
    ServicosPrincipal servicos;
    // True only when the court's service returns a non-null list with at least one entry; a
    // missing consumer throws instead of being dereferenced.
    servicos.buscaOrgao = [](std::int32_t municipio) {
        if (ws_consumer::consumidorWs == nullptr) throw std::logic_error("Court service not created");
        const auto gestoras = ws_consumer::consumidorWs->buscaOrgao(kAnoPrograma, municipio, true);
        return gestoras != nullptr && gestoras->Count() > 0;
    };
    servicos.InitBanco = [] { return database::PrincipalDM->InitBanco(); };
    // A file URL: the path reaches the desktop's opener whole, blanks included, and no
    // command line is ever built from it.
    servicos.AbrirDocumento = [](const std::string& caminho) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(caminho.c_str())));
    };
    servicos.Beep = [] { QApplication::beep(); };
    servicos.SenhaBase = [] { return ws_consumer::Versao_SenhaBase; };
    servicos.HomologacaoGeral = [] { return ws_consumer::AnalisadorEmHomologacao(); };
    servicos.versaoNumero = Versao_Numero;
    return servicos;
}

}  // namespace shell
