/*
 * Shows a municipality's bodies and authorities as a tree with drawn badge icons. The constructor
 * sets up a header-less, non-editable tree as the window's body. actOrgaosExecute asks the
 * database module for a flat node list for today's date and for the municipality the callback
 * answers. It then clears the tree and rebuilds it, hanging each node under the item already made
 * for an earlier node.
 */
#include "shell/orgaos_frm.h"

#include <QDate>
#include <QPainter>
#include <QTreeWidget>

#include <chrono>
#include <vector>

#include "database/orgaos_tree.h"
#include "database/principal_dm.h"
#include "shell/qt_user_interface.h"

namespace shell {

// QPointer becomes null by itself once the window is destroyed.
QPointer<TOrgaosFRM> OrgaosFRM;

namespace {

struct Icone {
    int index;
    QColor colour;
    QChar letter;
};

// Our own pictures: a coloured badge with a letter for managing units, other units,
// officers and accountants.
const Icone kIcones[] = {
    {database::kIconeGestora, QColor(0x1f, 0x4e, 0x79), u'G'},
    {database::kIconeUnidade, QColor(0x4f, 0x8a, 0xc4), u'U'},
    {database::kIconeOrdenador, QColor(0x2e, 0x7d, 0x32), u'O'},
    {database::kIconeContador, QColor(0xb2, 0x6a, 0x00), u'C'},
};

// Draws a 16-pixel rounded square in the kind's colour with its white bold letter centred; an
// index that matches no entry gives an empty icon.
QIcon IconeDe(int index) {
    for (const Icone& icone : kIcones) {
        if (icone.index != index) continue;
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(icone.colour);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString(icone.letter));
        return QIcon(picture);
    }
    return {};
}

// Converts today's local date, field by field, into the chrono type the tree builder takes.
std::chrono::year_month_day Hoje() {
    const QDate today = QDate::currentDate();
    return std::chrono::year_month_day(std::chrono::year(today.year()), std::chrono::month(today.month()),
                                       std::chrono::day(today.day()));
}

}  // namespace

TOrgaosFRM::TOrgaosFRM(std::function<std::string()> municipio)
    : TViewerWindow(QStringLiteral("Órgãos e Autoridades -- KRV/QV")), municipio_(std::move(municipio)) {
    tvOrgaos = new QTreeWidget(this);
    tvOrgaos->setHeaderHidden(true);
    tvOrgaos->setIndentation(23);
    tvOrgaos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetBody(tvOrgaos);
}

void TOrgaosFRM::actOrgaosExecute() {
    const std::vector<database::OrgaoNode> nodes =
        database::ArvoreDoMunicipio(*database::PrincipalDM, municipio_(), Hoje());
    // Clearing deletes the previous items, so each press rebuilds the tree from nothing.
    tvOrgaos->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const database::OrgaoNode& node : nodes) {
        // A node's parent is an index into the nodes built before it. at throws if that index is
        // not yet built or out of range, which leaves the tree half built.
        QTreeWidgetItem* item = node.parent == database::OrgaoNode::kRaiz
                                    ? new QTreeWidgetItem(tvOrgaos)
                                    : new QTreeWidgetItem(items.at(static_cast<std::size_t>(node.parent)));
        item->setText(0, FromCore(node.text));
        item->setIcon(0, IconeDe(node.icon));
        // Items are pushed in node order, so items[i] is always the item of nodes[i], which the
        // parent lookup relies on.
        items.push_back(item);
    }
}

}  // namespace shell
