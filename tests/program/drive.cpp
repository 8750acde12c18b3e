#include "drive.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace drive {

namespace {

// Lets the window system draw what was just shown before the screen is read.
void DeixaPintar(QWidget* janela) {
    if (janela != nullptr) {
        (void)QTest::qWaitForWindowExposed(janela, 2000);
        janela->repaint();
    }
    QTest::qWait(60);
}

}  // namespace

ModaisEsperadas::ModaisEsperadas() : timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &ModaisEsperadas::Observa);
    timer_->start(25);
}

ModaisEsperadas::~ModaisEsperadas() = default;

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
        QLineEdit* nome = dialogo == nullptr ? nullptr : dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nome == nullptr) {
            qWarning("a file dialog was expected, %s came", qPrintable(janela->windowTitle()));
            janela->close();
            return;
        }
        pastas_.append(dialogo->directory().absolutePath());
        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, caminho);
        Fotografa(QStringLiteral("dialogo_") + dialogo->windowTitle());
        QTest::keyClick(nome, Qt::Key_Return);
    });
}

void ModaisEsperadas::Esquece() {
    respostas_.clear();
    vistas_.clear();
    inesperadas_.clear();
}

void ModaisEsperadas::Outra(std::function<void(QWidget*)> resposta) { respostas_.push_back(std::move(resposta)); }

QList<Caixa> ModaisEsperadas::Vistas() {
    QList<drive::Caixa> vistas;
    vistas.swap(vistas_);
    return vistas;
}

void ModaisEsperadas::Observa() {
    QWidget* janela = QApplication::activeModalWidget();
    if (janela == nullptr || janela == ultima_) return;
    ultima_ = janela;
    // The answer runs inside the modal window's own loop: no second look meanwhile.
    timer_->stop();
    DeixaPintar(janela);
    if (auto* caixa = qobject_cast<QMessageBox*>(janela)) {
        vistas_.append({caixa->windowTitle(), caixa->text()});
        Fotografa(QStringLiteral("caixa_") + caixa->windowTitle());
    }
    if (respostas_.empty()) {
        inesperadas_.append(janela->windowTitle() + QStringLiteral(": ") +
                            (qobject_cast<QMessageBox*>(janela) ? qobject_cast<QMessageBox*>(janela)->text() : QString()));
        janela->close();
    } else {
        const auto resposta = std::move(respostas_.front());
        respostas_.pop_front();
        resposta(janela);
    }
    timer_->start(25);
}

Abridor::Abridor() {
    for (const char* esquema : {"file", "http", "https", "mailto"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abre");
    }
}

Abridor::~Abridor() {
    for (const char* esquema : {"file", "http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
}

void Abridor::abre(const QUrl& url) { abertos.append(url); }

// Each drive keeps its pictures apart, so that drives run side by side do not mix them.
#ifndef DRIVE_PASTA_DAS_FOTOS
#define DRIVE_PASTA_DAS_FOTOS "program"
#endif
QString PastaDasFotos() { return QStringLiteral(ANALISADOR_BINARY_DIR "/screens/" DRIVE_PASTA_DAS_FOTOS); }

void Fotografa(const QString& nome) {
    static int numero = 0;
    QDir().mkpath(PastaDasFotos());
    DeixaPintar(nullptr);
    // Plain letters in the file name: accents dropped, anything else a "_".
    QString limpo = nome.normalized(QString::NormalizationForm_KD);
    limpo.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    limpo.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    const QString arquivo = QStringLiteral("%1/%2_%3.png").arg(PastaDasFotos()).arg(++numero, 2, 10, QLatin1Char('0')).arg(limpo);
    QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo);
}

void Clica(QWidget* widget) {
    // Through the window system's way in, as a person's click comes: the window receives it
    // before Qt decides which control it goes to and which one gets the focus.
    QWidget* janela = widget->window();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, widget->mapTo(janela, widget->rect().center()));
}

}  // namespace drive
