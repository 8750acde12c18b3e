// The four cascading look-ups of the main window: each choice enables the next, leaving the
// municipality or the body fetches the municipality's bodies, leaving the period preselects
// its only document, and every change checks the picked file's header again.

#include "shell/principal_controller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "firebird/fb_query.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "shell/error_text.h"

namespace shell {

namespace {

using database::PrincipalDM;

// The annual periods (budget law "9..", general balance) and the consolidation of balances
// are delivered for the municipality's own body only.
bool PeriodoDoMunicipio(const std::string& periodo) { return periodo.starts_with('9') || periodo == "113"; }

// The rows of a look-up's query, read again from the database.
std::vector<LinhaLookup> Linhas(fb::Query& query, std::string_view chave, std::string_view texto) {
    std::vector<LinhaLookup> linhas;
    query.Close();
    query.Open();
    for (query.First(); !query.Eof(); query.Next()) {
        linhas.push_back({query.FieldByName(chave).AsString(), query.FieldByName(texto).AsString()});
    }
    return linhas;
}

std::int32_t Numero(const std::string& chave) { return objcomuns::StrToInt(chave); }

}  // namespace

std::string Lookup::Texto() const {
    for (const LinhaLookup& linha : linhas) {
        if (linha.chave == chave) return linha.texto;
    }
    return forcada && forcada->chave == chave ? forcada->texto : std::string();
}

bool Lookup::Oferece(const std::string& procurada) const {
    return std::any_of(linhas.begin(), linhas.end(), [&](const LinhaLookup& linha) { return linha.chave == procurada; });
}

void TPrincipalController::CarregarListas() {
    L(Campo::Municipio).linhas = Linhas(PrincipalDM->NamedQuery("Aux_Munic"), "CODMUNICIPIO", "calcDESCRICAO");
    L(Campo::Referencia).linhas = Linhas(PrincipalDM->NamedQuery("AuxCompet"), "CODIGO", "DESCRICAO");
    Avisa();
}

void TPrincipalController::Escolhe(Campo campo, const std::string& chave) {
    if (InfArquivo.Analisando || !Estado(campo).habilitado) return;
    // A pick made in a list while the bodies are fetched is the user's latest word: it is
    // applied when the fetch ends, not dropped.
    if (ocupado_) {
        escolhaAdiada_ = {campo, chave};
        return;
    }
    L(campo).chave = chave;
    dblcMunicipioChange();
}

void TPrincipalController::Entra(Campo campo) {
    if (campo == Campo::Municipio) tmpDblcMunicipioLookup = Chave(Campo::Municipio);
    if (campo == Campo::Referencia) codigoCompet = Chave(Campo::Referencia).empty() ? 0 : Numero(Chave(Campo::Referencia));
}

void TPrincipalController::Sai(Campo campo) {
    if (ocupado_ || InfArquivo.Analisando) return;
    switch (campo) {
        case Campo::Municipio:
        case Campo::Orgao: {
            const std::string municipio = Chave(Campo::Municipio);
            if (!municipio.empty()) {
                ocupado_ = true;
                bool listou = false;
                try {
                    listou = servicos_.buscaOrgao(Numero(municipio));
                } catch (const std::exception& erro) {
                    database::Ui().ShowMessage(database::MessageKind::Error, TextoDoErro(erro));
                }
                ocupado_ = false;
                // After a failed fetch, or a court that lists no managing unit, the table
                // may still hold bodies of an earlier fetch: none is offered.
                if (listou) {
                    RecarregaOrgaos(Numero(municipio));
                } else {
                    L(Campo::Orgao).linhas.clear();
                }
                dblcMunicipioChange();
            }
            if (campo == Campo::Municipio && municipio != tmpDblcMunicipioLookup) {
                L(Campo::Orgao).chave.clear();
                // The picked file must not stay valid for a body the field no longer shows.
                dblcMunicipioChange();
            }
            if (escolhaAdiada_) {
                const auto [adiado, chave] = *std::exchange(escolhaAdiada_, std::nullopt);
                Escolhe(adiado, chave);
            }
            break;
        }
        case Campo::Referencia: {
            const std::string periodo = Chave(Campo::Referencia);
            if (periodo.empty()) {
                codigoCompet = 0;
                PrincipalDM->NamedQuery("AuxDocPesq").Close();
                L(Campo::Documento).linhas.clear();
                Avisa();
                break;
            }
            if (Numero(periodo) != codigoCompet) {
                codigoCompet = Numero(periodo);
                RecarregaDocumentos(codigoCompet);
                const std::vector<LinhaLookup>& documentos = Estado(Campo::Documento).linhas;
                if (documentos.size() == 1) L(Campo::Documento).chave = documentos.front().chave;
            }
            dblcMunicipioChange();
            break;
        }
        case Campo::Documento: dblcMunicipioChange(); break;
    }
}

void TPrincipalController::RecarregaOrgaos(std::int32_t municipio) {
    fb::Query& orgaos = PrincipalDM->NamedQuery("Aux_orgao4");
    orgaos.ParamByName("codmunicipio").SetInteger(municipio);
    L(Campo::Orgao).linhas = Linhas(orgaos, "CODORGAO", "calcDESCRICAO");
}

void TPrincipalController::RecarregaDocumentos(std::int32_t competencia) {
    fb::Query& documentos = PrincipalDM->NamedQuery("AuxDocPesq");
    documentos.ParamByName("codigo").SetInteger(competencia);
    L(Campo::Documento).linhas = Linhas(documentos, "CODIGO_DOCUMENTO", "DESCRICAO");
}

void TPrincipalController::FixaOrgaoDoMunicipio() {
    fb::Query& selPM = PrincipalDM->NamedQuery("Aux_Orgao_SelPM");
    selPM.Close();
    selPM.ParamByName("codmunicipio").SetInteger(Numero(Chave(Campo::Municipio)));
    selPM.Open();
    Lookup& orgao = L(Campo::Orgao);
    // A municipality without a body of its own leaves the field empty: a body chosen for a
    // monthly period must not stand, disabled, for a period whose body is fixed.
    if (selPM.Eof()) {
        orgao.chave.clear();
        return;
    }
    orgao.chave = selPM.FieldByName("codorgao").AsString();
    if (!orgao.Oferece(orgao.chave)) {
        orgao.forcada = LinhaLookup{orgao.chave, database::TPrincipalDM::calcDESCRICAO(
                                                     selPM.FieldByName("descricao").AsString(), Numero(orgao.chave))};
    }
}

void TPrincipalController::dblcMunicipioChange() {
    const std::string& municipio = Chave(Campo::Municipio);
    const std::string& periodo = Chave(Campo::Referencia);
    const std::string& documento = Chave(Campo::Documento);
    Lookup& orgao = L(Campo::Orgao);
    orgao.forcada.reset();
    if (!municipio.empty() && PeriodoDoMunicipio(periodo)) {
        FixaOrgaoDoMunicipio();
    } else if (!orgao.chave.empty() && !orgao.Oferece(orgao.chave)) {
        // The body an annual period forced, or one a failed fetch took from the list: a
        // key the field does not show must not make a file valid.
        orgao.chave.clear();
    }
    L(Campo::Municipio).habilitado = true;
    L(Campo::Referencia).habilitado = !municipio.empty();
    L(Campo::Documento).habilitado = Estado(Campo::Referencia).habilitado && !periodo.empty();
    L(Campo::Orgao).habilitado = Estado(Campo::Documento).habilitado && !documento.empty() &&
                                 periodo.starts_with('1') && periodo != "113";
    edOrigemHabilitado_ = (Estado(Campo::Orgao).habilitado && !Chave(Campo::Orgao).empty()) ||
                          (PeriodoDoMunicipio(periodo) && !documento.empty());
    AtualizaHomologacao();
    if (!edOrigem_.empty()) {
        database::Ui().SetWaitCursor(true);
        database::Ui().ProcessMessages();
        try {
            ChecarCabecalhoArquivo();
        } catch (const std::exception& erro) {
            InfArquivo.ArquivoValido = false;
            database::Ui().ShowMessage(database::MessageKind::Error, TextoDoErro(erro));
        }
        // Shown after the check, so that the line tells the check just made.
        Arquivo_MostrarInfo(true);
        database::Ui().SetWaitCursor(false);
        database::Ui().ProcessMessages();
    }
    Avisa();
}

void TPrincipalController::AtualizaHomologacao() {
    Competencia_Homologacao = false;
    const std::string& periodo = Chave(Campo::Referencia);
    if (!periodo.empty()) {
        fb::Query& competencias = PrincipalDM->NamedQuery("AuxCompet");
        if (!competencias.Active()) competencias.Open();
        for (competencias.First(); !competencias.Eof(); competencias.Next()) {
            if (competencias.FieldByName("codigo").AsString() != periodo) continue;
            const fb::Field homologacao = competencias.FieldByName("homologacao");
            Competencia_Homologacao = !homologacao.IsNull() && homologacao.AsInteger() == 1;
            break;
        }
    }
    database::Ui().ShowHomologationBadges(EhHomologacao());
}

void TPrincipalController::btnHomologaClick() {
    database::Ui().ShowMessage(database::MessageKind::Information,
                               "Zezodudize em homologação!\r\n\r\nSerá possível efetuar análises mas não gerar o "
                               "arquivo para entrega."_cp);
}

bool TPrincipalController::EhHomologacao() const {
    return Competencia_Homologacao || (servicos_.HomologacaoGeral && servicos_.HomologacaoGeral());
}

}  // namespace shell
