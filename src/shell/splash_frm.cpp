#include "shell/splash_frm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "database/principal_frm.h"
#include "shell/about_box.h"
#include "shell/build_info.h"
#include "shell/court_wait.h"
#include "shell/generation.h"
#include "shell/title_strip.h"

namespace shell {

TSplashFRM* SplashFRM = nullptr;
std::string Versao_Numero;
bool flgStartup = false;

namespace {

// The window's picture: our own, drawn rather than shipped.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* parent) : QWidget(parent) { setFixedHeight(70); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, QColor(0x0b, 0x2a, 0x4a));
        gradient.setColorAt(1, QColor(0x2f, 0x6f, 0xad));
        painter.fillRect(rect(), gradient);
        QFont big = font();
        big.setPointSize(26);
        big.setBold(true);
        painter.setFont(big);
        painter.setPen(QColor(0xff, 0xd7, 0x4a));
        painter.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KRV/QV"));
        painter.setPen(QColor(255, 255, 255, 90));
        for (int x = width() / 2; x < width(); x += 14) painter.drawLine(x, height(), x + 40, 0);
    }
};

QLabel* NewLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TSplashFRM::TSplashFRM(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Zezodudize de Arquivos 2025 -- Sobre -- KRV/QV"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(4);
    title_ = new TitleStrip(this, {TitleButton::Close});
    connect(title_, &TitleStrip::closeClicked, this, &QWidget::close);
    layout->addWidget(title_);
    layout->addWidget(new SplashPicture(this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 4, 16, 0);
    layout->addLayout(body);
    Label1 = NewLabel(this, QStringLiteral("Zezodudize de Arquivos 2025"));
    QFont title_font = Label1->font();
    title_font.setPointSize(title_font.pointSize() + 5);
    title_font.setBold(true);
    Label1->setFont(title_font);
    body->addWidget(Label1);
    lblVersaoAnalisador = NewLabel(this, {});
    body->addWidget(lblVersaoAnalisador);
    lblTitVersaoLayout = NewLabel(this, QStringLiteral("Versão do Layout:"));
    body->addWidget(lblTitVersaoLayout);
    lblVersaoLayout = NewLabel(this, {});
    lblVersaoLayout->setIndent(12);
    body->addWidget(lblVersaoLayout);
    lblTitEmail = NewLabel(this, QStringLiteral("Email:"));
    lblEmail = NewLabel(this, FromStd(Contato.email));
    lblTitEnder = NewLabel(this, QStringLiteral("Endereço:"));
    lblEnder = NewLabel(this, FromStd(Contato.endereco));
    lblWWW = NewLabel(this, FromStd(Contato.pagina));
    for (QLabel* label : {lblTitEmail, lblEmail, lblTitEnder, lblEnder, lblWWW}) body->addWidget(label);
    btnHomologa = new QLabel(QStringLiteral("HOMOLOGAÇÃO"), this);
    btnHomologa->setStyleSheet(QStringLiteral(
        "color: #7a1f00; background: #ffd74a; font-weight: bold; padding: 2px 8px; border-radius: 4px;"));
    btnHomologa->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    body->addWidget(btnHomologa, 0, Qt::AlignRight);
    lblAguarde = NewLabel(this, QStringLiteral("Aguarde... inicializando"));
    body->addWidget(lblAguarde);
    pbAguarde = new QProgressBar(this);
    pbAguarde->setRange(0, 20);
    pbAguarde->setValue(0);
    pbAguarde->setTextVisible(false);
    pbAguarde->setFixedHeight(14);
    body->addWidget(pbAguarde);
    btnHomologa->hide();

    tmrRefresh.setInterval(500);
    connect(&tmrRefresh, &QTimer::timeout, this, [this] {
        repaint();
        ProcessaMensagens();
    });
    tmrClose.setInterval(1000);
    connect(&tmrClose, &QTimer::timeout, this, &TSplashFRM::tmrCloseTimer);

    new SplashReacoes(this);
    FormCreate();
    FitHeight();
}

void TSplashFRM::FitHeight() {
    // The height follows what is shown: the waiting label and the bar only during the start.
    layout()->invalidate();
    layout()->activate();
    setFixedSize(440, std::max(layout()->totalHeightForWidth(440), layout()->totalSizeHint().height()));
}

void TSplashFRM::FormCreate() {
    Versao_Numero = GetAppVersionStr();
    RemoveTitleBar(this, true);
    lblVersaoAnalisador->setText(QStringLiteral("Versão do Zezodudize: %1 de %2")
                                     .arg(FromStd(Versao_Numero), FromStd(kDataVersao)));
    lblVersaoLayout->setText(QStringLiteral("Execução Orçamentária -- %1\nFolha de Pagamento -- %1")
                                 .arg(FromStd(kVersaoLayout)));
    // The contact data belong to the about box, which exists only once the main window does.
    const bool sobre = database::principalFRM != nullptr;
    for (QLabel* label : {lblTitEmail, lblEmail, lblTitEnder, lblEnder, lblWWW}) label->setVisible(sobre);
    tmrClose.stop();
    tmrRefresh.start();
    lblAguarde->hide();
    pbAguarde->hide();
    flgStartup = false;
}

void TSplashFRM::AjustaStartup() {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    lblAguarde->show();
    pbAguarde->show();
    FitHeight();
    if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
    // In start-up mode before anything reaches it: waiting to be painted lets timers run.
    flgStartup = true;
    inicioEmCurso_ = true;
    show();
    EsperaSerPintada();
}

void TSplashFRM::EsperaSerPintada() {
    // Under a window manager the window reaches the screen only once the manager has mapped
    // it, and the start's next steps hold the thread (the court may take long to answer its
    // first call): until it is exposed, only the window system's messages and painting go
    // through, never the user's. Without a window manager or a screen this is at once.
    constexpr int kPrazoMs = 3000;
    QElapsedTimer passado;
    passado.start();
    while (!(windowHandle() != nullptr && windowHandle()->isExposed()) && passado.elapsed() < kPrazoMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    repaint();
    // What was painted goes out to the window system before the thread is held.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSplashFRM::LigaTmrClose() {
    // The start is over: nothing needs this window any more, so a request to close (the
    // system ending the program in this last second) is no longer refused.
    inicioEmCurso_ = false;
    tmrClose.start();
}

void TSplashFRM::tmrCloseTimer() {
    tmrClose.stop();
    tmrRefresh.stop();
    flgStartup = false;
    close();
}

void TSplashFRM::closeEvent(QCloseEvent* event) {
    // The start still steps the bar of this window: it stays until the start is over.
    if (inicioEmCurso_) {
        event->ignore();
        return;
    }
    tmrClose.stop();
    tmrRefresh.stop();
    flgStartup = false;
    if (SplashFRM == this) SplashFRM = nullptr;
    event->accept();
}

}  // namespace shell
