// The program as main() assembles it, asked to end the way a signal asks while it waits for
// the user: a box, a question, a dialog, an open list, a viewer, or a generation under way.
// Each case starts the program anew; the message loop must end with 0 within seconds, with
// nothing left on the screen, and the next start must come up.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include "drive.h"
#include "objcomuns/end_request.h"
#include "program_folder.h"
#include "shell/end_signals.h"
#include "shell/principal_panel.h"
#include "shell/principal_window.h"
#include "shell/programa.h"
#include "shell/splash_frm.h"
#include "shell/tab_apoio_frm.h"
#include "support/court_stand_in.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using programtest::Raiz;
using shell::Comando;

namespace {

std::int64_t Agora() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// "Within seconds", with room for a slow machine.
constexpr std::int64_t kPrazoMs = 5000;
// A program that has not ended this long after the request is held somewhere.
constexpr std::int64_t kPresoMs = 20000;
// What comes before the request, at most: a hundred times what it takes here unloaded.
constexpr std::int64_t kAteOPedidoMs = 120000;

// How a generation meets the end.
enum class MomentoDaGeracao {
    AoConfirmarODestino, DuranteAGeracao, DuranteOEmpacotamento, PerguntaFinalAberta, ArquivoAlteradoAberto
};

// Where the end finds the program waiting, besides the analysis and the generation.
enum class Espera { Sobre, LogDeAlteracoes, EscolhaDoArquivo, PerguntaDeSaida, ListaAberta, TabelasDeApoio };

fs::path EscreveArquivo(const std::string& nome, int lancamentos) {
    testsupport::ExecFixture fixture;
    fixture.competencia = "102";
    const testsupport::ExecFileGenerator gerador(fixture, {.lancamentos = lancamentos, .lancamentosPorLote = 3});
    const fs::path arquivo = Raiz() / "arquivos" / nome;
    fs::create_directories(arquivo.parent_path());
    testsupport::WriteBytes(arquivo, testsupport::ExecText(gerador.Records()));
    return arquivo;
}

// Replaces a file with bytes that deflate cannot shrink, so that packing them takes its time
// (some 40 MB a second here).
void EngordaSemCompressao(const fs::path& arquivo, std::size_t bytes) {
    std::mt19937_64 sorteio(33);
    std::string dados(bytes, '\0');
    for (std::size_t i = 0; i + sizeof(std::uint64_t) <= bytes; i += sizeof(std::uint64_t)) {
        const std::uint64_t valor = sorteio();
        std::memcpy(dados.data() + i, &valor, sizeof valor);
    }
    testsupport::WriteBytes(arquivo, dados);
}

// The temp folder's files of the delivery archive: "temp.zip" and the one the packing writes
// beside it until the archive is whole.
std::vector<std::string> ArquivosDoPacote(const fs::path& pastaTemp) {
    std::vector<std::string> nomes;
    std::error_code erro;
    for (fs::directory_iterator item(pastaTemp, erro), fim; !erro && item != fim; item.increment(erro)) {
        const std::string nome = item->path().filename().string();
        if (nome.rfind("temp.zip", 0) == 0) nomes.push_back(nome);
    }
    return nomes;
}

}  // namespace

Q_DECLARE_METATYPE(MomentoDaGeracao)
Q_DECLARE_METATYPE(Espera)

class ProgramaEncerrado : public drive::ProgramaNaTela {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void caixaDaAnaliseAberta_data();
    void caixaDaAnaliseAberta();
    void geracao_data();
    void geracao();
    void outrosLugaresDeEspera_data();
    void outrosLugaresDeEspera();
    void proximaPartidaSobe();
    void cleanupTestCase();

private:
    // A new start of the program from the drive's folder, up to its main window.
    void Parte();
    // Municipality, period, document and body, with the mouse.
    void EscolheParametros();
    // The file through the file-pick dialog.
    void EscolheArquivo(const fs::path& arquivo);
    // The end asked now, the way a signal asks; its moment kept for the deadline.
    void PedeOFim();
    // Runs the message loop with `abre` as its first step, which leads the program to the
    // place where the end is asked, and checks how it ended: code 0, within seconds, no window
    // left, no box opened after the request.
    void EncerraNoLaco(const std::function<void()>& abre);

    std::unique_ptr<testsupport::CourtStandIn> tribunal_;
    drive::ModaisEsperadas* modais_ = nullptr;
    drive::Abridor* abridor_ = nullptr;
    fs::path programaDir_;
    fs::path grande_;
    fs::path limpo_;
    // When the end was last asked (steady clock, ms), -1 before; set from any thread.
    std::atomic<std::int64_t> pedidoEm_{-1};
};

void ProgramaEncerrado::initTestCase() {
    QVERIFY(programtest::Pasta().isValid());
    tribunal_ = std::make_unique<testsupport::CourtStandIn>();
    programaDir_ = programtest::PreparaPastaDoPrograma(Raiz(), tribunal_->EndpointUrl());
    grande_ = EscreveArquivo("BAL_GRANDE.TXT", 6000);
    limpo_ = EscreveArquivo("BAL_LIMPO.TXT", 7);
    modais_ = new drive::ModaisEsperadas;
    abridor_ = new drive::Abridor;
}

void ProgramaEncerrado::Parte() {
    // The last case's program goes first, as a process ends before the next one starts.
    programa_.reset();
    objcomuns::ForgetEndRequest();
    modais_->Esquece();
    drive::CriaPrograma(programa_, programaDir_);
    if (QTest::currentTestFailed()) return;
    QVERIFY(programa_->Mostra());
    drive::AtivaJanela(janela());
    if (QTest::currentTestFailed()) return;
    // The start-up window goes a second after the main window is up.
    QTRY_VERIFY_WITH_TIMEOUT(shell::SplashFRM == nullptr || !shell::SplashFRM->isVisible(), 5000);
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaEncerrado::EscolheParametros() {
    drive::EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("BELA VISTA"));
    drive::EscolheNaLista(Lookup("dblcReferencia"), QStringLiteral("Fevereiro"));
    drive::EscolheNaLista(Lookup("dblcDocumento"), QStringLiteral("Remessa Mensal - Fevereiro"));
    QTRY_VERIFY(Lookup("dblcOrgao")->findText(QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"),
                                              Qt::MatchStartsWith) >= 0);
    drive::EscolheNaLista(Lookup("dblcOrgao"), QStringLiteral("PREFEITURA MUNICIPAL DE BELA VISTA"));
    QTRY_VERIFY(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))->isEnabled());
}

void ProgramaEncerrado::EscolheArquivo(const fs::path& arquivo) {
    EscolheParametros();
    if (QTest::currentTestFailed()) return;
    modais_->Arquivo(QString::fromStdString(arquivo.string()));
    drive::Clica(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao")));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 20000);
    QTRY_VERIFY(Botao(Comando::Analisar)->isEnabled());
    (void)modais_->Vistas();
}

void ProgramaEncerrado::PedeOFim() {
    pedidoEm_ = Agora();
    shell::RequestEndOfProgram();
}

void ProgramaEncerrado::EncerraNoLaco(const std::function<void()>& abre) {
    pedidoEm_ = -1;
    // A program that keeps waiting is let go with another code, its boxes closed, so that
    // the test fails instead of hanging. Only the end is timed: what leads to the request (a
    // set-up, an analysis and a generation) may take long on a loaded machine or in the
    // sanitizer build, and letting the program go in the middle of it (after which every box
    // it opens returns at once, unanswered) would only hide where it was.
    const std::int64_t inicio = Agora();
    QString preso;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        const std::int64_t pedido = pedidoEm_;
        const std::int64_t agora = Agora();
        if (pedido >= 0 ? agora - pedido < kPresoMs : agora - inicio < kAteOPedidoMs) return;
        guarda.stop();
        preso = pedido >= 0 ? QStringLiteral("the program was still waiting %1 s after the end was asked")
                                  .arg((agora - pedido) / 1000)
                            : QStringLiteral("the end was never asked: %1 s on, the program had not come to it (%2)")
                                  .arg((agora - inicio) / 1000)
                                  .arg(AnaliseEmCurso() ? QStringLiteral("an analysis under way")
                                                        : QStringLiteral("no analysis under way"));
        drive::Fotografa(QStringLiteral("ainda_esperando"));
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        QCoreApplication::exit(7);
    });
    guarda.start(100);
    QTimer::singleShot(0, abre);
    const int codigo = programa_->Executa(*qApp);
    guarda.stop();
    QVERIFY2(preso.isEmpty(), qPrintable(preso));
    QVERIFY2(pedidoEm_ >= 0, "the end was never asked");
    const std::int64_t levou = Agora() - pedidoEm_;
    QCOMPARE(codigo, 0);
    QVERIFY2(levou < kPrazoMs, qPrintable(QString::number(levou)));
    QStringList abertas;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible()) abertas << janela->metaObject()->className() + QStringLiteral(" ") + janela->windowTitle();
    }
    QVERIFY2(abertas.isEmpty(), qPrintable(abertas.join(u'\n')));
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
    QVERIFY(modais_->Vazia());
}

void ProgramaEncerrado::caixaDaAnaliseAberta_data() {
    QTest::addColumn<bool>("interrompida");
    QTest::newRow("a pergunta de interromper aberta") << false;
    QTest::newRow("o aviso de análise interrompida aberto") << true;
}

void ProgramaEncerrado::caixaDaAnaliseAberta() {
    QFETCH(bool, interrompida);
    Parte();
    EscolheArquivo(grande_);
    if (QTest::currentTestFailed()) return;
    // The analysis command pressed again during the run asks whether to interrupt.
    bool pressionado = false;
    QTimer durante;
    QObject::connect(&durante, &QTimer::timeout, [&] {
        if (pressionado || !AnaliseEmCurso()) return;
        pressionado = true;
        drive::Clica(Botao(Comando::Analisar));
    });
    durante.start(20);
    const auto pedeComACaixaAberta = [this](QWidget* caixa) {
        drive::Fotografa(QStringLiteral("fim_pedido_com_") + qobject_cast<QMessageBox*>(caixa)->text().left(30));
        PedeOFim();
    };
    if (interrompida) modais_->Caixa(QMessageBox::YesRole);
    modais_->Outra(pedeComACaixaAberta);
    EncerraNoLaco([this] { drive::Clica(Botao(Comando::Analisar)); });
    durante.stop();
    QVERIFY(pressionado);
    QStringList textos;
    for (const drive::Caixa& caixa : modais_->Vistas()) textos << caixa.texto;
    QStringList esperados{QStringLiteral("Tem certeza de que deseja interromper o processamento?")};
    if (interrompida) esperados << QStringLiteral("Análise do arquivo interrompida");
    QCOMPARE(textos, esperados);
}

void ProgramaEncerrado::geracao_data() {
    QTest::addColumn<MomentoDaGeracao>("momento");
    QTest::newRow("ao confirmar o destino") << MomentoDaGeracao::AoConfirmarODestino;
    QTest::newRow("durante a geração") << MomentoDaGeracao::DuranteAGeracao;
    QTest::newRow("durante o empacotamento") << MomentoDaGeracao::DuranteOEmpacotamento;
    QTest::newRow("a pergunta de sucesso aberta") << MomentoDaGeracao::PerguntaFinalAberta;
    QTest::newRow("o aviso de arquivo alterado aberto") << MomentoDaGeracao::ArquivoAlteradoAberto;
}

void ProgramaEncerrado::geracao() {
    QFETCH(MomentoDaGeracao, momento);
    const fs::path entregas = Raiz() / "entrega";
    const fs::path destino = entregas / "zv2025_BAL2025_000015_cmp102_und0001234.zip";
    const fs::path area = Raiz() / "home" / "Desktop";
    fs::remove_all(entregas);
    fs::create_directories(entregas);
    fs::remove(area / destino.filename());
    const fs::path pastaTemp = programaDir_ / "temp";
    // A file of a few lines is packed in a moment. The one packed while the end comes is
    // analysed clean and then grown, before the generation reads it, to tens of MB that do
    // not compress: its packing takes a second or so, as a real body's large file does,
    // without the minutes its analysis would take.
    const bool empacotando = momento == MomentoDaGeracao::DuranteOEmpacotamento;
    const bool alterado = momento == MomentoDaGeracao::ArquivoAlteradoAberto;
    const fs::path analisado = empacotando ? EscreveArquivo("BAL_CRESCE.TXT", 7)
                               : alterado  ? EscreveArquivo("BAL_ALTERADO.TXT", 7)
                                           : limpo_;
    Parte();
    EscolheArquivo(analisado);
    if (QTest::currentTestFailed()) return;
    const fs::path recibo = janela()->InfArquivo.ReciboNome;
    fs::remove(recibo);

    // The end asked from another thread, as the signals' own thread asks: once the
    // generation wrote its receipt, while it packs and copies.
    std::atomic<bool> vigiando{false};
    std::thread vigia;
    modais_->Caixa(QMessageBox::YesRole);  // generate now
    modais_->Outra([&](QWidget* janela) {
        auto* dialogo = qobject_cast<QFileDialog*>(janela);
        QVERIFY(dialogo != nullptr);
        QLineEdit* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, QString::fromStdString(destino.string()));
        drive::Fotografa(QStringLiteral("fim_pedido_no_destino"));
        if (momento == MomentoDaGeracao::AoConfirmarODestino) {
            PedeOFim();
        } else if (momento == MomentoDaGeracao::DuranteAGeracao) {
            vigiando = true;
            vigia = std::thread([&] {
                while (vigiando && !fs::exists(recibo)) std::this_thread::sleep_for(std::chrono::microseconds(200));
                PedeOFim();
            });
        } else if (empacotando) {
            EngordaSemCompressao(analisado, std::size_t{48} << 20);
            // Only the bytes a run read are delivered: the grown file stands for what it read.
            this->janela()->InfArquivo.HashAnalisado = testsupport::Sha256Hex(analisado);
            // Packing has begun when the archive's file under construction shows beside it.
            vigiando = true;
            vigia = std::thread([&] {
                const auto emConstrucao = [&] {
                    for (const std::string& nome : ArquivosDoPacote(pastaTemp)) {
                        if (nome != "temp.zip") return true;
                    }
                    return false;
                };
                while (vigiando && !emConstrucao()) std::this_thread::sleep_for(std::chrono::microseconds(200));
                PedeOFim();
            });
        }
        // Changed on disk since its run: the generation refuses it with a box.
        if (alterado) testsupport::WriteBytes(analisado, testsupport::ReadBytes(analisado) + "\r\n");
        QTest::keyClick(nome, Qt::Key_Return);
    });
    if (momento == MomentoDaGeracao::PerguntaFinalAberta || alterado) {
        modais_->Outra([this, alterado](QWidget*) {
            drive::Fotografa(alterado ? QStringLiteral("fim_pedido_com_o_aviso_de_arquivo_alterado")
                                      : QStringLiteral("fim_pedido_com_a_pergunta_de_sucesso"));
            PedeOFim();
        });
    }
    EncerraNoLaco([this] { drive::Clica(Botao(Comando::Analisar)); });
    vigiando = false;
    if (vigia.joinable()) vigia.join();

    // Nothing at all, or the whole archive of the analysed file; no other file beside it, and
    // no copy on the desktop unless whole too.
    std::vector<fs::path> deixados;
    for (const fs::directory_entry& item : fs::directory_iterator(entregas)) deixados.push_back(item.path());
    if (fs::exists(area / destino.filename())) deixados.push_back(area / destino.filename());
    // Asked as the destination was confirmed, the dialog's answer no longer counts; asked
    // while the archive was being packed, the packing stops and nothing is copied, nor left
    // in the temp folder for a later copy to take.
    if (momento == MomentoDaGeracao::AoConfirmarODestino || empacotando || alterado) {
        QCOMPARE(deixados.size(), std::size_t{0});
    }
    if (empacotando) {
        QStringList noTemp;
        for (const std::string& nome : ArquivosDoPacote(pastaTemp)) noTemp << QString::fromStdString(nome);
        QVERIFY2(noTemp.isEmpty(), qPrintable(noTemp.join(u' ')));
    }
    const std::string senha = "senha-de-teste" + std::string("0000001234") + "102";
    for (const fs::path& deixado : deixados) {
        QVERIFY2(deixado.filename() == destino.filename(), deixado.c_str());
        drive::ConfereEntrega(deixado, senha, analisado);
        if (QTest::currentTestFailed()) return;
    }
    qInfo("left for delivery: %d file(s)", static_cast<int>(deixados.size()));
}

void ProgramaEncerrado::outrosLugaresDeEspera_data() {
    QTest::addColumn<Espera>("espera");
    QTest::newRow("sobre o analisador") << Espera::Sobre;
    QTest::newRow("log de alterações") << Espera::LogDeAlteracoes;
    QTest::newRow("escolha do arquivo") << Espera::EscolhaDoArquivo;
    QTest::newRow("pergunta de saída") << Espera::PerguntaDeSaida;
    QTest::newRow("lista aberta") << Espera::ListaAberta;
    QTest::newRow("tabelas de apoio") << Espera::TabelasDeApoio;
}

void ProgramaEncerrado::outrosLugaresDeEspera() {
    QFETCH(Espera, espera);
    Parte();
    if (QTest::currentTestFailed()) return;
    const QString nome = QString::fromUtf8(QTest::currentDataTag());
    // A modal window: the end is asked from inside its own loop, with it open.
    const auto modal = [this, nome](QWidget*) {
        drive::Fotografa(QStringLiteral("fim_pedido_com_") + nome);
        PedeOFim();
    };
    std::function<void()> abre;
    switch (espera) {
        case Espera::Sobre:
            abre = [this] { drive::Clica(Botao(Comando::Sobre)); };
            break;
        case Espera::LogDeAlteracoes:
            abre = [this] { drive::Clica(Botao(Comando::Log)); };
            break;
        case Espera::EscolhaDoArquivo:
            EscolheParametros();
            if (QTest::currentTestFailed()) return;
            abre = [this] { drive::Clica(janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"))); };
            break;
        case Espera::PerguntaDeSaida:
            abre = [this] { drive::Clica(Botao(Comando::Sair)); };
            break;
        case Espera::ListaAberta:
            abre = [this, nome] {
                drive::AbreLista(Lookup("dblcMunicipio"));
                drive::Fotografa(QStringLiteral("fim_pedido_com_") + nome);
                PedeOFim();
            };
            break;
        case Espera::TabelasDeApoio:
            abre = [this, nome] {
                drive::Clica(Botao(Comando::VisualizarTabelas));
                QTRY_VERIFY(!shell::TabApoioFRM.isNull() && shell::TabApoioFRM->isVisible());
                drive::Fotografa(QStringLiteral("fim_pedido_com_") + nome);
                PedeOFim();
            };
            break;
    }
    const bool eModal = espera != Espera::ListaAberta && espera != Espera::TabelasDeApoio;
    if (eModal) modais_->Outra(modal);
    EncerraNoLaco(abre);
}

void ProgramaEncerrado::proximaPartidaSobe() {
    // After every end above, the program starts again as usual.
    Parte();
    QVERIFY(Lookup("dblcMunicipio")->isEnabled());
    drive::Fotografa(QStringLiteral("proxima_partida"));
}

void ProgramaEncerrado::cleanupTestCase() {
    programa_.reset();
    objcomuns::ForgetEndRequest();
    delete abridor_;
    delete modais_;
    tribunal_.reset();
}

int main(int argc, char** argv) { return drive::Executa<ProgramaEncerrado>(argc, argv); }

#include "program_end_test.moc"
