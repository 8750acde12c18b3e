// The consolidation-of-balances documents: the municipality's delivery statement, and per
// body its divergent and its declared closing balances.
#include "analysis/run_globals.h"
#include "database/principal_dm.h"
#include "objcomuns/html_escape.h"
#include "receipts/column_tags.h"
#include "receipts/recibo_dm.h"
#include "receipts/template_renderer.h"

namespace receipts {
namespace {

// Rows of the per-body divergence listing: sld_final reads saldo_final_12 and sld_13a reads
// saldo_final_13.
const ColumnTag kLinhaDivergencia13[] = {
    {"conta_codigo", Cell::Account, "conta"},
    {"conta_descricao", Cell::Escaped, "conta_descricao"},
    {"sld_final", Cell::Amount, "saldo_final_12"},
    {"sld_13a", Cell::Amount, "saldo_final_13"},
};

// Balance rows indent the description by the row's level and show sld_final under the tag sld_13a.
const ColumnTag kLinhaSaldo[] = {
    {"conta_codigo", Cell::Account, "conta"},
    {"conta_descricao", Cell::Indented, "descricao"},
    {"sld_13a", Cell::Amount, "sld_final"},
};

// The months of the delivery statement, in the order of its tags r101 .. r112.
constexpr std::int32_t database::ExtratoRow::*kMeses[] = {
    &database::ExtratoRow::C101, &database::ExtratoRow::C102, &database::ExtratoRow::C103,
    &database::ExtratoRow::C104, &database::ExtratoRow::C105, &database::ExtratoRow::C106,
    &database::ExtratoRow::C107, &database::ExtratoRow::C108, &database::ExtratoRow::C109,
    &database::ExtratoRow::C110, &database::ExtratoRow::C111, &database::ExtratoRow::C112,
};

// The delivery statement the analysis set-up fetched, read from its first row.
const database::MemoryTable<database::ExtratoRow>& Extrato() { return analysis::Dm().cdExtrato; }

// A row's body code is its "unidade" column.
std::int64_t Unidade(const fb::Query& linhas) { return linhas.FieldByName("unidade").AsInt64(); }

// Puts the rows on the body's first row, searching from the first; false when it has none.
bool LocalizaOrgao(fb::Query& linhas, std::int64_t codorgao) {
    // Each search rewinds to the first row, so bodies can be looked up in any order, at the cost
    // of one scan from the start per body.
    linhas.First();
    while (!linhas.Eof() && Unidade(linhas) != codorgao) linhas.Next();
    // Eof here means that no row has the code.
    return !linhas.Eof();
}

}  // namespace

// TagComum handles the shared tags first. linha_extrato walks the in-memory delivery statement,
// skipping rows of other fiscal years. The two header tags write one block per body. The alert
// tags expand a fixed template only when the file information sets their flag, and write nothing
// otherwise.
void TreciboDM::Listagem13HTMLTag(std::string_view TagString, PageSink& out) {
    if (TagComum(TagString, true, out)) return;
    if (SameTag(TagString, "linha_extrato")) {
        // linhaExtrato_ is member state read by Listagem13_LinhaExtratoHTMLTag, so it must hold
        // the current row while Expandir runs.
        for (linhaExtrato_ = 0; linhaExtrato_ < Extrato().RecordCount(); ++linhaExtrato_) {
            if (!Extrato()[linhaExtrato_].DoExercicio(local_InfArquivo.Exercicio.str())) continue;
            Expandir("Listagem13_LinhaExtrato", &TreciboDM::Listagem13_LinhaExtratoHTMLTag, out);
        }
    } else if (SameTag(TagString, "cabecalho_divergencia")) {
        // Divergence blocks read sql13Divergencia and balance blocks read sql13Balancete; both go
        // through the same per-body walk.
        BlocosPorOrgao(*sql13Divergencia, "Listagem13_CabecalhoDivergencia",
                       &TreciboDM::Listagem13_CabecalhoDivergenciaHTMLTag, out);
    } else if (SameTag(TagString, "cabecalho_saldos")) {
        BlocosPorOrgao(*sql13Balancete, "Listagem13_CabecalhoSaldo", &TreciboDM::Listagem13_CabecalhoSaldoHTMLTag,
                       out);
    } else if (SameTag(TagString, "alerta_remessas")) {
        if (local_InfArquivo.RemessaDezAusente) Expandir("Resumo13_AlertaRemessa", nullptr, out);
    } else if (SameTag(TagString, "alerta_saldos")) {
        if (local_InfArquivo.SaldosInconsistentes) Expandir("Resumo13_AlertaSaldo", nullptr, out);
    } else {
        out.Write(UnknownTag(TagString));
    }
}

void TreciboDM::Listagem13_LinhaExtratoHTMLTag(std::string_view TagString, PageSink& out) {
    // The row index that the loop in Listagem13HTMLTag set before expanding.
    const database::ExtratoRow& row = Extrato()[linhaExtrato_];
    if (SameTag(TagString, "orgao_nome")) {
        out.Write(objcomuns::StrTranHTML(row.ORGAO.str() + " - " + row.ORGAO_NOME.str()));
        return;
    }
    // Tags r101..r112 map by offset: "r105" matches at mes 4 and reads member C105, which is
    // written as a plain integer.
    for (std::size_t mes = 0; mes < std::size(kMeses); ++mes) {
        if (SameTag(TagString, "r" + std::to_string(101 + mes))) {
            out.Write(std::to_string(row.*kMeses[mes]));
            return;
        }
    }
    out.Write(UnknownTag(TagString));
}

// One block per body of the municipality, in name order, for the bodies that have rows.
void TreciboDM::BlocosPorOrgao(fb::Query& linhas, std::string_view cabecalho, Handler handler, PageSink& out) {
    // The shared named query is closed before its parameter is set, so that Open runs again for
    // this municipality.
    fb::Query& orgaos = analysis::Dm().NamedQuery("Aux_orgao2");
    orgaos.Close();
    orgaos.ParamByName("codmunicipio").SetString(local_InfArquivo.Municipio.str());
    orgaos.Open();
    // orgaos_ lets the nested header handlers read the body being expanded; it still points at
    // this query after the loop ends.
    orgaos_ = &orgaos;
    for (; !orgaos.Eof(); orgaos.Next()) {
        // A body without rows gets no block at all, so the header is never written with an empty
        // row list.
        if (LocalizaOrgao(linhas, orgaos.FieldByName("codorgao").AsInt64())) Expandir(cabecalho, handler, out);
    }
}

void TreciboDM::CabecalhoDoOrgao(std::string_view TagString, std::string_view tagLinhas, fb::Query& linhas,
                                 std::string_view linha, Handler handler, PageSink& out) {
    // This is the body row where the loop in BlocosPorOrgao stands.
    const fb::Query& orgao = *orgaos_;
    if (SameTag(TagString, "orgao_nome")) {
        out.Write(objcomuns::StrTranHTML(orgao.FieldByName("codorgao").AsString() + " - " +
                                         orgao.FieldByName("descricao").AsString()));
    } else if (SameTag(TagString, tagLinhas)) {
        // tagLinhas names the one tag that expands the body's rows with the given row template and
        // handler.
        LinhasDoOrgao(linhas, linha, handler, out);
    } else {
        out.Write(UnknownTag(TagString));
    }
}

// The body's rows stand together: both queries are ordered by body.
void TreciboDM::LinhasDoOrgao(fb::Query& linhas, std::string_view linha, Handler handler, PageSink& out) {
    // Positions the rows again from the first one, so the result does not depend on where the
    // header expansion left the query.
    const std::int64_t codorgao = orgaos_->FieldByName("codorgao").AsInt64();
    if (!LocalizaOrgao(linhas, codorgao)) return;
    // Stops at the first row of another body, which relies on the rows being grouped by body: for
    // units 5, 5, 7 and body 5, two rows are expanded.
    for (; !linhas.Eof() && Unidade(linhas) == codorgao; linhas.Next()) Expandir(linha, handler, out);
}

void TreciboDM::Listagem13_CabecalhoDivergenciaHTMLTag(std::string_view TagString, PageSink& out) {
    // Both header handlers share CabecalhoDoOrgao and differ only in the rows' query, the rows tag
    // and the row template.
    CabecalhoDoOrgao(TagString, "linha_divergencia", *sql13Divergencia, "Listagem13_LinhaDivergencia",
                     &TreciboDM::Listagem13_LinhaDivergenciaHTMLTag, out);
}

void TreciboDM::Listagem13_LinhaDivergenciaHTMLTag(std::string_view TagString, PageSink& out) {
    // Tags missing from kLinhaDivergencia13 come out as the unknown-tag text.
    WriteRowTag(*sql13Divergencia, kLinhaDivergencia13, TagString, out);
}

void TreciboDM::Listagem13_CabecalhoSaldoHTMLTag(std::string_view TagString, PageSink& out) {
    CabecalhoDoOrgao(TagString, "linha_saldo", *sql13Balancete, "Listagem13_LinhaSaldo", &TreciboDM::Listagem13_LinhaSaldoHTMLTag,
                     out);
}

void TreciboDM::Listagem13_LinhaSaldoHTMLTag(std::string_view TagString, PageSink& out) {
    // Balance rows read sql13Balancete where LinhasDoOrgao's loop stands.
    WriteRowTag(*sql13Balancete, kLinhaSaldo, TagString, out);
}

}  // namespace receipts
