// The budget-law documents: the trial balance, each unit's forecast revenue and fixed
// expense, and the municipality's totals built while the units are filled.
#include "analysis/run_globals.h"
#include "database/principal_dm.h"
#include "objcomuns/html_escape.h"
#include "receipts/column_tags.h"
#include "receipts/recibo_dm.h"
#include "receipts/template_renderer.h"

namespace receipts {
namespace {

// The four per-unit queries, each reopened on the current unit's code before that unit's block is
// expanded.
constexpr std::string_view kConsultasDaUnidade[] = {"sqlLOA_R_PI", "sqlLOA_R_FD", "sqlLOA_R_OD", "sqlLOA_D_DD"};

// Saldo is debit minus credit.
enum class Lado { Debito, Credito, Saldo };

// An amount tag of a unit block: the unit query it reads, which side, and the running
// total it adds to (none for the expense debit and credit).
struct TagValorUnidade {
    std::string_view consulta;
    Lado lado;
    // Pointer to the member that the tag's amount is added to when the tag is filled; null adds to
    // nothing.
    objcomuns::Currency TreciboDM::*soma;
};

const ColumnTag kLinhaContabilUG[] = {
    {"ugc_descricao", Cell::CodeAndName, "unidade", "descricao"},
    {"ugc_sld_inicial", Cell::Amount, "sld_inicial"},
    {"ugc_mov_deb", Cell::Amount, "debito"},
    {"ugc_mov_cred", Cell::Amount, "credito"},
    {"ugc_sld_final", Cell::Amount, "sld_final"},
    {"ugc_sld_final_ap", Cell::Amount, "sld_apurado"},
    {"ugc_diferenca_ap", Cell::Amount, "diferenca"},
};

// Reads the current row of the named query in cents; e.g. DEBITO 1500 and CREDITO 400 give 1500,
// 400 or, for Saldo, 1100.
objcomuns::Currency ValorDaUnidade(std::string_view consulta, Lado lado) {
    const fb::Query& q = analysis::Dm().NamedQuery(consulta);
    const std::int64_t debito = q.FieldByName("DEBITO").AsInt64();
    const std::int64_t credito = q.FieldByName("CREDITO").AsInt64();
    const std::int64_t cents = lado == Lado::Debito ? debito : lado == Lado::Credito ? credito : debito - credito;
    return objcomuns::Currency::FromCents(cents);
}

}  // namespace

// Declared here, not in the anonymous namespace, because it names private members.
struct TagsValorUnidade {
    static const TagEntry<TagValorUnidade> kTags[];
};

// Revenue tags add into the unit totals orgao_r_*, while the expense balance adds straight into
// the municipality total tot_d_s. A tag that appears twice in a template is added twice.
const TagEntry<TagValorUnidade> TagsValorUnidade::kTags[] = {
    {"orgao_r_pi_d", {"sqlLOA_R_PI", Lado::Debito, &TreciboDM::orgao_r_d}},
    {"orgao_r_pi_c", {"sqlLOA_R_PI", Lado::Credito, &TreciboDM::orgao_r_c}},
    {"orgao_r_pi_s", {"sqlLOA_R_PI", Lado::Saldo, &TreciboDM::orgao_r_s}},
    {"orgao_r_fd_d", {"sqlLOA_R_FD", Lado::Debito, &TreciboDM::orgao_r_d}},
    {"orgao_r_fd_c", {"sqlLOA_R_FD", Lado::Credito, &TreciboDM::orgao_r_c}},
    {"orgao_r_fd_s", {"sqlLOA_R_FD", Lado::Saldo, &TreciboDM::orgao_r_s}},
    {"orgao_r_od_d", {"sqlLOA_R_OD", Lado::Debito, &TreciboDM::orgao_r_d}},
    {"orgao_r_od_c", {"sqlLOA_R_OD", Lado::Credito, &TreciboDM::orgao_r_c}},
    {"orgao_r_od_s", {"sqlLOA_R_OD", Lado::Saldo, &TreciboDM::orgao_r_s}},
    {"orgao_d_dd_d", {"sqlLOA_D_DD", Lado::Debito, nullptr}},
    {"orgao_d_dd_c", {"sqlLOA_D_DD", Lado::Credito, nullptr}},
    {"orgao_d_dd_s", {"sqlLOA_D_DD", Lado::Saldo, &TreciboDM::tot_d_s}},
};

void TreciboDM::ResumoLOAHTMLTag(std::string_view TagString, PageSink& out) {
    // Common tags here take the parenthesised alert note.
    if (TagComum(TagString, true, out)) return;
    if (SameTag(TagString, "linha_contabil")) {
        LinhasContabeisLOA(out);
    } else if (SameTag(TagString, "resumoUG")) {
        UnidadesLOA(out);
    } else if (SameTag(TagString, "totalUG")) {
        // The totals reflect only the units already filled, so in the listing template this tag
        // must come after "resumoUG".
        Expandir("ListagemLOA_UGTot", &TreciboDM::ResumoLOA_UGTotHTMLTag, out);
    } else {
        out.Write(UnknownTag(TagString));
    }
}

// The listing breaks every account down by unit, from the unit balances the posting
// procedures keep.
void TreciboDM::LinhasContabeisLOA(PageSink& out) {
    for (; !sqlMesBalancete->Eof(); sqlMesBalancete->Next()) {
        // The receipt shows only the account line; the listing also breaks each account down by
        // unit.
        if (flgRecibo) {
            Expandir("ResumoCTB_LinhaContabil", &TreciboDM::ListagemCTB_LinhaContabilHTMLTag, out);
            continue;
        }
        Expandir("ListagemCTB_LinhaContabil", &TreciboDM::ListagemCTB_LinhaContabilHTMLTag, out);
        // Reopened for each account with its "conta" parameter. ListagemCTB_LinhaContabilUGHTMLTag
        // reads it by name, so it sees this loop's row.
        fb::Query& unidades = analysis::Dm().NamedQuery("sqlMes_BalanceteUG");
        unidades.Close();
        unidades.ParamByName("conta").SetString(sqlMesBalancete->FieldByName("conta").AsString());
        unidades.Open();
        for (; !unidades.Eof(); unidades.Next()) {
            Expandir("ListagemCTB_LinhaContabilUG", &TreciboDM::ListagemCTB_LinhaContabilUGHTMLTag, out);
        }
        unidades.Close();
    }
}

void TreciboDM::ListagemCTB_LinhaContabilUGHTMLTag(std::string_view TagString, PageSink& out) {
    WriteRowTag(analysis::Dm().NamedQuery("sqlMes_BalanceteUG"), kLinhaContabilUG, TagString, out);
}

// The receipt shows the municipality's totals before and after the units, both final, so
// its unit blocks (a few per municipality) are held until the totals are known.
void TreciboDM::UnidadesLOA(PageSink& out) {
    // Municipality totals are reset once per page, while unit totals are reset for each unit
    // below.
    tot_r_s = tot_d_s = objcomuns::Currency{};
    StringSink blocos;
    // In the receipt, unit blocks go to a buffer; in the listing, they go straight to the page.
    PageSink& destino = flgRecibo ? static_cast<PageSink&>(blocos) : out;
    for (; !sqlresumoUG->Eof(); sqlresumoUG->Next()) {
        // Each unit's revenue totals start from zero before its block adds into them.
        orgao_r_d = orgao_r_c = orgao_r_s = objcomuns::Currency{};
        const std::string codigo = sqlresumoUG->FieldByName("codigo").AsString();
        for (std::string_view nome : kConsultasDaUnidade) {
            fb::Query& q = analysis::Dm().NamedQuery(nome);
            q.Close();
            q.ParamByName("CODIGOUNIDADE").SetString(codigo);
            q.Open();
        }
        Expandir(flgRecibo ? "ResumoLOA_UG" : "ListagemLOA_UG", &TreciboDM::ResumoLOA_UGHTMLTag, destino);
    }
    if (!flgRecibo) return;
    // Both total blocks are written after every unit has added in. E.g. units with revenue
    // balances 700 and 300 and expense 600 show tgm_rp 1000 and tgm_dif 400 above and below the
    // units.
    Expandir("ResumoLOA_UGTot", &TreciboDM::ResumoLOA_UGTotHTMLTag, out);
    out.Write(blocos.Text());
    Expandir("ResumoLOA_UGTot", &TreciboDM::ResumoLOA_UGTotHTMLTag, out);
}

void TreciboDM::ResumoLOA_UGHTMLTag(std::string_view TagString, PageSink& out) {
    if (const TagValorUnidade* tag = FindTag(TagsValorUnidade::kTags, TagString)) {
        const objcomuns::Currency valor = ValorDaUnidade(tag->consulta, tag->lado);
        // The running totals grow only as tags are filled, so a total depends on which tags the
        // unit template contains.
        if (tag->soma != nullptr) this->*(tag->soma) += valor;
        out.Write(Amount(valor));
    } else if (SameTag(TagString, "orgao_nome")) {
        out.Write(objcomuns::StrTranHTML(sqlresumoUG->FieldByName("descricao").AsString() + " (" +
                                         sqlresumoUG->FieldByName("codigo").AsString() + ")"));
    } else if (SameTag(TagString, "orgao_r_tot_d")) {
        out.Write(Amount(orgao_r_d));
    } else if (SameTag(TagString, "orgao_r_tot_c")) {
        out.Write(Amount(orgao_r_c));
    } else if (SameTag(TagString, "orgao_r_tot_s")) {
        // The municipality revenue total grows only when this tag is filled. It must therefore
        // follow the unit's revenue tags and appear once per block.
        tot_r_s += orgao_r_s;
        out.Write(Amount(orgao_r_s));
    } else {
        out.Write(UnknownTag(TagString));
    }
}

void TreciboDM::ResumoLOA_UGTotHTMLTag(std::string_view TagString, PageSink& out) {
    if (SameTag(TagString, "tgm_rp")) {
        out.Write(Amount(tot_r_s));
    } else if (SameTag(TagString, "tgm_df")) {
        out.Write(Amount(tot_d_s));
    } else if (SameTag(TagString, "tgm_dif")) {
        // Revenue balance minus fixed-expense balance.
        out.Write(Amount(tot_r_s - tot_d_s));
    } else {
        out.Write(UnknownTag(TagString));
    }
}

}  // namespace receipts
