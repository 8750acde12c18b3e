#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/principal_controller.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QToolButton;

namespace shell {

// The file pick's dialog as the user meets it: title, start folder, and the filters'
// captions "Arquivos de Texto (*.txt)" (text and .bin files, in any case) and
// "Todos os Arquivos (*.*)".
void PreparaDialogoDeOrigem(QFileDialog& dialogo, const QString& pasta);

// The main window's working area: the parameter look-ups and the file pick, the
// information area, and the analysis area's commands. It only shows the controller's
// state and hands the user's actions to it.
class TPrincipalPanel : public QWidget {
    Q_OBJECT
public:
    TPrincipalPanel(database::TInfArquivo& InfArquivo, ServicosPrincipal servicos, QWidget* parent);
    ~TPrincipalPanel() override;

    TPrincipalController& Controller() { return *controller_; }
    // The button of a command, for the window to connect the commands it owns.
    QPushButton* Botao(Comando comando) const { return botoes_[static_cast<std::size_t>(comando)]; }

    // The window's homologation badge, which answers a click.
    void VigiaSelo(QWidget* selo);

    // Reads the look-ups' lists once the database is open and synchronised.
    void Inicia();
    // Shows the controller's state.
    void Atualiza();

Q_SIGNALS:
    // The state was shown again.
    void Atualizado();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EscolheArquivo();
    // Follows the control that holds the window's focus: a look-up is entered and left only
    // when another control of this window takes the focus, not when a list, a box or
    // another program does.
    void AcompanhaFoco();
    std::optional<Campo> CampoDe(const QWidget* controle) const;
    // Runs what leaving a field does at the next turn of the event loop (a field left with
    // the keyboard).
    void AgendaSaida();
    void ExecutaSaidas();
    // Runs every pending leave now.
    void ExecutaSaidasAgora();

    // A click that leaves a look-up (or comes while a leave is pending) is held: the leave
    // runs first, then the click is given back to what was clicked.
    bool RetemGesto(QObject* receptor, QMouseEvent& evento);
    void ExecutaGesto();
    void DevolveGesto();
    // Whether a click on this control moves the focus out of the look-up that has it.
    bool SaiDoCampo(QWidget* alvo) const;
    // Enter (Return or the keypad's) on a focused command presses it, as the space bar does:
    // the desktop the users come from works every button of a window so, where the toolkit
    // leaves Enter to a dialog's default button.
    bool PressionaComEnter(QObject* watched, const QKeyEvent& tecla) const;
    // The window or one of its controls (not a list's popup, a box or another window).
    bool DestaJanela(const QObject* objeto) const;
    QWidget* CriaParametros();
    QGroupBox* CriaInformacao();
    QGroupBox* CriaAnalise();

    std::unique_ptr<TPrincipalController> controller_;
    std::array<QComboBox*, kCampos> lookups_{};
    QLineEdit* edOrigem_ = nullptr;
    QToolButton* edOrigemBotao_ = nullptr;
    QLabel* situacao_ = nullptr;
    std::array<std::pair<QLabel*, QLabel*>, 6> pares_{};
    std::array<QPushButton*, kComandos> botoes_{};
    QWidget* selo_ = nullptr;
    QPointer<QWidget> controleAtivo_;
    std::vector<Campo> saidas_;
    bool saidaAgendada_ = false;

    // The click held while a leave runs: what it pressed, the press and, once it came, the
    // release, as the window received them.
    struct GestoRetido {
        QPointer<QObject> receptor;  // the window, or the control the click was delivered to
        QPointer<QWidget> alvo;
        std::unique_ptr<QMouseEvent> pressao;
        std::unique_ptr<QMouseEvent> soltura;
    };
    std::optional<GestoRetido> gesto_;
    // The focus moves to what a held click pressed; the field it leaves was left already.
    bool semSaida_ = false;
    // The held click's event being given back: the window takes it as it comes.
    const QEvent* devolvido_ = nullptr;
};

}  // namespace shell
