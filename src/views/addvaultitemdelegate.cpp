/*
 * Draws an "Add a Vault" entry beside the last top-level vault and remembers where it stands.
 * paint computes the rectangle and keeps it in a static that all delegates share; addVaultRect
 * returns it as the latest painting left it. The row itself then gets the standard item painting.
 */
#include "addvaultitemdelegate.h"

#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritem.h"

#include <QIcon>
#include <QPainter>

QRect AddVaultItemDelegate::s_addVaultRect;

AddVaultItemDelegate::AddVaultItemDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QRect AddVaultItemDelegate::addVaultRect()
{
    return s_addVaultRect;
}

void AddVaultItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // The vault list shows the table model, the folder tree the tree model.
    VYRItem *item = nullptr;
    // With an invalid index or another model, item stays null and the row counts as no vault.
    if (index.isValid()) {
        if (const auto *table = dynamic_cast<const VYRFileSystemModel *>(index.model()))
            item = table->itemAt(index);
        else if (const auto *tree = dynamic_cast<const VYRFileSystemTreeModel *>(index.model()))
            item = tree->itemFromIndex(index);
    }

    if (item && item->isVault()) {
        const QAbstractItemModel *model = index.model();
        // Rows count from zero: of three top-level rows, only row 2 qualifies.
        const bool lastTopLevel = !index.parent().isValid()
                                  && index.row() == model->rowCount(QModelIndex()) - 1;
        if (lastTopLevel) {
            // The entry stands after the last vault in reading order: to
            // its right, or to its left when the interface runs right to left.
            const QRect row = option.rect;
            const bool mirrored = option.direction == Qt::RightToLeft;
            const int width = 63;
            const int x = mirrored ? row.left() - 11 - width : row.right() + 11;
            const int y = row.top();
            // The corners are inclusive, so the area is 64 pixels each way. A row ending at 100
            // gives 111 to 174; mirrored, a row starting at 200 gives 126 to 189.
            s_addVaultRect = QRect(QPoint(x, y), QPoint(x + width, y + 63));

            painter->save();
            const QPixmap picture =
                QIcon(QStringLiteral(":/res/icon_vault64x64.png")).pixmap(QSize(52, 52));
            if (!picture.isNull())
                painter->drawPixmap(QPoint(mirrored ? x + width - 52 : x, y), picture);
            painter->setPen(QColor(Qt::gray));
            const QString text = tr("Add a Vault");
            const int textWidth = option.fontMetrics.horizontalAdvance(text);
            // The point sets the text's baseline, so the letters rise from y + 64 towards the
            // picture. Mirrored text is shifted by its measured width to end at the right edge.
            painter->drawText(QPoint(mirrored ? x + width - textWidth : x, y + 64), text);
            painter->restore();
        }
    } else {
        // Painting a row that is no vault clears the area; a vault that is not last leaves it
        // unchanged.
        s_addVaultRect = QRect();
    }

    QItemDelegate::paint(painter, option, index);
}
