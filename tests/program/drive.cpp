/*
 * Helpers for the GUI drives: typing and clicking through the window system, and answering modal
 * windows from a 25 ms timer that hands each one to the next queued answer. They also record
 * desktop URL openings instead of opening them and build the program from its folder. Others check
 * a delivery zip with outside tools, read the file named in a log page and check a page's images.
 * Screen pictures are numbered in one process-wide sequence.
 */
#include "drive.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cctype>

#include "objcomuns/cp1252.h"
#include "program_folder.h"
#include "shell/principal_panel.h"
#include "shell/principal_window.h"
#include "shell/programa.h"
#include "support/scratch_folder.h"

namespace drive {

namespace {

// Types the text key by key, as a person does; a letter beyond ASCII ("ç", "ő") comes as the
// keyboard's layout gives it, a key with its text, which Qt Test's ASCII keys cannot name.
void Digita(QWidget* campo, const QString& texto) {
    // ASCII characters go through keyClick; each other character is sent as a key event that
    // carries its text.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar letra = texto[i];
        if (letra.unicode() < 0x80) {
            QTest::keyClick(campo, static_cast<char>(letra.unicode()));
            continue;
        }
        // A character above U+FFFF is a surrogate pair in QString, so both halves go as one key
        // text. A high surrogate at the end goes alone.
        const qsizetype tamanho = letra.isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, texto.mid(i, tamanho), Qt::NoModifier);
        i += tamanho - 1;
    }
}

// Lets the window system draw what was just shown before the screen is read.
void DeixaPintar(QWidget* janela) {
    if (janela != nullptr) {
        (void)QTest::qWaitForWindowExposed(janela, 2000);
        janela->repaint();
    }
    // The wait runs even with no window, so Fotografa's null call still lets pending paints
    // happen.
    QTest::qWait(60);
}

// Only the command's output is kept; callers judge success by searching its text.
std::string Fora(const std::string& comando) { return testsupport::RunCommand(comando).output; }

}  // namespace

// The timer is a child of this object and dies with it; it polls every 25 ms for an active modal
// window.
ModaisEsperadas::ModaisEsperadas() : timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &ModaisEsperadas::Observa);
    timer_->start(25);
}

ModaisEsperadas::~ModaisEsperadas() = default;

// The role is compared as an int against buttonRole. A wrong window, or a box with no such button,
// gets a warning and is closed, so the command does not hang.
void ModaisEsperadas::Caixa(int role) {
    respostas_.push_back([role](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        if (caixa == nullptr) {
            qWarning("a box was expected, %s came", qPrintable(janela->windowTitle()));
            janela->close();
            return;
        }
        for (QAbstractButton* botao : caixa->buttons()) {
            if (caixa->buttonRole(botao) == role) {
                botao->click();
                return;
            }
        }
        qWarning("the box \"%s\" has no button of the role asked", qPrintable(caixa->text()));
        caixa->close();
    });
}

void ModaisEsperadas::Arquivo(const QString& caminho) {
    respostas_.push_back([this, caminho](QWidget* janela) {
        auto* dialogo = qobject_cast<QFileDialog*>(janela);
        // The name field named fileNameEdit is found only in Qt's own widget dialog; any other
        // window takes the warning path.
        QLineEdit* nome = dialogo == nullptr ? nullptr : dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nome == nullptr) {
            qWarning("a file dialog was expected, %s came", qPrintable(janela->windowTitle()));
            janela->close();
            return;
        }
        // The folder is recorded before typing, so it is where the dialog opened, not where the
        // typed path leads.
        pastas_.append(dialogo->directory().absolutePath());
        nome->setFocus();
        nome->selectAll();
        Digita(nome, caminho);
        // The picture is taken before Enter, while the typed path is still visible.
        Fotografa(QStringLiteral("dialogo_") + dialogo->windowTitle());
        QTest::keyClick(nome, Qt::Key_Return);
    });
}

// pastas_ and ultima_ are kept.
void ModaisEsperadas::Esquece() {
    respostas_.clear();
    vistas_.clear();
    inesperadas_.clear();
}

void ModaisEsperadas::Outra(std::function<void(QWidget*)> resposta) { respostas_.push_back(std::move(resposta)); }

QList<Caixa> ModaisEsperadas::Vistas() {
    QList<drive::Caixa> vistas;
    // Swapping hands over the boxes and empties vistas_, so each box is reported once.
    vistas.swap(vistas_);
    return vistas;
}

void ModaisEsperadas::Observa() {
    QWidget* janela = QApplication::activeModalWidget();
    // ultima_ is a QPointer that goes null when its window is deleted; while the same modal stays
    // active, later ticks skip it instead of answering it again.
    if (janela == nullptr || janela == ultima_) return;
    ultima_ = janela;
    // The answer runs inside the modal window's own loop: no second look meanwhile.
    timer_->stop();
    DeixaPintar(janela);
    if (auto* caixa = qobject_cast<QMessageBox*>(janela)) {
        vistas_.append({caixa->windowTitle(), caixa->text()});
        Fotografa(QStringLiteral("caixa_") + caixa->windowTitle());
    }
    // With no answer queued, the window's title and, for a box, its text are recorded, and the
    // window is closed so the command can go on.
    if (respostas_.empty()) {
        inesperadas_.append(janela->windowTitle() + QStringLiteral(": ") +
                            (qobject_cast<QMessageBox*>(janela) ? qobject_cast<QMessageBox*>(janela)->text() : QString()));
        janela->close();
    } else {
        // The answer is taken off the queue before it runs, so the queue has already moved on
        // whatever the answer does.
        const auto resposta = std::move(respostas_.front());
        respostas_.pop_front();
        resposta(janela);
    }
    // Polling resumes only once the answer has returned.
    timer_->start(25);
}

Abridor::Abridor() {
    for (const char* esquema : {"file", "http", "https", "mailto"}) {
        // setUrlHandler calls the slot named "abre" by name, so abre must stay a slot. These four
        // schemes reach it only while this object lives.
        QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abre");
    }
}

Abridor::~Abridor() {
    // The handlers are removed so later openings are not routed to a destroyed object.
    for (const char* esquema : {"file", "http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
}

void Abridor::abre(const QUrl& url) { abertos.append(url); }

ProgramaNaTela::ProgramaNaTela() = default;
ProgramaNaTela::~ProgramaNaTela() = default;

// These accessors need programa_ set, as CriaPrograma does.
shell::TprincipalFRM* ProgramaNaTela::janela() const { return programa_->Janela(); }

shell::TPrincipalController& ProgramaNaTela::controle() const { return janela()->Painel->Controller(); }

QComboBox* ProgramaNaTela::Lookup(const char* nome) const {
    return janela()->findChild<QComboBox*>(QString::fromLatin1(nome));
}

QPushButton* ProgramaNaTela::Botao(shell::Comando comando) const { return janela()->Painel->Botao(comando); }

// The label found is dereferenced, so a QLabel with this object name must exist.
QString ProgramaNaTela::Texto(const char* nome) const {
    return janela()->findChild<QLabel*>(QString::fromLatin1(nome))->text();
}

// Both the button's text and the first status panel must show the analysis; with no window the
// result is false.
bool ProgramaNaTela::AnaliseEmCurso() const {
    return janela() != nullptr && Botao(shell::Comando::Analisar)->text() == QStringLiteral("Interromper Análise do Arquivo") &&
           janela()->StatusPanels[0]->text().startsWith(QStringLiteral("Processando item"));
}

// Each drive keeps its pictures apart, so that drives run side by side do not mix them.
#ifndef DRIVE_PASTA_DAS_FOTOS
#define DRIVE_PASTA_DAS_FOTOS "program"
#endif
QString PastaDasFotos() { return QStringLiteral(ANALISADOR_BINARY_DIR "/screens/" DRIVE_PASTA_DAS_FOTOS); }

void Fotografa(const QString& nome) {
    // The counter spans the whole process, two digits with leading zeros. For example, the third
    // picture, named "Início", goes through NFKD and loses the combining acute, so it is saved as
    // 03_Inicio.png.
    static int numero = 0;
    QDir().mkpath(PastaDasFotos());
    DeixaPintar(nullptr);
    // Plain letters in the file name: accents dropped, anything else a "_".
    QString limpo = nome.normalized(QString::NormalizationForm_KD);
    limpo.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    limpo.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    const QString arquivo = QStringLiteral("%1/%2_%3.png").arg(PastaDasFotos()).arg(++numero, 2, 10, QLatin1Char('0')).arg(limpo);
    // grabWindow(0) takes the whole primary screen, not just the program's window.
    QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo);
}

void Clica(QWidget* widget) {
    // Through the window system's way in, as a person's click comes: the window receives it
    // before Qt decides which control it goes to and which one gets the focus.
    QWidget* janela = widget->window();
    // The point is mapped into the top-level window's coordinates, because the event goes to that
    // window's QWindow.
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, widget->mapTo(janela, widget->rect().center()));
}

// QVERIFY in a void helper returns from the helper only; callers must check
// QTest::currentTestFailed to stop.
void CriaPrograma(std::unique_ptr<shell::TPrograma>& programa, const std::filesystem::path& programaDir) {
    shell::AmbienteDoPrograma ambiente;
    ambiente.exe_path = (programaDir / "analisador").string();
    ambiente.desktop = (programtest::Raiz() / "home" / "Desktop").string();
    ambiente.instancia = QStringLiteral("analisador");
    programa = std::make_unique<shell::TPrograma>(ambiente);
    // Monta is reached only when this is the first instance.
    QVERIFY(programa->PrimeiraInstancia());
    QVERIFY(programa->Monta());
}

void AtivaJanela(QWidget* janela) {
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela));
}

void AbreLista(QComboBox* lookup) {
    Clica(lookup);
    // QTRY_VERIFY keeps retrying, processing events, until the popup shows or its timeout fails
    // the test.
    QTRY_VERIFY(lookup->view()->isVisible());
    // The list takes no release as a pick right after it opened (the opening click's own).
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

void EscolheNaListaAberta(QComboBox* lookup, const QString& texto) {
    QAbstractItemView* lista = lookup->view();
    QVERIFY(lista->isVisible());
    // MatchStartsWith takes the first item beginning with texto, so "01" also picks "0123".
    const int linha = lookup->findText(texto, Qt::MatchStartsWith);
    QVERIFY2(linha >= 0, qPrintable(texto));
    const QModelIndex indice = lookup->model()->index(linha, 0);
    // Scrolling first puts the item inside the viewport, so its visualRect is clickable.
    lista->scrollTo(indice);
    QWidget* item = lista->viewport();
    // The popup list lives in its own top-level window, so the point is mapped into that window.
    const QPoint onde = item->mapTo(item->window(), lista->visualRect(indice).center());
    QTest::mouseClick(item->window()->windowHandle(), Qt::LeftButton, {}, onde);
    QTRY_VERIFY(!lista->isVisible());
}

void EscolheNaLista(QComboBox* lookup, const QString& texto) {
    AbreLista(lookup);
    // A failed check inside AbreLista only returned from it, so the pick is skipped here.
    if (QTest::currentTestFailed()) return;
    EscolheNaListaAberta(lookup, texto);
}

void ConfereEntrega(const std::filesystem::path& zip, const std::string& senha, const std::filesystem::path& analisado) {
    const std::string arquivo = testsupport::ShellQuote(zip.string());
    // Two independent tools must accept the archive with the password; each is judged by its
    // success phrase.
    const std::string sete = Fora("7z t -p" + senha + " " + arquivo);
    QVERIFY2(sete.find("Everything is Ok") != std::string::npos, sete.c_str());
    const std::string teste = Fora("unzip -t -P " + senha + " " + arquivo);
    QVERIFY2(teste.find("No errors detected") != std::string::npos, teste.c_str());
    const std::string membros = Fora("unzip -Z1 " + arquivo);
    // unzip -Z1 prints one member name per line, so three newlines means three members.
    QCOMPARE(std::count(membros.begin(), membros.end(), '\n'), 3);
    // md5sum's line starts with the 32 hex digits. They are uppercased before being searched for
    // in the .md5 member's text.
    std::string digesto = Fora("md5sum " + testsupport::ShellQuote(analisado.string())).substr(0, 32);
    std::transform(digesto.begin(), digesto.end(), digesto.begin(), [](unsigned char c) { return std::toupper(c); });
    // The pattern is quoted so the shell passes it to unzip, which prints the matching members to
    // stdout.
    const std::string resumo = Fora("unzip -p -P " + senha + " " + arquivo + " '*.md5'");
    QVERIFY2(resumo.find(digesto) != std::string::npos, (resumo + " / " + digesto).c_str());
}

QString ArquivoNoLog(const std::filesystem::path& log) {
    // The page's bytes are decoded from Windows-1252 into UTF-8 before becoming a QString.
    const QString pagina = QString::fromStdString(objcomuns::cp1252::ToUtf8(testsupport::ReadBytes(log)));
    // The payroll's head ends the line with no "<BR>".
    static const QRegularExpression linha(QStringLiteral(R"re(^ *Arquivo: (.*?)(?:<BR>)?\r?$)re"),
                                          QRegularExpression::MultilineOption);
    // MultilineOption makes ^ and $ match at each line. The lazy capture leaves an optional
    // trailing <BR> and \r out of the name.
    const QRegularExpressionMatch achada = linha.match(pagina);
    // With no such line, a message comes back in place of a name, so a comparison fails and shows
    // it.
    if (!achada.hasMatch()) return QStringLiteral("(nenhuma linha \"Arquivo:\" em %1)").arg(log.c_str());
    static const QRegularExpression referencia(QStringLiteral("&#([0-9]+);"));
    QString arquivo = achada.captured(1);
    // Each reference once: "&#38;#337;" reads "&#337;".
    for (qsizetype de = 0;;) {
        const QRegularExpressionMatch r = referencia.match(arquivo, de);
        if (!r.hasMatch()) return arquivo;
        const char32_t codigo = r.captured(1).toUInt();
        const QString letra = QString::fromUcs4(&codigo, 1);
        arquivo.replace(r.capturedStart(), r.capturedLength(), letra);
        // fromUcs4 gives two UTF-16 units for a code point above U+FFFF, so the search resumes
        // after the letter's full length.
        de = r.capturedStart() + letra.size();
    }
}

QStringList ImagensDaPagina(const std::filesystem::path& pagina) {
    // The pages are Windows-1252; the tags and addresses looked at are ASCII.
    const QString texto = QString::fromLatin1(testsupport::ReadBytes(pagina));
    // The src value may be in double quotes, in single quotes, or bare up to whitespace or ">".
    // The \s before src keeps attributes such as data-src from matching.
    static const QRegularExpression img(
        QStringLiteral(R"re(<img\b[^>]*?\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList enderecos;
    for (QRegularExpressionMatchIterator it = img.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch achado = it.next();
        // Only one of the three groups takes part in a match; the others have capturedStart -1. An
        // empty quoted src still yields an empty address.
        for (int grupo = 1; grupo <= 3; ++grupo) {
            if (achado.capturedStart(grupo) >= 0) enderecos << achado.captured(grupo);
        }
    }
    return enderecos;
}

void ConfereImagens(const std::filesystem::path& pagina) {
    const QString nome = QString::fromStdString(pagina.string());
    const QStringList enderecos = ImagensDaPagina(pagina);
    QVERIFY2(!enderecos.isEmpty(), qPrintable(nome + QStringLiteral(": nenhuma imagem")));
    const QUrl daPagina = QUrl::fromLocalFile(nome);
    for (const QString& endereco : enderecos) {
        // Addresses resolve against the page's file URL, so "img/logo.png" is looked for beside
        // the page. A non-file address gives an empty local path and fails.
        const QString arquivo = daPagina.resolved(QUrl(endereco)).toLocalFile();
        const QString onde = nome + QStringLiteral(": ") + endereco + QStringLiteral(" -> ") + arquivo;
        QVERIFY2(!arquivo.isEmpty() && QFileInfo(arquivo).isFile(), qPrintable(onde + QStringLiteral(" não existe")));
        QImageReader leitor(arquivo);
        // A null image means the file could not be decoded; errorString tells why.
        QVERIFY2(!leitor.read().isNull(), qPrintable(onde + QStringLiteral(": ") + leitor.errorString()));
    }
}

}  // namespace drive
