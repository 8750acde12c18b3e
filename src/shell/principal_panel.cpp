#include "shell/principal_panel.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "objcomuns/end_request.h"
#include "shell/court_wait.h"
#include "shell/qt_user_interface.h"

namespace shell {

namespace {

struct CampoDaTela {
    Campo campo;
    const char* legenda;
    const char* nome;  // the control's name, by which the end-to-end tests find it
};

constexpr CampoDaTela kCamposDaTela[] = {
    {Campo::Municipio, "Indique o Município", "dblcMunicipio"},
    {Campo::Referencia, "Indique a Competência", "dblcReferencia"},
    {Campo::Documento, "Indique o Tipo de Documento", "dblcDocumento"},
    {Campo::Orgao, "Indique o Órgão/Unidade", "dblcOrgao"},
};

struct ComandoDaTela {
    Comando comando;
    const char* legenda;  // empty: the controller's caption (the analysis command)
};

constexpr ComandoDaTela kComandosDaAnalise[] = {
    {Comando::Analisar, ""},
    {Comando::Gerar, "Gerar Arquivo para o KRV/QV"},
    {Comando::Conferencia, "Listagem para Conferência"},
    {Comando::VisualizarErros, "Visualizar Erros"},
    {Comando::VisualizarAlertas, "Visualizar Alertas"},
};

constexpr ComandoDaTela kComandosGerais[] = {
    {Comando::VisualizarTabelas, "Visualizar Tabelas de Apoio"},
    {Comando::VisualizarOrgaos, "Visualizar Órgãos e Autoridades do Município"},
    {Comando::Log, "Log de alterações"},
    {Comando::Sobre, "Sobre o analisador"},
    {Comando::Sair, "Sair"},
};

QString Tela(const std::string& texto) { return FromCore(texto); }

// How often a field left in the middle of a click or of an open list looks again whether
// the gesture has ended.
constexpr int kEsperaDoGestoMs = 20;

// The rows the combo holds: what the list offers, and a forced row after them.
std::vector<LinhaLookup> LinhasDoCombo(const Lookup& estado) {
    std::vector<LinhaLookup> linhas = estado.linhas;
    if (estado.forcada) linhas.push_back(*estado.forcada);
    return linhas;
}

// The combo already lists these rows: rebuilding it would reset a list the user has open.
bool MesmasLinhas(const QComboBox& combo, const std::vector<LinhaLookup>& linhas) {
    if (combo.count() != static_cast<int>(linhas.size())) return false;
    for (int i = 0; i < combo.count(); ++i) {
        const LinhaLookup& linha = linhas[static_cast<std::size_t>(i)];
        if (combo.itemData(i).toString() != QString::fromStdString(linha.chave) || combo.itemText(i) != Tela(linha.texto)) {
            return false;
        }
    }
    return true;
}

}  // namespace

TPrincipalPanel::TPrincipalPanel(database::TInfArquivo& InfArquivo, ServicosPrincipal servicos, QWidget* parent)
    : QWidget(parent), controller_(std::make_unique<TPrincipalController>(InfArquivo, std::move(servicos))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->addWidget(CriaParametros());
    layout->addWidget(CriaInformacao());
    layout->addWidget(CriaAnalise(), 1);
    controller_->Mudou = [this] { Atualiza(); };
    connect(qApp, &QApplication::focusChanged, this, &TPrincipalPanel::AcompanhaFoco);
    // Clicks are seen as the window receives them, before Qt moves the focus to what was
    // clicked: leaving a look-up must come before that.
    qApp->installEventFilter(this);
    Atualiza();
}

TPrincipalPanel::~TPrincipalPanel() { controller_->Mudou = nullptr; }

QWidget* TPrincipalPanel::CriaParametros() {
    auto* grupo = new QGroupBox(QStringLiteral("Parâmetros da Análise"), this);
    auto* form = new QFormLayout(grupo);
    for (const CampoDaTela& campo : kCamposDaTela) {
        auto* combo = new QComboBox(grupo);
        combo->setObjectName(QString::fromLatin1(campo.nome));
        combo->setMinimumWidth(420);
        connect(combo, &QComboBox::activated, this, [this, combo, c = campo.campo](int indice) {
            controller_->Escolhe(c, combo->itemData(indice).toString().toStdString());
        });
        lookups_[static_cast<std::size_t>(campo.campo)] = combo;
        form->addRow(QString::fromUtf8(campo.legenda), combo);
    }
    auto* linha = new QHBoxLayout;
    edOrigem_ = new QLineEdit(grupo);
    edOrigem_->setObjectName(QStringLiteral("edOrigem"));
    edOrigem_->setReadOnly(true);
    edOrigemBotao_ = new QToolButton(grupo);
    edOrigemBotao_->setObjectName(QStringLiteral("edOrigemBotao"));
    edOrigemBotao_->setText(QStringLiteral("..."));
    connect(edOrigemBotao_, &QToolButton::clicked, this, &TPrincipalPanel::EscolheArquivo);
    linha->addWidget(edOrigem_, 1);
    linha->addWidget(edOrigemBotao_);
    form->addRow(QStringLiteral("Indique o Arquivo para Análise"), linha);
    return grupo;
}

QGroupBox* TPrincipalPanel::CriaInformacao() {
    auto* grupo = new QGroupBox(QStringLiteral("Arquivo para Análise"), this);
    auto* grade = new QGridLayout(grupo);
    grade->addWidget(new QLabel(QStringLiteral("Situação:"), grupo), 0, 0);
    situacao_ = new QLabel(grupo);
    situacao_->setObjectName(QStringLiteral("lblInfArq_Situacao"));
    QFont negrito = situacao_->font();
    negrito.setBold(true);
    situacao_->setFont(negrito);
    grade->addWidget(situacao_, 0, 1, 1, 3);
    for (std::size_t i = 0; i < pares_.size(); ++i) {
        pares_[i] = {new QLabel(grupo), new QLabel(grupo)};
        pares_[i].first->setObjectName(QStringLiteral("lblInfArq_Legenda%1").arg(i));
        pares_[i].second->setObjectName(QStringLiteral("lblInfArq_Valor%1").arg(i));
        const int linha = 1 + static_cast<int>(i / 2);
        const int coluna = static_cast<int>(i % 2) * 2;
        grade->addWidget(pares_[i].first, linha, coluna);
        grade->addWidget(pares_[i].second, linha, coluna + 1);
    }
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    return grupo;
}

QGroupBox* TPrincipalPanel::CriaAnalise() {
    auto* grupo = new QGroupBox(QStringLiteral("Análise do Arquivo"), this);
    auto* grade = new QGridLayout(grupo);
    auto* mensagens = new QCheckBox(QStringLiteral("Gerar Arquivo de Mensagens Durante Análise"), grupo);
    mensagens->setChecked(true);
    mensagens->setEnabled(false);
    grade->addWidget(mensagens, 0, 0, 1, 2);
    int linha = 1;
    auto adiciona = [&](const ComandoDaTela& comando, int coluna) {
        auto* botao = new QPushButton(QString::fromUtf8(comando.legenda), grupo);
        botoes_[static_cast<std::size_t>(comando.comando)] = botao;
        grade->addWidget(botao, linha, coluna);
    };
    for (const ComandoDaTela& comando : kComandosDaAnalise) {
        adiciona(comando, 0);
        ++linha;
    }
    linha = 1;
    for (const ComandoDaTela& comando : kComandosGerais) {
        adiciona(comando, 1);
        ++linha;
    }
    connect(Botao(Comando::Analisar), &QPushButton::clicked, this, [this] { controller_->actAnalisarArquivoExecute(); });
    connect(Botao(Comando::Gerar), &QPushButton::clicked, this, [this] { controller_->actGerarArquivoExecute(); });
    connect(Botao(Comando::Conferencia), &QPushButton::clicked, this, [this] { controller_->actConferenciaExecute(); });
    connect(Botao(Comando::VisualizarErros), &QPushButton::clicked, this,
            [this] { controller_->actVisualizarErrosExecute(); });
    connect(Botao(Comando::VisualizarAlertas), &QPushButton::clicked, this,
            [this] { controller_->actVisualizarAlertasExecute(); });
    return grupo;
}

void TPrincipalPanel::Inicia() { controller_->CarregarListas(); }

void PreparaDialogoDeOrigem(QFileDialog& dialogo, const QString& pasta) {
    dialogo.setWindowTitle(QStringLiteral("Arquivo de Origem para Análise"));
    dialogo.setDirectory(pasta);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Each filter's caption is the text before its last parentheses, which the dialog hides:
    // the user reads the captions, while the patterns match any case, as file names coming
    // from other systems are often written in capitals.
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setNameFilters({QStringLiteral("Arquivos de Texto (*.txt) (*.[tT][xX][tT] *.[bB][iI][nN])"),
                            QStringLiteral("Todos os Arquivos (*.*) (*)")});
}

void TPrincipalPanel::EscolheArquivo() {
    // Nobody is there to pick once the system asked the program to end.
    if (objcomuns::EndRequested()) return;
    QFileDialog dialogo(this);
    // Until a file is picked the dialog starts in the user's home, whatever folder the
    // program was started from.
    const std::string& pasta = controller_->DialogoOrigemPasta;
    PreparaDialogoDeOrigem(dialogo, pasta.empty() ? QDir::homePath() : QFile::decodeName(pasta.c_str()));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    controller_->edOrigemAfterDialog(QFile::encodeName(dialogo.selectedFiles().constFirst()).toStdString());
}

void TPrincipalPanel::VigiaSelo(QWidget* selo) {
    selo_ = selo;
    selo->setCursor(Qt::PointingHandCursor);
    selo->installEventFilter(this);
}

bool TPrincipalPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == selo_ && event->type() == QEvent::MouseButtonRelease) {
        controller_->btnHomologaClick();
        return true;
    }
    const QWindow* janela = window()->windowHandle();
    if (janela == nullptr || event == devolvido_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (DestaJanela(watched)) return RetemGesto(watched, *static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            if (gesto_ && DestaJanela(watched)) {
                if (!gesto_->soltura && watched == gesto_->receptor) {
                    gesto_->soltura.reset(static_cast<QMouseEvent*>(event->clone()));
                }
                return true;
            }
            break;
        case QEvent::MouseMove:
            return gesto_ && DestaJanela(watched);
        case QEvent::KeyPress:
            // A key that follows the Tab leaving a field acts on the fields as that leave
            // left them (the body list it opens holds the new municipality's bodies).
            if (!saidas_.empty() && !gesto_ && DestaJanela(watched)) ExecutaSaidasAgora();
            return PressionaComEnter(watched, *static_cast<QKeyEvent*>(event));
        default: break;
    }
    return false;
}

bool TPrincipalPanel::PressionaComEnter(QObject* watched, const QKeyEvent& tecla) const {
    if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
    if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* botao = qobject_cast<QAbstractButton*>(watched);
    // A check box is no command; the title strip's buttons never take the focus.
    if (botao == nullptr || botao->isCheckable() || !botao->hasFocus() || !DestaJanela(botao)) return false;
    // Held down, the key presses once, as the space bar does.
    if (!tecla.isAutoRepeat() && botao->isEnabled()) botao->click();
    return true;
}

bool TPrincipalPanel::DestaJanela(const QObject* objeto) const {
    if (objeto == window()->windowHandle()) return true;
    const auto* controle = qobject_cast<const QWidget*>(objeto);
    return controle != nullptr && controle->window() == window();
}

std::optional<Campo> TPrincipalPanel::CampoDe(const QWidget* controle) const {
    if (controle == nullptr) return std::nullopt;
    for (const CampoDaTela& campo : kCamposDaTela) {
        const QComboBox* combo = lookups_[static_cast<std::size_t>(campo.campo)];
        if (controle == combo || combo->isAncestorOf(controle)) return campo.campo;
    }
    return std::nullopt;
}

void TPrincipalPanel::AcompanhaFoco() {
    // The window's own focus widget changes only when another of its controls takes the
    // focus. Opening a look-up's list, a box or switching to another program moves the
    // application's focus (with the popup, "other" or active-window reasons) but leaves the
    // window's where it was, and none of them leaves the field.
    QWidget* agora = window()->focusWidget();
    if (agora == controleAtivo_) return;
    const std::optional<Campo> saiu = CampoDe(controleAtivo_);
    const std::optional<Campo> entrou = CampoDe(agora);
    controleAtivo_ = agora;
    if (entrou) controller_->Entra(*entrou);
    if (saiu && !semSaida_) {
        saidas_.push_back(*saiu);
        AgendaSaida();
    }
}

void TPrincipalPanel::AgendaSaida() {
    if (saidaAgendada_) return;
    saidaAgendada_ = true;
    QTimer::singleShot(0, this, &TPrincipalPanel::ExecutaSaidas);
}

void TPrincipalPanel::ExecutaSaidas() {
    // A leave fetches from the court and may show boxes, which let window messages through:
    // it does not run inside a gesture Qt is still delivering, nor under a modal window or
    // an open list of a field whose leaving fetches, nor inside another call to the court
    // that lets the windows paint. Clicks on this window are held and run the leave
    // themselves (RetemGesto); this waits only for what came another way.
    const bool buscaNoTribunal = std::any_of(saidas_.begin(), saidas_.end(), [](Campo campo) {
        return campo == Campo::Municipio || campo == Campo::Orgao;
    });
    if (!saidas_.empty() && !gesto_ &&
        (EsperandoOTribunal() || QGuiApplication::mouseButtons() != Qt::NoButton ||
         (buscaNoTribunal && QApplication::activePopupWidget() != nullptr) ||
         QApplication::activeModalWidget() != nullptr)) {
        QTimer::singleShot(kEsperaDoGestoMs, this, &TPrincipalPanel::ExecutaSaidas);
        return;
    }
    saidaAgendada_ = false;
    if (!gesto_) ExecutaSaidasAgora();
}

void TPrincipalPanel::ExecutaSaidasAgora() {
    std::vector<Campo> saidas;
    saidas.swap(saidas_);
    for (const Campo campo : saidas) controller_->Sai(campo);
}

namespace {

// What a click on this control gives the focus to, as Qt decides it: the control or the
// nearest enabled container that takes the focus by a click; nothing when the click moves
// no focus (a label, a title button).
QWidget* RecebeFocoAoClicar(QWidget* alvo) {
    for (QWidget* controle = alvo; controle != nullptr; controle = controle->parentWidget()) {
        if (controle->isEnabled() && (controle->focusPolicy() & Qt::ClickFocus) != 0) return controle;
        if (controle->isWindow()) break;
    }
    return nullptr;
}

}  // namespace

bool TPrincipalPanel::SaiDoCampo(QWidget* alvo) const {
    const std::optional<Campo> campo = CampoDe(window()->focusWidget());
    if (!campo) return false;
    QWidget* recebe = RecebeFocoAoClicar(alvo);
    return recebe != nullptr && CampoDe(recebe) != campo;
}

bool TPrincipalPanel::RetemGesto(QObject* receptor, QMouseEvent& evento) {
    // While a held click's leave runs, the window does not answer the mouse: the leave waits
    // on the court, and a second click must not act on the fields it is about to change.
    if (gesto_) return true;
    // A click that closes an open list belongs to that list; a blocked window gets none.
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr) return false;
    if (evento.type() != QEvent::MouseButtonPress) return false;
    // The window receives the click before Qt gives the focus to what was clicked: the
    // field the click leaves is known here. A click delivered straight to a control has
    // moved the focus already, and the leave it caused is pending.
    QWidget* alvo = qobject_cast<QWidget*>(receptor);
    const bool pelaJanela = alvo == nullptr;
    // Qt tells the focus change only in an active window; the window's focus widget moves
    // all the same.
    if (!pelaJanela) AcompanhaFoco();
    if (pelaJanela) {
        alvo = window()->childAt(evento.position().toPoint());
        if (alvo == nullptr) alvo = window();
    }
    const bool sai = pelaJanela && SaiDoCampo(alvo);
    if (!sai && saidas_.empty()) return false;
    if (sai) {
        if (const std::optional<Campo> campo = CampoDe(window()->focusWidget())) saidas_.push_back(*campo);
    }
    gesto_.emplace();
    gesto_->receptor = receptor;
    gesto_->alvo = alvo;
    gesto_->pressao.reset(static_cast<QMouseEvent*>(evento.clone()));
    QTimer::singleShot(0, this, &TPrincipalPanel::ExecutaGesto);
    return true;
}

void TPrincipalPanel::ExecutaGesto() {
    // Neither the leave's fetch nor the click it gives back runs inside a call to the court.
    if (EsperandoOTribunal()) {
        QTimer::singleShot(kEsperaDoGestoMs, this, &TPrincipalPanel::ExecutaGesto);
        return;
    }
    // The field is left before what was clicked takes the focus, so the list that opens
    // shows the rows the leave fetched and the command runs on them.
    ExecutaSaidasAgora();
    DevolveGesto();
}

void TPrincipalPanel::DevolveGesto() {
    if (!gesto_) return;
    const Qt::MouseButton botao = gesto_->pressao->button();
    if (EsperandoOTribunal() || (!gesto_->soltura && (QGuiApplication::mouseButtons() & botao) != 0)) {
        QTimer::singleShot(kEsperaDoGestoMs, this, &TPrincipalPanel::DevolveGesto);
        return;
    }
    GestoRetido gesto = std::move(*gesto_);
    gesto_.reset();
    QWidget* alvo = gesto.alvo;
    if (alvo == nullptr || !alvo->isVisible() || !alvo->isEnabled()) return;
    if (QWidget* foco = RecebeFocoAoClicar(alvo)) {
        semSaida_ = true;
        foco->setFocus(Qt::MouseFocusReason);
        AcompanhaFoco();
        semSaida_ = false;
    }
    if (auto* lista = qobject_cast<QComboBox*>(alvo)) {
        if (botao == Qt::LeftButton) lista->showPopup();
        return;
    }
    // Anything else gets the click itself, pressed and released where the user did.
    if (!gesto.soltura) {
        const QMouseEvent& p = *gesto.pressao;
        gesto.soltura = std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, p.position(), p.scenePosition(),
                                                      p.globalPosition(), botao, Qt::NoButton, p.modifiers(),
                                                      p.pointingDevice());
    }
    if (gesto.receptor == nullptr) return;
    // The command runs inside the release: only these two events pass the filter unheld.
    for (QMouseEvent* evento : {gesto.pressao.get(), gesto.soltura.get()}) {
        devolvido_ = evento;
        QCoreApplication::sendEvent(gesto.receptor, evento);
    }
    devolvido_ = nullptr;
}

void TPrincipalPanel::Atualiza() {
    for (const CampoDaTela& campo : kCamposDaTela) {
        const Lookup& estado = controller_->Estado(campo.campo);
        QComboBox* combo = lookups_[static_cast<std::size_t>(campo.campo)];
        const QSignalBlocker bloqueio(combo);
        const std::vector<LinhaLookup> linhas = LinhasDoCombo(estado);
        if (!MesmasLinhas(*combo, linhas)) {
            combo->clear();
            for (const LinhaLookup& linha : linhas) {
                combo->addItem(Tela(linha.texto), QString::fromStdString(linha.chave));
            }
        }
        combo->setCurrentIndex(estado.chave.empty() ? -1 : combo->findData(QString::fromStdString(estado.chave)));
        combo->setEnabled(estado.habilitado);
    }
    edOrigemBotao_->setEnabled(controller_->edOrigemHabilitado());
    edOrigem_->setEnabled(controller_->edOrigemHabilitado());
    edOrigem_->setText(QFile::decodeName(controller_->edOrigem().c_str()));

    const AreaInformacao& info = controller_->Informacao();
    situacao_->setText(Tela(info.situacao));
    situacao_->setStyleSheet(!info.visivel ? QString() : info.valido ? QStringLiteral("color: green;")
                                                                     : QStringLiteral("color: red;"));
    for (std::size_t i = 0; i < pares_.size(); ++i) {
        pares_[i].first->setText(Tela(info.pares[i].first));
        pares_[i].second->setText(Tela(info.pares[i].second));
        pares_[i].first->setVisible(info.visivel);
        pares_[i].second->setVisible(info.visivel);
    }
    for (std::size_t i = 0; i < kComandos; ++i) botoes_[i]->setEnabled(controller_->Habilitado(static_cast<Comando>(i)));
    Botao(Comando::Analisar)->setText(Tela(controller_->LegendaAnalisar()));
    Q_EMIT Atualizado();
}

}  // namespace shell
