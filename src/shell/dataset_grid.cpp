/*
 * Copies the rows of an open query as strings into a table model that views read. Load resets the
 * model and picks its columns: every field of the query under its own name, or the catalogue's
 * columns with their titles and widths. It then copies each remaining row as display text, while
 * Clear empties everything. Cells, tooltips and horizontal headers all come from the copied
 * strings, so moving or closing the query afterwards changes nothing shown.
 */
#include "shell/dataset_grid.h"

#include <string>

#include "firebird/fb_query.h"
#include "shell/qt_user_interface.h"

namespace shell {

void DatasetGridModel::Load(fb::Query& query, std::span<const database::ColunaApoio> columns) {
    beginResetModel();
    titles_.clear();
    widths_.clear();
    rows_.clear();
    std::vector<std::string> names;
    if (columns.empty()) {
        for (std::size_t i = 0; i < query.FieldCount(); ++i) {
            names.push_back(query.Fields(i).FieldName());
            titles_ << FromCore(names.back());
            widths_.push_back(0);
        }
    } else {
        for (const database::ColunaApoio& column : columns) {
            names.emplace_back(column.field);
            // A catalogue column with no title is headed by its field name.
            titles_ << FromCore(column.title != nullptr ? column.title : column.field);
            widths_.push_back(column.width);
        }
    }
    // Reading starts at the query's current row and leaves the query at its end.
    for (; !query.Eof(); query.Next()) {
        QStringList& row = rows_.emplace_back();
        for (const std::string& name : names) row << FromCore(query.FieldByName(name).AsString());
    }
    endResetModel();
}

void DatasetGridModel::Clear() {
    beginResetModel();
    titles_.clear();
    widths_.clear();
    rows_.clear();
    endResetModel();
}

int DatasetGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DatasetGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant DatasetGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return rows_.at(static_cast<std::size_t>(index.row())).at(index.column());
}

QVariant DatasetGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return titles_.value(section);
    return {};
}

}  // namespace shell
