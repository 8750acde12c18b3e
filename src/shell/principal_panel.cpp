#include "shell/principal_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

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

}  // namespace

TPrincipalPanel::TPrincipalPanel(database::TInfArquivo& InfArquivo, ServicosPrincipal servicos, QWidget* parent)
    : QWidget(parent), controller_(std::make_unique<TPrincipalController>(InfArquivo, std::move(servicos))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->addWidget(CriaParametros());
    layout->addWidget(CriaInformacao());
    layout->addWidget(CriaAnalise(), 1);
    controller_->Mudou = [this] { Atualiza(); };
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
        combo->installEventFilter(this);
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

void TPrincipalPanel::EscolheArquivo() {
    const QString nome = QFileDialog::getOpenFileName(
        this, QStringLiteral("Arquivo de Origem para Análise"), QFile::decodeName(controller_->DialogoOrigemPasta.c_str()),
        QStringLiteral("Arquivos de Texto (*.txt *.bin);;Todos os Arquivos (*)"));
    if (nome.isEmpty()) return;
    controller_->edOrigemAfterDialog(QFile::encodeName(nome).toStdString());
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Opening a look-up's list moves the focus to the list: the field is not left.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            for (const CampoDaTela& campo : kCamposDaTela) {
                if (watched != lookups_[static_cast<std::size_t>(campo.campo)]) continue;
                if (event->type() == QEvent::FocusIn) {
                    controller_->Entra(campo.campo);
                } else {
                    controller_->Sai(campo.campo);
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPrincipalPanel::Atualiza() {
    for (const CampoDaTela& campo : kCamposDaTela) {
        const Lookup& estado = controller_->Estado(campo.campo);
        QComboBox* combo = lookups_[static_cast<std::size_t>(campo.campo)];
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        int atual = -1;
        for (const LinhaLookup& linha : estado.linhas) {
            if (linha.chave == estado.chave) atual = combo->count();
            combo->addItem(Tela(linha.texto), QString::fromStdString(linha.chave));
        }
        combo->setCurrentIndex(atual);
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
