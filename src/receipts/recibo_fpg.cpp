// The monthly payroll documents: one block per managing unit and budget unit.
#include "analysis/run_globals.h"
#include "database/principal_dm.h"
#include "objcomuns/html_escape.h"
#include "receipts/column_tags.h"
#include "receipts/recibo_dm.h"
#include "receipts/template_renderer.h"

namespace receipts {
namespace {

// Maps each tag of a unit block to a Cell kind and the field of the current unit row it reads.
const ColumnTag kUnidade[] = {
    {"quantidade", Cell::Plain, "qte"},
    {"total_bruto", Cell::Amount, "bruto"},
    {"total_liquido", Cell::Amount, "liquido"},
};

const ColumnTag kCargoSituacao[] = {
    {"cargo_situacao", Cell::UpperEscaped, "cargo_situacao"},
    {"rem_base", Cell::Amount, "rem_base"},
    {"rem_grat", Cell::Amount, "rem_grat"},
    {"rem_outras", Cell::Amount, "rem_outras"},
    {"rem_bruto", Cell::Amount, "rem_bruto"},
    {"rem_descontos", Cell::Amount, "rem_descontos"},
    {"rem_liquido", Cell::Amount, "rem_liquido"},
};

// A per-unit query closed and reopened on the unit pair of the current unit row.
fb::Query& AbrirDaUnidade(std::string_view nome, const fb::Query& unidade) {
    // The named query is one shared data set, so it is closed before its parameters change and
    // reopened on the current unit's codug and coduo pair.
    fb::Query& q = analysis::Dm().NamedQuery(nome);
    q.Close();
    q.ParamByName("codug").SetInteger(unidade.FieldByName("codug").AsInteger());
    q.ParamByName("coduo").SetInteger(unidade.FieldByName("coduo").AsInteger());
    q.Open();
    return q;
}

}  // namespace

void TreciboDM::ListagemFPGHTMLTag(std::string_view TagString, PageSink& out) {
    if (TagComum(TagString, false, out)) return;
    if (!SameTag(TagString, "resumoUG")) {
        out.Write(UnknownTag(TagString));
        return;
    }
    // The loop moves sqlresumoUG itself, and ListagemFPG_UGHTMLTag reads that same cursor, so each
    // block is filled from the row current while it expands. The loop does not rewind the cursor
    // first.
    for (; !sqlresumoUG->Eof(); sqlresumoUG->Next()) {
        Expandir("ListagemFPG_UG", &TreciboDM::ListagemFPG_UGHTMLTag, out);
    }
}

void TreciboDM::ListagemFPG_UGHTMLTag(std::string_view TagString, PageSink& out) {
    const fb::Query& unidade = *sqlresumoUG;
    if (SameTag(TagString, "ug_uo")) {
        out.Write(objcomuns::StrTranHTML(unidade.FieldByName("ug").AsString() + "/" +
                                         unidade.FieldByName("uo").AsString()));
    } else if (SameTag(TagString, "total_diarias")) {
        // One value per unit, so the data set is closed as soon as the amount is read.
        fb::Query& diarias = AbrirDaUnidade("sqlFPAG_UG_DIARIAS", unidade);
        const std::int64_t valor = diarias.FieldByName("diarias").AsInt64();
        diarias.Close();
        out.Write(Amount(valor));
    } else if (SameTag(TagString, "linha_cargosituacao")) {
        // Each line block is filled by ListagemFPG_LinhaHTMLTag, which fetches this same named
        // query, so it sees the row this loop is on.
        for (fb::Query& linhas = AbrirDaUnidade("sqlFPAG_CARGOSITUACAO", unidade); !linhas.Eof(); linhas.Next()) {
            Expandir("ListagemFPG_Linha", &TreciboDM::ListagemFPG_LinhaHTMLTag, out);
        }
    } else {
        WriteRowTag(unidade, kUnidade, TagString, out);
    }
}

void TreciboDM::ListagemFPG_LinhaHTMLTag(std::string_view TagString, PageSink& out) {
    // Takes no row argument: it looks the query up by name and gets the data set the unit
    // handler's loop is walking.
    const fb::Query& linha = analysis::Dm().NamedQuery("sqlFPAG_CARGOSITUACAO");
    WriteRowTag(linha, kCargoSituacao, TagString, out);
}

}  // namespace receipts
