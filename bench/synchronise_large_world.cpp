// The start-up synchronisation against the court's stand-in serving its large world
// (100,000 chart accounts, 20,000 events with five script rows each, 5,000 bodies of one
// municipality at scale 1). Prints:
//   - the first full synchronisation (inicializacao on a fresh database): seconds;
//   - the same fetches and writes one by one on another fresh database: seconds spent in
//     the service calls and in storing, the storing share, stored rows per second;
//   - the floor: the same rows bound and inserted with one prepared insert per table in
//     one transaction, and the storing time as a multiple of it;
//   - a second start with nothing changed: wall and process CPU seconds;
//   - the 5,000 bodies of the large municipality fetched and stored.
//
//   synchronise_large_world [scale]     (default 1)

#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "database/principal_dm.h"
#include "support/court_stand_in.h"
#include "support/test_database.h"
#include "ws_consumer/consumidor_ws.h"
#include "ws_consumer/support_table.h"

namespace {

using Clock = std::chrono::steady_clock;
using ws_consumer::TConsumidorWSAnalisador;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A data module on a fresh copy of the installed database, made the global one.
struct Base {
    Base() {
        database::ArquivoDB = copy.Path().filename().string();
        dm.AbrirBanco(copy.Folder().string());
        database::PrincipalDM = &dm;
    }
    ~Base() { database::PrincipalDM = nullptr; }
    testsupport::TestDatabase copy;
    database::TPrincipalDM dm;
};

// One table's rows as the writer would bind them, for the floor.
struct TableRows {
    const ws_consumer::SupportTable* table;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// The rows a reply leaves in its table: one per key, the last entry's (the large world
// repeats a chart account of the shipped one).
template <class Response>
TableRows Collect(const Response& response, const ws_consumer::SupportTable& table) {
    TableRows out{&table, {}};
    std::map<std::vector<std::optional<std::string>>, std::size_t> porChave;
    for (std::size_t i = 0; i < response.Count(); ++i) {
        if (!response[i]) continue;
        const ws_consumer::WireRecord entry = ws_consumer::WireRecord::Of(*response[i]);
        std::vector<std::optional<std::string>> values;
        for (const auto& c : table.columns) values.push_back(c.value(entry, c.field));
        std::vector<std::optional<std::string>> chave(values.begin(), values.begin() + table.keyColumns);
        const auto [it, novo] = porChave.emplace(chave, out.rows.size());
        if (novo) {
            out.rows.push_back(std::move(values));
        } else {
            out.rows[it->second] = std::move(values);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    const std::string scale = argc > 1 ? argv[1] : "1";
    bench::QuietScreen screen;
    database::userInterface = &screen;
    try {
        testsupport::CourtStandIn standIn({"--large-world", scale});
        webservice::ServiceSettings settings;
        settings.endpointUrl = standIn.EndpointUrl();
        const std::chrono::year_month_day zero{std::chrono::local_days(webservice::XsdDateTime::kZeroDate)};

        // Warm the stand-in's replies (it keeps each once written), so that the runs below
        // measure the program and not the stand-in's first rendering.
        {
            Base base;
            TConsumidorWSAnalisador consumidor(settings);
            consumidor.buscaPlanoConta(2025, zero, false);
            consumidor.buscaEvento(2025, zero, false);
            consumidor.buscaEventoRoteiro(2025, zero, false);
        }

        // 1. The first full synchronisation, as the program runs it.
        double primeira = 0;
        {
            Base base;
            TConsumidorWSAnalisador consumidor(settings);
            const auto start = Clock::now();
            if (!consumidor.inicializacao(2025)) return 1;
            primeira = Since(start);

            // 4. A second start: nothing changed since the stored date.
            const double cpu = CpuSeconds();
            const auto again = Clock::now();
            if (!consumidor.inicializacao(2025)) return 1;
            const double segunda = Since(again);
            std::printf("first synchronisation: %.2f s\n", primeira);
            std::printf("second start, nothing changed: %.3f s wall, %.3f s process CPU\n", segunda,
                        CpuSeconds() - cpu);

            // 5. The large municipality's bodies.
            const auto orgaos = Clock::now();
            const auto gestoras = consumidor.buscaOrgao(2025, 99, true);
            base.dm.Commit();
            const double tempo = Since(orgaos);
            fb::Query contagem(base.dm.mainDB, base.dm.mainTM);
            contagem.SetSQL("select count(*) from aux_orgao where codmunicipio = 99");
            contagem.Open();
            std::printf("bodies of municipality 99 (%zu managing-unit entries, %d rows) fetched and stored: %.2f s\n",
                        gestoras->Count(), contagem.Fields(0).AsInteger(), tempo);
        }

        // 2. The same work step by step: fetch, then store; then once more from the date the
        // first run stored, as a second start does.
        double buscando = 0, gravando = 0;
        std::size_t linhas = 0;
        double gravandoPrimeira = 0;  // storing of the first pass, against the floor
        std::size_t linhasPrimeira = 0;
        std::vector<TableRows> floorRows;
        {
            Base base;
            TConsumidorWSAnalisador c(settings);
            for (const int vez : {1, 2}) {
            const std::chrono::year_month_day zero = vez == 1 ? std::chrono::year_month_day{std::chrono::local_days(
                                                                    webservice::XsdDateTime::kZeroDate)}
                                                              : std::chrono::year{2025} / 3 / 10;
            if (vez == 2) {
                buscando = gravando = 0;
                linhas = 0;
            }
            base.dm.StartTransaction();
            auto passo = [&](auto busca, auto gravar, const ws_consumer::SupportTable& table) {
                auto start = Clock::now();
                auto response = busca();
                buscando += Since(start);
                start = Clock::now();
                gravar(response.get());
                gravando += Since(start);
                if (vez == 1) floorRows.push_back(Collect(*response, table));
                linhas += response->Count();
            };
            using namespace ws_consumer;
            passo([&] { return c.buscaMunicipio(false); }, [&](auto* r) { c.gravarMunicipio(r); }, kMunicipios);
            passo([&] { return c.buscaCompetencia(2025, false); }, [&](auto* r) { c.gravarCompetencia(r); }, kCompetencias);
            passo([&] { return c.buscaDocumentoPrestacao(2025, false); }, [&](auto* r) { c.gravarDocumentoPrestacao(r); },
                  kDocumentosPrestacao);
            passo([&] { return c.buscaTipoComprovanteFiscal(zero, false); },
                  [&](auto* r) { c.gravarTipoComprovanteFiscal(r); }, kTiposComprovanteFiscal);
            passo([&] { return c.buscaMercadoria(zero, false); }, [&](auto* r) { c.gravarMercadoria(r); }, kMercadorias);
            passo([&] { return c.buscaPlanoConta(2025, zero, false); }, [&](auto* r) { c.gravarPlanoConta(r); }, kPlanoContas);
            passo([&] { return c.buscaFuncao(2025, zero, false); }, [&](auto* r) { c.gravarFuncao(r); }, kFuncoes);
            passo([&] { return c.buscaSubFuncao(2025, zero, false); }, [&](auto* r) { c.gravarSubFuncao(r); }, kSubFuncoes);
            passo([&] { return c.buscaIduso(2025, zero, false); }, [&](auto* r) { c.gravarIduso(r); }, kIdusos);
            passo([&] { return c.buscaGrupoFonteRecurso(2025, zero, false); },
                  [&](auto* r) { c.gravarGrupoFonteRecurso(r); }, kGruposFonteRecurso);
            passo([&] { return c.buscaFonteRecurso(2025, zero, false); }, [&](auto* r) { c.gravarFonteRecurso(r); },
                  kFontesRecurso);
            passo([&] { return c.buscaEvento(2025, zero, false); }, [&](auto* r) { c.gravarEvento(r); }, kEventos);
            passo([&] { return c.buscaEventoPermutacao(2025, zero, false); },
                  [&](auto* r) { c.gravarEventoPermutacao(r); }, kEventosPermutacao);
            passo([&] { return c.buscaEventoRoteiro(2025, zero, false); }, [&](auto* r) { c.gravarEventoRoteiro(r); },
                  kEventosRoteiro);
            passo([&] { return c.buscaHistoricoPadrao(2025, zero, false); },
                  [&](auto* r) { c.gravarHistoricoPadrao(r); }, kHistoricosPadrao);
            passo([&] { return c.buscaTipoAlteracaoOrcamentaria(zero, false); },
                  [&](auto* r) { c.gravarTipoAlteracaoOrcamentaria(r); }, kTiposAlteracaoOrcamentaria);
            passo([&] { return c.buscaContaReceita(2025, zero, false); }, [&](auto* r) { c.gravarContaReceita(r); },
                  kContasReceita);
            passo([&] { return c.buscaContaDespesa(2025, zero, false); }, [&](auto* r) { c.gravarContaDespesa(r); },
                  kContasDespesa);
            const auto commit = Clock::now();
            base.dm.mainTM.Commit();
            gravando += Since(commit);
            if (vez == 1) {
                gravandoPrimeira = gravando;
                linhasPrimeira = linhas;
                std::printf("step by step: %.2f s in service calls, %.2f s storing (%.0f%% storing), %zu rows, %.0f rows/s\n",
                            buscando, gravando, 100 * gravando / (buscando + gravando), linhas, linhas / gravando);
            } else {
                std::printf("second start step by step: %.3f s in service calls, %.3f s the program's own (%zu rows)\n",
                            buscando, gravando, linhas);
            }
            }
        }

        // 3. The floor (rows of the first pass): the same rows, one prepared insert per table, one transaction.
        {
            Base base;
            base.dm.StartTransaction();
            const auto start = Clock::now();
            for (const TableRows& t : floorRows) {
                std::string columns, markers;
                for (const auto& c : t.table->columns) {
                    columns += (columns.empty() ? "" : ", ") + std::string(c.column);
                    markers += markers.empty() ? "?" : ", ?";
                }
                fb::Query insert(base.dm.mainDB, base.dm.mainTM);
                insert.SetSQL("insert into " + std::string(t.table->table) + " (" + columns + ") values (" + markers + ")");
                for (const auto& row : t.rows) {
                    insert.SetParams(row);
                    insert.ExecSQL();
                }
            }
            base.dm.mainTM.Commit();
            const double floor = Since(start);
            std::printf("floor (same rows, plain inserts, one transaction): %.2f s, %.0f rows/s; storing = %.2fx floor\n",
                        floor, linhasPrimeira / floor, gravandoPrimeira / floor);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
