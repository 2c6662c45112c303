// Creating, adding and removing vaults, and following the drives the
// vaults live on.

#include "mainwindow.h"

#include "drivenotifier.h"

void MainWindow::setUpVaultActions() {}
void MainWindow::on_actionNew_Vault_triggered() {}
void MainWindow::newVault(int) {}
void MainWindow::onActionAddVault(QPoint) {}
void MainWindow::on_actionAdd_Existing_Vault_triggered() {}
void MainWindow::on_actionRemove_Vault_triggered() {}
void MainWindow::onVolumesChanged(bool) {}
int MainWindow::refresh_vaults() { return 0; }
void MainWindow::discardVaultObject(VYRVault *) {}
QString MainWindow::pickFolder(const QString &, const QString &, bool) { return QString(); }
