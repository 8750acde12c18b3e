/*
 * Builds the receipt or listing page of the file just analysed. GerarRecibo stores the call's
 * inputs in the object's fields and opens a page under the receipt or listing name. GerarPagina
 * then picks the first document family whose code range holds the three-character period code.
 * That family's reabrir lambda points the query fields at the data module's data sets, and
 * Expandir runs the family's top-level template through its handler, which expands nested
 * templates through other member handlers. The common tags reach every top-level handler through
 * TagComum, whose alert note counts the payroll or execution module's alerts depending on the
 * family. Any exception skips Commit and returns a failed result.
 */
#include "receipts/recibo_dm.h"

#include <cstdio>
#include <exception>

#include "analysis/run_globals.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "mod_exec/exec_reg000.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/html_escape.h"
#include "receipts/page_file.h"
#include "receipts/template_renderer.h"
#include "receipts/templates.h"

namespace receipts {

TreciboDM* reciboDM = nullptr;

// One document family: the period codes it covers (compared as text), the data sets it
// reopens, its two top-level templates and the handler that fills them.
struct TreciboDM::Documento {
    std::string_view de;
    std::string_view ate;
    void (*reabrir)(TreciboDM& recibo, database::TPrincipalDM& dm);
    std::string_view recibo;
    std::string_view listagem;
    Handler handler;
    bool folha;
};

// Entries are tried in order and the first match wins. Ranges compare as text, so "105" falls in
// "101".."112", while "114" falls in no range and yields an empty page.
const TreciboDM::Documento TreciboDM::kDocumentos[] = {
    {"901", "901",
     [](TreciboDM& r, database::TPrincipalDM& dm) {
         r.sqlresumoUG = &dm.getLOA_UG();
         r.sqlMesBalancete = &dm.getMes_Balancete();
     },
     "ResumoLOA", "ListagemLOA", &TreciboDM::ResumoLOAHTMLTag, false},
    {"999", "999",
     [](TreciboDM& r, database::TPrincipalDM& dm) {
         r.sqlBGDivergencia = &dm.getBG_Divergencia();
         // Restarts the delivery-statement row counter so each page reads its rows from the first.
         r.linhaExtrato_ = 0;
         r.sqlMesBalancete = &dm.getMes_Balancete();
         r.sqlMesMovBancaria = &dm.getMes_MovBancaria();
         r.sqlMesMovEvento = &dm.getMes_MovEvento();
     },
     "ResumoBG", "ListagemBG", &TreciboDM::ListagemCTBHTMLTag, false},
    {"113", "113",
     [](TreciboDM& r, database::TPrincipalDM& dm) {
         r.sql13Divergencia = &dm.get13_Divergencia();
         r.sql13Balancete = &dm.get13_Balancete();
     },
     "Resumo13", "Listagem13", &TreciboDM::Listagem13HTMLTag, false},
    {"101", "112",
     [](TreciboDM& r, database::TPrincipalDM& dm) {
         r.sqlMesBalancete = &dm.getMes_Balancete();
         // A file declared without movement reopens only the trial balance, and the divergence and
         // movement pointers are left as they were.
         if (r.local_InfArquivo.DeclaradoComoSemMovimento) return;
         r.sqlMesDivergencia = &dm.getMes_Divergencia();
         r.sqlMesMovBancaria = &dm.getMes_MovBancaria();
         r.sqlMesMovEvento = &dm.getMes_MovEvento();
     },
     "ResumoCTB", "ListagemCTB", &TreciboDM::ListagemCTBHTMLTag, false},
    {"121", "132",
     [](TreciboDM& r, database::TPrincipalDM& dm) { r.sqlresumoUG = &dm.getFPG_UG(); },
     "ResumoFPG", "ListagemFPG", &TreciboDM::ListagemFPGHTMLTag, true},
};

database::OperationResult TreciboDM::GerarRecibo(database::TInfArquivo InfArquivo, const std::string& Versao_Layout,
                                                 const std::string& Versao_Analisador, bool Recibo) {
    // Handlers receive only a tag and a sink, so everything they need from the call is kept in
    // these fields.
    local_InfArquivo = std::move(InfArquivo);
    local_Versao_Layout = Versao_Layout;
    local_Versao_Analisador = Versao_Analisador;
    // This flag chooses both the output name below and which of each family's two templates is
    // expanded.
    flgRecibo = Recibo;
    try {
        PageFile page(Recibo ? local_InfArquivo.ReciboNome : local_InfArquivo.ListagemNome);
        GerarPagina(page);
        // Reached only if the whole page was written; an exception from a template lookup or a
        // handler skips Commit and lands in the catch.
        page.Commit();
        return {true, {}};
    } catch (const std::exception& e) {
        // The same exception text goes both to the error box and to the returned result.
        database::Ui().ShowMessage(database::MessageKind::Error, std::string("Erro na geração: "_cp) + e.what());
        return {false, e.what()};
    }
}

void TreciboDM::GerarPagina(PageSink& out) {
    const std::string_view competencia = local_InfArquivo.Competencia.str();
    for (const Documento& documento : kDocumentos) {
        // A code that is not exactly three characters matches no family, and so does one outside
        // every range; either way nothing is written.
        if (competencia.size() != 3 || competencia < documento.de || competencia > documento.ate) continue;
        // Set before expansion because QdeAlerta reads it while the common tags are filled.
        folha_ = documento.folha;
        // Must run before Expandir, since the handlers dereference the query pointers it sets.
        documento.reabrir(*this, analysis::Dm());
        Expandir(flgRecibo ? documento.recibo : documento.listagem, documento.handler, out);
        return;
    }
}

void TreciboDM::Expandir(std::string_view nome, Handler handler, PageSink& out) {
    // Throws std::invalid_argument for an unknown template name, which GerarRecibo turns into a
    // failed result.
    const std::string_view text = Template(nome);
    if (handler == nullptr) {
        out.Write(text);
        return;
    }
    // The lambda binds this object so the member-function pointer is called on it once per
    // placeholder, in text order.
    ExpandTemplate(text, [this, handler](std::string_view tag, PageSink& sink) { (this->*handler)(tag, sink); }, out);
}

int TreciboDM::QdeAlerta() const {
    // Payroll families count the payroll register's alerts and the others count the execution
    // register's; a register that is not there counts as zero.
    if (folha_) return mod_fp::FP_REG000 != nullptr ? mod_fp::FP_REG000->QdeAlerta() : 0;
    return mod_exec::EXEC_REG000 != nullptr ? mod_exec::EXEC_REG000->QdeAlerta() : 0;
}

namespace {

// The common tags: what each shows, from the module's state of the call.
using TextoComum = std::string (*)(const TreciboDM& recibo, const std::string& notaAlerta);

// Zero-pads each field to dd/mm/yyyy hh:mm:ss, e.g. day 5 and minute 7 become "05" and "07";
// snprintf truncates rather than overflow the 32-byte buffer.
std::string DataHora(const analysis::LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

// Only "registros" shows the alert note. Names from the file record go through StrTranHTML, while
// the year and version strings are written as they are.
const TagEntry<TextoComum> kTagsComuns[] = {
    {"municipio", [](const TreciboDM& r, const std::string&) { return objcomuns::StrTranHTML(r.local_InfArquivo.MunicipioStr); }},
    {"orgaokrv",
     [](const TreciboDM& r, const std::string&) {
         // The organ's name is escaped, but its code is appended unescaped in parentheses.
         return objcomuns::StrTranHTML(r.local_InfArquivo.OrgaoStr) + " (" + r.local_InfArquivo.Orgao.str() + ")";
     }},
    {"exercicio", [](const TreciboDM& r, const std::string&) { return r.local_InfArquivo.Exercicio.str(); }},
    {"competencia",
     [](const TreciboDM& r, const std::string&) { return objcomuns::StrTranHTML(r.local_InfArquivo.CompetenciaStr); }},
    {"registros",
     [](const TreciboDM& r, const std::string& nota) { return r.local_InfArquivo.RegistrosStr + " registros" + nota; }},
    {"datageracao", [](const TreciboDM& r, const std::string&) { return DataHora(r.Relogio()); }},
    {"layout", [](const TreciboDM& r, const std::string&) { return r.local_Versao_Layout; }},
    {"analisador", [](const TreciboDM& r, const std::string&) { return r.local_Versao_Analisador; }},
};

}  // namespace

bool TreciboDM::TagComum(std::string_view TagString, bool notaEntreParenteses, PageSink& out) {
    const TextoComum* texto = FindTag(kTagsComuns, TagString);
    if (texto == nullptr) return false;
    std::string nota;
    // A note is built only for at least one alert: 3 alerts give " (3 alertas)" in the
    // parenthesised form, otherwise "<br>3 alertas".
    if (const int alertas = QdeAlerta(); alertas >= 1) {
        const std::string qde = std::to_string(alertas);
        nota = notaEntreParenteses ? " (" + qde + " alertas)" : "<br>" + qde + " alertas";
    }
    // Returns true even when the tag's text is empty, so the caller never treats a common tag as
    // unknown.
    out.Write((*texto)(*this, nota));
    return true;
}

}  // namespace receipts
