#pragma once

#include <QPointer>

#include <map>
#include <string>

#include "shell/viewer_window.h"

class QAction;
class QLabel;
class QTableView;

namespace fb {
class Query;
}
namespace database {
struct TabelaApoio;
}

namespace shell {

class DatasetGridModel;

// "Tabelas de Apoio -- KRV/QV": the list of the court's support tables on the left, the
// chosen one in a read-only grid on the right. Every choice reads the table again.
class TTabApoioFRM : public TViewerWindow {
    Q_OBJECT
public:
    TTabApoioFRM();

    // Binds `pDataset` to the grid, closes and reopens it, shows the command's columns and
    // titles the grid with the command's caption.
    void AjustaDataset(fb::Query& pDataset, const database::TabelaApoio& pAction);

    // The table command of that name (actMunicipio, ...); null when there is none.
    QAction* Acao(const std::string& name) const;

    QLabel* lblTitulo;  // the grid's title
    QTableView* grdDados;
    DatasetGridModel* Dados;

protected:
    void showEvent(QShowEvent* event) override;
    void btnCloseClick() override;

private:
    void FormCreate();

    std::map<std::string, QAction*> actions_;
    fb::Query* bound_ = nullptr;
};

// The viewer while it is open; null otherwise.
extern QPointer<TTabApoioFRM> TabApoioFRM;

}  // namespace shell
