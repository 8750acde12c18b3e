// The program as a user starts it, asked by the system to end (SIGTERM at the end of a
// session, SIGINT from a terminal, SIGHUP) at each moment of its start: it ends within
// seconds, quietly, with 0, and the next start comes up as usual. Run under a display
// server of its own; the windows are told apart by their titles.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "program_folder.h"
#include "program_process.h"
#include "support/court_stand_in.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using programtest::FalhaDoTribunal;
using programtest::kJanelaDePartida;
using programtest::Saida;
using programtest::Visivel;

const QString kJanelaPrincipal = QStringLiteral("Zelvani -- Zezodudize de Arquivos 2025 -- KRV/QV");
// The titles of the program's boxes (database::MessageTitle).
const QStringList kTitulosDeCaixa = {QStringLiteral("Erro"), QStringLiteral("Aviso"), QStringLiteral("Informação"),
                                     QStringLiteral("Confirmação")};

// Every window of the display by its id, with its name, shown or not: a box the program
// only created counts too.
QMap<QString, QString> JanelasDaTela() {
    static const QRegularExpression janela(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\":"),
                                           QRegularExpression::MultilineOption);
    QMap<QString, QString> janelas;
    const QString arvore = Saida(QStringLiteral(XWININFO_PROGRAM), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (auto achado = janela.globalMatch(arvore); achado.hasNext();) {
        const QRegularExpressionMatch uma = achado.next();
        janelas.insert(uma.captured(1), uma.captured(2));
    }
    return janelas;
}

// The process has a handler of its own for the signal (the kernel's SigCgt mask).
bool TrataOSinal(qint64 pid, int sinal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string linha; std::getline(status, linha);) {
        if (linha.rfind("SigCgt:", 0) == 0) return (std::stoull(linha.substr(7), nullptr, 16) >> (sinal - 1)) & 1;
    }
    return false;
}

std::string ApagarZIP(const fs::path& programa) {
    QSettings ini(QString::fromStdString((programa / "analisador.ini").string()), QSettings::IniFormat);
    return ini.value(QStringLiteral("principalFRM/ApagarZIP"), QStringLiteral("<absent>")).toString().toStdString();
}

// One start of the program, watched until it ends.
class Partida {
public:
    explicit Partida(const fs::path& programa) {
        programtest::Inicia(processo_, programa);
        inicio_ = Clock::now();
    }
    ~Partida() {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(5000);
        }
    }

    bool Iniciou() { return processo_.waitForStarted(5000); }
    qint64 Pid() const { return processo_.processId(); }

    // Watches the display until `chegou` holds, then sends the signal and watches until the
    // process ends. False when the moment never came or the process outlived `prazo`. A box
    // already open when the signal goes is not counted: only one opened after it.
    bool SinalQuando(const std::function<bool()>& chegou, int sinal, std::chrono::seconds prazo = 15s) {
        std::optional<Clock::time_point> enviado;
        while (true) {
            Olha();
            if (processo_.state() == QProcess::NotRunning) return enviado.has_value();
            if (!enviado && chegou()) {
                ::kill(static_cast<pid_t>(Pid()), sinal);
                enviado = Clock::now();
                antes_ = vistas_;
            }
            if (enviado ? Clock::now() - *enviado > prazo : Clock::now() - inicio_ > 90s) return false;
            processo_.waitForFinished(20);
        }
    }

    // The program is up: its main window shows. False when it ended or took too long.
    bool AteAJanelaPrincipal() {
        while (processo_.state() != QProcess::NotRunning && Clock::now() - inicio_ < 90s) {
            Olha();
            if (Visivel(kJanelaPrincipal)) return true;
            processo_.waitForFinished(20);
        }
        return false;
    }

    void Olha() {
        const QMap<QString, QString> janelas = JanelasDaTela();
        for (auto janela = janelas.begin(); janela != janelas.end(); ++janela) {
            if (kTitulosDeCaixa.contains(janela.value())) vistas_.insert(janela.key(), janela.value());
        }
    }

    // The titles of the boxes that opened (after the signal, once it went).
    QStringList Caixas() const {
        QStringList caixas;
        for (auto caixa = vistas_.begin(); caixa != vistas_.end(); ++caixa) {
            if (!antes_.contains(caixa.key())) caixas << caixa.value();
        }
        return caixas;
    }
    bool CaixaAberta(const QString& titulo) const { return vistas_.values().contains(titulo); }
    QProcess& Processo() { return processo_; }

private:
    QProcess processo_;
    Clock::time_point inicio_;
    QMap<QString, QString> vistas_;
    QMap<QString, QString> antes_;
};

class SinaisDoSistema : public testing::Test {
protected:
    static void SetUpTestSuite() {
        tribunal_ = new testsupport::CourtStandIn;
        programa_ = programtest::PreparaPastaDoPrograma(programtest::Raiz(), tribunal_->EndpointUrl());
    }
    static void TearDownTestSuite() {
        delete tribunal_;
        tribunal_ = nullptr;
    }

    static testsupport::CourtStandIn* tribunal_;
    static fs::path programa_;
};

testsupport::CourtStandIn* SinaisDoSistema::tribunal_ = nullptr;
fs::path SinaisDoSistema::programa_;

// The same program folder and home for every start, as a user's: what one start left in the
// working folder the next one uses.
TEST_F(SinaisDoSistema, CadaMomentoDaPartidaTerminaQuietoEAProximaPartidaSobe) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run on a display (under_window_manager.sh)";
    struct Momento {
        const char* nome;
        int sinal;
        // Given the start's process id and the stand-in's request count before it.
        std::function<bool(qint64 pid, std::size_t pedidos)> chegou;
    };
    const Momento momentos[] = {
        // As soon as the program can catch anything, before any window.
        {"logo ao partir", SIGTERM, [](qint64 pid, std::size_t) { return TrataOSinal(pid, SIGTERM); }},
        // The working database is being taken out of its archive.
        {"janela de partida", SIGINT, [](qint64, std::size_t) { return Visivel(kJanelaDePartida); }},
        {"sincronizando", SIGTERM,
         [](qint64, std::size_t pedidos) { return tribunal_->Requests().size() > pedidos; }},
        {"sincronizando", SIGHUP, [](qint64, std::size_t pedidos) { return tribunal_->Requests().size() > pedidos; }},
        // The last second, with the start-up window still in front.
        {"janela principal", SIGTERM, [](qint64, std::size_t) { return Visivel(kJanelaPrincipal); }},
    };
    for (const Momento& momento : momentos) {
        SCOPED_TRACE(std::string(momento.nome) + ", sinal " + std::to_string(momento.sinal));
        const std::size_t pedidos = tribunal_->Requests().size();
        Partida partida(programa_);
        ASSERT_TRUE(partida.Iniciou());
        const bool terminou =
            partida.SinalQuando([&] { return momento.chegou(partida.Pid(), pedidos); }, momento.sinal);
        EXPECT_TRUE(terminou) << "still running, or ended before the moment came; boxes: "
                              << partida.Caixas().join(u',').toStdString();
        if (!terminou) continue;
        EXPECT_EQ(partida.Processo().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(partida.Processo().exitCode(), 0);
        EXPECT_TRUE(partida.Caixas().isEmpty()) << partida.Caixas().join(u',').toStdString();
        // A re-pack is never left half done: the next start needs no fresh copy.
        EXPECT_NE(ApagarZIP(programa_), "True");
    }

    // The court fails the synchronisation and its box waits for an answer nobody gives: the
    // end of the session closes it and ends the program.
    {
        FalhaDoTribunal(tribunal_->Port(), "POST",
                        QStringLiteral(R"({"operation": "relacaoEvento", "mode": "fault"})"));
        Partida partida(programa_);
        ASSERT_TRUE(partida.Iniciou());
        const bool terminou =
            partida.SinalQuando([&] { return partida.CaixaAberta(QStringLiteral("Erro")); }, SIGTERM);
        FalhaDoTribunal(tribunal_->Port(), "DELETE");
        EXPECT_TRUE(terminou) << "with the box of the failed synchronisation open";
        EXPECT_EQ(partida.Processo().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(partida.Processo().exitCode(), 0);
        EXPECT_TRUE(partida.Caixas().isEmpty()) << partida.Caixas().join(u',').toStdString();
        EXPECT_NE(ApagarZIP(programa_), "True");
    }

    // A start nobody interrupts comes up, and the end of the session ends it.
    Partida normal(programa_);
    ASSERT_TRUE(normal.Iniciou());
    ASSERT_TRUE(normal.AteAJanelaPrincipal()) << normal.Caixas().join(u',').toStdString();
    QThread::msleep(1500);  // the start-up window gone
    ASSERT_TRUE(normal.SinalQuando([] { return true; }, SIGTERM));
    EXPECT_EQ(normal.Processo().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(normal.Processo().exitCode(), 0);
    EXPECT_TRUE(normal.Caixas().isEmpty()) << normal.Caixas().join(u',').toStdString();
    EXPECT_EQ(ApagarZIP(programa_), "False");
}

}  // namespace

int main(int argc, char** argv) {
    programtest::AdotaCasaPropria(programtest::Pasta().path());
    programtest::AdotaTelaX11();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
