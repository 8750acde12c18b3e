/*
 * Answers per-entry questions about event scripts by scanning in-memory tables. Each look-up finds
 * an event's first row with Locate, then walks forward while the rows still name that event and
 * stops at the first row of another. A later, separate row of the same event is therefore never
 * seen. Accounts match by prefix through Cobre, and events match only by their exact decimal text.
 * The two TPrincipalDM members forward to the free functions with the module's own tables.
 */
#include "database/event_scripts.h"

#include <charconv>

#include "database/principal_dm.h"
#include "objcomuns/text.h"

namespace database {
namespace {

// A script or exception row covers the account when its account, trimmed, is how the
// account begins. Past the account's end the account is shorter than the script's, which
// then does not cover it.
bool Cobre(std::string_view contaDoRoteiro, std::string_view pConta) {
    // Only the script side is trimmed; pConta is compared as given. "1111" covers "11112000000"
    // but not "111", whose first four places are just "111". An empty trimmed account covers every
    // account.
    const std::string_view prefixo = objcomuns::TrimView(contaDoRoteiro);
    return pConta.substr(0, prefixo.size()) == prefixo;
}

}  // namespace

bool MesmoEvento(std::int32_t evento, std::string_view pEvento) {
    char texto[16];
    // Sixteen characters hold any int32's text, at most eleven with a sign. The view is built from
    // the end pointer because to_chars writes no terminator. The code -5 matches only "-5".
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, evento);
    return erro == std::errc() && std::string_view(texto, static_cast<std::size_t>(fim - texto)) == pEvento;
}

std::string ContaParaEvento(const MemoryTable<EventoRow>& cdEventos, std::string_view pEvento,
                            std::string_view pOp, std::string_view pConta) {
    auto i = cdEventos.Locate([&](const EventoRow& row) { return MesmoEvento(row.Evento, pEvento); });
    if (i == MemoryTable<EventoRow>::npos) return std::string(kContaSemRoteiro);
    // Only the event's first row can open it to any account.
    if (objcomuns::TrimView(cdEventos[i].Conta) == kQualquerConta) return std::string(kQualquerConta);
    // Walks on from the first row, which is already known to be the event's, and stops at the
    // first row of another event.
    for (; i < cdEventos.RecordCount() && MesmoEvento(cdEventos[i].Evento, pEvento); ++i) {
        const EventoRow& row = cdEventos[i];
        // An operation of "X" accepts a row of either operation, but a row whose OP is "X" matches
        // only the operation "X".
        if (Cobre(row.Conta, pConta) && (row.OP == pOp || pOp == "X")) {
            return std::string(objcomuns::TrimView(row.Conta));
        }
    }
    return std::string(kContaSemRoteiro);
}

bool ExisteExcessaoEvento(const MemoryTable<ExptEventoRow>& cdExptEventos, std::string_view pEvento,
                          std::string_view pOP, std::string_view pConta) {
    const auto daOperacao = [&](const ExptEventoRow& row) { return MesmoEvento(row.Evento, pEvento) && row.OP == pOP; };
    // With no matching row Locate gives npos, which fails the bound test, so the loop does not
    // run.
    for (auto i = cdExptEventos.Locate(daOperacao); i < cdExptEventos.RecordCount() && daOperacao(cdExptEventos[i]);
         ++i) {
        if (Cobre(cdExptEventos[i].Conta, pConta)) return true;
    }
    return false;
}

std::string TipoEvento(const MemoryTable<RegEventoRow>& cdRegEventos, std::string_view pCodigoEvento) {
    const RegEventoRow* row =
        cdRegEventos.Find([&](const RegEventoRow& r) { return MesmoEvento(r.Evento, pCodigoEvento); });
    return row == nullptr ? std::string() : row->Natureza.str();
}

void AcuErrContratos(MemoryTable<RegErrContratoRow>& cdRegErrContratos, std::int32_t pEvento,
                     std::string_view /*pFornecedor*/, std::string_view /*pContrato*/, objcomuns::Currency pValor) {
    // Rows are keyed by event alone, so entries of one event from different suppliers or contracts
    // add into the same row.
    RegErrContratoRow* row = cdRegErrContratos.Find([&](const RegErrContratoRow& r) { return r.EVENTO == pEvento; });
    if (row == nullptr) {
        row = &cdRegErrContratos.Append();
        row->EVENTO = pEvento;
    }
    row->VALORACU += pValor;
    row->QDEACU += 1;
}

std::string TPrincipalDM::tipoEvento(std::string_view pCodigoEvento) const {
    return TipoEvento(cdRegEventos, pCodigoEvento);
}

void TPrincipalDM::AcuErrContratos(std::int32_t pEvento, std::string_view pFornecedor, std::string_view pContrato,
                                   objcomuns::Currency pValor) {
    database::AcuErrContratos(cdRegErrContratos, pEvento, pFornecedor, pContrato, pValor);
}

}  // namespace database
