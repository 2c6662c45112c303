#pragma once

// A main window in a temporary home with real vaults written as the first
// run writes them, for the tests that log in and work on vault items.

#include "appglobals.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "vyrcryptothread.h"
#include "vyrfilesystem.h"
#include "vyrkeychain.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QThreadPool>
#include <QtTest>

#include <functional>

class WindowFixture
{
public:
    // The first rule whose text occurs in a box's text names the button to
    // click; a box no rule matches gets `answer`, or is rejected.
    struct Rule
    {
        QString text;
        QString button;
    };
    QList<Rule> rules;
    QString answer;
    QStringList seen;
    // Looks at every box before it is answered (a render check, say).
    std::function<void(QMessageBox *)> inspect;
    QList<int> delays;
    QString base;
    // The build's update server for the next start(); empty: none.
    QString updateServer;
    MainWindow *window = nullptr;
    static QString password() { return QStringLiteral("right one"); }

    void setUpOnce()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(8);
        MainWindow::setDelayFunction([this](int ms) {
            if (ms >= 100)
                delays << ms;
            QCoreApplication::processEvents();
        });
        MainWindow::setMessageAnswerer([this](QMessageBox *box) { answerBox(box); });
    }

    bool setUp(const QString &folder)
    {
        base = folder;
        QDir().mkpath(base + QStringLiteral("/bin"));
        QDir().mkpath(base + QStringLiteral("/tmp"));
        // The private temporary folder is wiped: keep it inside the test.
        qputenv("TMPDIR", QFile::encodeName(base + QStringLiteral("/tmp")));
        rules.clear();
        updateServer.clear();
        answer = QStringLiteral("OK");
        seen.clear();
        delays.clear();
        MountType.store(MountNone);
        MainWindow::setMinuteLength(60000);
        MainWindow::setFirstRunWizard(MainWindow::FirstRunWizard());
        QDir().mkpath(settingsDir());
        VYRSettings store;
        store.setFileName(settingsDir() + QStringLiteral("/config.dat"));
        store.setValue(QStringLiteral("MountType"), 0);
        store.setValue(QStringLiteral("doNotShowHowTo"), true);
        // A start with an update server asks it nothing.
        store.setValue(QStringLiteral("CheckUpdate"), 4);
        masterKey = VYRKey(password(), false);
        return store.write() == 0;
    }

    void tearDown()
    {
        delete window;
        window = nullptr;
        VYRFileSystem::instance()->unloadChildren();
        VYRFileSystem::instance()->clearVaultList();
        VYRSettings::instance()->setFileName(QString());
    }

    QString settingsDir() const { return base + QStringLiteral("/data/VYRBrendle Settings"); }
    QString listFile() const { return settingsDir() + QStringLiteral("/filesystem.dat"); }

    // Key chain, version, index and the vault list, as the first run writes them.
    VYRVault *makeVault(const QString &name, const QString &folder)
    {
        if (!QDir().mkpath(folder))
            return nullptr;
        VYRFileSystem *root = VYRFileSystem::instance();
        const VYRKey key;
        VYRVault *v = root->addVault(name, folder, 3, key);
        if (!v)
            return nullptr;
        VYRKey wrapped = key;
        wrapped.encrypt(masterKey);
        VYRKeyChain chain(v->getKeychainFileName());
        if (chain.setKey(QString(), wrapped) != 0)
            return nullptr;
        root->addVaultItem(v);
        v->setLoaded(true);
        v->addFolder(QStringLiteral("inside ") + name);
        if (v->saveVaultVersion() != 0 || v->save() != 0 || root->saveToFile(listFile(), masterKey) != 0)
            return nullptr;
        return v;
    }

    // A fresh window that reads everything from disk.
    MainWindow *start()
    {
        VYRFileSystem::instance()->unloadChildren();
        VYRFileSystem::instance()->clearVaultList();
        masterKey = VYRKey();
        MainWindow::Locations where;
        where.dataLocation = base + QStringLiteral("/data");
        where.documentsLocation = base + QStringLiteral("/docs");
        where.applicationFilePath = base + QStringLiteral("/bin/vyrbrendle");
        where.arguments = QStringList(QStringLiteral("vyrbrendle"));
        where.updateServer = updateServer;
        MainWindow::setLocations(where);
        window = new MainWindow;
        if (window->init() != 0)
            qWarning("window did not start");
        return window;
    }

    void attempt(const QString &text)
    {
        window->form()->ledPassword->setText(text);
        QTest::keyClick(window->form()->ledPassword, Qt::Key_Return);
    }

    static VYRVault *vaultNamed(const QString &name)
    {
        return qobject_cast<VYRVault *>(VYRFileSystem::instance()->findChild(name));
    }

private:
    void answerBox(QMessageBox *box)
    {
        seen << box->text();
        if (inspect)
            inspect(box);
        QString button = answer;
        for (const Rule &rule : qAsConst(rules)) {
            if (box->text().contains(rule.text)) {
                button = rule.button;
                break;
            }
        }
        for (QAbstractButton *b : box->buttons()) {
            if (!button.isEmpty() && b->text().trimmed() == button.trimmed()) {
                b->click();
                return;
            }
        }
        box->reject();
    }
};

// The content of a vault file, decrypted into scratch by the crypto worker
// as an extraction does it; "<result N>" when the worker fails.
inline QByteArray vaultFileContent(const QString &itemPath, const QString &scratch)
{
    QFile::remove(scratch);
    VYRCryptoThread worker;
    worker.startJob(VYRCryptoJob::extracting(itemPath, scratch));
    worker.wait();
    if (worker.result() != 0)
        return QByteArray("<result ") + QByteArray::number(worker.result()) + '>';
    QFile file(scratch);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
