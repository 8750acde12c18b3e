// The start-up window as a user sees it while the court holds a reply back: painted from the
// first call on, and painted again when another window that covered it goes away. The
// program is started as a user starts it, under a window manager on a display of the test's
// own; the pictures are taken from the screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QSet>
#include <QThread>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "program_folder.h"
#include "program_process.h"
#include "support/court_stand_in.h"

namespace {

namespace fs = std::filesystem;
using programtest::FalhaDoTribunal;
using programtest::kJanelaDePartida;
using programtest::OndeEsta;

// A colour the program never paints.
const QColor kCobertura(0xff, 0x00, 0xff);

QString PastaDasFotos() { return QStringLiteral(ANALISADOR_BINARY_DIR "/screens/paint"); }

QImage Foto(const QRect& onde) {
    return QGuiApplication::primaryScreen()->grabWindow(0, onde.x(), onde.y(), onde.width(), onde.height()).toImage();
}

// Why the picture is not the painted start-up window (the blue of its body, the logo's
// gold, the white texts, the shades of the logo's gradient and of the letters' edges), or
// nothing when it is.
std::optional<std::string> NaoPintada(const QImage& foto) {
    QSet<QRgb> cores;
    int azul = 0, dourado = 0, branco = 0, cobertura = 0;
    for (int y = 0; y < foto.height(); ++y) {
        for (int x = 0; x < foto.width(); ++x) {
            const QRgb cor = foto.pixel(x, y) & 0xffffff;
            cores.insert(cor);
            azul += cor == 0x1f4e79;
            dourado += cor == 0xffd74a;
            branco += cor == 0xffffff;
            cobertura += cor == (kCobertura.rgb() & 0xffffff);
        }
    }
    if (cores.size() >= 50 && azul > 1000 && dourado >= 50 && branco >= 50 && cobertura == 0) return std::nullopt;
    return "colours " + std::to_string(cores.size()) + ", body blue " + std::to_string(azul) + ", logo gold " +
           std::to_string(dourado) + ", text white " + std::to_string(branco) + ", the covering window's " +
           std::to_string(cobertura);
}

// The picture once the window is painted, or the last one taken within the time.
QImage EsperaPintada(const QRect& onde, int prazo_ms = 3000) {
    QElapsedTimer passado;
    passado.start();
    QImage foto = Foto(onde);
    while (NaoPintada(foto) && passado.elapsed() < prazo_ms) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
        foto = Foto(onde);
    }
    return foto;
}

// A window of the test's own over the start-up window. Outside the window manager's
// stacking, so that it goes above a window that stays on top.
class Cobertura : public QRasterWindow {
public:
    explicit Cobertura(const QRect& onde) {
        setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        setGeometry(onde);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), kCobertura); }
};

std::size_t PedidosDe(const testsupport::CourtStandIn& tribunal, const std::string& operacao) {
    std::size_t pedidos = 0;
    for (const auto& pedido : tribunal.Requests()) pedidos += pedido.operation == operacao;
    return pedidos;
}

class PinturaDaPartida : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        tribunal_ = new testsupport::CourtStandIn({"--stall-seconds", "120"});
        programa_ = programtest::PreparaPastaDoPrograma(programtest::Raiz(), tribunal_->EndpointUrl());
        QDir().mkpath(PastaDasFotos());
    }
    static void TearDownTestSuite() {
        delete tribunal_;
        tribunal_ = nullptr;
    }

    static testsupport::CourtStandIn* tribunal_;
    static fs::path programa_;
};

testsupport::CourtStandIn* PinturaDaPartida::tribunal_ = nullptr;
fs::path PinturaDaPartida::programa_;

// The court holds back the reply of one call of the start, the first or a later one.
TEST_P(PinturaDaPartida, PintadaEnquantoOTribunalDemoraEDepoisDeDescoberta) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run on a display (under_window_manager.sh)";
    const std::string operacao = GetParam();
    const QString nome = QString::fromStdString(operacao);
    FalhaDoTribunal(tribunal_->Port(), "POST",
                    QStringLiteral(R"({"operation": "%1", "mode": "stall"})").arg(nome));
    const std::size_t antes = PedidosDe(*tribunal_, operacao);

    QProcess programa;
    programtest::Inicia(programa, programa_);
    ASSERT_TRUE(programa.waitForStarted(5000));

    // The call was made and the window is up: from here on the court holds the thread.
    std::optional<QRect> onde;
    QElapsedTimer passado;
    passado.start();
    while (programa.state() == QProcess::Running && passado.elapsed() < 60000 &&
           (PedidosDe(*tribunal_, operacao) == antes || !(onde = OndeEsta(kJanelaDePartida)))) {
        programa.waitForFinished(50);
    }
    ASSERT_TRUE(onde.has_value()) << "the start-up window never showed while the court held " << operacao;

    const QImage esperando = EsperaPintada(*onde);
    esperando.save(PastaDasFotos() + QStringLiteral("/partida_esperando_%1.png").arg(nome));
    const auto naoPintada = NaoPintada(esperando);
    EXPECT_FALSE(naoPintada) << "while the court holds " << operacao << ": " << *naoPintada;

    {
        Cobertura cobertura(*onde);
        cobertura.show();
        QImage coberta = Foto(*onde);
        for (int vez = 0; vez < 60 && coberta.pixel(coberta.width() / 2, coberta.height() / 2) != kCobertura.rgb();
             ++vez) {
            QCoreApplication::processEvents();
            QThread::msleep(50);
            coberta = Foto(*onde);
        }
        ASSERT_EQ(coberta.pixel(coberta.width() / 2, coberta.height() / 2), kCobertura.rgb()) << "not covered";
    }
    QCoreApplication::processEvents();
    const QImage descoberta = EsperaPintada(*onde);
    descoberta.save(PastaDasFotos() + QStringLiteral("/partida_descoberta_%1.png").arg(nome));
    const auto naoRepintada = NaoPintada(descoberta);
    EXPECT_FALSE(naoRepintada) << "uncovered, while the court holds " << operacao << ": " << *naoRepintada;

    // All of it happened during the one call the court holds.
    EXPECT_EQ(PedidosDe(*tribunal_, operacao), antes + 1);
    EXPECT_EQ(programa.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(programa.processId()), SIGTERM);
    EXPECT_TRUE(programa.waitForFinished(15000)) << "SIGTERM did not end the program";
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
    FalhaDoTribunal(tribunal_->Port(), "DELETE");
}

INSTANTIATE_TEST_SUITE_P(Chamadas, PinturaDaPartida, testing::Values("relacaoMunicipio", "relacaoEvento"));

}  // namespace

int main(int argc, char** argv) {
    programtest::AdotaCasaPropria(programtest::Pasta().path());
    programtest::AdotaTelaX11();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
