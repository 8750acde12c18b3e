/*
 * Reads one municipality's bodies and the bank names from the data module's named queries into
 * plain rows. It closes both queries again and passes the rows, with the module's officer and
 * bank-account tables, to MontaArvoreOrgaos.
 */
#include "database/orgaos_tree.h"
#include "database/principal_dm.h"

namespace database {

namespace {

std::vector<OrgaoArvoreRow> LeOrgaos(fb::Query& query) {
    std::vector<OrgaoArvoreRow> rows;
    for (; !query.Eof(); query.Next()) {
        OrgaoArvoreRow& row = rows.emplace_back();
        row.codorgao = query.FieldByName("codorgao").AsInt64();
        row.descricao = query.FieldByName("descricao").AsString();
        row.gestora = query.FieldByName("gestora").AsString();
        row.codgestora = query.FieldByName("codgestora").AsInt64();
        const fb::Field ativacao = query.FieldByName("data_ativacao");
        // A null activation date stays empty, so DataTexto shows nothing for it.
        if (!ativacao.IsNull()) row.data_ativacao = ativacao.AsDate();
    }
    return rows;
}

std::vector<BancoRow> LeBancos(fb::Query& query) {
    std::vector<BancoRow> rows;
    for (; !query.Eof(); query.Next()) {
        rows.push_back({query.FieldByName("id").AsString(), query.FieldByName("nome").AsString()});
    }
    return rows;
}

}  // namespace

std::vector<OrgaoNode> ArvoreDoMunicipio(TPrincipalDM& dm, std::string_view codmunicipio,
                                          std::chrono::year_month_day hoje) {
    fb::Query& orgaos = dm.NamedQuery("Aux_Orgao3");
    // Closing first makes the new municipality take effect even when an earlier call left the
    // query open.
    orgaos.Close();
    orgaos.ParamByName("codmunicipio").SetString(codmunicipio);
    orgaos.Open();
    const std::vector<OrgaoArvoreRow> corpos = LeOrgaos(orgaos);
    orgaos.Close();

    fb::Query& bancos = dm.NamedQuery("aux_Banco");
    bancos.Close();
    bancos.Open();
    const std::vector<BancoRow> nomes = LeBancos(bancos);
    bancos.Close();
    // The in-memory tables are passed as they are, holding whatever the last analysis set-up put
    // in them.
    return MontaArvoreOrgaos(corpos, dm.cdOrdCntQRT, dm.cdCCBanco, nomes, hoje);
}

}  // namespace database
