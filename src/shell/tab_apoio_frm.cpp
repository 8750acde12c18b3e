/*
 * Builds the support-table viewer: the constructor turns each catalogue entry into a QAction kept
 * by name, shows the listed ones as links in a left pane, and lays out the titled read-only grid
 * on the right. Triggering an action runs its entry's query through ExecutaComando into
 * AjustaDataset, which reopens the query, loads the grid model and sizes the columns. Construction
 * loads actFuncao; each non-spontaneous show then loads actMunicipio. bound_ keeps the last loaded
 * query so the close button can close it.
 */
#include "shell/tab_apoio_frm.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/tab_apoio_catalogue.h"
#include "database/tab_apoio_dm.h"
#include "firebird/fb_query.h"
#include "shell/dataset_grid.h"
#include "shell/qt_user_interface.h"

namespace shell {

// Holds the window that actVisualizarTabelasExecute creates; as a QPointer it turns null once the
// window, closed with delete-on-close, is destroyed.
QPointer<TTabApoioFRM> TabApoioFRM;

namespace {

// Cap in pixels for columns sized to their content; columns with a width in characters are not
// capped.
constexpr int kMaxColumnWidth = 420;

// The task pane on the left: its title and one link per listed table.
QWidget* NovoPainel(QWidget* parent, const std::vector<QAction*>& listed) {
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("painelTabelas"));
    pane->setStyleSheet(QStringLiteral(
        "#painelTabelas { background: #dfe8f6; }"
        "QLabel { background: #3b6ea5; color: white; font-weight: bold; padding: 4px 6px; }"
        "QPushButton { border: none; color: #0b3d91; text-align: left; padding: 2px 10px; }"
        "QPushButton:hover { text-decoration: underline; }"
        "QPushButton:disabled { color: grey; }"));
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(new QLabel(QStringLiteral("Tabelas de Apoio"), pane));
    for (QAction* action : listed) {
        auto* link = new QPushButton(action->text(), pane);
        link->setFlat(true);
        link->setFocusPolicy(Qt::NoFocus);
        link->setCursor(Qt::PointingHandCursor);
        // The enabled state is copied once, when the pane is built; later changes to the action
        // don't reach the link.
        link->setEnabled(action->isEnabled());
        // A click triggers the action itself, so a link and Acao(name)->trigger() take the same
        // path.
        QObject::connect(link, &QPushButton::clicked, action, &QAction::trigger);
        layout->addWidget(link);
    }
    layout->addStretch(1);
    return pane;
}

}  // namespace

TTabApoioFRM::TTabApoioFRM() : TViewerWindow(QStringLiteral("Tabelas de Apoio -- KRV/QV")) {
    std::vector<QAction*> listed;
    for (const database::TabelaApoio& tabela : database::CatalogoTabApoio()) {
        // Parented to the window, so every action goes with it.
        auto* action = new QAction(FromCore(tabela.ListCaption()), this);
        action->setObjectName(QString::fromLatin1(tabela.action));
        // A command without a query does nothing.
        if (*tabela.query != '\0') {
            // tabela is captured by reference, so the catalogue entry has to stay alive as long as
            // the action can fire.
            connect(action, &QAction::triggered, this, [this, &tabela] {
                // An exception from the query lookup, the reopening or the loading becomes an
                // error box instead of leaving the slot.
                ExecutaComando([&] { AjustaDataset(database::TabApoioDM->Query(tabela.query), tabela); });
            });
        }
        // Every entry is kept, listed or not, so Acao also finds unlisted commands; with a
        // repeated name, emplace keeps the first action.
        actions_.emplace(tabela.action, action);
        if (tabela.listed) listed.push_back(action);
    }

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(NovoPainel(splitter, listed));
    auto* right = new QWidget(splitter);
    auto* right_layout = new QVBoxLayout(right);
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->setSpacing(0);
    lblTitulo = new QLabel(QStringLiteral("Funções"), right);
    lblTitulo->setStyleSheet(
        QStringLiteral("background: #3b6ea5; color: white; font-weight: bold; padding: 4px 6px;"));
    right_layout->addWidget(lblTitulo);
    grdDados = new QTableView(right);
    Dados = new DatasetGridModel(grdDados);
    grdDados->setModel(Dados);
    grdDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDados->setAlternatingRowColors(true);
    grdDados->verticalHeader()->setDefaultSectionSize(grdDados->fontMetrics().height() + 4);
    grdDados->verticalHeader()->hide();
    grdDados->horizontalHeader()->setStretchLastSection(true);
    right_layout->addWidget(grdDados, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    // 170 plus 406 is the 576-pixel width the base window starts with; the stretch factor gives
    // any later growth to the grid.
    splitter->setSizes({170, 406});
    SetBody(splitter);

    // Runs after the actions exist, since FormCreate looks one up by name.
    FormCreate();
}

// Acao answers null when no entry is named actFuncao, and the result is dereferenced without a
// check, so the catalogue has to carry this name.
void TTabApoioFRM::FormCreate() { Acao("actFuncao")->trigger(); }

QAction* TTabApoioFRM::Acao(const std::string& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

void TTabApoioFRM::showEvent(QShowEvent* event) {
    // Coming back from the task bar is no new showing.
    if (!event->spontaneous()) Acao("actMunicipio")->trigger();
    TViewerWindow::showEvent(event);
}

void TTabApoioFRM::AjustaDataset(fb::Query& pDataset, const database::TabelaApoio& pAction) {
    // The query object belongs to TabApoioDM; the window only remembers it so it can close it
    // later.
    bound_ = &pDataset;
    // Closing before opening rereads the table, so each choice shows the rows as they are now.
    pDataset.Close();
    pDataset.Open();
    Dados->Load(pDataset, pAction.columns);
    lblTitulo->setText(FromCore(pAction.caption));
    const int character = grdDados->fontMetrics().averageCharWidth();
    for (int column = 0; column < Dados->columnCount(); ++column) {
        const int chars = Dados->WidthInCharacters(column);
        if (chars > 0) {
            // A column of 10 characters with an average character width of 7 pixels gets 10 * 7 +
            // 12 = 82 pixels.
            grdDados->setColumnWidth(column, chars * character + 12);
        } else {
            // A width of zero characters means the column is fitted to its content and then
            // capped: content 600 pixels wide is shown 420 wide.
            grdDados->resizeColumnToContents(column);
            grdDados->setColumnWidth(column, std::min(grdDados->columnWidth(column), kMaxColumnWidth));
        }
    }
}

void TTabApoioFRM::btnCloseClick() {
    // bound_ stays null if no command ever got as far as AjustaDataset, for instance when the
    // actFuncao entry has an empty query.
    if (bound_ != nullptr) bound_->Close();
    close();
}

}  // namespace shell
