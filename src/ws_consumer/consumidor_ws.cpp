/*
 * Drives the analyzer's traffic with the court's service. Each fetch builds a request from a
 * Campos set and calls one AnalisadorV1Service operation through Buscar. When asked, it hands the
 * reply to a writer that stores it in the data module's tables. Sincronizar runs the start-up
 * sequence in one transaction: municipalities, periods and documents first, then fifteen tables
 * fetched from the stored year and last-update date, then the change log and the configuration.
 * inicializacao turns any failure there into a rollback and one error box. The globals are shared
 * program state that CriarConsumidorWs sets up and LiberarConsumidorWs tears down in reverse
 * order.
 */
#include "ws_consumer/consumidor_ws.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "objcomuns/cp1252.h"
#include "webservice/service_errors.h"
#include "ws_consumer/per_body_data.h"
#include "ws_consumer/support_table_writer.h"

namespace ws_consumer {

// Created in CriarConsumidorWs and deleted in LiberarConsumidorWs, and null before and after.
TConsumidorWSAnalisador* consumidorWs = nullptr;
// The constructor assigns this, so the most recently built consumer's service is the one it holds.
std::shared_ptr<webservice::AnalisadorV1Service> servico;
// Filled by gravarConfiguracao from the configuration's senha, and empty when the reply carries
// none.
std::string Versao_SenhaBase;
// The low byte of the configuration's homologacao flag. It is zero until gravarConfiguracao
// receives a configuration, and AnalisadorEmHomologacao reads it.
std::uint8_t Versao_Homologacao = 0;

namespace {

using webservice::AnalisadorV1Service;

// The progress bar's maximum for Sincronizar: two steps after the first fetches, fifteen in the
// incremental loop, two for the log and the configuration and one at the end, 20 in all.
constexpr int kPassosDaSincronizacao = 20;

// Every helper goes through this check, so using the consumer before the data module exists raises
// logic_error instead of dereferencing null.
database::TPrincipalDM& DM() {
    if (database::PrincipalDM == nullptr) throw std::logic_error("Data module not created");
    return *database::PrincipalDM;
}

// Closing before opening makes the named query read its table afresh; the returned reference
// belongs to the data module.
fb::Query& Reabrir(std::string_view nome) {
    fb::Query& q = DM().NamedQuery(nome);
    q.Close();
    q.Open();
    return q;
}

// A stored last-update date as the requests carry it: that day at 00:00.
webservice::XsdDateTime DataHora(std::chrono::year_month_day data) {
    // local_days turns the date into midnight, e.g. 2025-03-10 becomes 2025-03-10T00:00:00.000,
    // and the offset stays empty.
    webservice::XsdDateTime valor;
    valor.value = std::chrono::local_days(data);
    return valor;
}

// The values a request may carry, named as the service names its fields; a request takes
// those of its class, each of which must be given.
struct Campos {
    // Each field stays empty unless the caller names it in a designated initializer, and such
    // initializers must follow this declaration order.
    std::optional<std::int32_t> exercicio = std::nullopt;
    std::optional<std::chrono::year_month_day> data = std::nullopt;
    std::optional<std::int32_t> codigoMunicipio = std::nullopt;
    std::optional<std::int32_t> codigoMunicipioIbge = std::nullopt;
    std::optional<std::int32_t> codigoOrgao = std::nullopt;
    std::optional<std::int32_t> mes = std::nullopt;
};

// Fills each field the request type declares, found by the requires-expression at compile time. If
// Request has a field that Campos left empty, value() throws std::bad_optional_access before any
// call is made. For example, {.exercicio = 2025} given to a request that also has data throws on
// data.
template <class Request>
Request Pedido(const Campos& c) {
    Request r;
    if constexpr (requires { r.exercicio; }) r.exercicio = c.exercicio.value();
    // Going through DataHora makes every request date midnight with no offset.
    if constexpr (requires { r.data; }) r.data = DataHora(c.data.value());
    if constexpr (requires { r.codigoMunicipio; }) r.codigoMunicipio = c.codigoMunicipio.value();
    if constexpr (requires { r.codigoMunicipioIbge; }) r.codigoMunicipioIbge = c.codigoMunicipioIbge.value();
    if constexpr (requires { r.codigoOrgao; }) r.codigoOrgao = c.codigoOrgao.value();
    if constexpr (requires { r.mes; }) r.mes = c.mes.value();
    return r;
}

// A null reply stores nothing, and a null entry is skipped without stopping the loop. One writer,
// built for the table, serves the whole list.
template <class Response>
void GravarLista(const Response* resultado, const SupportTable& tabela) {
    if (resultado == nullptr) return;
    SupportTableWriter writer(DM(), tabela);
    for (std::size_t i = 0; i < resultado->Count(); ++i) {
        if (const auto& entrada = (*resultado)[i]) writer.Gravar(WireRecord::Of(*entrada));
    }
}

// The name of an error's type, as the start-up box shows it.
std::string NomeDoTipo(const std::exception& e) {
    // Service errors report their own type name; any other exception falls back to its demangled
    // C++ type.
    if (const auto* servico = dynamic_cast<const webservice::ServiceError*>(&e)) return servico->TypeName();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which free releases below. On failure the status
    // is non-zero and the mangled name is used instead.
    char* nome = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string texto = status == 0 && nome != nullptr ? nome : typeid(e).name();
    std::free(nome);
    // Only the last scope is kept, e.g. std::runtime_error becomes runtime_error; a name without
    // :: stays whole.
    const std::size_t ultimo = texto.rfind("::");
    return ultimo == std::string::npos ? texto : texto.substr(ultimo + 2);
}

}  // namespace

// HTTPRIO1 is declared before service_, so the proxy exists by the time the service is built on
// it.
TConsumidorWSAnalisador::TConsumidorWSAnalisador(webservice::ServiceSettings settings)
    : HTTPRIO1(std::make_shared<webservice::HttpServiceProxy>(std::move(settings))),
      service_(webservice::GetAnalisadorV1Service(false, {}, HTTPRIO1)) {
    servico = service_;
}

// Calls the operation through the member pointer on service_. Only when atualizaBase is set and a
// writer is given does it store the reply before returning it. The writer receives a null pointer
// if the operation returned none, and the writers here accept that.
template <class Response, class Request>
std::unique_ptr<Response> TConsumidorWSAnalisador::Buscar(
    std::unique_ptr<Response> (AnalisadorV1Service::*operacao)(const Request&), const Request& request,
    void (TConsumidorWSAnalisador::*gravar)(const Response*), bool atualizaBase) {
    std::unique_ptr<Response> resposta = (service_.get()->*operacao)(request);
    if (atualizaBase && gravar != nullptr) (this->*gravar)(resposta.get());
    return resposta;
}

// Any std::exception from Sincronizar is handled below; other exception types propagate to the
// caller.
bool TConsumidorWSAnalisador::inicializacao(std::int32_t Ano_Versao) {
    database::TPrincipalDM& dm = DM();
    try {
        Sincronizar(Ano_Versao);
        return true;
    } catch (const std::exception& e) {
        try {
            // Rolls back only while the transaction is still active: Sincronizar commits near its
            // end, so a failure after the commit has nothing left to undo.
            if (dm.mainTM.Active()) dm.mainTM.Rollback();
        } catch (const std::exception&) {
            // The box reports the first failure; a lost connection fails the rollback too.
        }
        // The box shows the message, then the error's type name and its text, each on its own
        // line.
        database::Ui().ShowMessage(database::MessageKind::Error,
                                   "Houve um problema na comunicação via internet com o computador servidor do "
                                   "KRV/QV. Impossível continuar aplicação"_cp +
                                       std::string("\r\n") + NomeDoTipo(e) + "\r\n" + e.what());
        return false;
    }
}

// The configuration query is opened before any writer runs, so ano and data come from the row as
// it stood at start, not from the configuration this pass writes later.
void TConsumidorWSAnalisador::Sincronizar(std::int32_t Ano_Versao) {
    database::TPrincipalDM& dm = DM();
    database::UserInterface& ui = database::Ui();
    // Everything up to the commit below runs in this one transaction.
    dm.StartTransaction();
    ui.SetProgressMax(kPassosDaSincronizacao);
    ui.SetProgressPosition(0);

    fb::Query& configuracao = Reabrir("AuxConfigu");
    buscaMunicipio(true);
    buscaCompetencia(Ano_Versao, true);
    ui.StepProgress();
    buscaDocumentoPrestacao(Ano_Versao, true);
    ui.StepProgress();

    // A first run (no configuration, or no date yet) asks for everything since day 0.
    std::int32_t ano = Ano_Versao;
    // Defaults to the requested year and day 0 (1899-12-30), so an empty store asks for every row.
    std::chrono::year_month_day data{std::chrono::local_days(webservice::XsdDateTime::kZeroDate)};
    // A row without DT_ATUALIZACAO also counts as a first run and keeps Ano_Versao rather than the
    // stored ANO.
    if (!configuracao.Eof() && !configuracao.FieldByName("DT_ATUALIZACAO").IsNull()) {
        ano = configuracao.FieldByName("ANO").AsInteger();
        data = configuracao.FieldByName("DT_ATUALIZACAO").AsDate();
    }
    // The lambdas capture by reference and run only in the loop below, while ano and data are
    // alive. The list's order is the order of both the calls and the progress steps.
    const std::function<void()> incrementais[] = {
        [&] { buscaTipoComprovanteFiscal(data, true); },
        [&] { buscaMercadoria(data, true); },
        [&] { buscaPlanoConta(ano, data, true); },
        [&] { buscaFuncao(ano, data, true); },
        [&] { buscaSubFuncao(ano, data, true); },
        [&] { buscaIduso(ano, data, true); },
        [&] { buscaGrupoFonteRecurso(ano, data, true); },
        [&] { buscaFonteRecurso(ano, data, true); },
        [&] { buscaEvento(ano, data, true); },
        [&] { buscaEventoPermutacao(ano, data, true); },
        [&] { buscaEventoRoteiro(ano, data, true); },
        [&] { buscaHistoricoPadrao(ano, data, true); },
        [&] { buscaTipoAlteracaoOrcamentaria(data, true); },
        [&] { buscaContaReceita(ano, data, true); },
        [&] { buscaContaDespesa(ano, data, true); },
    };
    for (const auto& busca : incrementais) {
        busca();
        ui.StepProgress();
    }

    // The change log and the configuration are fetched only after every table write has succeeded.
    buscaLogAnalisador(Ano_Versao);
    ui.StepProgress();
    buscaConfiguracaoAnalisador(Ano_Versao);
    ui.StepProgress();

    // AuxConfigu is reread inside the transaction; the period and municipality look-ups are reread
    // after the commit.
    Reabrir("AuxConfigu");
    dm.mainTM.Commit();
    Reabrir("AuxCompet");
    Reabrir("Aux_Munic");
    ui.StepProgress();
}

std::unique_ptr<webservice::configuracaoAnalisadorResponse> TConsumidorWSAnalisador::buscaConfiguracaoAnalisador(
    std::int32_t Ano) {
    return Buscar(&AnalisadorV1Service::configuracaoAnalisador, Pedido<webservice::configuracaoAnalisador>({.exercicio = Ano}),
                  &TConsumidorWSAnalisador::gravarConfiguracao, true);
}

void TConsumidorWSAnalisador::gravarConfiguracao(const webservice::configuracaoAnalisadorResponse* resultado) {
    database::TPrincipalDM& dm = DM();
    fb::Query& configuracao = Reabrir("AuxConfigu");
    // The query is reopened even when the reply is null or lacks configuracaoExercicio. In that
    // case Versao_SenhaBase and Versao_Homologacao keep their previous values and no row is
    // written.
    if (resultado == nullptr || !resultado->configuracaoExercicio) return;
    const webservice::configAnalisador& c = *resultado->configuracaoExercicio;

    Versao_SenhaBase = c.senha.value_or("");
    // The & 0xFF keeps only the low byte, e.g. 257 becomes 1; a missing flag gives 0.
    Versao_Homologacao = static_cast<std::uint8_t>(c.homologacao.value_or(0) & 0xFF);
    // The badges change before the row is written, and ProcessMessages lets the window repaint
    // during the synchronisation.
    database::Ui().ShowHomologationBadges(AnalisadorEmHomologacao());
    database::Ui().ProcessMessages();

    // The system keeps one row, the first; SENHA is never written (the password base
    // lives in memory only).
    const std::optional<std::string> ano = c.ano ? std::optional(std::to_string(*c.ano)) : std::nullopt;
    const std::optional<std::string> data =
        c.dataAtualizacao ? std::optional(webservice::FormatXsdDate(*c.dataAtualizacao)) : std::nullopt;
    // An empty table gets an insert. Otherwise the first row is updated, keyed by its current ANO,
    // so a reply with another year moves that row to it.
    if (configuracao.Eof()) {
        fb::Query& insert = dm.NamedQuery("IBUpdateAuxConfigu_Insert");
        insert.SetParams({ano, c.aviso, data, c.versao});
        insert.ExecSQL();
    } else {
        fb::Query& update = dm.NamedQuery("IBUpdateAuxConfigu_Modify");
        update.SetParams({ano, c.aviso, data, c.versao, configuracao.FieldByName("ANO").AsString()});
        update.ExecSQL();
    }
}

std::unique_ptr<webservice::relacaoVersaoAnalisadorResponse> TConsumidorWSAnalisador::buscaLogAnalisador(std::int32_t Ano) {
    return Buscar(&AnalisadorV1Service::relacaoVersaoAnalisador, Pedido<webservice::relacaoVersaoAnalisador>({.exercicio = Ano}),
                  &TConsumidorWSAnalisador::registrarLogAnalisador, true);
}

void TConsumidorWSAnalisador::registrarLogAnalisador(const webservice::relacaoVersaoAnalisadorResponse* resultado) {
    if (resultado == nullptr) return;
    database::UserInterface& ui = database::Ui();
    ui.ClearChangeLog();
    // Newest first: the service lists the versions oldest first.
    for (std::size_t i = resultado->Count(); i-- > 0;) {
        const auto& versao = (*resultado)[i];
        if (!versao) continue;
        // A missing version number still writes the heading.
        ui.AddChangeLogLine("VERSÃO "_cp + versao->versao.value_or(""));
        std::string_view resto = versao->logMudanca ? std::string_view(*versao->logMudanca) : std::string_view();
        // An empty or missing log still gets one blank line under its heading.
        if (resto.empty()) ui.AddChangeLogLine("");
        // Each line is passed with its own newline, e.g. text "a\nb" yields "a\n" and then "b";
        // only a last line without a newline goes bare.
        while (!resto.empty()) {
            const std::size_t fim = resto.find('\n');
            const std::size_t tamanho = fim == std::string_view::npos ? resto.size() : fim + 1;
            ui.AddChangeLogLine(resto.substr(0, tamanho));
            resto.remove_prefix(tamanho);
        }
        // Two blank lines separate one version from the next.
        ui.AddChangeLogLine("");
        ui.AddChangeLogLine("");
    }
}

// This request carries no fields, so it is built directly rather than through Pedido.
std::unique_ptr<webservice::relacaoMunicipioResponse> TConsumidorWSAnalisador::buscaMunicipio(bool gravaDados) {
    return Buscar(&AnalisadorV1Service::relacaoMunicipio, webservice::relacaoMunicipio{},
                  &TConsumidorWSAnalisador::gravarMunicipio, gravaDados);
}

void TConsumidorWSAnalisador::gravarMunicipio(const webservice::relacaoMunicipioResponse* resultado) {
    // The municipality look-up is reopened before the rows are written, even for a null reply.
    Reabrir("Aux_Munic");
    GravarLista(resultado, kMunicipios);
}

std::unique_ptr<webservice::relacaoUnidadeGestoraResponse> TConsumidorWSAnalisador::buscaOrgao(std::int32_t Ano,
                                                                                               std::int32_t codigoMunicipio,
                                                                                               bool atualizaBase) {
    // Both lists use the same store flag. The general list's reply is dropped once its writer has
    // run.
    auto resposta = Buscar(&AnalisadorV1Service::relacaoUnidadeGestora,
                           Pedido<webservice::relacaoUnidadeGestora>({.exercicio = Ano, .codigoMunicipio = codigoMunicipio}),
                           &TConsumidorWSAnalisador::gravarOrgao, atualizaBase);
    Buscar(&AnalisadorV1Service::relacaoUnidadeGeral,
           Pedido<webservice::relacaoUnidadeGeral>({.codigoMunicipio = codigoMunicipio}),
           &TConsumidorWSAnalisador::gravarOrgaoLOA, atualizaBase);

    // Aux_orgao4 is reopened on the chosen municipality whether or not anything was stored.
    fb::Query& lookup = DM().NamedQuery("Aux_orgao4");
    lookup.Close();
    lookup.ParamByName("codmunicipio").SetInteger(codigoMunicipio);
    lookup.Open();
    return resposta;
}

namespace {

// The bodies of the municipality of a list's first entry, for the windows that show them.
void ReabrirOrgaos(std::string_view codigoMunicipio) {
    // Closes before setting the parameter, then reopens on the new value.
    fb::Query& q = DM().NamedQuery("Aux_orgao2");
    q.Close();
    q.ParamByName("codmunicipio").SetString(codigoMunicipio);
    q.Open();
}

// Empty when there is no reply, no entries or a null first entry. A first entry without
// codigoMunicipio gives an empty string, which still counts as present.
template <class Response>
std::optional<std::string> MunicipioDaPrimeira(const Response* resultado) {
    if (resultado == nullptr || resultado->Count() == 0 || !(*resultado)[0]) return std::nullopt;
    return (*resultado)[0]->codigoMunicipio.value_or("");
}

}  // namespace

void TConsumidorWSAnalisador::gravarOrgao(const webservice::relacaoUnidadeGestoraResponse* resultado) {
    const std::optional<std::string> municipio = MunicipioDaPrimeira(resultado);
    // With no first entry, the look-up is pointed at municipality "0" and the user is warned;
    // nothing is stored.
    if (!municipio) {
        ReabrirOrgaos("0");
        database::Ui().ShowMessage(
            database::MessageKind::Warning,
            "O município selecionado não possui órgãos ativos no ORIVEX do KRV/QV para este exercício"_cp);
        return;
    }
    ReabrirOrgaos(*municipio);
    // Only the first entry's municipality drives the look-up, but all entries are stored.
    GravarLista(resultado, kOrgaos);
}

void TConsumidorWSAnalisador::gravarOrgaoLOA(const webservice::relacaoUnidadeGeralResponse* resultado) {
    const std::optional<std::string> municipio = MunicipioDaPrimeira(resultado);
    // Unlike gravarOrgao, an empty general list is silent and leaves the look-up as the
    // managing-unit writer set it.
    if (!municipio) return;
    ReabrirOrgaos(*municipio);
    GravarLista(resultado, kOrgaosLOA);
}

std::unique_ptr<webservice::relacaoCompenciaResponse> TConsumidorWSAnalisador::buscaCompetencia(std::int32_t Ano,
                                                                                                bool atualizaBase) {
    return Buscar(&AnalisadorV1Service::relacaoCompencia, Pedido<webservice::relacaoCompencia>({.exercicio = Ano}),
                  &TConsumidorWSAnalisador::gravarCompetencia, atualizaBase);
}

// The period list is replaced whole at every start, even by a reply that brings none.
void TConsumidorWSAnalisador::gravarCompetencia(const webservice::relacaoCompenciaResponse* resultado) {
    // AuxCompet is reread after the delete and before the inserts.
    DM().NamedQuery("QryExcluirCompet").ExecSQL();
    Reabrir("AuxCompet");
    GravarLista(resultado, kCompetencias);
}

std::unique_ptr<webservice::relacaoDocumentoPrestacaoResponse> TConsumidorWSAnalisador::buscaDocumentoPrestacao(
    std::int32_t Ano, bool atualizaBase) {
    return Buscar(&AnalisadorV1Service::relacaoDocumentoPrestacao, Pedido<webservice::relacaoDocumentoPrestacao>({.exercicio = Ano}),
                  &TConsumidorWSAnalisador::gravarDocumentoPrestacao, atualizaBase);
}

void TConsumidorWSAnalisador::gravarDocumentoPrestacao(const webservice::relacaoDocumentoPrestacaoResponse* resultado) {
    // There is no look-up to reopen here; only the rows are stored.
    GravarLista(resultado, kDocumentosPrestacao);
}

// The fifteen tables fetched as far as they changed since a date: one fetch and one
// writer each, differing only in the request, the reply and the column map.
#define INCREMENTAL(busca, gravar, Request, Response, tabela, ...)                                              \
    std::unique_ptr<webservice::Response> TConsumidorWSAnalisador::busca(__VA_ARGS__ bool atualizaBase) {      \
        return Buscar(&AnalisadorV1Service::Request, Pedido<webservice::Request>({.exercicio = ANO, .data = DataUltimaAtualizacao}), \
                      &TConsumidorWSAnalisador::gravar, atualizaBase);                                        \
    }                                                                                                         \
    void TConsumidorWSAnalisador::gravar(const webservice::Response* resultado) { GravarLista(resultado, tabela); }

// ANO is what each expansion's request takes as exercicio: the function's own Ano for the tables
// below, and 0 for the date-only ones.
#define ANO Ano
// Each expansion defines a fetch whose listed parameters are followed by atualizaBase, joined by
// the trailing comma in the arguments, and a writer that stores the whole list.
INCREMENTAL(buscaPlanoConta, gravarPlanoConta, relacaoPlanoConta, relacaoPlanoContaResponse, kPlanoContas,
            std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaFuncao, gravarFuncao, relacaoFuncao, relacaoFuncaoResponse, kFuncoes,
            std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaSubFuncao, gravarSubFuncao, relacaoSubFuncao, relacaoSubFuncaoResponse, kSubFuncoes,
            std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaIduso, gravarIduso, relacaoIduso, relacaoIdusoResponse, kIdusos,
            std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaGrupoFonteRecurso, gravarGrupoFonteRecurso, relacaoGrupoFonteRecurso,
            relacaoGrupoFonteRecursoResponse, kGruposFonteRecurso, std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaFonteRecurso, gravarFonteRecurso, relacaoFonteRecursoV1, relacaoFonteRecursoV1Response,
            kFontesRecurso, std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaEvento, gravarEvento, relacaoEvento, relacaoEventoResponse, kEventos,
            std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaEventoPermutacao, gravarEventoPermutacao, relacaoEventoPermuta, relacaoEventoPermutaResponse,
            kEventosPermutacao, std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaEventoRoteiro, gravarEventoRoteiro, relacaoEventoRoteiro, relacaoEventoRoteiroResponse,
            kEventosRoteiro, std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaHistoricoPadrao, gravarHistoricoPadrao, relacaoHistoricoPadrao, relacaoHistoricoPadraoResponse,
            kHistoricosPadrao, std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaContaReceita, gravarContaReceita, relacaoContaReceitaExercicio,
            relacaoContaReceitaExercicioResponse, kContasReceita, std::int32_t Ano, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaContaDespesa, gravarContaDespesa, relacaoContaDespesaPorExercicio,
            relacaoContaDespesaPorExercicioResponse, kContasDespesa, std::int32_t Ano, Data DataUltimaAtualizacao,)
#undef ANO
// Tables fetched by date alone.
#define ANO 0
INCREMENTAL(buscaTipoAlteracaoOrcamentaria, gravarTipoAlteracaoOrcamentaria, relacaoTipoAlteracaoOrcamentaria,
            relacaoTipoAlteracaoOrcamentariaResponse, kTiposAlteracaoOrcamentaria, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaTipoComprovanteFiscal, gravarTipoComprovanteFiscal, relacaoTipoComprovanteFiscal,
            relacaoTipoComprovanteFiscalResponse, kTiposComprovanteFiscal, Data DataUltimaAtualizacao,)
INCREMENTAL(buscaMercadoria, gravarMercadoria, relacaoMercadoria, relacaoMercadoriaResponse, kMercadorias,
            Data DataUltimaAtualizacao,)
#undef ANO
#undef INCREMENTAL

std::unique_ptr<webservice::relacaoEventoObrigaLicitacaoResponse> TConsumidorWSAnalisador::buscaEventoObrigaLicitacao(
    std::int32_t Ano) {
    // No writer is passed, so Buscar's defaults apply and the reply is only returned.
    return Buscar(&AnalisadorV1Service::relacaoEventoObrigaLicitacao, Pedido<webservice::relacaoEventoObrigaLicitacao>({.exercicio = Ano}));
}

std::unique_ptr<webservice::relacaoOrdenadorResponse> TConsumidorWSAnalisador::buscaOrdenador(std::int32_t Ano,
                                                                                              std::int32_t CodigoMunicipio) {
    // The municipality goes as codigoMunicipio here, but as codigoMunicipioIbge in the two
    // municipality-wide fetches below.
    return Buscar(&AnalisadorV1Service::relacaoOrdenador,
                  Pedido<webservice::relacaoOrdenador>({.exercicio = Ano, .codigoMunicipio = CodigoMunicipio}));
}

std::unique_ptr<webservice::relacaoContadorResponse> TConsumidorWSAnalisador::buscaContador(std::int32_t Ano,
                                                                                            std::int32_t CodigoMunicipio) {
    return Buscar(&AnalisadorV1Service::relacaoContador,
                  Pedido<webservice::relacaoContador>({.exercicio = Ano, .codigoMunicipio = CodigoMunicipio}));
}

std::unique_ptr<webservice::relacaoSaldoContabilResponse> TConsumidorWSAnalisador::buscaSaldoContabil(
    std::int32_t Ano, std::int32_t CodigoUnidade, std::int32_t Mes) {
    // The unit code is sent as codigoOrgao.
    return Buscar(&AnalisadorV1Service::relacaoSaldoContabil,
                  Pedido<webservice::relacaoSaldoContabil>({.exercicio = Ano, .codigoOrgao = CodigoUnidade, .mes = Mes}));
}

std::unique_ptr<webservice::relacaoSaldoContabilMunicipioResponse> TConsumidorWSAnalisador::buscaSaldoContabilMunicipio(
    std::int32_t Ano, std::int32_t Mes, std::int32_t Municipio) {
    // The parameters arrive as Ano, Mes, Municipio, but the designated initializers must follow
    // Campos' order: exercicio, codigoMunicipioIbge, mes.
    return Buscar(&AnalisadorV1Service::relacaoSaldoContabilMunicipio,
                  Pedido<webservice::relacaoSaldoContabilMunicipio>(
                      {.exercicio = Ano, .codigoMunicipioIbge = Municipio, .mes = Mes}));
}

std::unique_ptr<webservice::relacaoContaBancariaResponse> TConsumidorWSAnalisador::buscaCCBanco(std::int32_t CodigoOrgao) {
    // Only the body code is sent, with no year.
    return Buscar(&AnalisadorV1Service::relacaoContaBancaria,
                  Pedido<webservice::relacaoContaBancaria>({.codigoOrgao = CodigoOrgao}));
}

std::unique_ptr<webservice::relacaoExtratoPrestacaoMunicipioResponse> TConsumidorWSAnalisador::buscaExtrato(
    std::int32_t Ano, std::int32_t CodigoMunicipio) {
    return Buscar(&AnalisadorV1Service::relacaoExtratoPrestacaoMunicipio,
                  Pedido<webservice::relacaoExtratoPrestacaoMunicipio>(
                      {.exercicio = Ano, .codigoMunicipioIbge = CodigoMunicipio}));
}

namespace {
// Built from the consumer and lent to the database layer through perBodyDataSource; this pointer
// owns it.
std::unique_ptr<PerBodyData> dadosPorOrgao;
}

void CriarConsumidorWs(webservice::ServiceSettings settings) {
    // The consumer is created first, because PerBodyData takes it by reference.
    consumidorWs = new TConsumidorWSAnalisador(std::move(settings));
    dadosPorOrgao = std::make_unique<PerBodyData>(*consumidorWs);
    // The data source is published last, once it is fully built.
    database::perBodyDataSource = dadosPorOrgao.get();
}

void LiberarConsumidorWs() {
    // Teardown runs in reverse: the database layer loses its pointer before the data source goes,
    // and the data source goes before the consumer it refers to.
    database::perBodyDataSource = nullptr;
    dadosPorOrgao.reset();
    delete consumidorWs;
    consumidorWs = nullptr;
    // The global share of the service is released only after the consumer has been deleted.
    servico.reset();
}

}  // namespace ws_consumer
