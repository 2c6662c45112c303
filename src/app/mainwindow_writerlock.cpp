// A vault open in another instance or on another computer: what the user is
// told, and the take-over of a lock that another computer left.

#include "mainwindow.h"

#include "vaultwriterlock.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QApplication>
#include <QDir>

// Runs load() and, while it answers OpenElsewhere, asks the user whether to take over the lock and
// then loads again. It returns the last answer of load(), so OpenElsewhere comes back when the
// user refuses, when the lock cannot be taken, or when three rounds were not enough. Callers must
// be ready for the vault to be gone on return.
int MainWindow::loadVaultHere(VYRVault *vault, const std::function<int()> &load, bool quietIfTold)
{
    // The vault can be deleted while a message box waits for its answer. The QPointer then turns
    // null, where the plain pointer would dangle, so it is tested again after the boxes.
    QPointer<VYRVault> guard(vault);
    // Entries of vaults deleted since the last call have turned null and all compare equal to a
    // null QPointer, so one removeAll drops them.
    m_vaultsOpenElsewhere.removeAll(QPointer<VYRVault>());
    int result = load();
    // A take-over that another process beats asks again, a few times at most.
    for (int round = 0; result == VYRVault::OpenElsewhere && guard && round < 3; ++round) {
        const bool told = m_vaultsOpenElsewhere.contains(guard);
        // Only the first round may stay quiet. A later round follows a question the user has just
        // answered with Open Here, and the vault is in the told list by then, so without the round
        // test a lost take-over would end without a word.
        if (quietIfTold && told && round == 0)
            return result;
        if (!told)
            m_vaultsOpenElsewhere << guard;
        const QString name = vault->getName();
        const QString folder = QDir::cleanPath(vault->getPhysicalPath());
        const Brendle::VaultWriterLock::Holder holder = Brendle::VaultWriterLock::holderOf(folder);
        LOG_I << "vault" << name << "is open on" << holder.computer << "process" << holder.pid;
        // A holder on this computer is a running copy the user can reach, so no take-over is
        // offered and the loop ends here.
        if (holder.known && holder.thisComputer) {
            // While this list is set, names are collected in it instead of showing one box for
            // each vault.
            if (m_openInOtherCopy) {
                *m_openInOtherCopy << name;
                return result;
            }
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault \"%1\" is open in another running copy of the program on this computer "
                           "(%2).\n\nClose the vault there, then open it here again.")
                            .arg(name, holder.computer),
                        QStringList() << QApplication::translate("MainWindowClass", "OK"));
            return result;
        }
        // An unknown holder, or one without a computer name, gets the general wording.
        QString where = holder.known && !holder.computer.isEmpty()
                            ? tr("on the computer \"%1\"").arg(holder.computer)
                            : tr("on another computer");
        // A lock with this computer's machine id from another run: the
        // question says what is the same and what differs.
        if (holder.known && holder.thisMachineId && holder.thisHostName)
            where = tr("on a computer with the name \"%1\" and the machine id of this one, started at another "
                       "time (this computer before it restarted, or a copy of its system on another computer)")
                        .arg(holder.computer);
        else if (holder.known && holder.thisMachineId)
            where = tr("on the computer \"%1\", which has the machine id of this one (this computer under an "
                       "earlier name, or a copy of its system on another computer)")
                        .arg(holder.computer);
        const int answer = showMessage(
            QMessageBox::Question, windowTitle(),
            tr("The vault \"%1\" is open %2, or was when the program there stopped. It may still be in use "
               "there: if it is open in two places at once, files added in one of them are lost.\n\nClose the "
               "vault there first. Do you want to open it here?")
                .arg(name, where),
            QStringList() << tr("Open Here") << tr("Cancel"));
        // Button 0 is Open Here. The program may have been locked, or the vault deleted, while the
        // question was open, so the answer counts only if neither has happened.
        if (answer != 0 || !guard || lockPending() || !unlocked)
            return result;
        // Taken over only while the lock still names the holder the user
        // was shown; otherwise the new holder is shown.
        if (!Brendle::VaultWriterLock::takeOver(folder, holder)) {
            // The take-over failed, so the lock is read again to tell a holder that stayed from
            // one that has changed.
            const Brendle::VaultWriterLock::Holder now = Brendle::VaultWriterLock::holderOf(folder);
            if (now.known == holder.known && now.pid == holder.pid && now.computer == holder.computer) {
                // The holder still keeps its lock: it works on the vault.
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The vault \"%1\" is still in use %2 and cannot be opened here. Close the vault "
                               "there, then open it here again.")
                                .arg(name, where),
                            QStringList() << QApplication::translate("MainWindowClass", "OK"));
                return result;
            }
            // result is still OpenElsewhere, so the next round reads and shows the new holder
            // without calling load() in between.
            continue;
        }
        // The lock was taken over, but another process can still get in before this load; the loop
        // then asks again.
        result = load();
    }
    // Once the answer is anything else, the vault is forgotten, so a later OpenElsewhere is told
    // to the user again even with quietIfTold.
    if (result != VYRVault::OpenElsewhere)
        m_vaultsOpenElsewhere.removeAll(guard);
    // The vault did load, so result stays 0 and these boxes only warn. They come after the loop to
    // cover a first load and one after a take-over alike.
    if (result == 0 && guard && vault->writerLockResult() == Brendle::VaultWriterLock::NoRoom) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The vault \"%1\" is open, but the disk it is on is full: there is no room for the file that "
                       "keeps other copies of the program from writing the vault at the same time.\n\nChanges to "
                       "the vault are not saved until there is room on the disk again.")
                        .arg(vault->getName()),
                    QStringList() << QApplication::translate("MainWindowClass", "OK"));
    }
    if (result == 0 && guard && vault->writerLockResult() == Brendle::VaultWriterLock::Unwritable) {
        const QString lock = Brendle::VaultWriterLock::lockPath(QDir::cleanPath(vault->getPhysicalPath()));
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The vault \"%1\" is open, but the file \"%2\" that keeps other copies of the program from "
                       "writing the vault at the same time cannot be written: it was left there by a copy of the "
                       "program that has ended, and is protected against changes or belongs to another user.\n\n"
                       "Changes to the vault are not saved until that file can be written or is removed.")
                        .arg(vault->getName(), QDir::toNativeSeparators(lock)),
                    QStringList() << QApplication::translate("MainWindowClass", "OK"));
    }
    // This is tested apart from the lock result, so it can follow one of the two warnings above.
    // The guard is tested anew because the vault may have gone during that box.
    if (result == 0 && guard && vault->journalNotShown()) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The vault \"%1\" was not closed properly the last time, and it cannot be written here now. "
                       "Changes made to it before that are not shown.\n\nThey are kept in the vault folder: "
                       "close the vault and open it again once it can be written to see and keep them.")
                        .arg(vault->getName()),
                    QStringList() << QApplication::translate("MainWindowClass", "OK"));
    }
    return result;
}

// Tells the user that a vault already open here has lost its writer lock; it only shows the
// message and changes nothing in the vault.
void MainWindow::vault_writerLockLost(VYRVault *vault, const QString &reason)
{
    if (!vault || !vault->isLoaded())
        return;
    // The reason is joined on after arg() has run, so a percent sign in it is not taken for a
    // placeholder.
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("The vault %1 is no longer open for writing here.").arg(vault->getName()) + QStringLiteral("\n")
                    + reason + QStringLiteral("\n\n")
                    + tr("Its drive is read-only from now on: programs can still read its files, but nothing they "
                         "change reaches the vault. Close the vault here."),
                QStringList() << QApplication::translate("MainWindowClass", "OK"));
}

// Tells the user that a save was refused and why. The vault is left as it is, with its changes
// still pending.
void MainWindow::vault_saveRefused(VYRVault *vault, const QString &reason)
{
    // A vault being closed says so in its own question.
    if (!vault || !vault->isLoaded())
        return;
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("The changes to the vault %1 could not be saved.").arg(vault->getName()) + QStringLiteral("\n")
                    + reason + QStringLiteral("\n\n")
                    + tr("Nothing was written. The changes stay here, marked as changed; closing the vault asks "
                         "whether to try again or to discard them."),
                QStringList() << QApplication::translate("MainWindowClass", "OK"));
}
