#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <span>
#include <vector>

#include "database/tab_apoio_catalogue.h"

namespace fb {
class Query;
}

namespace shell {

// The rows of an open query as a read-only grid: the columns named by the catalogue (every
// column of the query when it names none), titled with their labels.
class DatasetGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Reads every row of `query`, which must be open, in its order.
    void Load(fb::Query& query, std::span<const database::ColunaApoio> columns);
    void Clear();

    // Width in characters that the catalogue gives column `column`; 0 when none.
    int WidthInCharacters(int column) const { return widths_.at(static_cast<std::size_t>(column)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles_;
    std::vector<int> widths_;
    std::vector<QStringList> rows_;
};

}  // namespace shell
