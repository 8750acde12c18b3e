/*
 * Builds the shared world for the main-window tests: a database with the fixture's tables plus a
 * few periods, a document and two more bodies, a temporary folder laid out as program and desktop,
 * and the module-wide pointers aimed at this fixture's window, file list, receipt and zipper. The
 * controller gets stub services that count or record their calls, so tests read preparos,
 * orgaosBuscados, abertos and beeps. The helpers drive the controller as a user would, entering,
 * choosing and leaving fields in order. The destructor frees the modules and resets every pointer
 * the constructor set.
 */
#include <gtest/gtest.h>

#include "main_window_world.h"

#include <fstream>

#include "mod_exec/exec_modules.h"
#include "mod_fp/fp_modules.h"
#include "support/page_record_count.h"
#include "support/sql_helpers.h"

namespace mainwindowtest {

namespace {

// Commits after each statement so the controller's later reads see the row.
void Sql(database::TPrincipalDM& dm, const std::string& sql) {
    testsupport::SqlExec(dm.mainDB, dm.mainTM, sql);
    dm.Commit();
}

// Short names that Habilitados returns; tests compare against lists such as {"Tabelas", "Log",
// "Sobre", "Sair"}.
const char* Nome(Comando c) {
    switch (c) {
        case Comando::Analisar: return "Analisar";
        case Comando::Gerar: return "Gerar";
        case Comando::Conferencia: return "Conferencia";
        case Comando::VisualizarErros: return "Erros";
        case Comando::VisualizarAlertas: return "Alertas";
        case Comando::VisualizarTabelas: return "Tabelas";
        case Comando::VisualizarOrgaos: return "Orgaos";
        case Comando::Log: return "Log";
        case Comando::Sobre: return "Sobre";
        case Comando::Sair: return "Sair";
    }
    return "";
}

// Prefix of each recorded box, giving strings such as "Erro|sem resposta".
const char* Tipo(database::MessageKind kind) {
    switch (kind) {
        case database::MessageKind::Error: return "Erro";
        case database::MessageKind::Warning: return "Aviso";
        case database::MessageKind::Information: return "Info";
        case database::MessageKind::Confirmation: return "Confirma";
    }
    return "";
}

}  // namespace

MainWindowWorld::MainWindowWorld() {
    fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
    Sql(dm, "insert into AUX_COMPETENCIA (CODIGO, DESCRICAO, HOMOLOGACAO) values (101, 'JANEIRO', 0)");
    // Period 102 is the only one marked for homologation, which the badge test relies on.
    Sql(dm, "insert into AUX_COMPETENCIA (CODIGO, DESCRICAO, HOMOLOGACAO) values (102, 'FEVEREIRO', 1)");
    Sql(dm, "insert into AUX_COMPETENCIA (CODIGO, DESCRICAO, HOMOLOGACAO) values (901, 'LOA', 0)");
    // 9901 is the only document of period 901, so choosing that period preselects it.
    Sql(dm, "insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DESCRICAO) values (9901, 901, 'LOA')");
    // A second managing body of the municipality, and its chamber, the body annual periods fix.
    Sql(dm, "insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CNPJ) "
            "values (15, 2222, 'FUNDO MUNICIPAL DE SAUDE', 'S', '99888777000166')");
    // GESTORA 'N' makes 1001 a non-managing body: annual periods fix it, while the monthly list
    // does not offer it.
    Sql(dm, "insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CNPJ) "
            "values (15, 1001, 'CAMARA MUNICIPAL DE BELA VISTA', 'N', '55444333000122')");

    database::TInfArquivo& arquivo = janela.InfArquivo;
    const std::filesystem::path programa = pasta / "programa";
    const std::filesystem::path desktop = pasta / "desktop";
    std::filesystem::create_directories(programa);
    std::filesystem::create_directories(desktop);
    // Output files all go under the test's own desktop folder, so each test starts without earlier
    // reports.
    arquivo.AppPath = programa.string() + "/";
    arquivo.LogErro = (desktop / "ZELVANI2025_ERROS.htm").string();
    arquivo.LogAlerta = (desktop / "ZELVANI2025_ALERTAS.htm").string();
    arquivo.ReciboNome = (desktop / "Recibo.htm").string();
    arquivo.ListagemNome = (desktop / "ListagemConferencia.htm").string();
    // These globals point at members of this fixture; the destructor sets them back to null.
    database::principalFRM = &janela;
    database::ArquivosDeclaracao = &arquivos;
    receipts::reciboDM = &recibo;
    zipador = std::make_unique<mod_zipador::TZipador>(mod_zipador::ZipadorEnvironment{desktop.string()});
    mod_zipador::Zipador = zipador.get();
    // Modules are created before the controller and freed in the destructor in the reverse kind
    // order.
    mod_fp::CriarFP_REG000();
    mod_fp::CriarSubRegistrosFP();
    mod_exec::CriarModulosEXEC();

    shell::ServicosPrincipal servicos;
    // Records each municipality asked for and reports success; tests swap in failing or throwing
    // versions.
    servicos.buscaOrgao = [this](std::int32_t municipio) {
        orgaosBuscados.push_back(municipio);
        return true;
    };
    // Counts each set-up so tests can tell whether a new municipality and body ran it again.
    servicos.InitBanco = [this] {
        ++preparos;
        regras.PreencherTabelas(dm);
        return database::OperationResult{true, ""};
    };
    servicos.AbrirDocumento = [this](const std::string& caminho) {
        abertos.push_back(caminho);
        return abreDocumentos;
    };
    servicos.Beep = [this] { ++beeps; };
    servicos.SenhaBase = [this] { return senhaBase; };
    servicos.HomologacaoGeral = [this] { return homologacaoGeral; };
    servicos.versaoNumero = "2025.0.0.1";
    controller = std::make_unique<shell::TPrincipalController>(janela.InfArquivo, servicos);
    controller->IntervaloPintura = std::chrono::milliseconds(0);
    // The window must know its controller before the lists are loaded.
    janela.controller = controller.get();
    controller->CarregarListas();
}

MainWindowWorld::~MainWindowWorld() {
    mod_exec::LiberarModulosEXEC();
    mod_fp::LiberarModulosFP();
    mod_zipador::Zipador = nullptr;
    receipts::reciboDM = nullptr;
    database::ArquivosDeclaracao = nullptr;
    database::principalFRM = nullptr;
}

// Mirrors the form's order: municipality, then period, then leaving the document without choosing
// (the preselection stands), and the body only while its field is enabled, which annual periods
// turn off.
void MainWindowWorld::EscolheParametros(const std::string& periodo, const std::string& orgao) {
    controller->Entra(Campo::Municipio);
    controller->Escolhe(Campo::Municipio, "15");
    controller->Sai(Campo::Municipio);
    controller->Entra(Campo::Referencia);
    controller->Escolhe(Campo::Referencia, periodo);
    controller->Sai(Campo::Referencia);
    controller->Sai(Campo::Documento);
    if (controller->Estado(Campo::Orgao).habilitado) {
        controller->Entra(Campo::Orgao);
        controller->Escolhe(Campo::Orgao, orgao);
        controller->Sai(Campo::Orgao);
    }
}

// Writes the bytes first, then hands the path over as if picked in the file dialog.
std::filesystem::path MainWindowWorld::Escolhe(const std::string& conteudo, const std::string& nome) {
    const std::filesystem::path arquivo = pasta / nome;
    testsupport::WriteBytes(arquivo, conteudo);
    controller->edOrigemAfterDialog(arquivo.string());
    return arquivo;
}

std::vector<testsupport::ExecRecord> MainWindowWorld::Limpo() const {
    return testsupport::ExecFileGenerator(fixture, {.lancamentos = 4}).Records();
}

// Returns only boxes raised since the previous call by advancing caixasVistas_, so calling it and
// ignoring the result clears earlier boxes; questions get a leading "?".
std::vector<std::string> MainWindowWorld::Caixas() {
    std::vector<std::string> caixas;
    for (; caixasVistas_ < ui.events.size(); ++caixasVistas_) {
        const UiRecorder::Event& e = ui.events[caixasVistas_];
        if (e.call == Call::Message || e.call == Call::Question) {
            caixas.push_back(std::string(e.call == Call::Question ? "?" : "") + Tipo(e.kind) + "|" + e.text);
        }
    }
    return caixas;
}

std::vector<std::string> MainWindowWorld::Habilitados() const {
    std::vector<std::string> nomes;
    // Walks the commands in enum order, so the expected lists follow that order.
    for (std::size_t i = 0; i < shell::kComandos; ++i) {
        if (controller->Habilitado(static_cast<Comando>(i))) nomes.push_back(Nome(static_cast<Comando>(i)));
    }
    return nomes;
}

std::string MainWindowWorld::RegistrosNaListagem() {
    // Removes the old listing so the read reflects only this conference run.
    std::filesystem::remove(janela.InfArquivo.ListagemNome);
    controller->actConferenciaExecute();
    return testsupport::RegistrosDaPagina(testsupport::ReadBytes(janela.InfArquivo.ListagemNome));
}

}  // namespace mainwindowtest
