#pragma once

#include "vyrdialog.h"

#include <QScopedPointer>

namespace Ui {
class VyrFolderProperty;
}

class VYRItemContainer;

// Name, path, number of files and plain size of one vault folder.
class VyrFolderProperty : public VYRDialog
{
    Q_OBJECT
public:
    explicit VyrFolderProperty(QWidget *parent = nullptr);
    ~VyrFolderProperty() override;

    // Fills the labels; an item lock that times out leaves as VYRException.
    void setFolder(VYRItemContainer *folder);

public slots:
    void on_btnClose_clicked();

protected:
    void changeEvent(QEvent *e) override;

private:
    QScopedPointer<Ui::VyrFolderProperty> ui;
    VYRItemContainer *folder = nullptr;
    QWidget *mainWindow;
};
