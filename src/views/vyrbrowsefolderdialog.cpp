/*
 * Shows a vault's root and its folders as a tree and gives back the path of the chosen one.
 * setContainer() builds the whole tree at once, descending through addFolders(), and has to run
 * before there is anything to choose. Each row keeps its item's full path under Qt::UserRole, so
 * the choice is read back from the row alone.
 */
#include "vyrbrowsefolderdialog.h"

#include "ui_vyrbrowsefolderdialog.h"

#include "iconprovider.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"

#include <QCoreApplication>
#include <QPushButton>

VYRBrowseFolderDialog::VYRBrowseFolderDialog(QWidget *parent)
    : VYRDialog(parent), ui(new Ui::VYRBrowseFolderDialog), mainWindow(parent)
{
    ui->setupUi(this);
    retranslateButtons();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

VYRBrowseFolderDialog::~VYRBrowseFolderDialog() = default;

// The button texts come from the MainWindowClass translation context, not from the form, so a
// language change has to set them again. The form must be set up first, as the buttons are looked
// up in it.
void VYRBrowseFolderDialog::retranslateButtons()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void VYRBrowseFolderDialog::setContainer(VYRItemContainer *c)
{
    container = c;
    // Drops the rows of an earlier call, so the dialog can be filled again.
    ui->folderTreeView->clear();
    auto *top = new QTreeWidgetItem(QStringList{c->getPath()});
    top->setData(0, Qt::UserRole, c->getFullPath());
    top->setIcon(0, QIcon(IconProvider::pixmap(QStringLiteral(":/res/vault.png"))));
    ui->folderTreeView->addTopLevelItem(top);

    // The first level is loaded when needed; deeper levels show what is
    // loaded already.
    const int count = c->getCount();
    for (int i = 0; i < count; ++i) {
        VYRItem *child = c->getChild(i);
        if (!child || child->className() != VYRFolderClass)
            continue;
        // The class check above is what makes this cast valid.
        auto *folder = static_cast<VYRItemContainer *>(child);
        auto *item = new QTreeWidgetItem(top, QStringList{folder->getName()});
        item->setData(0, Qt::UserRole, folder->getFullPath());
        item->setIcon(0, QIcon(IconProvider::pixmap(QStringLiteral(":/res/closedfolder.png"))));
        addFolders(item, folder);
    }
}

// Adds a row for each subfolder and calls itself for it. The descent ends at a folder that has no
// subfolders or is not loaded.
void VYRBrowseFolderDialog::addFolders(QTreeWidgetItem *parentItem, VYRItemContainer *folder)
{
    QList<VYRItem *> children;
    {
        // Read under the folder's lock so another thread's change cannot
        // tear the list; nothing is loaded here.
        VYRItemTryLocker locker(folder, false, VYRLockTimeouts::standard());
        // The row stays without children, so an unloaded folder looks like an empty one.
        if (!folder->isLoaded())
            return;
        children = folder->children();
    }
    // The locker's scope has ended here, so none from this call is alive during the recursion.
    for (VYRItem *child : qAsConst(children)) {
        if (child->className() != VYRFolderClass)
            continue;
        auto *sub = static_cast<VYRItemContainer *>(child);
        auto *item = new QTreeWidgetItem(parentItem, QStringList{sub->getName()});
        item->setData(0, Qt::UserRole, sub->getFullPath());
        item->setIcon(0, QIcon(IconProvider::pixmap(QStringLiteral(":/res/closedfolder.png"))));
        addFolders(item, sub);
    }
}

QString VYRBrowseFolderDialog::selectedFolderPath() const
{
    const QTreeWidgetItem *item = ui->folderTreeView->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// setupUi() connects this slot by its name, which must keep matching the tree's object name.
void VYRBrowseFolderDialog::on_folderTreeView_itemSelectionChanged()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui->folderTreeView->currentItem() != nullptr);
}

void VYRBrowseFolderDialog::accept()
{
    emit userAction();
    VYRDialog::accept();
}

void VYRBrowseFolderDialog::changeEvent(QEvent *e)
{
    VYRDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateButtons();
    }
}
