/*
 * Shows one folder's details as label texts read when setFolder() runs, and keeps the pointer to
 * fill them again after a language change, so the folder must outlive its use by the dialog.
 */
#include "vyrfolderproperty.h"

#include "bidi.h"
#include "ui_vyrfolderproperty.h"

#include "fileutils.h"
#include "vyritemcontainer.h"

#include <QLocale>

VyrFolderProperty::VyrFolderProperty(QWidget *parent)
    : VYRDialog(parent), ui(new Ui::VyrFolderProperty), mainWindow(parent)
{
    ui->setupUi(this);
    connect(ui->btnClose, &QPushButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VYRDialog::On_UserAction);
    ui->tabWidget->setCurrentWidget(ui->tab);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Defined here because the scoped pointer's deleter needs the full Ui class, which the header only
// declares.
VyrFolderProperty::~VyrFolderProperty() = default;

void VyrFolderProperty::setFolder(VYRItemContainer *f)
{
    folder = f;
    const QString name = f->getName();
    ui->lbName->setText(tr("Folder name:") + QStringLiteral(" %1").arg(name));
    ui->lbName->setToolTip(name);
    const QString path = f->getPath();
    ui->lbFullPath->setText(tr("Full path:") + QStringLiteral(" %1").arg(Brendle::ltrRun(path)));
    ui->lbFullPath->setToolTip(path);
    ui->lbNumItem->setText(tr("Total number of files:") + QStringLiteral(" %1").arg(Brendle::ltrRun(QLocale().toString(f->getFileCount(f)))));
    ui->lbTotalSpace->setText(tr("Total storage space:")
                              + QStringLiteral(" %1").arg(Brendle::ltrRun(Brendle::FileUtils::sizeToString(f->getSize()))));
}

void VyrFolderProperty::on_btnClose_clicked()
{
    reject();
}

void VyrFolderProperty::changeEvent(QEvent *e)
{
    VYRDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back into the labels, so the folder's values have to be
        // filled in afterwards, not before.
        ui->retranslateUi(this);
        if (folder)
            setFolder(folder);
    }
}
