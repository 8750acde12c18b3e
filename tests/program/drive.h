#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "program_folder.h"
#include "shell/principal_controller.h"

class QComboBox;
class QMessageBox;
class QPushButton;
class QTimer;

namespace shell {
class TPrograma;
class TprincipalFRM;
}  // namespace shell

namespace drive {

// What a box showed the user.
struct Caixa {
    QString titulo;
    QString texto;
};

// The modal windows a command opens (boxes, file dialogs), answered in order from inside
// their own event loops, the way a user would: each is given to the next answer queued.
// A command that opens a box while nothing is queued fails the test at that box.
class ModaisEsperadas : public QObject {
    Q_OBJECT
public:
    ModaisEsperadas();
    ~ModaisEsperadas() override;

    // The next box is answered with the button of this role (Yes, No, Accept for OK).
    void Caixa(int role /* QMessageBox::ButtonRole */);
    // The next file dialog gets this path typed into its name field, then Enter.
    void Arquivo(const QString& caminho);
    // The next modal window is handed to this answer.
    void Outra(std::function<void(QWidget*)> resposta);

    // Every answer was used.
    bool Vazia() const { return respostas_.empty(); }
    // A new start: the answers not used, the boxes seen and the unexpected ones forgotten.
    void Esquece();
    // The boxes seen so far, in order; reading empties the list.
    QList<drive::Caixa> Vistas();
    // Modal windows that came with no answer queued (their titles); they were closed.
    QStringList Inesperadas() const { return inesperadas_; }
    // The folder each file dialog answered by Arquivo showed when it opened, in order.
    QStringList PastasDosDialogos() const { return pastas_; }

private:
    void Observa();

    QTimer* timer_;
    std::deque<std::function<void(QWidget*)>> respostas_;
    QList<drive::Caixa> vistas_;
    QStringList inesperadas_;
    QStringList pastas_;
    QPointer<QWidget> ultima_;
};

// Every page the program hands to the desktop's opener, recorded instead of opened.
class Abridor : public QObject {
    Q_OBJECT
public:
    Abridor();
    ~Abridor() override;
    QList<QUrl> abertos;

public Q_SLOTS:
    void abre(const QUrl& url);
};

// A drive of the program through its main window: the look-ups, commands and labels it
// reaches by name.
class ProgramaNaTela : public QObject {
protected:
    ProgramaNaTela();
    ~ProgramaNaTela() override;

    shell::TprincipalFRM* janela() const;
    shell::TPrincipalController& controle() const;
    QComboBox* Lookup(const char* nome) const;
    QPushButton* Botao(shell::Comando comando) const;
    QString Texto(const char* nome) const;
    // An analysis is reading records: the command offers the interruption and the status bar
    // counts the items.
    bool AnaliseEmCurso() const;

    std::unique_ptr<shell::TPrograma> programa_;
};

// A picture of the whole screen, as the user sees it, saved as <folder>/<NN>_<nome>.png.
void Fotografa(const QString& nome);
// The folder of the pictures.
QString PastaDasFotos();

// Clicks the middle of a widget with the left button, as a user's click.
void Clica(QWidget* widget);

// The program as main() builds it from the program folder, up to its windows (not shown yet),
// with the user's desktop in the test's folder (programtest::Pasta).
void CriaPrograma(std::unique_ptr<shell::TPrograma>& programa, const std::filesystem::path& programaDir);
// Waits for the window on the screen and makes it the active one, as the user's click does.
void AtivaJanela(QWidget* janela);

// Opens the look-up's list with a click, as the user does, and waits for it.
void AbreLista(QComboBox* lookup);
// Picks the item with this text from the look-up's open list, with the mouse.
void EscolheNaListaAberta(QComboBox* lookup, const QString& texto);
// Picks the item with this text from the look-up's list, opened with the mouse.
void EscolheNaLista(QComboBox* lookup, const QString& texto);

// The delivery archive as the court opens it with its password: sound for two outside
// programs, three members, and the digest of the analysed file among them.
void ConfereEntrega(const std::filesystem::path& zip, const std::string& senha, const std::filesystem::path& analisado);

// The pictures a page shows: the address in each of its <img> tags, as written, in order.
QStringList ImagensDaPagina(const std::filesystem::path& pagina);
// The page shows at least one picture (every page of the program has its logo or emblem),
// and each is an image file that a browser finds from the page's folder and can draw.
void ConfereImagens(const std::filesystem::path& pagina);

// The file a log page names on its head's "Arquivo:" line, as a browser reads it: the
// page's Windows-1252 bytes, their decimal character references decoded.
QString ArquivoNoLog(const std::filesystem::path& log);

// A drive's main(): the user's home, desktop and runtime folder are the drive's own, and the
// windows go to the X11 display the drive watches, whatever the environment says.
template <class Teste>
int Executa(int argc, char** argv) {
    programtest::AdotaCasaPropria(programtest::Pasta().path());
    programtest::AdotaTelaX11();
    QApplication app(argc, argv);
    Teste teste;
    return QTest::qExec(&teste, argc, argv);
}

}  // namespace drive
