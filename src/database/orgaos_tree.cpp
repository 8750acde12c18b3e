#include "database/orgaos_tree.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/text.h"

namespace database {

namespace {

// Body codes are shown with at least six digits; a seven-digit code keeps all of them,
// so two bodies never show the same number.
std::string Codigo6(std::int64_t code) { return objcomuns::fnLib1::StrZero(code, 6); }

// Codes of the in-memory tables are text; a code that is not a number stays as it is.
std::optional<std::int64_t> Numero(std::string_view text) {
    const std::optional<std::int32_t> value = objcomuns::TryStrToInt(objcomuns::Trim(text));
    if (!value) return std::nullopt;
    return *value;
}

// The key under which a bank counts once per body: its number when it has one.
std::string ChaveBanco(std::string_view banco) {
    const std::optional<std::int64_t> n = Numero(banco);
    return n ? std::to_string(*n) : std::string(objcomuns::Trim(banco));
}

std::string NomeDoBanco(std::string_view banco, const std::vector<BancoRow>& bancos) {
    const std::optional<std::int64_t> n = Numero(banco);
    for (const BancoRow& row : bancos) {
        if (row.id == banco || (n && Numero(row.id) == n)) return row.nome;
    }
    return "BANCO NÃO IDENTIFICADO"_cp;
}

std::optional<std::chrono::year_month_day> DiaDe(const DateTime& moment) {
    if (!moment) return std::nullopt;
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(*moment));
}

class Arvore {
public:
    int Add(int parent, std::string text, int icon) {
        nodes_.push_back({parent, std::move(text), icon});
        return static_cast<int>(nodes_.size()) - 1;
    }
    // The body's node, in the order the bodies were placed; kRaiz when it has none.
    int NoDoOrgao(std::int64_t code) const {
        const auto it = orgaos_.find(code);
        return it == orgaos_.end() ? OrgaoNode::kRaiz : it->second;
    }
    void RegistraOrgao(std::int64_t code, int node) { orgaos_.emplace(code, node); }
    std::vector<OrgaoNode> Nodes() && { return std::move(nodes_); }

private:
    std::vector<OrgaoNode> nodes_;
    std::map<std::int64_t, int> orgaos_;
};

void AdicionaOrgaos(Arvore& arvore, const std::vector<OrgaoArvoreRow>& orgaos, std::map<std::int64_t, int>& gestoras) {
    for (const OrgaoArvoreRow& row : orgaos) {
        const std::string codigo = "(" + Codigo6(row.codorgao) + ") " + row.descricao;
        if (row.gestora == "S") {
            const int node = arvore.Add(OrgaoNode::kRaiz, codigo + " - Ativado em: " + DataTexto(row.data_ativacao),
                                        kIconeGestora);
            arvore.RegistraOrgao(row.codorgao, node);
            gestoras.emplace(row.codorgao, node);
            continue;
        }
        // Units marked "X" come before any managing unit and so are never placed.
        const int parent = arvore.NoDoOrgao(row.codgestora);
        if (parent == OrgaoNode::kRaiz) continue;
        arvore.RegistraOrgao(row.codorgao, arvore.Add(parent, codigo, kIconeUnidade));
    }
}

void AdicionaResponsaveis(Arvore& arvore, const MemoryTable<OrdCntRow>& responsaveis,
                          std::chrono::year_month_day hoje) {
    for (const OrdCntRow& row : responsaveis) {
        const std::optional<std::int64_t> orgao = Numero(row.ORGAO.str());
        if (!orgao) continue;
        const int parent = arvore.NoDoOrgao(*orgao);
        if (parent == OrgaoNode::kRaiz) continue;
        const bool ordenador = row.ORDENADOR_CONTADOR.str() == "1";
        const std::optional<std::chrono::year_month_day> fim = DiaDe(row.DATAFIM);
        const std::string ate = fim == hoje ? std::string("hoje") : DataTexto(fim);
        arvore.Add(parent,
                   std::string(ordenador ? "Ordenador" : "Contador") + ": (" + row.CPF.str() + ") " + row.NOME.str() +
                       " - de " + DataTexto(DiaDe(row.DATAINICIO)) + " até "_cp + ate,
                   ordenador ? kIconeOrdenador : kIconeContador);
    }
}

void AdicionaBancos(Arvore& arvore, const MemoryTable<CCBancoRow>& contas, const std::vector<BancoRow>& bancos,
                    const std::map<std::int64_t, int>& gestoras) {
    std::set<std::pair<std::string, std::string>> vistos;
    for (const CCBancoRow& row : contas) {
        const std::string banco = ChaveBanco(row.BANCO.str());
        if (!vistos.emplace(ChaveBanco(row.ORGAO.str()), banco).second) continue;
        const std::optional<std::int64_t> orgao = Numero(row.ORGAO.str());
        const std::optional<std::int64_t> numero = Numero(row.BANCO.str());
        // The account's managing unit; a body that manages nothing keeps its banks under
        // its own node, and one without a node shows them at the top, body code first.
        int parent = OrgaoNode::kRaiz;
        if (orgao) {
            const auto gestora = gestoras.find(*orgao);
            parent = gestora != gestoras.end() ? gestora->second : arvore.NoDoOrgao(*orgao);
        }
        const std::string codigo = orgao ? Codigo6(*orgao) : row.ORGAO.str();
        const std::string numero_banco = numero ? objcomuns::fnLib1::StrZero(*numero, 3) : row.BANCO.str();
        arvore.Add(parent, codigo + " Banco " + numero_banco + " - " + NomeDoBanco(row.BANCO.str(), bancos),
                   kIconeNenhum);
    }
}

}  // namespace

std::string DataTexto(const std::optional<std::chrono::year_month_day>& data) {
    if (!data) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(data->day()),
                  static_cast<unsigned>(data->month()), static_cast<int>(data->year()));
    return text;
}

std::vector<OrgaoNode> MontaArvoreOrgaos(const std::vector<OrgaoArvoreRow>& orgaos,
                                          const MemoryTable<OrdCntRow>& ordenadores_contadores,
                                          const MemoryTable<CCBancoRow>& contas, const std::vector<BancoRow>& bancos,
                                          std::chrono::year_month_day hoje) {
    Arvore arvore;
    std::map<std::int64_t, int> gestoras;
    AdicionaOrgaos(arvore, orgaos, gestoras);
    AdicionaResponsaveis(arvore, ordenadores_contadores, hoje);
    AdicionaBancos(arvore, contas, bancos, gestoras);
    return std::move(arvore).Nodes();
}

}  // namespace database
