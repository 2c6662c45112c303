/*
 * Takes the place of the main window behind MainWindowServices, so code that asks for dialogs,
 * encryption, copying or refreshes can be tested without one. A test fills the answer queues and
 * result fields first, runs the code, then compares `calls`, where entries stand in the order the
 * overrides ran. When scripted, the two Written variants record through encryptItems and
 * decryptItems. Nothing resets the state between runs, so a reused object keeps old entries and
 * unused answers.
 */
#pragma once

#include "mainwindowservices.h"

#include <QQueue>

#include <optional>

// A scriptable main window for tests: answers come from queues, calls are
// recorded by name.
class FakeMainWindow : public MainWindowServices
{
    Q_OBJECT
public:
    // Answers are used up in the order queued: after enqueuing 1 and 0, the first call gets 1, the
    // second 0 and a third -1.
    QQueue<int> messageAnswers;      // showMessage results; -1 when empty
    QQueue<int> messageBoxAnswers;   // execMessageBox results; 0 when empty
    bool confirmDeleteAnswer = true;
    bool encryptResult = true;
    bool decryptResult = true;
    QStringList calls;
    QList<QStringList> encryptCalls; // container path followed by the local paths
    // When set, what the encryption or extraction reports as really written
    // (local files, or item paths); otherwise the default: all or nothing.
    std::optional<QStringList> encryptedFiles;
    // For both optionals, an empty list that is set differs from an unset one: it reports that
    // nothing was written, while unset hands the call to the base class.
    std::optional<QStringList> writtenItemPaths;

    int showMessage(QMessageBox::Icon, const QString &title, const QString &text,
                    const QStringList &) override
    {
        calls << QStringLiteral("showMessage:%1:%2").arg(title, text);
        return messageAnswers.isEmpty() ? -1 : messageAnswers.dequeue();
    }
    int execMessageBox(QMessageBox::Icon, const QString &title, const QString &text,
                       QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        calls << QStringLiteral("execMessageBox:%1:%2").arg(title, text);
        return messageBoxAnswers.isEmpty() ? 0 : messageBoxAnswers.dequeue();
    }
    bool encryptItems(const QString &containerPath, const QStringList &localPaths) override
    {
        // The path and files form one flat list: "/v" with "a" and "b" is stored as "/v", "a",
        // "b", so the files start at index 1.
        encryptCalls << (QStringList() << containerPath << localPaths);
        calls << QStringLiteral("encryptItems");
        return encryptResult;
    }
    bool decryptItems(const QList<VYRItem *> &, const QString &folder) override
    {
        calls << QStringLiteral("decryptItems:%1").arg(folder);
        return decryptResult;
    }
    bool encryptItemsWritten(const QString &containerPath, const QStringList &localPaths,
                             QStringList &files) override
    {
        if (!encryptedFiles)
            return MainWindowServices::encryptItemsWritten(containerPath, localPaths, files);
        const bool ok = encryptItems(containerPath, localPaths);
        // A failed encryption reports no files, even when a list is scripted.
        files = ok ? *encryptedFiles : QStringList();
        return ok;
    }
    bool decryptItemsWritten(const QList<VYRItem *> &items, const QString &folder,
                             QStringList &written) override
    {
        if (!writtenItemPaths)
            return MainWindowServices::decryptItemsWritten(items, folder, written);
        const bool ok = decryptItems(items, folder);
        // Unlike the encryption above, the list is handed over even when decryptResult is false,
        // so a test can script an extraction that fails after writing some items.
        written = *writtenItemPaths;
        return ok;
    }
    bool copyItems(const QStringList &, const QString &target, bool move) override
    {
        // The bool goes in as a number: a move to /t is recorded as copyItems:/t:1, a copy as
        // copyItems:/t:0.
        calls << QStringLiteral("copyItems:%1:%2").arg(target).arg(move);
        return true;
    }
    bool confirmDelete() override
    {
        calls << QStringLiteral("confirmDelete");
        return confirmDeleteAnswer;
    }
    void updateContainer(const QString &path) override { calls << QStringLiteral("updateContainer:%1").arg(path); }
    void updateView(VYRItemContainer *) override { calls << QStringLiteral("updateView"); }
    void onContainerModified(VYRItemContainer *) override { calls << QStringLiteral("onContainerModified"); }
    void unloadVaultsIfLocked() override { calls << QStringLiteral("unloadVaultsIfLocked"); }
    void onLocalFilesChanged(const QString &) override { calls << QStringLiteral("onLocalFilesChanged"); }
    void syncDirView() override { calls << QStringLiteral("syncDirView"); }
    void reportAssertion(const QString &file, int line, const QString &, const QString &condition) override
    {
        calls << QStringLiteral("reportAssertion:%1:%2:%3").arg(file).arg(line).arg(condition);
    }

public slots:
    void startTimeOut() override { calls << QStringLiteral("startTimeOut"); }
    void fileSystemChanged(VYRItemContainer *) override { calls << QStringLiteral("fileSystemChanged"); }
    void updateRestore() override { calls << QStringLiteral("updateRestore"); }
    void syncVaults(QList<VYRVault *> &vaults) override { calls << QStringLiteral("syncVaults:%1").arg(vaults.size()); }
    void SaveResetConfirmDelete() override { calls << QStringLiteral("SaveResetConfirmDelete"); }
    void updateSyncIcon() override { calls << QStringLiteral("updateSyncIcon"); }
};
