// A clean budget-execution file analysed from the main window, as the user starts it: the
// analysis command pressed on the window, with its real progress bar, status panels and
// message processing, until the outcome box shows. Against the floor of the same session:
// analyse_clean_file's whole run of the same file (the driver alone on a screen nobody
// watches). Prints both times and their ratio (target: at most 1.1). Run it under Xvfb:
//
//   xvfb-run -a analyse_from_window [entries] [screens folder]
//
// With a folder, pictures of the window (at start, with a valid file, with an invalid one,
// during the run) and of the outcome boxes are saved there as PNG.

#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench_support.h"
#include "database/arquivos_declaracao.h"
#include "database/principal_dm.h"
#include "exec_bench_run.h"
#include "mod_fp/fp_modules.h"
#include "mod_zipador/zipador.h"
#include "objcomuns/number_format.h"
#include "receipts/recibo_dm.h"
#include "shell/principal_panel.h"
#include "shell/principal_window.h"
#include "shell/qt_user_interface.h"
#include "shell/startup_controller.h"
#include "support/exec_file_generator.h"
#include "support/scratch_folder.h"
#include "support/sql_helpers.h"

namespace {

constexpr double kMaxRatio = 1.1;
using Clock = std::chrono::steady_clock;
using shell::Comando;

// The start-up's machinery, absent: the window is made without a working database of its
// own start, and the harness opens the data module itself.
class NoArchive : public shell::WorkingArchive {
public:
    bool SenhaOK(const std::string&, const std::string&) override { return false; }
    bool AbrirArquivoZIP(const std::string&, const std::string&, std::uint16_t) override { return false; }
    bool Extrair(const std::string&, const std::string&) override { return false; }
    bool Zipar(const std::string&) override { return false; }
    bool Renomear(const std::string&, const std::string&) override { return false; }
    void FecharArquivoZIP() override {}
};
class NoSync : public shell::Synchronisation {
public:
    bool inicializacao(int) override { return true; }
};
class NoDatabase : public shell::StartupDatabase {
public:
    void AbrirBanco(const std::string&) override {}
    void FecharBanco() override {}
    std::string VersaoConfigurada() override { return {}; }
};

double FloorRun(const testsupport::ExecFixture& fixture, const std::filesystem::path& input,
                const std::filesystem::path& folder) {
    bench::QuietScreen quiet;
    database::userInterface = &quiet;
    bench::ExecBenchRun run(fixture, fixture.Regras());
    const double seconds = run.Analyse(input, folder);
    if (!run.Completed || mod_exec::EXEC_REG000->QdeErro() != 0) throw std::runtime_error("the floor run was not clean");
    database::userInterface = nullptr;
    return seconds;
}

void Save(QWidget* widget, const std::optional<std::filesystem::path>& screens, const char* name) {
    if (!screens) return;
    widget->grab().save(QString::fromStdString((*screens / name).string()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    std::optional<std::filesystem::path> screens;
    if (argc > 2) screens = std::filesystem::absolute(argv[2]);
    if (screens) std::filesystem::create_directories(*screens);
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    objcomuns::SetNumberSeparators({'.', ','});

    testsupport::ScratchFolder folder;
    const testsupport::ExecFixture fixture;
    const std::filesystem::path input = folder / "REMESSA.TXT";
    {
        std::ofstream out(input, std::ios::binary);
        testsupport::ExecFileGenerator(fixture, {.lancamentos = entries, .lancamentosPorLote = 10}).Write(out);
    }
    // The floor is measured before and after the window's run, and the faster one counts, so
    // that neither a cold cache nor a warm one favours the window.
    double floor = FloorRun(fixture, input, folder.Path());

    // The window over its own copy of the installed database with the fixture's rows.
    testsupport::TestDatabase copy;
    database::TPrincipalDM dm;
    database::ArquivoDB = copy.Path().filename().string();
    dm.AbrirBanco(copy.Folder().string());
    database::PrincipalDM = &dm;
    database::TErroDM erro(dm);
    database::ErroDM = &erro;
    fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
    testsupport::SqlExec(dm.mainDB, dm.mainTM,
                         "insert into AUX_COMPETENCIA (CODIGO, DESCRICAO, HOMOLOGACAO) values (101, 'Janeiro', 0)");
    dm.Commit();
    database::TArquivosDeclaracao arquivos;
    database::ArquivosDeclaracao = &arquivos;
    receipts::TreciboDM recibo;
    receipts::reciboDM = &recibo;
    mod_zipador::TZipador zipador(mod_zipador::ZipadorEnvironment{(folder / "desktop").string()});
    mod_zipador::Zipador = &zipador;
    mod_fp::CriarFP_REG000();
    mod_fp::CriarSubRegistrosFP();
    mod_exec::CriarModulosEXEC();

    bench::QuietScreen quiet;
    database::userInterface = &quiet;
    shell::StartupEnvironment environment;
    environment.exe_path = (folder / "programa" / "analisador").string();
    environment.desktop = (folder / "desktop").string();
    environment.carimbo = [] { return std::string("20250101000000"); };
    environment.escolhe_pasta = [](const std::string&, const std::string&) { return std::nullopt; };
    environment.abre_pagina = [](const std::string&) {};
    NoArchive archive;
    NoSync sync;
    NoDatabase startupDatabase;
    shell::TStartup startup(environment, archive, sync, startupDatabase);
    shell::TprincipalFRM window(startup);
    startup.StraightClose = true;
    database::principalFRM = &window;
    database::TInfArquivo& inf = window.InfArquivo;
    std::filesystem::create_directories(folder / "desktop");
    inf.AppPath = (folder / "programa").string() + "/";
    inf.LogErro = (folder / "desktop" / "ZELVANI2025_ERROS.htm").string();
    inf.LogAlerta = (folder / "desktop" / "ZELVANI2025_ALERTAS.htm").string();
    inf.ReciboNome = (folder / "desktop" / "Recibo.htm").string();
    inf.ListagemNome = (folder / "desktop" / "ListagemConferencia.htm").string();

    shell::QtUserInterface screen;
    screen.SetBoxOwner(&window, false);
    screen.SetProgressBar(window.ProgressBar);
    screen.SetStatusPanels(window.StatusPanels);
    database::userInterface = &screen;

    shell::TPrincipalController& controller = window.Painel->Controller();
    const testsupport::RuleTablesFixture regras = fixture.Regras();
    controller.Servicos().buscaOrgao = [](std::int32_t) { return true; };
    controller.Servicos().InitBanco = [&] {
        testsupport::RuleTablesFixture(regras).PreencherTabelas(dm);
        return database::OperationResult{true, ""};
    };
    controller.Servicos().AbrirDocumento = [](const std::string&) { return true; };
    controller.Servicos().SenhaBase = [] { return std::string("BASE"); };
    controller.Servicos().HomologacaoGeral = [] { return false; };
    window.Painel->Inicia();
    window.show();
    QApplication::processEvents();
    Save(&window, screens, "01_inicio.png");

    using shell::Campo;
    controller.Entra(Campo::Municipio);
    controller.Escolhe(Campo::Municipio, "15");
    controller.Sai(Campo::Municipio);
    controller.Entra(Campo::Referencia);
    controller.Escolhe(Campo::Referencia, "101");
    controller.Sai(Campo::Referencia);
    controller.Escolhe(Campo::Orgao, "1234");
    controller.Sai(Campo::Orgao);

    // An invalid file first (its CNPJ names no body), then the one to analyse.
    {
        std::vector<testsupport::ExecRecord> records = testsupport::ExecFileGenerator(fixture).Records();
        testsupport::NthRecord(records, "000").Set("e000_CNPJOrgao", "00000000000000");
        testsupport::WriteBytes(folder / "INVALIDO.TXT", testsupport::ExecText(records));
        controller.edOrigemAfterDialog((folder / "INVALIDO.TXT").string());
        QApplication::processEvents();
        Save(&window, screens, "03_arquivo_invalido.png");
    }
    controller.edOrigemAfterDialog(input.string());
    QApplication::processEvents();
    Save(&window, screens, "02_arquivo_valido.png");

    // Watches the run: a picture of the window half a second in, and the outcome box the
    // moment it shows (its time ends the measure), answered No.
    std::optional<Clock::time_point> fim;
    Clock::time_point inicio;
    bool durante = false;
    const char* nomeCaixa = "05_resultado_sem_erros.png";
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (inf.Analisando && !durante && Clock::now() - inicio > std::chrono::milliseconds(1500)) {
            durante = true;
            Save(&window, screens, "04_durante_analise.png");
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (!fim) fim = Clock::now();
        Save(box, screens, nomeCaixa);
        for (QAbstractButton* botao : box->buttons()) {
            if (box->buttonRole(botao) == QMessageBox::NoRole || box->buttons().size() == 1) botao->click();
        }
    });
    vigia.start();
    inicio = Clock::now();
    window.Painel->Botao(Comando::Analisar)->click();
    const double janela = std::chrono::duration<double>(fim.value_or(Clock::now()) - inicio).count();
    const bool limpo = controller.Habilitado(Comando::Gerar);

    // The other outcome boxes, from small files: an entry on an account the chart does not
    // have, and a record without its end mark.
    struct Caso {
        const char* foto;
        bool semMarca;
    };
    for (const Caso caso : {Caso{"06_resultado_com_erros.png", false}, Caso{"07_resultado_interrompido.png", true}}) {
        std::vector<testsupport::ExecRecord> records = testsupport::ExecFileGenerator(fixture).Records();
        if (!caso.semMarca) testsupport::NthRecord(records, "100", 1).Set("E100_CODIGODACONTA", "999999999");
        std::string texto = testsupport::ExecText(records);
        if (caso.semMarca) texto[2 * 1202 + 1199] = ' ';
        testsupport::WriteBytes(folder / "CASO.TXT", texto);
        controller.edOrigemAfterDialog((folder / "CASO.TXT").string());
        nomeCaixa = caso.foto;
        window.Painel->Botao(Comando::Analisar)->click();
    }
    vigia.stop();
    mod_exec::LiberarModulosEXEC();
    floor = std::min(floor, FloorRun(fixture, input, folder.Path()));

    std::printf("%9s %12s %12s %7s\n", "entries", "window s", "floor s", "ratio");
    const double ratio = janela / floor;
    std::printf("%9d %12.2f %12.2f %7.3f\n", entries, janela, floor, ratio);
    std::printf("clean outcome: %s; within %.1fx the floor: %s\n", limpo ? "yes" : "NO", kMaxRatio,
                ratio <= kMaxRatio ? "yes" : "NO");

    mod_fp::LiberarModulosFP();
    database::userInterface = nullptr;
    database::principalFRM = nullptr;
    return limpo && ratio <= kMaxRatio ? 0 : 3;
}
