// The program as main() assembles it, driven through its windows with the mouse and the
// keyboard against the court service's stand-in, from the first start to a delivery archive
// on disk. Each step leaves a picture of the screen in build/screens/program_drive.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "drive.h"
#include "program_folder.h"
#include "shell/principal_panel.h"
#include "shell/principal_window.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"
#include "shell/end_signals.h"
#include "shell/orgaos_frm.h"
#include "shell/programa.h"
#include "shell/splash_frm.h"
#include "shell/tab_apoio_frm.h"
#include "support/analysis_log_reader.h"
#include "support/court_stand_in.h"
#include "support/court_world.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/fp_file_generator.h"
#include "support/page_record_count.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using drive::EscolheNaLista;
using programtest::Raiz;
using shell::Campo;
using shell::Comando;

class ProgramaDirigido : public drive::ProgramaNaTela {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void primeiraPartida();
    void escolheParametrosPeloTeclado();
    void escolheParametrosComOMouse();
    void listaDeOrgaosAbertaLogoAposOMunicipio();
    void orgaoFixadoNosPeriodosAnuais();
    void listaMensalAposPeriodoAnual();
    void escolheArquivoDigitandoNoDialogo();
    void tecladoDepoisDoDialogo();
    void arquivoAlteradoDepoisDaAnaliseNaoEEntregue();
    void situacaoSegueATrocaDoOrgao();
    void analisaArquivoLimpoEGeraAEntrega();
    void listagemParaConferencia();
    void arquivoComErrosEVisualizarErros();
    void arquivoTrocadoAntesDaAnalise();
    void linhaEmBrancoRecusaOArquivo();
    void linhaEmBrancoRemovidaAnalisaDeNovo();
    void analiseInterrompida();
    void arquivoDaFolhaAnalisado();
    void folhaAlteradaDepoisDaAnaliseNaoEEntregue();
    void tabelasDeApoio();
    void orgaosDoMunicipio();
    void sobreOAnalisador();
    void logDeAlteracoes();
    void segundaPartidaTrazAJanelaPrincipal();
    void saidaPerguntaAntes();
    void sinalDuranteAAnaliseEncerraSemEntrega();
    void cleanupTestCase();

private:
    // Writes a budget-execution file of February for the stand-in's municipality and body,
    // changed by `muda`, and picks it through the file dialog. The name may start with a
    // folder.
    fs::path EscolheArquivo(const std::string& nome, int lancamentos,
                            const std::function<void(std::vector<testsupport::ExecRecord>&)>& muda = {});
    // The text of that February file, changed by `muda`.
    static std::string TextoDeFevereiro(int lancamentos,
                                        const std::function<void(std::vector<testsupport::ExecRecord>&)>& muda = {});
    // Picks the file through the file-pick control: its dialog, the path typed in, Enter.
    void EscolheNoDialogo(const fs::path& arquivo);
    // The operations the stand-in received since the given count of requests, in order.
    QStringList PedidosDesde(std::size_t inicio) const;
    // Puts the focus in a look-up with the mouse, its choice unchanged: the field the next
    // click leaves.
    void FocaComOMouse(QComboBox* lookup);
    // Clicks a command that opens one page and gives the page opened.
    fs::path PaginaAbertaPor(Comando comando);
    // Clicks a command that ends with one box (after the dialogs queued before), answers it
    // with the button of this role, and gives the box.
    drive::Caixa UmaCaixaDe(Comando comando, int papel);
    // The record count the conference listing shows, opened through its command.
    std::string RegistrosNaListagem();
    // The main window has the keyboard, for the toolkit as for the window manager: a control
    // of it has the focus, `onde` when given, and draws its frame.
    void ConfereTeclado(QWidget* onde = nullptr);
    // "Gerar Arquivo para o KRV/QV" pressed for the analysed file, changed on disk since its
    // run: the box that says so, Generation taken away, and no archive anywhere.
    void GeracaoRecusada(const fs::path& arquivo);

    // The stand-in's world with one more municipality, which has no body of its own.
    testsupport::CourtWorld mundo_;
    std::unique_ptr<testsupport::CourtStandIn> tribunal_;
    drive::ModaisEsperadas* modais_ = nullptr;
    drive::Abridor* abridor_ = nullptr;
    fs::path programaDir_;
    fs::path analisado_;
    // Where accountants keep their files: a folder named with accents and a letter that
    // Windows-1252 lacks, which the logs name as the window shows it.
    const std::string pastaDaPrestacao_ = "Prestação de Contas ő";
};

void ProgramaDirigido::initTestCase() {
    QVERIFY(programtest::Pasta().isValid());
    QDir(drive::PastaDasFotos()).removeRecursively();
    mundo_.Acrescenta("municipios", {"39,PORTO NOVO,2025-01-02T08:00:00-03:00,S", "51,VILA REAL,2025-01-02T08:00:00-03:00,S"});
    mundo_.Acrescenta("unidadeGestora",
                      {"39,1,PREFEITURA MUNICIPAL DE PORTO NOVO,33444555000181,3901,2025-01-02,,2010-01-01,S",
                       // An own body that is a unit under the municipality's managing unit.
                       "51,1,PREFEITURA MUNICIPAL DE VILA REAL,44555666000181,5101,2025-01-02,,2010-01-01,S",
                       "51,9,MUNICÍPIO DE VILA REAL,,51001,2025-01-02,5101,,S"});
    tribunal_ = std::make_unique<testsupport::CourtStandIn>(mundo_.Opcoes());
    // The program folder as the build makes it, in a place of its own.
    programaDir_ = programtest::PreparaPastaDoPrograma(Raiz(), tribunal_->EndpointUrl());
    modais_ = new drive::ModaisEsperadas;
    abridor_ = new drive::Abridor;
}

void ProgramaDirigido::primeiraPartida() {
    drive::CriaPrograma(programa_, programaDir_);

    // The start-up window stands in front with its progress while the start synchronises.
    QVERIFY(shell::SplashFRM != nullptr && shell::SplashFRM->isVisible());
    int passosVistos = 0;
    QTimer observa;
    QObject::connect(&observa, &QTimer::timeout, [&] {
        const int passo = shell::SplashFRM->pbAguarde->value();
        if (passosVistos < 8 && passo >= 8) drive::Fotografa(QStringLiteral("partida_progresso"));
        passosVistos = std::max(passosVistos, passo);
    });
    observa.start(10);
    QVERIFY(programa_->Mostra());
    observa.stop();
    QVERIFY2(passosVistos >= 8, qPrintable(QString::number(passosVistos)));
    QCOMPARE(shell::SplashFRM->pbAguarde->maximum(), 20);

    drive::AtivaJanela(janela());
    // The start-up window goes a second after the main window is up.
    QTRY_VERIFY_WITH_TIMEOUT(shell::SplashFRM == nullptr || !shell::SplashFRM->isVisible(), 5000);
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("NENHUM ARQUIVO SELECIONADO"));
    QVERIFY(Lookup("dblcMunicipio")->isEnabled());
    QVERIFY(!Lookup("dblcReferencia")->isEnabled());
    QVERIFY(!janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))->isEnabled());
    for (Comando comando : {Comando::VisualizarTabelas, Comando::Log, Comando::Sobre, Comando::Sair}) {
        QVERIFY(Botao(comando)->isEnabled());
    }
    QVERIFY(!Botao(Comando::Analisar)->isEnabled());
    QVERIFY(Lookup("dblcMunicipio")->count() >= 2);
    QVERIFY(modais_->Inesperadas().isEmpty());
    ConfereTeclado(Lookup("dblcMunicipio"));
    drive::Fotografa(QStringLiteral("janela_principal"));
}

void ProgramaDirigido::escolheParametrosPeloTeclado() {
    // Municipality by typing its name, then Tab from field to field.
    QComboBox* municipio = Lookup("dblcMunicipio");
    municipio->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(municipio->hasFocus());
    QTest::keyClicks(municipio, QStringLiteral("SANTA"));
    QCOMPARE(controle().Estado(Campo::Municipio).chave, std::string("27"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(Lookup("dblcReferencia")->hasFocus());
    QTest::keyClicks(Lookup("dblcReferencia"), QStringLiteral("Fev"));
    QCOMPARE(controle().Estado(Campo::Referencia).chave, std::string("102"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The period has one document: it is chosen for the user.
    QTRY_COMPARE(controle().Estado(Campo::Documento).chave, std::string("9901"));
    QTRY_VERIFY(Lookup("dblcDocumento")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(Lookup("dblcOrgao")->hasFocus());
    QTest::keyClicks(Lookup("dblcOrgao"), QStringLiteral("PREF"));
    QCOMPARE(controle().Estado(Campo::Orgao).chave, std::string("2701"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))->isEnabled());
    QCOMPARE(Lookup("dblcMunicipio")->currentText().left(11), QStringLiteral("SANTA LUZIA"));
    QVERIFY(modais_->Inesperadas().isEmpty());
    drive::Fotografa(QStringLiteral("parametros_teclado"));
}

QStringList ProgramaDirigido::PedidosDesde(std::size_t inicio) const {
    QStringList operacoes;
    const std::vector<testsupport::CourtStandIn::Request> pedidos = tribunal_->Requests();
    for (std::size_t i = inicio; i < pedidos.size(); ++i) operacoes << QString::fromStdString(pedidos[i].operation);
    return operacoes;
}

void ProgramaDirigido::FocaComOMouse(QComboBox* lookup) {
    EscolheNaLista(lookup, lookup->currentText());
    QTRY_COMPARE(janela()->focusWidget(), lookup);
    // Whatever the click left has run.
    QTest::qWait(200);
}

fs::path ProgramaDirigido::PaginaAbertaPor(Comando comando) {
    abridor_->abertos.clear();
    drive::Clica(Botao(comando));
    if (abridor_->abertos.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("%1 páginas abertas").arg(abridor_->abertos.size())), __FILE__, __LINE__);
        return {};
    }
    return abridor_->abertos[0].toLocalFile().toStdString();
}

drive::Caixa ProgramaDirigido::UmaCaixaDe(Comando comando, int papel) {
    modais_->Caixa(papel);
    drive::Clica(Botao(comando));
    if (!QTest::qWaitFor([this] { return modais_->Vazia(); }, 60000)) {
        QTest::qFail("the command's box never came", __FILE__, __LINE__);
        return {};
    }
    const QList<drive::Caixa> caixas = modais_->Vistas();
    if (caixas.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("%1 caixas").arg(caixas.size())), __FILE__, __LINE__);
        return {};
    }
    return caixas[0];
}

std::string ProgramaDirigido::RegistrosNaListagem() {
    return testsupport::RegistrosDaPagina(testsupport::ReadBytes(PaginaAbertaPor(Comando::Conferencia)));
}

void ProgramaDirigido::escolheParametrosComOMouse() {
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("BELA VISTA"));
    QCOMPARE(controle().Estado(Campo::Municipio).chave, std::string("15"));
    // Another municipality: its bodies come from the court when the field is left for the
    // period.
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    QCOMPARE(controle().Estado(Campo::Referencia).chave, std::string("102"));
    // Leaving the period for the document chooses the period's one document.
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_COMPARE(controle().Estado(Campo::Documento).chave, std::string("9901"));
    QTRY_VERIFY(Lookup("dblcOrgao")->isEnabled());
    // The bodies of the new municipality, fetched once its field was left.
    QTRY_VERIFY(Lookup("dblcOrgao")->findText(QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"),
                                              Qt::MatchStartsWith) >= 0);
    EscolheNaLista(Lookup("dblcOrgao"), QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"));
    QCOMPARE(controle().Estado(Campo::Orgao).chave, std::string("1234"));
    QTRY_VERIFY(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))->isEnabled());
    QVERIFY(modais_->Inesperadas().isEmpty());
    drive::Fotografa(QStringLiteral("parametros_mouse"));
}

void ProgramaDirigido::listaDeOrgaosAbertaLogoAposOMunicipio() {
    // Every choice made; another municipality picked and the body list opened at once: the
    // list holds the new municipality's bodies, and the body picked in it stays.
    struct Caso {
        QString municipio, orgao;
        std::string chave;
    };
    const Caso casos[] = {
        {QStringLiteral("SANTA LUZIA"), QStringLiteral("PREFEITURA MUNICIPAL DE SANTA LUZIA"), "2701"},
        {QStringLiteral("BELA VISTA"), QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"), "1234"},
    };
    QComboBox* orgao = Lookup("dblcOrgao");
    for (const Caso& caso : casos) {
        EscolheNaLista(Lookup("dblcMunicipio"), caso.municipio);
        drive::AbreLista(orgao);
        QVERIFY(orgao->count() > 0);
        for (int i = 0; i < orgao->count(); ++i) QVERIFY2(orgao->itemText(i).contains(caso.municipio), qPrintable(orgao->itemText(i)));
        if (caso.chave == "2701") drive::Fotografa(QStringLiteral("lista_de_orgaos_do_novo_municipio"));
        drive::EscolheNaListaAberta(orgao, caso.orgao);
        QTest::qWait(300);
        QCOMPARE(controle().Estado(Campo::Orgao).chave, caso.chave);
        QVERIFY2(orgao->currentText().startsWith(caso.orgao), qPrintable(orgao->currentText()));
    }
    QTRY_VERIFY(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))->isEnabled());
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::orgaoFixadoNosPeriodosAnuais() {
    QComboBox* orgao = Lookup("dblcOrgao");
    QToolButton* arquivo = janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"));
    // The annual budget law is delivered for the municipality's own body, fixed.
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Lei Orçamentária Anual"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa da Lei Orçamentária Anual"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("15001"));
    QCOMPARE(orgao->currentText(), QStringLiteral("MUNICÍPIO DE BELA VISTA (015001)"));
    QVERIFY(!orgao->isEnabled());
    QTRY_VERIFY(arquivo->isEnabled());
    drive::Fotografa(QStringLiteral("orgao_proprio_fixado"));

    // A monthly period gives the field back.
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_VERIFY(orgao->isEnabled());

    // A municipality without a body of its own: the body chosen for a month does not stay
    // for the annual period; the field is empty.
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("PORTO NOVO"));
    EscolheNaLista(orgao, QStringLiteral("PREFEITURA MUNICIPAL DE PORTO NOVO"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("3901"));
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Lei Orçamentária Anual"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa da Lei Orçamentária Anual"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string());
    QCOMPARE(orgao->currentText(), QString());
    QVERIFY(!orgao->isEnabled());
    drive::Fotografa(QStringLiteral("sem_orgao_proprio"));

    // Back to the choices of the files that follow.
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("BELA VISTA"));
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_VERIFY(orgao->isEnabled());
    EscolheNaLista(orgao, QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("1234"));
    QTRY_VERIFY(arquivo->isEnabled());
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::listaMensalAposPeriodoAnual() {
    // The month's list offers the managing units only, before and after an annual period
    // forced the municipality's own body, which is none.
    QComboBox* orgao = Lookup("dblcOrgao");
    const auto linhas = [orgao] {
        QStringList itens;
        for (int i = 0; i < orgao->count(); ++i) itens << orgao->itemText(i);
        return itens;
    };
    const QStringList gestoras = {QStringLiteral("PREFEITURA MUNICIPAL DE VILA REAL (005101)")};
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("VILA REAL"));
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_VERIFY(orgao->isEnabled());
    drive::AbreLista(orgao);
    QCOMPARE(linhas(), gestoras);
    drive::EscolheNaListaAberta(orgao, gestoras.front());
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("5101"));

    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Lei Orçamentária Anual"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa da Lei Orçamentária Anual"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("51001"));
    QCOMPARE(orgao->currentText(), QStringLiteral("MUNICÍPIO DE VILA REAL (051001)"));
    QVERIFY(!orgao->isEnabled());

    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_VERIFY(orgao->isEnabled());
    // The forced body is not left behind as the month's choice either.
    QCOMPARE(orgao->currentText(), QString());
    drive::AbreLista(orgao);
    drive::Fotografa(QStringLiteral("lista_mensal_apos_periodo_anual"));
    QCOMPARE(linhas(), gestoras);
    drive::EscolheNaListaAberta(orgao, gestoras.front());
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("5101"));

    // Back to the choices of the files that follow.
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("BELA VISTA"));
    EscolheNaLista(orgao, QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("1234"));
    QTRY_VERIFY(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))->isEnabled());
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

std::string ProgramaDirigido::TextoDeFevereiro(
    int lancamentos, const std::function<void(std::vector<testsupport::ExecRecord>&)>& muda) {
    testsupport::ExecFixture fixture;
    fixture.competencia = "102";
    const testsupport::ExecFileGenerator gerador(fixture, {.lancamentos = lancamentos, .lancamentosPorLote = 3});
    std::vector<testsupport::ExecRecord> registros = gerador.Records();
    if (muda) muda(registros);
    return testsupport::ExecText(registros);
}

fs::path ProgramaDirigido::EscolheArquivo(const std::string& nome, int lancamentos,
                                          const std::function<void(std::vector<testsupport::ExecRecord>&)>& muda) {
    const fs::path arquivo = Raiz() / "arquivos" / nome;
    fs::create_directories(arquivo.parent_path());
    testsupport::WriteBytes(arquivo, TextoDeFevereiro(lancamentos, muda));
    EscolheNoDialogo(arquivo);
    return arquivo;
}

void ProgramaDirigido::EscolheNoDialogo(const fs::path& arquivo) {
    modais_->Arquivo(QString::fromStdString(arquivo.string()));
    drive::Clica(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao")));
}

void ProgramaDirigido::escolheArquivoDigitandoNoDialogo() {
    analisado_ = EscolheArquivo(pastaDaPrestacao_ + "/execução fevereiro.txt", 7);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    // The first pick starts in the user's home, wherever the program was started from.
    QCOMPARE(modais_->PastasDosDialogos().value(0), QDir::homePath());
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));

    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    const QStringList esperados[] = {
        {QStringLiteral("Tipo do Arquivo:"), QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA")},
        {QStringLiteral("Município:"), QStringLiteral("BELA VISTA")},
        {QStringLiteral("Exercício:"), QStringLiteral("2025")},
        {QStringLiteral("Competência:"), QStringLiteral("Remessa Mensal - Fevereiro")},
        {QStringLiteral("Órgão Resp.:"), QStringLiteral("PREFEITURA MUNICIPAL DE BELA V")},
        {QStringLiteral("Arquivo:"), QStringLiteral("de ")},
    };
    for (int i = 0; i < 6; ++i) {
        const QString legenda = QStringLiteral("lblInfArq_Legenda%1").arg(i);
        const QString valor = QStringLiteral("lblInfArq_Valor%1").arg(i);
        QCOMPARE(Texto(qPrintable(legenda)), esperados[i][0]);
        QVERIFY2(Texto(qPrintable(valor)).startsWith(esperados[i][1]), qPrintable(Texto(qPrintable(valor))));
        QVERIFY(janela()->findChild<QLabel*>(valor)->isVisible());
    }
    QVERIFY(Botao(Comando::Analisar)->isEnabled());
    QVERIFY(Botao(Comando::VisualizarOrgaos)->isEnabled());
    drive::Fotografa(QStringLiteral("arquivo_escolhido"));
}

void ProgramaDirigido::ConfereTeclado(QWidget* onde) {
    QTRY_VERIFY(janela()->isActiveWindow());
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->window(), static_cast<QWidget*>(janela()));
    if (onde != nullptr) QTRY_COMPARE(QApplication::focusWidget(), onde);
}

void ProgramaDirigido::tecladoDepoisDoDialogo() {
    // The file dialog just closed (picked with the mouse): the window has the keyboard
    // again, its focus where it was.
    ConfereTeclado(Lookup("dblcOrgao"));
    // From here the keyboard alone, its keys coming through the window as a person's do.
    QWindow* tela = janela()->windowHandle();
    auto* tresPontos = janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"));
    QTest::keyClick(tela, Qt::Key_Tab);
    ConfereTeclado(janela()->findChild<QLineEdit*>(QStringLiteral("edOrigem")));
    QTest::keyClick(tela, Qt::Key_Tab);
    ConfereTeclado(tresPontos);
    // Enter on the "..." opens the dialog; back from it, the focus is on the "..." again.
    modais_->Arquivo(QString::fromStdString(analisado_.string()));
    QTest::keyClick(tela, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 20000);
    ConfereTeclado(tresPontos);
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    QTest::keyClick(tela, Qt::Key_Tab);
    ConfereTeclado(Botao(Comando::Analisar));
    drive::Fotografa(QStringLiteral("teclado_foco_em_analisar"));
    // The keypad's Enter analyses; the question that ends the run is answered "Não".
    modais_->Caixa(QMessageBox::NoRole);
    QTest::keyClick(tela, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    const QList<drive::Caixa> caixas = modais_->Vistas();
    QCOMPARE(caixas.size(), 1);
    QCOMPARE(caixas[0].texto, QStringLiteral("Análise do arquivo terminada.\nDeseja gerar o arquivo para o KRV/QV agora?"));
    QVERIFY(Botao(Comando::Gerar)->isEnabled());
    // The box closed: the focus is back on the command.
    ConfereTeclado(Botao(Comando::Analisar));
    drive::Fotografa(QStringLiteral("teclado_apos_a_caixa"));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::GeracaoRecusada(const fs::path& arquivo) {
    const fs::path destino = Raiz() / "entrega_recusada" / "zv.zip";
    fs::create_directories(destino.parent_path());
    const fs::path area = Raiz() / "home" / "Desktop" / destino.filename();
    QVERIFY(Botao(Comando::Gerar)->isEnabled());
    modais_->Arquivo(QString::fromStdString(destino.string()));
    const drive::Caixa caixa = UmaCaixaDe(Comando::Gerar, QMessageBox::AcceptRole);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(caixa.titulo, QStringLiteral("Erro"));
    QCOMPARE(caixa.texto, QStringLiteral("O arquivo %1 foi alterado depois da sua análise.\nAnalise o arquivo "
                                         "novamente para gerar o arquivo para o KRV/QV.")
                              .arg(QString::fromStdString(arquivo.string())));
    QVERIFY(!Botao(Comando::Gerar)->isEnabled());
    QVERIFY(fs::is_empty(destino.parent_path()));
    QVERIFY(!fs::exists(area));
    ConfereTeclado();
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::arquivoAlteradoDepoisDaAnaliseNaoEEntregue() {
    // The clean run just answered "Não": one character of a record changed in an editor,
    // the file's size and time kept.
    const std::string analisado = testsupport::ReadBytes(analisado_);
    const fs::file_time_type hora = fs::last_write_time(analisado_);
    std::string alterado = analisado;
    char& letra = alterado[3 * 1202 + 30];
    letra = letra == '1' ? '2' : '1';
    testsupport::WriteBytes(analisado_, alterado);
    fs::last_write_time(analisado_, hora);
    GeracaoRecusada(analisado_);
    drive::Fotografa(QStringLiteral("arquivo_alterado_depois_da_analise"));
    testsupport::WriteBytes(analisado_, analisado);
}

void ProgramaDirigido::situacaoSegueATrocaDoOrgao() {
    // Whenever the window is painted, the situation line and "Analisar Arquivo" tell the
    // same check, in the line's own colour.
    QLabel* situacao = janela()->findChild<QLabel*>(QStringLiteral("lblInfArq_Situacao"));
    QStringList desencontros;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        const bool valido = situacao->text() == QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE");
        const bool verde = situacao->styleSheet().contains(QStringLiteral("green"));
        if (valido != verde || valido != Botao(Comando::Analisar)->isEnabled()) {
            desencontros << situacao->text() + QStringLiteral(" / ") + situacao->styleSheet();
        }
    });
    vigia.start(5);
    const struct {
        QString orgao;
        std::string chave;
        QString texto;
        const char* foto;
    } casos[] = {
        {QStringLiteral("CÂMARA MUNICIPAL DE BELA VISTA"), "1235", QStringLiteral("ARQUIVO INVÁLIDO PARA ANÁLISE"),
         "situacao_apos_a_camara"},
        {QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"), "1234", QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"),
         "situacao_apos_a_prefeitura"},
    };
    for (const auto& caso : casos) {
        EscolheNaLista(Lookup("dblcOrgao"), caso.orgao);
        QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, caso.chave);
        QCOMPARE(situacao->text(), caso.texto);
        drive::Fotografa(QString::fromLatin1(caso.foto));
    }
    vigia.stop();
    QVERIFY2(desencontros.isEmpty(), qPrintable(desencontros.join(u'\n')));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::analisaArquivoLimpoEGeraAEntrega() {
    const fs::path destino = Raiz() / "entrega" / "zv2025_BAL2025_000015_cmp102_und0001234.zip";
    fs::create_directories(destino.parent_path());
    // The body field is left by the click on the command: its bodies are fetched again
    // first, then the analysis reads them.
    FocaComOMouse(Lookup("dblcOrgao"));
    const std::size_t antes = tribunal_->Requests().size();
    modais_->Caixa(QMessageBox::YesRole);  // generate now
    modais_->Arquivo(QString::fromStdString(destino.string()));
    modais_->Caixa(QMessageBox::YesRole);  // and look at the summary
    abridor_->abertos.clear();
    drive::Clica(Botao(Comando::Analisar));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    const QStringList pedidos = PedidosDesde(antes);
    QVERIFY2(pedidos.indexOf(QStringLiteral("relacaoUnidadeGestora")) == 0, qPrintable(pedidos.join(u' ')));
    QVERIFY2(pedidos.contains(QStringLiteral("relacaoEventoObrigaLicitacao")), qPrintable(pedidos.join(u' ')));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    const QList<drive::Caixa> caixas = modais_->Vistas();
    QCOMPARE(caixas.size(), 2);
    QCOMPARE(caixas[0].titulo, QStringLiteral("Confirmação"));
    QCOMPARE(caixas[0].texto, QStringLiteral("Análise do arquivo terminada.\nDeseja gerar o arquivo para o KRV/QV agora?"));
    QCOMPARE(caixas[1].titulo, QStringLiteral("Informação"));
    QCOMPARE(caixas[1].texto, QStringLiteral("Arquivo gerado com sucesso. Deseja visualizar resumo do arquivo?"));
    QCOMPARE(Botao(Comando::Analisar)->text(), QStringLiteral("Analisar Arquivo"));
    QVERIFY(Botao(Comando::Gerar)->isEnabled());
    QVERIFY(Botao(Comando::Conferencia)->isEnabled());

    // The archive as the court opens it: three members, the digest of the analysed file.
    QVERIFY(fs::exists(destino));
    drive::ConfereEntrega(destino, "senha-de-teste" + std::string("0000001234") + "102", analisado_);
    // The save dialog and the boxes after it closed: the window has the keyboard again.
    ConfereTeclado();
    drive::Fotografa(QStringLiteral("entrega_gerada"));

    // The receipt opened as the summary, and both logs of a clean file (their heads only),
    // show their pictures and name the file as the window does.
    QCOMPARE(abridor_->abertos.size(), 1);
    const fs::path recibo = abridor_->abertos[0].toLocalFile().toStdString();
    QCOMPARE(recibo.filename().string(), std::string("Recibo.htm"));
    drive::ConfereImagens(recibo);
    for (const auto& [comando, nome] : {std::pair{Comando::VisualizarErros, "ZELVANI2025_ERROS.htm"},
                                        std::pair{Comando::VisualizarAlertas, "ZELVANI2025_ALERTAS.htm"}}) {
        const fs::path log = PaginaAbertaPor(comando);
        QCOMPARE(log.filename().string(), std::string(nome));
        drive::ConfereImagens(log);
        QCOMPARE(drive::ArquivoNoLog(log), QString::fromStdString(analisado_.string()));
    }
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::listagemParaConferencia() {
    const fs::path listagem = PaginaAbertaPor(Comando::Conferencia);
    QCOMPARE(listagem.filename().string(), std::string("ListagemConferencia.htm"));
    QVERIFY(fs::file_size(listagem) > 0);
    drive::ConfereImagens(listagem);
    QVERIFY(modais_->Inesperadas().isEmpty());
}

void ProgramaDirigido::arquivoComErrosEVisualizarErros() {
    EscolheArquivo("BAL_COM_ERROS.TXT", 4, [](std::vector<testsupport::ExecRecord>& registros) {
        for (testsupport::ExecRecord& registro : registros) {
            if (registro.tipo == "100") {
                registro.Set("E100_CPFDOORDENADOR", "11111111111");
                break;
            }
        }
    });
    // Picking another file takes back what the last analysis allowed.
    QVERIFY(!Botao(Comando::Gerar)->isEnabled());
    QVERIFY(!Botao(Comando::Conferencia)->isEnabled());
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));

    const drive::Caixa caixa = UmaCaixaDe(Comando::Analisar, QMessageBox::AcceptRole);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(caixa.titulo, QStringLiteral("Erro"));
    QCOMPARE(caixa.texto, QStringLiteral("Análise do arquivo terminada com erros!\nVisualize o arquivo de mensagens "
                                         "para maiores informações.\nNão será possível gerar o arquivo para o KRV/QV"));
    QVERIFY(!Botao(Comando::Gerar)->isEnabled());

    const fs::path log = PaginaAbertaPor(Comando::VisualizarErros);
    QCOMPARE(log.filename().string(), std::string("ZELVANI2025_ERROS.htm"));
    QVERIFY(testsupport::ReadBytes(log).find("*Erro*") != std::string::npos);
    drive::ConfereImagens(log);
    QVERIFY(modais_->Inesperadas().isEmpty());
    drive::Fotografa(QStringLiteral("arquivo_com_erros"));
}

void ProgramaDirigido::arquivoTrocadoAntesDaAnalise() {
    // Picked for February, then replaced on disk by January's file before "Analisar
    // Arquivo": no run, and the window says the file is not valid for the choices.
    const fs::path arquivo = EscolheArquivo("BAL_TROCADO.TXT", 4);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    std::string janeiro = TextoDeFevereiro(4);
    janeiro.replace(35, 3, "101");
    testsupport::WriteBytes(arquivo, janeiro);
    const std::string log = testsupport::ReadBytes(janela()->InfArquivo.LogErro);
    drive::Clica(Botao(Comando::Analisar));
    QTRY_COMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO INVÁLIDO PARA ANÁLISE"));
    QCOMPARE(Texto("lblInfArq_Valor3"), QStringLiteral("Remessa Mensal - Janeiro"));
    QVERIFY(!Botao(Comando::Analisar)->isEnabled());
    QVERIFY(!Botao(Comando::Gerar)->isEnabled());
    QVERIFY(!Botao(Comando::Conferencia)->isEnabled());
    QVERIFY2(controle().PodeFechar(), "no run under way");
    QCOMPARE(modais_->Vistas().size(), 0);
    QCOMPARE(testsupport::ReadBytes(janela()->InfArquivo.LogErro), log);
    drive::Fotografa(QStringLiteral("arquivo_trocado_antes_da_analise"));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::linhaEmBrancoRecusaOArquivo() {
    // The month's file with a blank line after its fifth record, as an editor may leave it.
    const std::string texto = TextoDeFevereiro(7);
    const std::size_t fimDoQuinto = 5 * 1202;
    const fs::path arquivo = Raiz() / "arquivos" / "BAL_LINHA_EM_BRANCO.TXT";
    testsupport::WriteBytes(arquivo, texto.substr(0, fimDoQuinto) + "\r\n" + texto.substr(fimDoQuinto));
    EscolheNoDialogo(arquivo);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));

    modais_->Caixa(QMessageBox::AcceptRole);
    modais_->Caixa(QMessageBox::AcceptRole);
    drive::Clica(Botao(Comando::Analisar));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    const QList<drive::Caixa> caixas = modais_->Vistas();
    QCOMPARE(caixas.size(), 2);
    QVERIFY2(caixas[0].texto.startsWith(QStringLiteral("Linha em branco no meio do arquivo, após o sequencial de "
                                                       "arquivo 0000000005")),
             qPrintable(caixas[0].texto));
    QCOMPARE(caixas[1].texto, QStringLiteral("Análise do arquivo interrompida"));
    // The error log says why, at the fifth record, and the status bar counts it.
    QCOMPARE(janela()->StatusPanels[1]->text(), QStringLiteral("Erros: 1"));
    drive::Fotografa(QStringLiteral("linha_em_branco_recusada"));
    const std::vector<testsupport::AnalysisLogEntry> erros =
        testsupport::ReadAnalysisLog(PaginaAbertaPor(Comando::VisualizarErros));
    QCOMPARE(erros.size(), std::size_t{1});
    QCOMPARE(erros[0].sequencial, std::string("5"));
    QCOMPARE(QString::fromStdString(objcomuns::cp1252::ToUtf8(erros[0].mensagem)), caixas[0].texto);
    // The listing counts the five records read, not the placeholder the file pick set.
    QCOMPARE(RegistrosNaListagem(), std::string("5"));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::linhaEmBrancoRemovidaAnalisaDeNovo() {
    // The blank line removed in an editor, as the box asked, and the file analysed again
    // without a new pick: its own run, clean, and its own count.
    const std::string texto = TextoDeFevereiro(7);
    testsupport::WriteBytes(Raiz() / "arquivos" / "BAL_LINHA_EM_BRANCO.TXT", texto);
    QVERIFY(Botao(Comando::Analisar)->isEnabled());
    QCOMPARE(UmaCaixaDe(Comando::Analisar, QMessageBox::NoRole).texto,
             QStringLiteral("Análise do arquivo terminada.\nDeseja gerar o arquivo para o KRV/QV agora?"));
    QCOMPARE(RegistrosNaListagem(), std::to_string(texto.size() / 1202));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::analiseInterrompida() {
    EscolheArquivo("BAL_GRANDE.TXT", 6000);
    QVERIFY(Botao(Comando::Analisar)->isEnabled());
    // Pressed again during the run, the command asks, then stops after the current record.
    bool pressionado = false;
    QTimer durante;
    QObject::connect(&durante, &QTimer::timeout, [&] {
        if (pressionado || !AnaliseEmCurso()) return;
        pressionado = true;
        QPushButton* analisar = Botao(Comando::Analisar);
        QVERIFY(!Botao(Comando::Sair)->isEnabled());
        QVERIFY(!Lookup("dblcMunicipio")->isEnabled());
        drive::Fotografa(QStringLiteral("analise_em_curso"));
        drive::Clica(analisar);
    });
    durante.start(20);
    // What the status line counted when the question came: the run stops after that record.
    QString contadoNaPergunta;
    modais_->Outra([&](QWidget* janelaDaCaixa) {
        contadoNaPergunta = janela()->StatusPanels[0]->text();
        auto* caixa = qobject_cast<QMessageBox*>(janelaDaCaixa);
        QVERIFY(caixa != nullptr);
        for (QAbstractButton* botao : caixa->buttons()) {
            if (caixa->buttonRole(botao) == QMessageBox::YesRole) botao->click();
        }
    });
    modais_->Caixa(QMessageBox::AcceptRole);
    drive::Clica(Botao(Comando::Analisar));
    durante.stop();
    QVERIFY(pressionado);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    const QList<drive::Caixa> caixas = modais_->Vistas();
    QCOMPARE(caixas.size(), 2);
    QCOMPARE(caixas[0].texto, QStringLiteral("Tem certeza de que deseja interromper o processamento?"));
    QCOMPARE(caixas[1].titulo, QStringLiteral("Aviso"));
    QCOMPARE(caixas[1].texto, QStringLiteral("Análise do arquivo interrompida"));
    QCOMPARE(Botao(Comando::Analisar)->text(), QStringLiteral("Analisar Arquivo"));
    QVERIFY(!Botao(Comando::Gerar)->isEnabled());
    QVERIFY(Botao(Comando::Conferencia)->isEnabled());
    QVERIFY(Botao(Comando::Sair)->isEnabled());
    QVERIFY(Lookup("dblcMunicipio")->isEnabled());
    // The listing counts what the run read before it stopped, as the user saw it counted.
    const QString prefixo = QStringLiteral("Processando item ");
    QVERIFY2(contadoNaPergunta.startsWith(prefixo), qPrintable(contadoNaPergunta));
    const QString lidos = contadoNaPergunta.mid(prefixo.size());
    QVERIFY2(lidos != QStringLiteral("0") && lidos != QStringLiteral("6.000"), qPrintable(lidos));
    QCOMPARE(QString::fromStdString(RegistrosNaListagem()), lidos);
}

void ProgramaDirigido::arquivoDaFolhaAnalisado() {
    // Another period with the mouse: the document list opened next is the new period's.
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Folha de Pagamento - Janeiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa da Folha de Pagamento - Janeiro"));
    QCOMPARE(controle().Estado(Campo::Documento).chave, std::string("9902"));
    QTRY_VERIFY(Lookup("dblcOrgao")->isEnabled());
    QCOMPARE(controle().Estado(Campo::Orgao).chave, std::string("1234"));

    const fs::path folha = Raiz() / "arquivos" / pastaDaPrestacao_ / "folha de pagamento janeiro.txt";
    testsupport::FpFileGenerator(12, testsupport::FpCleanSetup::kFuncionariosPorUO, testsupport::FpWorld::StandIn())
        .Write(folha);
    EscolheNoDialogo(folha);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    QCOMPARE(Texto("lblInfArq_Valor0"), QStringLiteral("FOLHA DE PAGAMENTO"));
    QCOMPARE(Texto("lblInfArq_Valor3"), QStringLiteral("Remessa Mensal - Janeiro"));

    // A clean payroll file: the question to generate now, answered no; generation stays allowed.
    QCOMPARE(UmaCaixaDe(Comando::Analisar, QMessageBox::NoRole).texto,
             QStringLiteral("Análise do arquivo terminada.\nDeseja gerar o arquivo para o KRV/QV agora?"));
    QVERIFY(Botao(Comando::Gerar)->isEnabled());
    QVERIFY(Botao(Comando::Conferencia)->isEnabled());
    QVERIFY(modais_->Inesperadas().isEmpty());
    drive::Fotografa(QStringLiteral("folha_analisada"));

    // The payroll's one log, where the errors' log was.
    const fs::path log = PaginaAbertaPor(Comando::VisualizarErros);
    QCOMPARE(log.filename().string(), std::string("ZELVANI2025_ERROS.htm"));
    QVERIFY(testsupport::ReadBytes(log).find("Arquivo da Folha de Pagamento") != std::string::npos);
    drive::ConfereImagens(log);
    QCOMPARE(drive::ArquivoNoLog(log), QString::fromStdString(folha.string()));
    // Its alerts stand in that one log too, beside the alert log the budget-execution runs
    // before it left on disk, which is not this run's.
    QVERIFY(fs::exists(log.parent_path() / "ZELVANI2025_ALERTAS.htm"));
    QCOMPARE(PaginaAbertaPor(Comando::VisualizarAlertas), log);
}

void ProgramaDirigido::folhaAlteradaDepoisDaAnaliseNaoEEntregue() {
    // The clean payroll run answered "Não", then a blank line put after its fifth record,
    // a file the program refuses.
    const fs::path folha = Raiz() / "arquivos" / pastaDaPrestacao_ / "folha de pagamento janeiro.txt";
    const std::string analisado = testsupport::ReadBytes(folha);
    std::size_t fimDoQuinto = 0;
    for (int i = 0; i < 5; ++i) fimDoQuinto = analisado.find("\r\n", fimDoQuinto) + 2;
    testsupport::WriteBytes(folha, analisado.substr(0, fimDoQuinto) + "\r\n" + analisado.substr(fimDoQuinto));
    GeracaoRecusada(folha);
    drive::Fotografa(QStringLiteral("folha_alterada_depois_da_analise"));
    testsupport::WriteBytes(folha, analisado);
}

void ProgramaDirigido::tabelasDeApoio() {
    // Left by the click on the command, the municipality field fetches its bodies before
    // the viewer opens.
    FocaComOMouse(Lookup("dblcMunicipio"));
    const std::size_t antes = tribunal_->Requests().size();
    drive::Clica(Botao(Comando::VisualizarTabelas));
    QTRY_VERIFY(!shell::TabApoioFRM.isNull() && shell::TabApoioFRM->isVisible());
    QVERIFY2(PedidosDesde(antes).contains(QStringLiteral("relacaoUnidadeGestora")), qPrintable(PedidosDesde(antes).join(u' ')));
    QWidget* painel = shell::TabApoioFRM->findChild<QWidget*>(QStringLiteral("painelTabelas"));
    QVERIFY(painel != nullptr);
    const QList<QPushButton*> comandos = painel->findChildren<QPushButton*>();
    QVERIFY(comandos.size() >= 10);
    for (QPushButton* comando : comandos) {
        if (!comando->isEnabled()) continue;
        drive::Clica(comando);
        QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(comando->text() + modais_->Inesperadas().join(u'\n')));
        QVERIFY2(shell::TabApoioFRM->grdDados->model()->columnCount() > 0, qPrintable(comando->text()));
    }
    drive::Clica(comandos.front());
    drive::Fotografa(QStringLiteral("tabelas_de_apoio"));
    shell::TabApoioFRM->close();
    QTRY_VERIFY(shell::TabApoioFRM.isNull() || !shell::TabApoioFRM->isVisible());
    ConfereTeclado();
}

void ProgramaDirigido::orgaosDoMunicipio() {
    // The bodies as the tree's first level names them: each with the municipality's name.
    const auto soDe = [](const QString& municipio) {
        QTreeWidget* arvore = shell::OrgaosFRM->tvOrgaos;
        for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
            if (!arvore->topLevelItem(i)->text(0).contains(municipio)) return false;
        }
        return arvore->topLevelItemCount() > 0;
    };
    QVERIFY(Botao(Comando::VisualizarOrgaos)->isEnabled());
    drive::Clica(Botao(Comando::VisualizarOrgaos));
    QTRY_VERIFY(!shell::OrgaosFRM.isNull() && shell::OrgaosFRM->isVisible());
    QVERIFY(soDe(QStringLiteral("BELA VISTA")));
    drive::Fotografa(QStringLiteral("orgaos_do_municipio"));

    // Left open while another municipality and its file are chosen, the viewer pressed again
    // lists the new municipality's bodies.
    const QPointer<shell::TOrgaosFRM> aberto = shell::OrgaosFRM;
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("SANTA LUZIA"));
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_VERIFY(Lookup("dblcOrgao")->isEnabled());
    EscolheNaLista(Lookup("dblcOrgao"), QStringLiteral("PREFEITURA MUNICIPAL DE SANTA LUZIA"));
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("2701"));
    EscolheArquivo("BAL_SANTA_LUZIA.TXT", 4, [](std::vector<testsupport::ExecRecord>& registros) {
        registros.front().Set("e000_codmunicipio", "000027").Set("e000_CNPJOrgao", "22333444000181");
    });
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    QVERIFY(aberto->isVisible());
    drive::Clica(Botao(Comando::VisualizarOrgaos));
    QCOMPARE(shell::OrgaosFRM, aberto);
    QTRY_VERIFY(soDe(QStringLiteral("SANTA LUZIA")));
    drive::Fotografa(QStringLiteral("orgaos_do_novo_municipio"));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
    shell::OrgaosFRM->close();
    QTRY_VERIFY(shell::OrgaosFRM.isNull() || !shell::OrgaosFRM->isVisible());
}

void ProgramaDirigido::sobreOAnalisador() {
    QString visto;
    modais_->Outra([&](QWidget* caixa) {
        visto = caixa->windowTitle();
        drive::Fotografa(QStringLiteral("sobre"));
        drive::Clica(caixa);
    });
    drive::Clica(Botao(Comando::Sobre));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QCOMPARE(visto, QStringLiteral("Zezodudize de Arquivos 2025 -- Sobre -- KRV/QV"));
    ConfereTeclado(Botao(Comando::Sobre));
}

void ProgramaDirigido::logDeAlteracoes() {
    FocaComOMouse(Lookup("dblcOrgao"));
    const std::size_t antes = tribunal_->Requests().size();
    QStringList pedidosAoAbrir;
    QString titulo;
    QString texto;
    modais_->Outra([&](QWidget* janela) {
        pedidosAoAbrir = PedidosDesde(antes);
        titulo = janela->windowTitle();
        if (auto* log = janela->findChild<QPlainTextEdit*>()) texto = log->toPlainText();
        drive::Fotografa(QStringLiteral("log_de_alteracoes"));
        janela->close();
    });
    drive::Clica(Botao(Comando::Log));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QVERIFY2(!texto.isEmpty(), qPrintable(titulo));
    QVERIFY2(pedidosAoAbrir.contains(QStringLiteral("relacaoUnidadeGestora")), qPrintable(pedidosAoAbrir.join(u' ')));
}

void ProgramaDirigido::segundaPartidaTrazAJanelaPrincipal() {
    QProcess segunda;
    segunda.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    segunda.start(QString::fromStdString((programaDir_ / "analisador").string()), {});
    QVERIFY(segunda.waitForStarted(5000));
    // It tells the running copy and ends; the running copy stays as it was.
    QTRY_VERIFY_WITH_TIMEOUT(segunda.state() == QProcess::NotRunning, 20000);
    QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
    QCOMPARE(segunda.exitCode(), 0);
    QVERIFY(janela()->isVisible());
    QVERIFY(modais_->Inesperadas().isEmpty());
}

void ProgramaDirigido::saidaPerguntaAntes() {
    modais_->Caixa(QMessageBox::NoRole);
    drive::Clica(Botao(Comando::Sair));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QList<drive::Caixa> caixas = modais_->Vistas();
    QCOMPARE(caixas.size(), 1);
    QCOMPARE(caixas[0].titulo, QStringLiteral("Confirmação"));
    QCOMPARE(caixas[0].texto, QStringLiteral("Deseja realmente sair do programa?"));
    QVERIFY(janela()->isVisible());

    // Yes: the window closes and the message loop ends the program with 0.
    modais_->Caixa(QMessageBox::YesRole);
    QTimer::singleShot(0, [this] { drive::Clica(Botao(Comando::Sair)); });
    QCOMPARE(programa_->Executa(*qApp), 0);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QCOMPARE(modais_->Vistas().size(), 1);
    QTRY_VERIFY(programa_->Janela() == nullptr);
}

void ProgramaDirigido::sinalDuranteAAnaliseEncerraSemEntrega() {
    // The next start of the program comes up on the working database the last one left.
    programa_.reset();
    drive::CriaPrograma(programa_, programaDir_);
    QVERIFY(programa_->Mostra());
    QVERIFY(QTest::qWaitForWindowExposed(janela()));
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("BELA VISTA"));
    EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    EscolheNaLista(Lookup("dblcOrgao"), QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"));
    EscolheArquivo("BAL_GRANDE_SINAL.TXT", 6000);
    QTRY_VERIFY(Botao(Comando::Analisar)->isEnabled());

    // The system asks the program to end while the analysis runs: the run stops without
    // the question, no box, nothing offered for delivery, and the message loop ends with 0.
    bool pedido = false;
    QTimer durante;
    QObject::connect(&durante, &QTimer::timeout, [&] {
        if (pedido || !AnaliseEmCurso()) return;
        pedido = true;
        shell::RequestEndOfProgram();
    });
    durante.start(20);
    QTimer::singleShot(0, [this] { drive::Clica(Botao(Comando::Analisar)); });
    QCOMPARE(programa_->Executa(*qApp), 0);
    durante.stop();
    QVERIFY(pedido);
    // Stopped after the record under way, far from the file's end.
    QVERIFY2(mod_exec::EXEC_REG000->ItemGauge() < 6000, qPrintable(QString::number(mod_exec::EXEC_REG000->ItemGauge())));
    QTRY_VERIFY(programa_->Janela() == nullptr);
    QCOMPARE(modais_->Vistas().size(), 0);
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaDirigido::cleanupTestCase() {
    delete abridor_;
    delete modais_;
    programa_.reset();
    tribunal_.reset();
}

int main(int argc, char** argv) { return drive::Executa<ProgramaDirigido>(argc, argv); }

#include "program_drive_test.moc"
