// The program as main() assembles it, driven through its windows against the court
// service's stand-in with its shipped world, for the deliveries of the municipality's own
// body: the budget law, the general balance and the consolidation of balances. Each is
// chosen, its clean file picked, analysed, packed and its pages opened; a consolidation whose
// declared closing differs from the court's December closing shows that account in its
// listing. The pictures and the pages the program opened are kept in
// build/screens/program_annual.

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
#include <vector>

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

// One delivery of the municipality's own body as the user chooses it and as its pages name it.
struct Entrega {
    std::string competencia;
    QString periodo;          // as the period look-up shows it
    QString documento;        // as the document look-up shows it
    QString periodoDoArquivo; // as the information area names the picked file's period
    const char* tituloRecibo; // the receipt's title, as the page writes it
    const char* tituloListagem;
    std::vector<std::string> noRecibo{};    // rows the receipt holds
    std::vector<std::string> naListagem{};  // rows the listing holds
};

const Entrega kLeiOrcamentaria{"901", QStringLiteral("Lei Orçamentária Anual"),
                               QStringLiteral("Remessa da Lei Orçamentária Anual"),
                               QStringLiteral("Lei Orçamentária Anual"),
                               "Resumo do Arquivo Eletr&ocirc;nico - LOA",
                               "Listagem para Simples Confer&ecirc;ncia - LOA"};
const Entrega kBalancoGeral{"999", QStringLiteral("Balanço Geral"), QStringLiteral("Remessa do Balanço Geral"),
                            QStringLiteral("Balanço Geral"),
                            "Resumo do Arquivo Eletr&ocirc;nico - Balan&ccedil;o Geral",
                            "Listagem para Simples Confer&ecirc;ncia - Cont&aacute;bil"};

// A row of the consolidation's delivery statement: the unit and its delivery of each month.
std::string LinhaDoExtrato(const std::string& unidade, const std::vector<int>& remessas) {
    std::string linha = "<tr><td>" + unidade + "</td>";
    for (int remessa : remessas) linha += "<td align=\"right\">" + std::to_string(remessa) + "</td>";
    return linha + "</tr>";
}

// The stand-in's statement of BELA VISTA for 2025: the city hall delivered January and
// February, the chamber January.
const std::string kPrefeitura = "1234 - PREFEITURA MUNICIPAL DE BELA VISTA";
const Entrega kConsolidacao{"113", QStringLiteral("Consolidação dos Saldos"),
                            QStringLiteral("Remessa de Consolidação dos Saldos"),
                            QStringLiteral("Remessa Mensal - Cnsld. Saldos"),
                            "Resumo do Arquivo Eletr&ocirc;nico - Remessa de Consolida&ccedil;&atilde;o de Saldos "
                            "(13&ordf; remessa)",
                            "Listagem para Simples Confer&ecirc;ncia - Remessa de Consolida&ccedil;&atilde;o de Saldos "
                            "(13&ordf; remessa)",
                            // No unit has delivered December yet: the receipt notes it.
                            {"<tr><td colspan=\"13\"><b>ALERTA: Uma ou mais unidades jurisdicionadas n&atilde;o "
                             "entragaram a remessa de dezembro</b></td></tr>",
                             "<tr><td colspan=\"3\"><b>" + kPrefeitura + "</b></td></tr>"},
                            {LinhaDoExtrato(kPrefeitura, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                             LinhaDoExtrato("1235 - C&Acirc;MARA MUNICIPAL DE BELA VISTA",
                                            {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                             "<tr><td colspan=\"3\"><b>" + kPrefeitura + "</b></td></tr>"}};
// The divergence table's block of a unit, and the receipt's note of a divergent closing.
const std::string kDivergenciaDaPrefeitura = "<tr><td colspan=\"4\"><b>" + kPrefeitura + "</b></td></tr>";
const std::string kAlertaSaldo = "<tr><td colspan=\"3\"><b>ALERTA: Este arquivo foi gerado com alguns dos saldos "
                                 "declarados de maneira inconsistente</b></td></tr>";

}  // namespace

class ProgramaAnual : public drive::ProgramaNaTela {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void leiOrcamentariaAnalisadaEEntregue();
    void balancoGeralAnalisadoEEntregue();
    void consolidacaoAnalisadaEEntregue();
    void consolidacaoDivergenteMostraAContaNaListagem();
    void cleanupTestCase();

private:
    // The whole path of one delivery, from the choices to the archive and its pages.
    void Percorre(const Entrega& entrega);
    // Chooses the delivery with the mouse and picks its file through the dialog: valid, body fixed.
    void EscolheEArquivo(const Entrega& entrega, const fs::path& arquivo, const std::string& nome);
    // Analyses the picked file, generates its delivery into `destino` and opens its receipt,
    // checking its title and rows; gives the receipt's bytes.
    void AnalisaEEntrega(const Entrega& entrega, const fs::path& destino, const std::string& nome, std::string& recibo);
    // Opens the conference listing of the last analysis and checks its title and rows; gives
    // the page's bytes.
    void AbreListagem(const Entrega& entrega, const std::string& nome, std::string& texto);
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

void ProgramaAnual::EscolheEArquivo(const Entrega& entrega, const fs::path& arquivo, const std::string& nome) {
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
    // The window with the consolidation chosen, for the pictures of the windows.
    if (nome == "113") drive::Fotografa(QStringLiteral("consolidacao_escolhida"));

    // The file, picked through the dialog.
    modais_->Arquivo(QString::fromStdString(arquivo.string()));
    drive::Clica(escolhe);
    QTRY_VERIFY_WITH_TIMEOUT(modais_->Vazia(), 60000);
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
    QCOMPARE(Texto("lblInfArq_Situacao"), QStringLiteral("ARQUIVO VÁLIDO PARA ANÁLISE"));
    QCOMPARE(Texto("lblInfArq_Valor3"), entrega.periodoDoArquivo);
    QVERIFY2(Texto("lblInfArq_Valor4").startsWith(QStringLiteral("MUNICÍPIO DE BELA VISTA")),
             qPrintable(Texto("lblInfArq_Valor4")));
    QTRY_VERIFY(Botao(Comando::Analisar)->isEnabled());
    drive::Fotografa(QString::fromStdString("arquivo_" + nome + "_escolhido"));
}

void ProgramaAnual::AnalisaEEntrega(const Entrega& entrega, const fs::path& destino, const std::string& nome,
                                    std::string& textoRecibo) {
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
    textoRecibo = testsupport::ReadBytes(recibo);
    QVERIFY2(textoRecibo.find(entrega.tituloRecibo) != std::string::npos, entrega.tituloRecibo);
    for (const std::string& linha : entrega.noRecibo) QVERIFY2(textoRecibo.find(linha) != std::string::npos, linha.c_str());
    GuardaPagina(recibo, "Recibo_" + nome + ".htm");
    drive::Fotografa(QString::fromStdString("entrega_" + nome + "_gerada"));
}

void ProgramaAnual::AbreListagem(const Entrega& entrega, const std::string& nome, std::string& texto) {
    abridor_->abertos.clear();
    drive::Clica(Botao(Comando::Conferencia));
    QCOMPARE(abridor_->abertos.size(), 1);
    const fs::path listagem = abridor_->abertos[0].toLocalFile().toStdString();
    QCOMPARE(listagem.filename().string(), std::string("ListagemConferencia.htm"));
    texto = testsupport::ReadBytes(listagem);
    QVERIFY2(texto.find(entrega.tituloListagem) != std::string::npos, entrega.tituloListagem);
    for (const std::string& linha : entrega.naListagem) QVERIFY2(texto.find(linha) != std::string::npos, linha.c_str());
    GuardaPagina(listagem, nome);
    QVERIFY2(modais_->Inesperadas().isEmpty(), qPrintable(modais_->Inesperadas().join(u'\n')));
}

void ProgramaAnual::Percorre(const Entrega& entrega) {
    // Its clean file.
    testsupport::ExecFixture fixture;
    fixture.competencia = entrega.competencia;
    const fs::path arquivo = Raiz() / "arquivos" / ("BAL_" + entrega.competencia + ".TXT");
    fs::create_directories(arquivo.parent_path());
    testsupport::WriteBytes(arquivo, testsupport::ExecFileGenerator(fixture, {.lancamentos = 12, .lancamentosPorLote = 3})
                                         .Text());
    EscolheEArquivo(entrega, arquivo, entrega.competencia);
    if (QTest::currentTestFailed()) return;

    // Analysed clean, packed, its receipt opened.
    const fs::path destino = Raiz() / "entrega" / ("zv2025_BAL2025_000015_cmp" + entrega.competencia + "_und0015001.zip");
    std::string recibo;
    AnalisaEEntrega(entrega, destino, entrega.competencia, recibo);
    if (QTest::currentTestFailed()) return;
    // A clean consolidation declares the court's December closings: no note of divergence.
    if (entrega.competencia == "113") QVERIFY(recibo.find(kAlertaSaldo) == std::string::npos);

    std::string listagem;
    AbreListagem(entrega, "ListagemConferencia_" + entrega.competencia + ".htm", listagem);
    if (QTest::currentTestFailed()) return;
    // A clean consolidation declares the court's December closings: no divergence block.
    if (entrega.competencia == "113") QVERIFY(listagem.find(kDivergenciaDaPrefeitura) == std::string::npos);

    // The archive as the court opens it: three members, the digest of the analysed file.
    QVERIFY(fs::exists(destino));
    drive::ConfereEntrega(destino, "senha-de-teste" + std::string("0000015001") + entrega.competencia, arquivo);
}

void ProgramaAnual::leiOrcamentariaAnalisadaEEntregue() { Percorre(kLeiOrcamentaria); }

void ProgramaAnual::balancoGeralAnalisadoEEntregue() { Percorre(kBalancoGeral); }

void ProgramaAnual::consolidacaoAnalisadaEEntregue() { Percorre(kConsolidacao); }

// The city hall's cash declared R$ 1.234,56 above the court's December closing: nothing of the
// analysis compares the two, so it ends without error or alert and is delivered; the receipt
// notes inconsistent balances, the listing shows the account with both balances under its unit.
void ProgramaAnual::consolidacaoDivergenteMostraAContaNaListagem() {
    testsupport::ExecFixture fixture;
    fixture.competencia = "113";
    const fs::path arquivo = Raiz() / "arquivos" / "BAL_113_DIVERGENTE.TXT";
    fs::create_directories(arquivo.parent_path());
    testsupport::WriteBytes(arquivo, testsupport::ExecFileGenerator(
                                         fixture, {.lancamentos = 12, .lancamentosPorLote = 3, .divergencia = 123'456})
                                         .Text());
    EscolheEArquivo(kConsolidacao, arquivo, "113_divergente");
    if (QTest::currentTestFailed()) return;

    std::string recibo;
    const fs::path destino = Raiz() / "entrega" / "divergente" / "zv2025_BAL2025_000015_cmp113_und0015001.zip";
    AnalisaEEntrega(kConsolidacao, destino, "113_divergente", recibo);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(recibo.find(kAlertaSaldo) != std::string::npos, kAlertaSaldo.c_str());

    std::string listagem;
    AbreListagem(kConsolidacao, "ListagemConferencia_113_divergente.htm", listagem);
    if (QTest::currentTestFailed()) return;
    const std::string linha = "<tr><td>1.1.1.1.1.01.00</td><td>CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL</td>"
                              "<td align=\"right\">10.000.000,00</td><td align=\"right\">10.001.234,56</td></tr>";
    const std::size_t bloco = listagem.find(kDivergenciaDaPrefeitura);
    QVERIFY2(bloco != std::string::npos, kDivergenciaDaPrefeitura.c_str());
    // The account's row comes right under its unit's heading.
    const std::size_t depois = bloco + kDivergenciaDaPrefeitura.size();
    const std::size_t conta = listagem.find(linha, depois);
    QVERIFY2(conta != std::string::npos, linha.c_str());
    QVERIFY2(listagem.find_first_not_of("\r\n", depois) == conta, listagem.substr(depois, 300).c_str());
    drive::ConfereEntrega(destino, "senha-de-teste" + std::string("0000015001") + "113", arquivo);
}

void ProgramaAnual::cleanupTestCase() {
    delete abridor_;
    delete modais_;
    programa_.reset();
    tribunal_.reset();
}

int main(int argc, char** argv) { return drive::Executa<ProgramaAnual>(argc, argv); }

#include "program_annual_test.moc"
