#pragma once

#include "vyrdialog.h"

#include <QScopedPointer>

namespace Ui {
class VYRBrowseFolderDialog;
}

class QTreeWidgetItem;
class VYRItemContainer;

// Picks a target folder inside a vault: the container itself and the
// folders below it that are loaded.
class VYRBrowseFolderDialog : public VYRDialog
{
    Q_OBJECT
public:
    explicit VYRBrowseFolderDialog(QWidget *parent = nullptr);
    ~VYRBrowseFolderDialog() override;

    void setContainer(VYRItemContainer *container);
    // The full item path of the chosen folder.
    QString selectedFolderPath() const;

public slots:
    void on_folderTreeView_itemSelectionChanged();
    void accept() override;

protected:
    void changeEvent(QEvent *e) override;

private:
    void addFolders(QTreeWidgetItem *parentItem, VYRItemContainer *folder);
    void retranslateButtons();

    QScopedPointer<Ui::VYRBrowseFolderDialog> ui;
    QWidget *mainWindow;
    VYRItemContainer *container = nullptr;
};
