// Writes a clean monthly budget-execution file: header, balance declarations that agree
// with the entries, batches of entries whose debits equal their credits, trailer. Given a
// database name, also writes a copy of the installed database holding the support rows the
// file's checks read. (The in-memory rule tables the entry checks read are filled in the
// analysing process, from ExecFixture::Regras().)
//
//   gerar_arquivo_exec ARQUIVO LANCAMENTOS [LANCAMENTOS_POR_LOTE [COMPETENCIA [BANCO]]]
//
// COMPETENCIA is a monthly period code, 101 (January) to 112; the default is 101.

#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/test_database.h"

namespace {

int Uso(const char* programa) {
    std::fprintf(stderr, "usage: %s ARQUIVO LANCAMENTOS [LANCAMENTOS_POR_LOTE [COMPETENCIA [BANCO]]]\n", programa);
    return 2;
}

void GravaBanco(const testsupport::ExecFixture& fixture, const std::filesystem::path& banco) {
    std::filesystem::copy_file(testsupport::InstalledDatabase(), banco);
    std::filesystem::permissions(banco, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    fb::Database db;
    db.Attach(banco.string(), "SYSDBA", "", "NONE");
    {
        fb::Transaction tr(db);
        tr.Start();
        fixture.InstalarTabelas(db, tr);
        tr.Commit();
    }
    db.Detach();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) return Uso(argv[0]);
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    try {
        testsupport::ExecFixture fixture;
        testsupport::ExecFileOptions opcoes;
        opcoes.lancamentos = std::stoi(argv[2]);
        if (argc > 3) opcoes.lancamentosPorLote = std::stoi(argv[3]);
        if (argc > 4) fixture.competencia = argv[4];
        fixture.Mes();  // refuses a period that is not monthly

        const testsupport::ExecFileGenerator gerador(fixture, opcoes);
        std::ofstream arquivo(argv[1], std::ios::binary);
        gerador.Write(arquivo);
        arquivo.close();
        if (!arquivo) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        if (argc > 5) GravaBanco(fixture, argv[5]);

        std::printf("%s: %d entries in %d batches, debits = credits = %lld cents\n", argv[1], opcoes.lancamentos,
                    gerador.Lotes(), static_cast<long long>(gerador.TotalDebitos()));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
