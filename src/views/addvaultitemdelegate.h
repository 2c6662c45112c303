#pragma once

#include <QItemDelegate>
#include <QRect>

// Paints the vault list and, after its last vault, an "Add a Vault"
// picture whose place the main window asks for to react to clicks on it.
class AddVaultItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit AddVaultItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Where the picture was last drawn; null when it is not shown.
    static QRect addVaultRect();

private:
    static QRect s_addVaultRect;
};
