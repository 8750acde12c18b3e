// The program as main() assembles it, driven through its windows against the court
// service's stand-in with its shipped world, for the two annual deliveries: the budget law
// and the general balance, which the municipality's own body delivers. Each is chosen, its
// clean file picked, analysed, packed and its pages opened. The pictures and the pages the
// program opened are kept in build/screens/program_annual.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <memory>

#include "drive.h"
#include "program_folder.h"
#include "shell/principal_panel.h"
#include "shell/principal_window.h"
#include "shell/programa.h"
#include "support/court_stand_in.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using drive::EscolheNaLista;
using programtest::Raiz;
using shell::Campo;
using shell::Comando;

namespace {

// One annual delivery as the user chooses it and as its pages name it.
struct Entrega {
    std::string competencia;
    QString periodo;          // as the period look-up shows it
    QString documento;        // as the document look-up shows it
    const char* tituloRecibo; // the receipt's title, as the page writes it
    const char* tituloListagem;
};

const Entrega kLeiOrcamentaria{"901", QStringLiteral("Lei Orçamentária Anual"),
                               QStringLiteral("Remessa da Lei Orçamentária Anual"),
                               "Resumo do Arquivo Eletr&ocirc;nico - LOA",
                               "Listagem para Simples Confer&ecirc;ncia - LOA"};
const Entrega kBalancoGeral{"999", QStringLiteral("Balanço Geral"), QStringLiteral("Remessa do Balanço Geral"),
                            "Resumo do Arquivo Eletr&ocirc;nico - Balan&ccedil;o Geral",
                            "Listagem para Simples Confer&ecirc;ncia - Cont&aacute;bil"};

}  // namespace

class ProgramaAnual : public drive::ProgramaNaTela {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void leiOrcamentariaAnalisadaEEntregue();
    void balancoGeralAnalisadoEEntregue();
    void cleanupTestCase();

private:
    // The whole path of one annual delivery, from the choices to the archive and its pages.
    void Percorre(const Entrega& entrega);
    // Keeps a page the program opened beside the pictures, for a person to look at, with the
    // pictures it shows (which must be there).
    static void GuardaPagina(const fs::path& pagina, const std::string& nome);

    std::unique_ptr<testsupport::CourtStandIn> tribunal_;
    drive::ModaisEsperadas* modais_ = nullptr;
    drive::Abridor* abridor_ = nullptr;
    fs::path programaDir_;
};

void ProgramaAnual::initTestCase() {
    QVERIFY(programtest::Pasta().isValid());
    QDir(drive::PastaDasFotos()).removeRecursively();
    // The shipped world, as a newcomer starts it.
    tribunal_ = std::make_unique<testsupport::CourtStandIn>();
    programaDir_ = programtest::PreparaPastaDoPrograma(Raiz(), tribunal_->EndpointUrl());
    modais_ = new drive::ModaisEsperadas;
    abridor_ = new drive::Abridor;

    drive::CriaPrograma(programa_, programaDir_);
    if (QTest::currentTestFailed()) return;
    QVERIFY(programa_->Mostra());
    drive::AtivaJanela(janela());
    if (QTest::currentTestFailed()) return;
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaAnual::GuardaPagina(const fs::path& pagina, const std::string& nome) {
    const fs::path pasta = fs::path(drive::PastaDasFotos().toStdString()) / "paginas";
    fs::create_directories(pasta);
    fs::copy_file(pagina, pasta / nome, fs::copy_options::overwrite_existing);
    // Its pictures, where the copy finds them as the page does.
    drive::ConfereImagens(pagina);
    if (QTest::currentTestFailed()) return;
    const QUrl original = QUrl::fromLocalFile(QString::fromStdString(pagina.string()));
    const QUrl copia = QUrl::fromLocalFile(QString::fromStdString((pasta / nome).string()));
    for (const QString& endereco : drive::ImagensDaPagina(pagina)) {
        const fs::path de = original.resolved(QUrl(endereco)).toLocalFile().toStdString();
        const fs::path para = copia.resolved(QUrl(endereco)).toLocalFile().toStdString();
        fs::create_directories(para.parent_path());
        fs::copy_file(de, para, fs::copy_options::overwrite_existing);
    }
}

void ProgramaAnual::Percorre(const Entrega& entrega) {
    QComboBox* orgao = Lookup("dblcOrgao");
    EscolheNaLista(Lookup("dblcMunicipio"), QStringLiteral("BELA VISTA"));
    EscolheNaLista(Lookup("dblcReferencia"), entrega.periodo);
    EscolheNaLista(Lookup("dblcDocumento"), entrega.documento);
    QTRY_COMPARE(controle().Estado(Campo::Documento).chave, std::string("9901"));
    // The municipality's own body, fixed.
    QTRY_COMPARE(controle().Estado(Campo::Orgao).chave, std::string("15001"));
    QCOMPARE(orgao->currentText(), QStringLiteral("MUNICÍPIO DE BELA VISTA (015001)"));
    QVERIFY(!orgao->isEnabled());
    QToolButton* escolhe = janela()->findChild<QToolButton*>(QStringLiteral("edOrigemBotao"));
    QTRY_VERIFY(escolhe->isEnabled());

    // Its clean file, picked through the dialog.
    testsupport::ExecFixture fixture;
    fixture.competencia = entrega.competencia;
    const fs::path arquivo = Raiz() / "arquivos" / ("BAL_" + entrega.competencia + ".TXT");
    fs::create_directories(arquivo.parent_path());
    testsupport::WriteBytes(arquivo, testsupport::ExecFileGenerator(fixture, {.lancamentos = 12, .lancamentosPorLote = 3})
                                         .Text());
    modais_->Arquivo(QString::fromStdString(arquivo.string()));
    drive::Clica(escolhe);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    QCOMPARE(Texto("lblInfArq_Valor3"), entrega.periodo);
    QVERIFY2(Texto("lblInfArq_Valor4").startsWith(QStringLiteral("MUNICÍPIO DE BELA VISTA")),
             qPrintable(Texto("lblInfArq_Valor4")));
    QTRY_VERIFY(Botao(Comando::Analisar)->isEnabled());
    drive::Fotografa(QString::fromStdString("arquivo_" + entrega.competencia + "_escolhido"));

    // Analysed clean, packed, its receipt opened.
    const fs::path destino = Raiz() / "entrega" / ("zv2025_BAL2025_000015_cmp" + entrega.competencia + "_und0015001.zip");
    fs::create_directories(destino.parent_path());
    abridor_->abertos.clear();
    modais_->Caixa(QMessageBox::YesRole);  // generate now
    modais_->Arquivo(QString::fromStdString(destino.string()));
    modais_->Caixa(QMessageBox::YesRole);  // the summary
    drive::Clica(Botao(Comando::Analisar));
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
    const QList<drive::Caixa> caixas = modais_->Vistas();
    QCOMPARE(caixas.size(), 2);
    QCOMPARE(caixas[0].texto, QStringLiteral("Análise do arquivo terminada.\nDeseja gerar o arquivo para o KRV/QV agora?"));
    QCOMPARE(caixas[1].texto, QStringLiteral("Arquivo gerado com sucesso. Deseja visualizar resumo do arquivo?"));
    QCOMPARE(abridor_->abertos.size(), 1);
    const fs::path recibo = abridor_->abertos[0].toLocalFile().toStdString();
    QCOMPARE(recibo.filename().string(), std::string("Recibo.htm"));
    const std::string textoRecibo = testsupport::ReadBytes(recibo);
    QVERIFY2(textoRecibo.find(entrega.tituloRecibo) != std::string::npos, entrega.tituloRecibo);
    GuardaPagina(recibo, "Recibo_" + entrega.competencia + ".htm");
    drive::Fotografa(QString::fromStdString("entrega_" + entrega.competencia + "_gerada"));

    abridor_->abertos.clear();
    drive::Clica(Botao(Comando::Conferencia));
    QCOMPARE(abridor_->abertos.size(), 1);
    const fs::path listagem = abridor_->abertos[0].toLocalFile().toStdString();
    QCOMPARE(listagem.filename().string(), std::string("ListagemConferencia.htm"));
    QVERIFY2(testsupport::ReadBytes(listagem).find(entrega.tituloListagem) != std::string::npos, entrega.tituloListagem);
    GuardaPagina(listagem, "ListagemConferencia_" + entrega.competencia + ".htm");
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));

    // The archive as the court opens it: three members, the digest of the analysed file.
    QVERIFY(fs::exists(destino));
    drive::ConfereEntrega(destino, "senha-de-teste" + std::string("0000015001") + entrega.competencia, arquivo);
}

void ProgramaAnual::leiOrcamentariaAnalisadaEEntregue() { Percorre(kLeiOrcamentaria); }

void ProgramaAnual::balancoGeralAnalisadoEEntregue() { Percorre(kBalancoGeral); }

void ProgramaAnual::cleanupTestCase() {
    delete abridor_;
    delete modais_;
    programa_.reset();
    tribunal_.reset();
}

int main(int argc, char** argv) { return drive::Executa<ProgramaAnual>(argc, argv); }

#include "program_annual_test.moc"
