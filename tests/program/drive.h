#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <functional>

class QMessageBox;
class QTimer;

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

// A picture of the whole screen, as the user sees it, saved as <folder>/<NN>_<nome>.png.
void Fotografa(const QString& nome);
// The folder of the pictures.
QString PastaDasFotos();

// Clicks the middle of a widget with the left button, as a user's click.
void Clica(QWidget* widget);

}  // namespace drive
