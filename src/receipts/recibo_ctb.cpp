// The monthly accounting documents, and the general balance that shares their sections.
#include <tuple>

#include "objcomuns/competencia_months.h"
#include "objcomuns/html_escape.h"
#include "receipts/column_tags.h"
#include "receipts/recibo_dm.h"
#include "receipts/template_renderer.h"

namespace receipts {
namespace {

// Monthly accounting lines: the description is indented by the row's level, and sld_final_ap and
// diferenca_ap show the sld_apurado and diferenca columns.
const ColumnTag kLinhaContabil[] = {
    {"conta_codigo", Cell::Account, "conta"},     {"conta_descricao", Cell::Indented, "descricao"},
    {"sld_inicial", Cell::Amount, "sld_inicial"}, {"mov_deb", Cell::Amount, "debito"},
    {"mov_cred", Cell::Amount, "credito"},        {"sld_final", Cell::Amount, "sld_final"},
    {"sld_final_ap", Cell::Amount, "sld_apurado"}, {"diferenca_ap", Cell::Amount, "diferenca"},
};

// The branch and account texts come from the input file: escaped like every other text.
const ColumnTag kMovBancaria[] = {
    {"banco", Cell::Bank, "banco_codigo", "banco_nome"},
    {"agencia", Cell::Escaped, "agencia"},
    {"contacorrente", Cell::Escaped, "contacorrente"},
    {"conta_codigo", Cell::Account, "conta_codigo"},
    {"conta_descricao", Cell::Escaped, "conta_descricao"},
    {"mov_deb", Cell::Amount, "mov_deb"},
    {"mov_cred", Cell::Amount, "mov_cred"},
};

// evento_codigo is Plain, so it is written without escaping, while the event and account
// descriptions are escaped.
const ColumnTag kMovEvento[] = {
    {"evento_codigo", Cell::Plain, "evento_codigo"},     {"evento_descricao", Cell::Escaped, "evento_descricao"},
    {"conta_codigo", Cell::Account, "conta_codigo"},     {"conta_descricao", Cell::Escaped, "conta_descricao"},
    {"mov_deb", Cell::Amount, "mov_deb"},                {"mov_cred", Cell::Amount, "mov_cred"},
};

// Monthly divergence rows: the previous month's closing balance beside the current month's opening
// balance.
const ColumnTag kLinhaDivergencia[] = {
    {"conta_codigo", Cell::Account, "conta"},
    {"conta_descricao", Cell::Escaped, "descricao"},
    {"sld_final", Cell::Amount, "saldo_final_anterior"},
    {"sld_inicial", Cell::Amount, "saldo_inicial_atual"},
};

// The keys that hold a group of the bank and event sections together; codes compare as
// integers, branch and account texts exactly.
auto ChaveBanco(const fb::Query& q) {
    // Rows belong to one group only when all three parts are equal: the bank code compared as an
    // integer, and the branch and account texts compared byte for byte.
    return std::make_tuple(q.FieldByName("banco_codigo").AsInteger(), q.FieldByName("agencia").AsString(),
                           q.FieldByName("contacorrente").AsString());
}

// The event group key has one part, the event code read as an integer.
auto ChaveEvento(const fb::Query& q) { return q.FieldByName("evento_codigo").AsInteger(); }

}  // namespace

// TagComum is called here with false where the listing of the 13th passes true. For competence
// "999" the general balance's divergence header is expanded when sqlBGDivergencia has rows. For
// any other competence the monthly header needs rows left in sqlMesDivergencia and a file not
// declared without movement.
void TreciboDM::ListagemCTBHTMLTag(std::string_view TagString, PageSink& out) {
    if (TagComum(TagString, false, out)) return;
    if (SameTag(TagString, "cabecalho_divergencia")) {
        if (local_InfArquivo.Competencia.str() == "999") {
            if (!sqlBGDivergencia->IsEmpty()) {
                Expandir("ListagemBG_CabecalhoDivergencia", &TreciboDM::ListagemBG_CabecalhoDivergenciaHTMLTag, out);
            }
        } else if (!local_InfArquivo.DeclaradoComoSemMovimento && !sqlMesDivergencia->Eof()) {
            Expandir("ListagemCTB_CabecalhoDivergencia", &TreciboDM::ListagemCTB_CabecalhoDivergenciaHTMLTag, out);
        }
    } else if (SameTag(TagString, "linha_contabil")) {
        // flgRecibo chooses the receipt's row template over the listing's; both use the same tag
        // handler.
        LinhasContabeis(flgRecibo ? "ResumoCTB_LinhaContabil" : "ListagemCTB_LinhaContabil",
                        &TreciboDM::ListagemCTB_LinhaContabilHTMLTag, out);
    } else if (SameTag(TagString, "linha_movbancaria")) {
        SecaoMovBancaria(out);
    } else if (SameTag(TagString, "linha_movevento")) {
        SecaoMovEvento(out);
    } else {
        out.Write(UnknownTag(TagString));
    }
}

void TreciboDM::LinhasContabeis(std::string_view linha, Handler handler, PageSink& out) {
    // Consumes sqlMesBalancete from its current row to the end without rewinding it, so a second
    // use of the tag writes nothing.
    for (; !sqlMesBalancete->Eof(); sqlMesBalancete->Next()) Expandir(linha, handler, out);
}

void TreciboDM::ListagemCTB_LinhaContabilHTMLTag(std::string_view TagString, PageSink& out) {
    WriteRowTag(*sqlMesBalancete, kLinhaContabil, TagString, out);
}

// One group per bank account: the listing shows every ledger-account line of the account
// and then its total, the receipt only the total with the last line's registered texts.
void TreciboDM::SecaoMovBancaria(PageSink& out) {
    // A file declared without movement gets a fixed seven-column placeholder instead of groups.
    if (local_InfArquivo.DeclaradoComoSemMovimento) {
        Expandir("CTB_SemMovimento_7col", nullptr, out);
        return;
    }
    fb::Query& q = *sqlMesMovBancaria;
    // A control-break loop that starts wherever the query stands and leaves it at Eof.
    while (!q.Eof()) {
        const auto grupo = ChaveBanco(q);
        // The totals are reset for each group; the total handler reads them through these members.
        flgDebitos = flgCreditos = objcomuns::Currency{};
        do {
            // The perm fields are overwritten on every row, so the total shows the texts of the
            // group's last row.
            flgPermBanco_Codigo = q.FieldByName("banco_codigo").AsInteger();
            flgPermBanco_Nome = q.FieldByName("banco_nome").AsString();
            flgPermAgencia = q.FieldByName("agencia").AsString();
            flgPermContaCorrente = q.FieldByName("contacorrente").AsString();
            flgPermDescricao = q.FieldByName("descricao").AsString();
            flgPermAplicacao = q.FieldByName("aplicacao").AsString();
            // Each row's cents are summed as Currency: rows with 150 and 250 cents of debit give a
            // total of 4,00.
            flgDebitos += objcomuns::Currency::FromCents(q.FieldByName("mov_deb").AsInt64());
            flgCreditos += objcomuns::Currency::FromCents(q.FieldByName("mov_cred").AsInt64());
            // The listing writes every row; the receipt writes only the group totals.
            if (!flgRecibo) Expandir("ListagemCTB_MovBancaria", &TreciboDM::ListagemCTB_MovBancariaHTMLTag, out);
            q.Next();
        } while (!q.Eof() && ChaveBanco(q) == grupo);
        Expandir(flgRecibo ? "ResumoCTB_MovBancariaTot" : "ListagemCTB_MovBancariaTot",
                 &TreciboDM::ListagemCTB_MovBancariaTotHTMLTag, out);
    }
}

// Follows the same control-break pattern as the bank section, but stores no perm fields.
void TreciboDM::SecaoMovEvento(PageSink& out) {
    if (local_InfArquivo.DeclaradoComoSemMovimento) {
        Expandir("CTB_SemMovimento_6col", nullptr, out);
        return;
    }
    fb::Query& q = *sqlMesMovEvento;
    while (!q.Eof()) {
        const auto grupo = ChaveEvento(q);
        flgDebitos = flgCreditos = objcomuns::Currency{};
        do {
            flgDebitos += objcomuns::Currency::FromCents(q.FieldByName("mov_deb").AsInt64());
            flgCreditos += objcomuns::Currency::FromCents(q.FieldByName("mov_cred").AsInt64());
            // Every event row is expanded, on the receipt as on the listing, since flgRecibo is
            // not checked here.
            Expandir("ListagemCTB_MovEvento", &TreciboDM::ListagemCTB_MovEventoHTMLTag, out);
            q.Next();
        } while (!q.Eof() && ChaveEvento(q) == grupo);
        // The event total reuses the bank total's handler, so only its mov_deb and mov_cred come
        // from this group; its text tags read what the bank section last stored.
        Expandir("ListagemCTB_MovEventoTot", &TreciboDM::ListagemCTB_MovBancariaTotHTMLTag, out);
    }
}

void TreciboDM::ListagemCTB_MovBancariaHTMLTag(std::string_view TagString, PageSink& out) {
    WriteRowTag(*sqlMesMovBancaria, kMovBancaria, TagString, out);
}

void TreciboDM::ListagemCTB_MovBancariaTotHTMLTag(std::string_view TagString, PageSink& out) {
    using Texto = std::string (*)(const TreciboDM& r);
    // Built once; the capture-less lambdas convert to the Texto function pointer.
    static const TagEntry<Texto> kTags[] = {
        {"banco", [](const TreciboDM& r) { return BankTitle(r.flgPermBanco_Codigo, r.flgPermBanco_Nome); }},
        {"agencia", [](const TreciboDM& r) { return objcomuns::StrTranHTML(r.flgPermAgencia); }},
        {"contacorrente", [](const TreciboDM& r) { return objcomuns::StrTranHTML(r.flgPermContaCorrente); }},
        {"descricao", [](const TreciboDM& r) { return objcomuns::StrTranHTML(r.flgPermDescricao); }},
        {"aplicacao", [](const TreciboDM& r) { return objcomuns::StrTranHTML(r.flgPermAplicacao); }},
        {"mov_deb", [](const TreciboDM& r) { return Amount(r.flgDebitos); }},
        {"mov_cred", [](const TreciboDM& r) { return Amount(r.flgCreditos); }},
    };
    // FindTag gives null for a tag that is not in kTags.
    const Texto* texto = FindTag(kTags, TagString);
    out.Write(texto != nullptr ? (*texto)(*this) : UnknownTag(TagString));
}

void TreciboDM::ListagemCTB_MovEventoHTMLTag(std::string_view TagString, PageSink& out) {
    WriteRowTag(*sqlMesMovEvento, kMovEvento, TagString, out);
}

void TreciboDM::ListagemCTB_CabecalhoDivergenciaHTMLTag(std::string_view TagString, PageSink& out) {
    // The competence text feeds the previous-month and current-month labels.
    const std::string& competencia = local_InfArquivo.Competencia.str();
    if (SameTag(TagString, "mes_anterior")) {
        out.Write(objcomuns::StrTranHTML(objcomuns::GetMesAnteriorCompetencia(competencia)));
    } else if (SameTag(TagString, "mes_atual")) {
        out.Write(objcomuns::StrTranHTML(objcomuns::GetMesCompetencia(competencia)));
    } else if (SameTag(TagString, "obs_remessa")) {
        out.Write(objcomuns::StrTranHTML(local_InfArquivo.MsgRemessaMesAnterior));
    } else if (SameTag(TagString, "linha_divergencia")) {
        // Consumes sqlMesDivergencia to its end; ListagemCTBHTMLTag checked Eof before this header
        // was expanded.
        for (; !sqlMesDivergencia->Eof(); sqlMesDivergencia->Next()) {
            Expandir("ListagemCTB_LinhaDivergencia", &TreciboDM::ListagemCTB_LinhaDivergenciaHTMLTag, out);
        }
    } else {
        out.Write(UnknownTag(TagString));
    }
}

void TreciboDM::ListagemCTB_LinhaDivergenciaHTMLTag(std::string_view TagString, PageSink& out) {
    WriteRowTag(*sqlMesDivergencia, kLinhaDivergencia, TagString, out);
}

// The units that delivered monthly files in the fiscal year, and whether the general
// balance declares them; rows of other years are passed over.
void TreciboDM::ListagemBG_CabecalhoDivergenciaHTMLTag(std::string_view TagString, PageSink& out) {
    // linha_divergencia is this header's only tag.
    if (!SameTag(TagString, "linha_divergencia")) {
        out.Write(UnknownTag(TagString));
        return;
    }
    // Starts at whatever linhaExtrato_ already holds, without resetting it, and leaves it at
    // RecordCount; rows of other fiscal years are passed over.
    for (; linhaExtrato_ < sqlBGDivergencia->RecordCount(); ++linhaExtrato_) {
        if (!(*sqlBGDivergencia)[linhaExtrato_].DoExercicio(local_InfArquivo.Exercicio.str())) continue;
        Expandir("ListagemBG_LinhaDivergencia", &TreciboDM::ListagemBG_LinhaDivergenciaHTMLTag, out);
    }
}

void TreciboDM::ListagemBG_LinhaDivergenciaHTMLTag(std::string_view TagString, PageSink& out) {
    // The row index set by the loop in ListagemBG_CabecalhoDivergenciaHTMLTag.
    const database::ExtratoRow& row = (*sqlBGDivergencia)[linhaExtrato_];
    if (SameTag(TagString, "orgao_nome")) {
        out.Write(objcomuns::StrTranHTML(row.ORGAO_NOME.str() + " (" + row.ORGAO.str() + ")"));
    } else if (SameTag(TagString, "declarada_bg")) {
        out.Write(objcomuns::StrTranHTML(row.DECL_BG));
    } else {
        out.Write(UnknownTag(TagString));
    }
}

}  // namespace receipts
