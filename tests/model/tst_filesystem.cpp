/*
 * Checks the list of vaults, and copying and moving items between vaults, on real files in a
 * temporary folder with a fake /sys and mount table. The fake machine is built and handed to
 * VYRStickManager once, before the root is fetched; before each test the stick is mounted again,
 * the vaults are unloaded and the list and its file are emptied, since the tests share one root
 * object. Tests then disturb a save or a move from outside and compare the tree, the list and the
 * files on disk. The random source, the install hook and the lock timeout hold for the whole
 * process, so each is put back before a check can leave the test.
 */
#include "appglobals.h"
#include "faultydevice.h"
#include "filecipher.h"
#include "utils.h"
#include "volumes.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <cerrno>
#include <sys/mount.h>


namespace {

// Written to the stick's serial file with a line end after it; the list entry of a vault on the
// stick must carry it without that line end.
const QString kSerial = QStringLiteral("4C530001230508117284");

// Makes the missing folders first, so a caller can name a file deep in a tree that is not there
// yet. A short write answers false like a failed open. An empty text succeeds, because 0 bytes
// written equals size 0; the fake device nodes are made that way.
bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A file that cannot be opened gives the same empty answer as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Refuses from the first call and leaves the buffer as it was, so a save using it fails as soon as
// it asks for random bytes.
bool failingRandom(unsigned char *, int)
{
    return false;
}

// Succeeds once, then fails: a failure in the middle of a run of files.
int g_randomCalls = 0;

// Counts its calls in g_randomCalls, which the test sets to 0 before installing it. The first call
// gets a fixed pattern, starting 11, 48, 85, so the run is the same each time.
bool failingSecondRandom(unsigned char *out, int len)
{
    // A refused call is counted too: a test that finds 2 afterwards knows that the failure was
    // really reached, and that nothing asked again after it.
    if (++g_randomCalls > 1)
        return false;
    for (int i = 0; i < len; ++i)
        out[i] = static_cast<unsigned char>(i * 37 + 11);
    return true;
}

// Good random bytes for the first g_randomAllowed calls, then none: the
// content of a move is encrypted, the indexes that follow are not.
int g_randomAllowed = 0;

// Shares g_randomCalls with failingSecondRandom, so both the count and the limit are set before it
// is installed. With a limit of 4, calls 1 to 4 are served and the fifth and later ones are
// refused.
bool randomRunningOut(unsigned char *out, int len)
{
    if (++g_randomCalls > g_randomAllowed)
        return false;
    // fillRange writes whole 32-bit words, the loop below the rest: for 18 bytes, 4 words cover
    // bytes 0 to 15 and the loop fills 16 and 17.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(out), len / 4);
    for (int i = len - len % 4; i < len; ++i)
        out[i] = static_cast<unsigned char>(QRandomGenerator::system()->generate());
    return true;
}

// Whether the old vault's index on the disk is still the one from before a
// move between vaults when the first save after it puts indexes in place,
// and that save is not the old vault's (it has the temporary of its
// index.dat then).
struct OldVaultOnDisk
{
    // Set together with index, and unchanged back to -1, before the hook is installed: the hook
    // compares against them and has no other way to know the old vault.
    QString folder;
    QByteArray index;
    // 1 when the old index was still there byte for byte and the old vault was not saving, 0
    // otherwise.
    int unchanged = -1; // -1: no save came
} g_oldVault;

QByteArray vaultIndexBytes(const QString &folder)
{
    QFile file(folder + QStringLiteral("/index.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Installed as the step hook of IndexWriteBatch. It judges only at a call with installed at 0, and
// only once, because unchanged is then no longer -1. A later save, such as the old vault's own,
// therefore can't overwrite the verdict on the first one.
void noteOldVaultOnDisk(int installed)
{
    if (installed != 0 || g_oldVault.unchanged != -1)
        return;
    // Braces stand for themselves in a name filter, so this finds names such as {id}.tmp directly
    // in the old vault's folder. One of them means that the save now under way is the old vault's,
    // which counts as the wrong order even while its index.dat is still unchanged.
    const bool oldSaving = !QDir(g_oldVault.folder).entryList({QStringLiteral("{*}.tmp")}, QDir::Files).isEmpty();
    g_oldVault.unchanged = !oldSaving && vaultIndexBytes(g_oldVault.folder) == g_oldVault.index ? 1 : 0;
}

// The files of a vault but the save's own journal, which stays empty
// between saves.
QStringList vaultFiles(const QString &folder);

// The files of a vault folder but its writer lock, which a loaded vault holds.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Compared as a full path: only the lock directly in the folder is left out, and a file of
        // that name further down would be listed.
        if (path != folder + QStringLiteral("/writer.lock"))
            files << path;
    }
    return files;
}

QStringList vaultFiles(const QString &folder)
{
    QStringList files = filesBelow(folder);
    // Where there is no journal this removes nothing, so lists taken before and after a save can
    // be compared whether or not one was made.
    files.removeAll(folder + QStringLiteral("/pendingindex.dat"));
    return files;
}

// A fake /sys with one USB stick (sdb1) and a local disk (sda1); the mount
// table puts the stick, an NFS share and the disk into folders of base.
struct FakeMachine
{
    QString base, sys, dev, mountinfo;

    // Lays the devices out as the kernel does: the links 8:17 and 8:1 lead from a device number in
    // the mount table to a partition, and the folders above it tell whether the disk is removable
    // and, for the stick, its serial. The chain stops at the first step that fails. The folder for
    // the links must come before them, and as a link is not made over an existing one, a base can
    // be built only once.
    bool build(const QString &folder)
    {
        base = folder;
        sys = base + "/sys";
        dev = base + "/dev";
        mountinfo = base + "/mountinfo";
        const QString usb = sys + "/devices/pci0000:00/0000:00:14.0/usb2/2-1";
        const QString stick = usb + "/2-1:1.0/host4/target4:0:0/4:0:0:0/block/sdb";
        const QString disk = sys + "/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
        return writeText(usb + "/idVendor", "0781\n") && writeText(usb + "/idProduct", "5581\n")
            && writeText(usb + "/serial", kSerial.toUtf8() + "\n")
            && writeText(stick + "/removable", "1\n") && writeText(stick + "/sdb1/partition", "1\n")
            && writeText(disk + "/removable", "0\n") && writeText(disk + "/sda1/partition", "1\n")
            && QDir().mkpath(sys + "/dev/block")
            && QFile::link(stick + "/sdb1", sys + "/dev/block/8:17")
            && QFile::link(disk + "/sda1", sys + "/dev/block/8:1")
            && writeText(dev + "/sdb1", QByteArray()) && writeText(dev + "/sda1", QByteArray());
    }
    // The stick at stickFolder (none when empty), the share at base/net.
    bool mount(const QString &stickFolder)
    {
        // The whole table is written anew each time, so a former place of the stick is gone from
        // it. The share has a network type and a device number without a link in the fake /sys.
        // Whatever lies below neither mount belongs to the disk at the root, such as base/local.
        QByteArray text = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                          "31 22 0:45 / " + QFile::encodeName(base) + "/net rw - nfs4 server:/export rw\n";
        // Without this line the stick is still plugged into the fake /sys but mounted nowhere,
        // which is how the tests take the drive away.
        if (!stickFolder.isEmpty())
            text += "30 22 8:17 / " + QFile::encodeName(stickFolder) + " rw - vfat /dev/sdb1 rw\n";
        if (!writeText(mountinfo, text))
            return false;
        // Comes after the write, so that the manager finds the new table and not the one before
        // it.
        VYRStickManager::update();
        return true;
    }
    // Hands over paths, not contents. That is why initTestCase can pass it on once and mount()
    // afterwards only has to rewrite the file behind mountinfo.
    Platform::Volumes volumes() const { return Platform::Volumes(sys, mountinfo, dev); }
};

// Where the payload of a container file starts.
qint64 payloadStart(const QString &fileName, const VYRKey &key)
{
    // Opening with the right key leaves the position behind the header, so the header's length
    // need not be known here. The key is copied because open takes a pointer to one it may change.
    // A failed open answers -1, which the caller's check for a start above 0 catches.
    VYRCryptoFile file(fileName);
    int cipherId = 0, version = 0;
    VYRKey k = key;
    if (file.open(QIODevice::ReadOnly, &cipherId, &k, &version) != 0)
        return -1;
    return file.pos();
}

} // namespace

class tst_FileSystem : public QObject
{
    Q_OBJECT

private:
    // Removes everything below it when the test object goes, which is after cleanupTestCase has
    // unloaded the vaults.
    QTemporaryDir m_dir;
    QString m_base;
    FakeMachine m_machine;
    // The one instance of the process, not owned here: it is never deleted, only emptied between
    // tests.
    VYRFileSystem *m_root = nullptr;
    // Encrypts the list file only. The vaults have keys of their own, which are stored inside that
    // list.
    VYRKey m_password{QStringLiteral("correct horse"), false};

    QString listFile() const { return m_base + "/settings/filesystem.dat"; }
    QString folder(const QString &relative) const
    {
        // Asking for the path also makes the folder. A test that needs a path without a folder
        // builds it from m_base itself.
        const QString path = m_base + "/" + relative;
        QDir().mkpath(path);
        return path;
    }
    // Two separate steps: addVault puts the vault into the tree, addVaultItem enters it in the
    // list that is saved. Tests of the list need both, and init() empties both. The vault may get
    // another name than the one asked for when that is taken, and an empty path is passed on as it
    // is.
    VYRVault *addListedVault(const QString &name, const QString &path, int cipherId = 3)
    {
        VYRVault *vault = m_root->addVault(name, path, cipherId, VYRKey());
        if (vault)
            m_root->addVaultItem(vault);
        return vault;
    }
    // In the tree only, not in the vault list: copying, moving and path lookup work on the tree
    // and need no entry.
    VYRVault *addLoadedVault(const QString &name, int cipherId)
    {
        // A folder of its own: earlier tests leave their vault folders behind.
        static int serial = 0;
        // The number rises over the whole run and not per name, so a vault A made third gets
        // vaults/A-3.
        VYRVault *vault = m_root->addVault(name, folder(QStringLiteral("vaults/%1-%2").arg(name).arg(++serial)),
                                           cipherId, VYRKey());
        // Marked by hand, because the folder is new and holds no index that could be loaded.
        vault->setLoaded(true);
        return vault;
    }
    // A file item with real encrypted content.
    VYRFile *addContent(VYRItemContainer *container, const QString &name, const QByteArray &content)
    {
        // Items of the same name in different folders share this plain file. That does no harm,
        // since each one's content is encrypted before the next call overwrites it.
        const QString plain = m_base + "/plain/" + name;
        if (!writeText(plain, content))
            return nullptr;
        VYRFile *file = container->addFile(plain);
        VYRItemContainer *vault = container->getVaultContainer();
        VYRKey key = vault->getKey();
        // Uses the key and cipher of the vault the container is in, the same ones contentOf later
        // asks that vault for.
        if (FileCipher::encryptFile(plain, file->getFullPhysicalFileName(), file->getVaultPath(),
                                    vault->getCipherId(), &key)
            != 0)
            return nullptr;
        // The encryption was given paths and not the item, so the size has to be set here; copies
        // are later checked for carrying it on.
        file->setSize(content.size());
        return file;
    }
    QByteArray contentOf(VYRItem *item)
    {
        // A missing item is a null pointer, which the cast passes on as null. The caller's
        // comparison then fails with a readable text instead of a crash.
        auto *file = qobject_cast<VYRFile *>(item);
        if (!file)
            return "<not a file>";
        // Asks for the vault the item is in now. After a move across vaults the content is
        // therefore read with the new vault's cipher and key, so a right answer shows that it was
        // encrypted anew.
        VYRItemContainer *vault = file->getVaultContainer();
        const QString out = m_base + "/plain/out";
        // Without this, the content of the item read before could be taken for this one's.
        QFile::remove(out);
        if (FileCipher::decryptFile(file->getFullPhysicalFileName(), out, vault->getCipherId(),
                                    vault->getKey())
            != 0)
            return "<not readable>";
        return readAll(out);
    }

private slots:
    void initTestCase()
    {
        MountType = MountNone;
        QVERIFY(m_dir.isValid());
        // With links resolved, as the same text goes into the fake mount table and into the paths
        // the tests expect back.
        m_base = QFileInfo(m_dir.path()).canonicalFilePath();
        QVERIFY(m_machine.build(m_base));
        VYRStickManager::setVolumes(m_machine.volumes());
        QDir().mkpath(m_base + "/settings");
        m_root = VYRFileSystem::instance();
    }
    void init()
    {
        // Needed each time, because flashVaultFollowsItsDrive ends with the stick mounted nowhere.
        QVERIFY(m_machine.mount(folder("mnt/one")));
        // The tree and the list are emptied separately: unloading the vaults leaves their entries
        // in the list, and clearing the list leaves the vaults in the tree.
        m_root->unloadChildren();
        m_root->clearVaultList();
        QFile::remove(listFile());
    }
    void cleanupTestCase()
    {
        // Vaults go first, while the fake drives they were placed on can still be asked for.
        m_root->unloadChildren();
        VYRStickManager::resetVolumes();
    }

    void rootOfVaults()
    {
        QCOMPARE(VYRFileSystem::instance(), m_root);
        QCOMPARE(m_root->getName(), QString("Vaults"));
        QCOMPARE(m_root->className(), 7);
        QVERIFY(m_root->isFileSystem());
        QVERIFY(!m_root->canAddFiles() && !m_root->canAddFolder() && !m_root->canDelete());
        QVERIFY(m_root->isLoaded());
        QCOMPARE(m_root->getPath(), QString());
        QCOMPARE(m_root->getFullPath(), QString());
        try {
            m_root->addFolder("x");
            QFAIL("a folder was added to the root");
        } catch (const VYRException &e) {
            QCOMPARE(e.message(), QString("Not allow to add folder in FileSystem root."));
            QCOMPARE(e.code(), 1);
        }
        QVERIFY_EXCEPTION_THROWN(m_root->addFile(m_base + "/x"), VYRException);
        VYRVault *vault = m_root->addVault("Private", folder("private"), 3, VYRKey());
        QCOMPARE(vault->getPath(), QString("Private"));
        QCOMPARE(vault->parentContainer(), m_root);
        // The settings store can hold a vault list.
        QVERIFY(QMetaType::type("VYRFileSystemEntryList") != QMetaType::UnknownType);
        m_root->addVaultItem(vault);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            // A QVariant can stream a type of the program only after its stream operators have
            // been registered, so this round trip checks more than the type's name being known.
            out << QVariant::fromValue(m_root->vaultList());
            QCOMPARE(out.status(), QDataStream::Ok);
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        QVariant value;
        in >> value;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(value.value<VYRFileSystemEntryList>(), m_root->vaultList());
    }

    void vaultListRoundTrip()
    {
        const QString host = Utils::getHostName();
        VYRVault *local = addListedVault("Personal", folder("local/Personal"), 1);
        VYRVault *second = addListedVault("Work", folder("local/Work"), 4);
        VYRVault *network = addListedVault("Shared", folder("net/team/Shared"), 2);
        VYRVault *stick = addListedVault("Stick", folder("mnt/one/VYRBrendle Vault"), 3);
        VYRVault *nowhere = addListedVault("Nowhere", QString(), 3);
        QVERIFY(local && second && network && stick && nowhere);
        // The type follows from the folder by way of the fake mount table: 3 on the fixed disk, 4
        // on the network share, 2 on the stick and 0 without a path.
        QCOMPARE(local->getLocationType(), 3);
        QCOMPARE(network->getLocationType(), 4);
        QCOMPARE(stick->getLocationType(), 2);
        QCOMPARE(nowhere->getLocationType(), 0);

        const VYRFileSystemEntryList written = m_root->vaultList();
        QCOMPARE(written.size(), 5);
        QCOMPARE(written.at(0).serial, host);
        QCOMPARE(written.at(0).path, m_base + "/local/Personal");
        QCOMPARE(written.at(0).cipherId, 1);
        QCOMPARE(written.at(0).id, local->getId());
        QVERIFY(written.at(0).key == local->getKey());
        // A vault on the share has no serial and keeps its full path.
        QCOMPARE(written.at(2).serial, QString());
        QCOMPARE(written.at(2).path, m_base + "/net/team/Shared");
        // On a stick the serial names the drive and the path is kept relative to its mount point:
        // base/mnt/one/VYRBrendle Vault becomes VYRBrendle Vault. That is what lets the vault be
        // found when the stick is mounted elsewhere.
        QCOMPARE(written.at(3).serial, kSerial);
        QCOMPARE(written.at(3).path, QString("VYRBrendle Vault"));
        QCOMPARE(written.at(4).locationType, 0);
        QCOMPARE(written.at(4).path, QString());

        QCOMPARE(m_root->saveToFile(listFile(), m_password), 0);
        // The list is the only file in the folder: the save leaves no temporary beside it.
        QCOMPARE(QDir(m_base + "/settings").entryList(QDir::Files), QStringList{"filesystem.dat"});

        // The stored order, read independently: the key stands before the cipher id.
        {
            VYRCryptoFile file(listFile());
            int cipherId = 0, version = 0;
            VYRKey key = m_password;
            QCOMPARE(file.open(QIODevice::ReadOnly, &cipherId, &key, &version), 0);
            // The list is encrypted with cipher 3 whatever its vaults use, here 1, 4, 2, 3 and 3.
            QCOMPARE(cipherId, 3);
            QCOMPARE(version, 1);
            QDataStream in(&file);
            // The stream's version and byte order are part of the file format. Left unset, the
            // version would be that of the Qt in use, and text or ids could be read in another
            // layout.
            in.setVersion(QDataStream::Qt_5_9);
            in.setByteOrder(QDataStream::BigEndian);
            quint32 count = 0;
            in >> count;
            QCOMPARE(count, 5u);
            QUuid id;
            QString serial, name, path;
            qint32 location = 0, cipher = 0;
            // Read as plain bytes and not through VYRKey, so the check doesn't depend on the code
            // that wrote them.
            QByteArray keyBytes;
            in >> id >> serial >> name >> path >> location >> keyBytes >> cipher;
            QCOMPARE(in.status(), QDataStream::Ok);
            QCOMPARE(id, local->getId());
            QCOMPARE(serial, host);
            QCOMPARE(name, QString("Personal"));
            QCOMPARE(location, 3);
            QCOMPARE(keyBytes, local->getKey().bytes());
            QCOMPARE(cipher, 1);
        }

        // Cleared so that what is compared next can only have come from the file.
        m_root->clearVaultList();
        QCOMPARE(m_root->readVaultFile(listFile(), m_password), 0);
        QCOMPARE(m_root->vaultList(), written);

        // Loading makes one unloaded vault per entry at the entry's place.
        m_root->unloadChildren();
        // readVaultFile above fills only the list, while loadVaultList also makes the vaults, in
        // the order of the entries.
        QCOMPARE(m_root->loadVaultList(listFile(), m_password), 0);
        QCOMPARE(m_root->vaultNames(), (QStringList{"Personal", "Work", "Shared", "Stick", "Nowhere"}));
        auto *loaded = static_cast<VYRVault *>(m_root->findChild("Stick"));
        // Put together again from the serial and the relative path, through the place where the
        // stick is mounted now.
        QCOMPARE(loaded->getPhysicalPath(), m_base + "/mnt/one/VYRBrendle Vault");
        QCOMPARE(loaded->getLocationType(), 2);
        QCOMPARE(loaded->getCipherId(), 3);
        QVERIFY(!loaded->isLoaded());
        QCOMPARE(static_cast<VYRVault *>(m_root->findChild("Shared"))->getPhysicalPath(),
                 m_base + "/net/team/Shared");
        QCOMPARE(static_cast<VYRVault *>(m_root->findChild("Work"))->getKey(), written.at(1).key);
        QCOMPARE(static_cast<VYRVault *>(m_root->findChild("Nowhere"))->getPhysicalPath(), QString());
    }

    void wrongPasswordIsRecognised()
    {
        addListedVault("Personal", folder("local/Personal"));
        QCOMPARE(m_root->saveToFile(listFile(), m_password), 0);
        const VYRFileSystemEntryList before = m_root->vaultList();
        m_root->unloadChildren();
        const VYRKey other(QStringLiteral("wrong horse"), false);
        // 4 means that the key does not fit, apart from 1 for a file that can't be opened. In
        // either case the list in memory stays as it was.
        QCOMPARE(m_root->readVaultFile(listFile(), other), 4);
        QCOMPARE(m_root->vaultList(), before);
        QCOMPARE(m_root->loadVaultList(listFile(), other), 4);
        // A refused list makes no vaults at all, not even some of them.
        QCOMPARE(m_root->getCount(), 0);
        QCOMPARE(m_root->readVaultFile(m_base + "/settings/missing.dat", m_password), 1);
    }

    void damagedListIsAnError_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("offset"); // from the payload start; negative: from the end
        // The header is whole and the key fits, but not even the count follows, so this must not
        // pass for a wrong password or an empty list.
        QTest::newRow("no payload") << "truncate" << 0;
        QTest::newRow("count cut") << "truncate" << 2;
        QTest::newRow("inside the first entry") << "truncate" << 60;
        QTest::newRow("last byte missing") << "truncate" << -1;
        QTest::newRow("count one higher") << "flip0" << 3;
        QTest::newRow("count one lower") << "flip1" << 3;
        // The count is big-endian, so byte 0 is its highest: bit 7 turns 3 entries into
        // 2147483651. A reader that reserved room by the count would fail here.
        QTest::newRow("count high bit") << "flip7" << 0;
        // Behind the 4 bytes of the count and the 16 of the first id stands the length of the
        // serial. Bit 6 of its first byte adds 1073741824 to it, far more than the file holds.
        QTest::newRow("string length") << "flip6" << 4 + 16;
        // Counted from the end of the last entry: 4 bytes of cipher id and 128 of key, and before
        // them the last byte of the key's length. Bit 3 turns 128 into 136, which reaches past the
        // end of the file.
        QTest::newRow("key length") << "flip3" << -(4 + 128 + 1);
        // Four bytes further forward, past the key's length, ends the location type of the last
        // vault. Bit 3 turns its 3 into 11, which is no location type although every length still
        // fits.
        QTest::newRow("location type") << "flip3" << -(4 + 128 + 4 + 1);
        QTest::newRow("bytes after the list") << "append" << 0;
    }
    void damagedListIsAnError()
    {
        QFETCH(QString, damage);
        QFETCH(int, offset);
        addListedVault("Personal", folder("local/Personal"));
        addListedVault("Stick", folder("mnt/one/v"));
        // The last entry is the one the negative offsets count into, and this vault on the fixed
        // disk gives it location type 3.
        addListedVault("Third", folder("local/Third"));
        QCOMPARE(m_root->saveToFile(listFile(), m_password), 0);
        const VYRFileSystemEntryList good = m_root->vaultList();
        // Found by opening the file just saved, so the offsets in the table do not depend on how
        // long the header is.
        const qint64 start = payloadStart(listFile(), m_password);
        QVERIFY(start > 0);

        // The damage is done to the encrypted bytes. The content is combined with a key stream, so
        // one flipped bit there comes out as the same bit flipped in the list, and the lengths
        // above can be aimed at.
        QByteArray bytes = readAll(listFile());
        // A negative offset counts back from the end: -1 is the last byte, so truncating there
        // cuts off exactly one.
        const qint64 at = offset < 0 ? bytes.size() + offset : start + offset;
        // The last digit of a flip names the bit, so flip3 changes the byte by 8. Appending pays
        // no heed to the offset.
        if (damage == "truncate")
            bytes.truncate(int(at));
        else if (damage == "append")
            bytes.append("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
        else
            bytes[int(at)] = char(bytes.at(int(at)) ^ (1 << damage.right(1).toInt()));
        QVERIFY(writeText(listFile(), bytes));

        // Damage has a code of its own, so it can be told from a wrong password (4). The list in
        // memory must stay the good one, without the entries read before the damage was met.
        QCOMPARE(m_root->readVaultFile(listFile(), m_password), int(VYRFileSystem::DamagedList));
        QCOMPARE(m_root->vaultList(), good);
        m_root->unloadChildren();
        QCOMPARE(m_root->loadVaultList(listFile(), m_password), int(VYRFileSystem::DamagedList));
        QCOMPARE(m_root->getCount(), 0);
        // Reading must leave a damaged file as it is, neither repaired nor emptied nor removed.
        QCOMPARE(readAll(listFile()), bytes);
    }

    void failedSaveLeavesTheOldFile()
    {
        addListedVault("Personal", folder("local/Personal"));
        QCOMPARE(m_root->saveToFile(listFile(), m_password), 0);
        const QByteArray old = readAll(listFile());
        // The key alone takes 128 bytes in each entry, so twenty more entries outgrow the 100
        // bytes the limit below leaves, and the write breaks off inside the list. The names become
        // unique by a number; the shared folder doesn't matter, as only the list is saved.
        for (int i = 0; i < 20; ++i)
            addListedVault("More", folder("local/More"));
        {
            // The disk fills up in the middle of the new list.
            ScopedFileSizeLimit limit(old.size() + 100);
            QCOMPARE(m_root->saveToFile(listFile(), m_password), 1);
        }
        QCOMPARE(readAll(listFile()), old);
        VYRCrypto::setRandomSource(&failingRandom);
        // Kept in a variable, because a failing comparison leaves the function at once and would
        // leave the failing source installed for the tests that follow.
        const int noRandom = m_root->saveToFile(listFile(), m_password);
        VYRCrypto::setRandomSource(nullptr);
        QCOMPARE(noRandom, 1);
        QCOMPARE(readAll(listFile()), old);
        // Neither of the failed saves may leave a temporary behind.
        QCOMPARE(QDir(m_base + "/settings").entryList(QDir::Files), QStringList{"filesystem.dat"});
        QCOMPARE(m_root->saveToFile(listFile(), m_password), 0);
        QCOMPARE(m_root->readVaultFile(listFile(), m_password), 0);
        // The first vault and the twenty added: the failures did not spoil the next save.
        QCOMPARE(m_root->vaultList().size(), 21);
    }

    void flashVaultFollowsItsDrive()
    {
        const QString one = folder("mnt/one");
        addListedVault("Stick", folder("mnt/one/VYRBrendle Vault"));
        QCOMPARE(m_root->vaultList().first().path, QString("VYRBrendle Vault"));
        QCOMPARE(m_root->saveToFile(listFile(), m_password), 0);

        // The same stick, mounted elsewhere.
        const QString two = folder("run/media/two");
        // Moving the folder shows it below the new mount point, as the same stick would. The table
        // must follow, since the stick is found by its serial and not by its old path.
        QVERIFY(QDir().rename(one + "/VYRBrendle Vault", two + "/VYRBrendle Vault"));
        QVERIFY(m_machine.mount(two));
        m_root->unloadChildren();
        QCOMPARE(m_root->loadVaultList(listFile(), m_password), 0);
        auto *vault = static_cast<VYRVault *>(m_root->findChild("Stick"));
        QVERIFY(vault);
        QCOMPARE(vault->getPhysicalPath(), two + "/VYRBrendle Vault");
        QVERIFY(vault->physicalPathExists());
        // Resolves an entry without a vault in the tree, and must come to the same folder.
        QCOMPARE(VYRFileSystem::vaultFolder(m_root->vaultList().first()), two + "/VYRBrendle Vault");

        // Away: no folder at all, even with a folder of that name in the
        // current directory.
        QVERIFY(m_machine.mount(QString()));
        const QString cwd = QDir::currentPath();
        // The stored path is relative. Used as it stands, it would be looked up in the current
        // directory and find the folder made on the next line.
        QVERIFY(QDir::setCurrent(folder("cwd")));
        QDir().mkpath("VYRBrendle Vault");
        m_root->unloadChildren();
        QCOMPARE(m_root->loadVaultList(listFile(), m_password), 0);
        vault = static_cast<VYRVault *>(m_root->findChild("Stick"));
        QVERIFY(vault);
        const QString path = vault->getPhysicalPath();
        // Empty, not the bare relative path: an empty path can't name a folder by chance.
        QVERIFY(path.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!vault->physicalPathExists());
        QCOMPARE(VYRFileSystem::vaultFolder(m_root->vaultList().first()), QString());
        // Deleting it touches no index.dat anywhere.
        QVERIFY(writeText("VYRBrendle Vault/index.dat", "keep"));
        QVERIFY(m_root->deleteItem("Stick"));
        QVERIFY(QFileInfo::exists("VYRBrendle Vault/index.dat"));
        // The current directory belongs to the process, so the later tests need the old one back.
        QDir::setCurrent(cwd);
    }

    void listEditing()
    {
        addListedVault("Personal", folder("a"));
        addListedVault("Work", folder("b"));
        addListedVault("Music", folder("c"));
        QCOMPARE(m_root->makeUniqueVaultName("Other"), QString("Other"));
        QCOMPARE(m_root->makeUniqueVaultName("Personal"), QString("Personal_1"));
        // Letter case counts here, so personal is free beside Personal.
        QCOMPARE(m_root->makeUniqueVaultName("personal"), QString("personal"));
        // Enters the tree but not the list, as the names compared below show.
        VYRVault *again = m_root->addVault("Personal", folder("d"), 3, VYRKey());
        QCOMPARE(again->getName(), QString("Personal_1"));
        // The first number that is free: Personal and Personal_1 are taken, so this one becomes
        // Personal_2.
        QCOMPARE(m_root->addVault("Personal", folder("e"), 3, VYRKey())->getName(), QString("Personal_2"));

        // Changes only the list, and the renamed entry goes to its end: Personal, Work, Music
        // becomes Work, Music, Private.
        m_root->renameVaultItem("Personal", "Private");
        QStringList names;
        for (const VYRFileSystemEntry &e : m_root->vaultList())
            names << e.name;
        QCOMPARE(names, (QStringList{"Work", "Music", "Private"}));
        m_root->renameVaultItem("work", "X"); // letter case counts: nothing happens
        m_root->removeVaultItem("Music");
        // A name that isn't in the list is passed over without an error.
        m_root->removeVaultItem("nothing");
        names.clear();
        for (const VYRFileSystemEntry &e : m_root->vaultList())
            names << e.name;
        QCOMPARE(names, (QStringList{"Work", "Private"}));
        QVERIFY(m_root->findEntry("Private"));
        QVERIFY(!m_root->findEntry("private"));

        // Changes the tree, where the current name is found whatever its letter case, unlike in
        // the list.
        m_root->renameItem("personal", "Private");
        QVERIFY(m_root->findChildExact("Private"));
        // A new name that differs from another vault's only in letter case is refused, and the
        // vault keeps its old one. In the next rename the only vault of that name is the one being
        // renamed, so it is allowed.
        QVERIFY_EXCEPTION_THROWN(m_root->renameItem("Work", "private"), VYRException);
        QVERIFY(m_root->findChildExact("Work"));
        m_root->renameItem("Private", "PRIVATE"); // only the letter case changes
        QVERIFY(m_root->findChildExact("PRIVATE"));
        try {
            m_root->renameItem("None", "Other");
            QFAIL("renamed a vault that does not exist");
        } catch (const VYRException &e) {
            QCOMPARE(e.message(), QString("Invalid current item name."));
        }
    }

    void pathsFromTheRoot()
    {
        VYRVault *vault = addLoadedVault("Private", 3);
        VYRFolder *letters = vault->addFolder("letters");
        VYRFile *file = addContent(letters, "a.txt", "hello");
        QVERIFY(file);
        // An empty path is the root itself, and the root's own name may stand in front, as in the
        // fourth line, or be left out.
        QCOMPARE(m_root->getItemByPath(""), static_cast<VYRItem *>(m_root));
        QCOMPARE(m_root->getItemByPath("Private"), static_cast<VYRItem *>(vault));
        QCOMPARE(m_root->getItemByPath("Private/letters"), static_cast<VYRItem *>(letters));
        QCOMPARE(m_root->getItemByPath("Vaults/Private/letters/a.txt"), static_cast<VYRItem *>(file));
        QCOMPARE(m_root->getItemByPath("private/LETTERS/A.TXT"), static_cast<VYRItem *>(file));
        // A leading slash makes an empty first part, which names no vault. Nor can a path go on
        // below a file.
        QCOMPARE(m_root->getItemByPath("/Private/letters"), static_cast<VYRItem *>(nullptr));
        QCOMPARE(m_root->getItemByPath("Private/letters/a.txt/x"), static_cast<VYRItem *>(nullptr));
        QCOMPARE(m_root->getItemByPath("Private/none/a.txt"), static_cast<VYRItem *>(nullptr));
        QVERIFY(m_root->itemExists("Private/letters/a.txt"));
        QVERIFY(!m_root->itemExists("Private/letters/b.txt"));
        QCOMPARE(letters->getPath(), QString("Private/letters"));
        QVERIFY(isFileItem(file));
        QVERIFY(!isFileItem(letters));
        QVERIFY(!isFileItem(nullptr));
    }

    void copyInsideAndAcrossVaults()
    {
        VYRVault *a = addLoadedVault("A", 3);
        VYRVault *b = addLoadedVault("B", 1);
        VYRFolder *docs = a->addFolder("docs");
        VYRFolder *other = a->addFolder("other");
        VYRFile *source = addContent(docs, "a.txt", "first content");
        QVERIFY(source);
        addContent(other, "a.txt", "to be replaced");

        QVERIFY(m_root->copyItem("A/docs/a.txt", "A/other"));
        // Still one item: the copy took the place of the a.txt that was there.
        QCOMPARE(other->getCount(), 1);
        VYRItem *copy = m_root->getItemByPath("A/other/a.txt");
        QCOMPARE(contentOf(copy), QByteArray("first content"));
        QCOMPARE(copy->storedSize(), qint64(13));
        // On disk an encrypted file takes 512 bytes more than its content, here 525 for 13. The
        // comparison below skips those 512 so that only encrypted content is compared.
        QCOMPARE(copy->storedDiskSize(), qint64(13 + 512));
        QVERIFY(copy->getId() != source->getId());
        // Its own nonce: the two encrypted files share no key stream.
        QVERIFY(readAll(static_cast<VYRFile *>(copy)->getFullPhysicalFileName()).mid(512)
                != readAll(source->getFullPhysicalFileName()).mid(512));

        // Beside itself: a copy under a new name, the item stays.
        QVERIFY(m_root->copyItem("A/docs/a.txt", "A/docs"));
        QCOMPARE(contentOf(m_root->getItemByPath("A/docs/a.txt")), QByteArray("first content"));
        // The number goes behind the whole name, after the ending.
        QCOMPARE(contentOf(m_root->getItemByPath("A/docs/a.txt_1")), QByteArray("first content"));

        // Into another vault, under that vault's key and cipher.
        QVERIFY(m_root->copyItem("A/docs", "B"));
        QCOMPARE(contentOf(m_root->getItemByPath("B/docs/a.txt")), QByteArray("first content"));
        QCOMPARE(contentOf(m_root->getItemByPath("B/docs/a.txt_1")), QByteArray("first content"));
        // A second copy merges into the folder that is there.
        QVERIFY(m_root->copyItem("A/docs", "B"));
        // The two files replaced their namesakes; had they been added beside them, there would be
        // four.
        QCOMPARE(static_cast<VYRItemContainer *>(m_root->getItemByPath("B/docs"))->getCount(), 2);

        // A folder can be copied neither into itself nor below itself, where the copy would meet
        // its own new items. A missing source and the root as a target for a file are refused too,
        // each with false and not with an exception.
        QVERIFY(!m_root->copyItem("A/docs", "A/docs"));
        VYRFolder *inner = docs->addFolder("inner");
        QVERIFY(!m_root->copyItem("A/docs", "A/docs/inner"));
        QCOMPARE(inner->getCount(), 0);
        QVERIFY(!m_root->copyItem("A/docs/none", "B"));
        QVERIFY(!m_root->copyItem("A/docs/a.txt", "Vaults"));
        Q_UNUSED(b)
    }

    void moveAcrossVaults()
    {
        VYRVault *a = addLoadedVault("A", 3);
        VYRVault *b = addLoadedVault("B", 2);
        VYRFolder *docs = a->addFolder("docs");
        VYRFolder *sub = docs->addFolder("sub");
        VYRFile *one = addContent(docs, "one.txt", "one");
        VYRFile *two = addContent(sub, "two.txt", QByteArray(70000, 'x'));
        QVERIFY(one && two);
        // Noted before the move, because the same item answers with a file in the new vault
        // afterwards.
        const QString oldOne = one->getFullPhysicalFileName();

        // Into its own folder or below itself: refused, nothing lost.
        QVERIFY(!m_root->moveItem("A/docs/one.txt", "A/docs"));
        QVERIFY(!m_root->moveItem("A/docs", "A/docs/sub"));
        QCOMPARE(contentOf(one), QByteArray("one"));
        QCOMPARE(docs->getCount(), 2);

        // A failure half-way leaves the item where it was, readable, and
        // nothing in the other vault.
        g_randomCalls = 0;
        // Content is encrypted one file at a time. The first file gets its random bytes and the
        // second gets none, so a copy already made in the other vault has to be taken away again.
        VYRCrypto::setRandomSource(&failingSecondRandom);
        const bool movedWhileFailing = m_root->moveItem("A/docs", "B");
        VYRCrypto::setRandomSource(nullptr);
        QVERIFY(!movedWhileFailing);
        QCOMPARE(g_randomCalls, 2);
        QCOMPARE(m_root->getItemByPath("A/docs/sub/two.txt"), static_cast<VYRItem *>(two));
        QCOMPARE(contentOf(one), QByteArray("one"));
        // Joined into one text so that a failure names the files left over.
        QCOMPARE(filesBelow(b->getPhysicalPath()).join(" "), QString());

        QCOMPARE(a->save(), 0); // the old vault names the folder on the disk too
        // Filled in after the save, so the index noted is the one that names the folder; from here
        // until the move nothing else may save this vault.
        g_oldVault.folder = a->getPhysicalPath();
        g_oldVault.index = vaultIndexBytes(g_oldVault.folder);
        g_oldVault.unchanged = -1;
        IndexWriteBatch::setInstallStepHook(noteOldVaultOnDisk);
        const bool moved = m_root->moveItem("A/docs", "B");
        IndexWriteBatch::setInstallStepHook(nullptr);
        QVERIFY(moved);
        // The new vault was written first, while the old one still named
        // the folder: a kill between the two saves loses nothing.
        QCOMPARE(g_oldVault.unchanged, 1);
        // Work handed to the thread pool has to end before the files on the disk are looked at.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!m_root->itemExists("A/docs"));
        // The very same object as before: a move takes the items over and does not make new ones,
        // so pointers to them stay good.
        QCOMPARE(m_root->getItemByPath("B/docs/one.txt"), static_cast<VYRItem *>(one));
        QCOMPARE(contentOf(one), QByteArray("one"));
        QCOMPARE(contentOf(m_root->getItemByPath("B/docs/sub/two.txt")), QByteArray(70000, 'x'));
        QVERIFY(one->getFullPhysicalFileName().startsWith(b->getPhysicalPath()));
        // The old encrypted file is gone. It could not be kept, since it was under the other
        // vault's key.
        QVERIFY(!QFileInfo::exists(oldOne));
        // Both vaults were written at once, the new one first: its index on
        // the disk names the folder before the old one stops naming it.
        QVERIFY(!docs->isModified() && !sub->isModified());
        QVERIFY(QFileInfo::exists(a->getIndexFileName()));
        {
            // A second vault object on the same folder, outside the tree, sees only what the disk
            // holds. It needs the cipher and key of b, and the version has to be set before
            // load().
            VYRVault fromDisk(nullptr, QString(), b->getPhysicalPath(), 2, b->getKey());
            fromDisk.setVersion(b->getVersion());
            QCOMPARE(fromDisk.load(), 0);
            auto *loaded = qobject_cast<VYRItemContainer *>(fromDisk.findChild("docs"));
            QVERIFY(loaded);
            QVERIFY(loaded->hasChild("one.txt"));
            fromDisk.unload();
        }

        // Within one vault only the tree changes; a same-named item is replaced.
        VYRFolder *target = b->addFolder("target");
        addContent(target, "one.txt", "old");
        QVERIFY(m_root->moveItem("B/docs/one.txt", "B/target"));
        QCOMPARE(target->getCount(), 1);
        // Reads one and not old, so the moved item took the place and not the other way round.
        QCOMPARE(contentOf(m_root->getItemByPath("B/target/one.txt")), QByteArray("one"));
        QVERIFY(!m_root->moveItem("B/none", "B/target"));
        // A vault itself can't be moved into another one.
        QVERIFY(!m_root->moveItem("B", "A"));
    }

    // A move into another vault whose index cannot be written there is
    // undone: the folder stays in the old vault, on the disk too, and the
    // new vault keeps nothing of it. The caller learns the disk's reason.
    void moveIntoVaultThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("replacing"); // the target has a folder of that name
        // The target is once the vault and once a folder in it, as their contents stand in
        // different indexes. With three failures each and the two replacing rows below there are
        // eight rows.
        for (const QString &target : {QStringLiteral("B"), QStringLiteral("B/inbox")}) {
            const QByteArray at = target == "B" ? " (vault)" : " (folder)";
            QTest::newRow(("disk full" + at).constData())
                << "full" << target << QString(qt_error_string(ENOSPC)) << false;
            QTest::newRow(("no random numbers" + at).constData()) << "random" << target << "random" << false;
            // The reason is that of a file renamed over a folder, because the test puts a folder
            // where index.dat belongs.
            QTest::newRow(("index.dat cannot be replaced" + at).constData())
                << "index" << target << QString(qt_error_string(EISDIR)) << false;
        }
        QTest::newRow("no random numbers, replacing") << "random" << "B" << "random" << true;
        QTest::newRow("index.dat cannot be replaced, replacing")
            << "index" << "B/inbox" << QString(qt_error_string(EISDIR)) << true;
    }
    void moveIntoVaultThatCannotBeWritten()
    {
        QFETCH(QString, failure);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QFETCH(bool, replacing);

        // The new vault on a small disk of its own when the disk is to fill up.
        static int serial = 0;
        // Each row gets new folders, so files left by one can't show up in the lists of another.
        QString newFolder = folder(QStringLiteral("vaults/B-%1").arg(++serial));
        const QString smallDisk = folder(QStringLiteral("small-%1").arg(serial));
        // Takes the small disk away on every way out, as a failed check returns from the middle of
        // the test. MNT_DETACH works even while files there are open, such as the lock of a vault
        // still loaded.
        struct Unmount
        {
            QByteArray path;
            ~Unmount()
            {
                if (!path.isEmpty())
                    ::umount2(path.constData(), MNT_DETACH);
            }
        } unmount;
        if (failure == "full") {
            // Mounting needs rights an ordinary user lacks, so the row is skipped there and not
            // failed.
            if (::mount("tmpfs", QFile::encodeName(smallDisk).constData(), "tmpfs", 0, "size=4m") != 0)
                QSKIP("a small tmpfs cannot be mounted here");
            // Set only after the mount succeeded, and before the next check, so that nothing is
            // unmounted that wasn't mounted and nothing stays mounted.
            unmount.path = QFile::encodeName(smallDisk);
            newFolder = smallDisk + "/B";
            QVERIFY(QDir().mkpath(newFolder));
        }

        VYRVault *a = addLoadedVault("A", 3);
        VYRVault *b = m_root->addVault("B", newFolder, 2, VYRKey());
        b->setLoaded(true);
        VYRFolder *docs = a->addFolder("docs");
        VYRFolder *sub = docs->addFolder("sub");
        QMap<QString, QByteArray> contents{{"docs/one.txt", "one"},
                                           {"docs/two.txt", "second file"},
                                           {"docs/sub/three.txt", "third"},
                                           {"docs/sub/four.txt", "fourth file"}};
        for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
            // docs/sub/four.txt goes into sub as four.txt, docs/one.txt into docs as one.txt.
            VYRItemContainer *in = it.key().startsWith("docs/sub/") ? sub : docs;
            QVERIFY(addContent(in, it.key().section('/', -1), it.value()));
        }
        VYRFolder *inbox = b->addFolder("inbox");
        addContent(inbox, "kept.txt", "already there");
        VYRItemContainer *targetFolder = target == "B" ? static_cast<VYRItemContainer *>(b) : inbox;
        if (replacing)
            QVERIFY(addContent(targetFolder->addFolder("docs"), "old.txt", "the one replaced"));
        // Both vaults are saved before anything is disturbed: the file lists and the index noted
        // below are the state the undone move must come back to.
        QCOMPARE(a->save(), 0);
        QCOMPARE(b->save(), 0);
        const QStringList oldFiles = vaultFiles(a->getPhysicalPath());
        const QStringList newFiles = vaultFiles(b->getPhysicalPath());
        const QString indexDat = b->getIndexFileName();
        // Kept so that the row that puts a folder in place of index.dat can restore it afterwards.
        const QByteArray newIndex = readAll(indexDat);

        // Beside the vault's folder and not in it, so it never shows in the vault's file list.
        QString filler = smallDisk + "/filler";
        if (failure == "full") {
            // Full up to the four pages the content copies take.
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            // Without the flush QFile would keep blocks in its buffer and report success although
            // the disk is full.
            while (fill.write(block) == block.size() && fill.flush()) {
            }
            fill.close();
            // tmpfs gives out whole pages, and each short content with its 512 bytes fits into
            // one. A filler of 1000 pages is cut to 996, which leaves 4 for the four contents and
            // none for an index.
            QVERIFY(QFile::resize(filler, (QFileInfo(filler).size() / 4096 - 4) * 4096));
        } else if (failure == "random") {
            g_randomCalls = 0;
            // One call for each of the four contents. The fifth, for an index, is refused.
            g_randomAllowed = contents.size();
            VYRCrypto::setRandomSource(&randomRunningOut);
        } else {
            QVERIFY(QFile::remove(indexDat));
            // The folder inside keeps index.dat from being an empty folder, which would be easier
            // to clear away.
            QVERIFY(QDir().mkpath(indexDat + "/in the way"));
        }
        QString message;
        bool moved = false;
        {
            // A file the drive holds open beside the target keeps nothing
            // from going back (a lock taken for longer than the move waits).
            const int standardTimeout = VYRLockTimeouts::standard();
            VYRLockTimeouts::setStandard(1000);
            // Declared before the handle, so it runs after the handle's release, also when the
            // move throws something not caught here.
            const auto restoreTimeout = qScopeGuard([=] { VYRLockTimeouts::setStandard(standardTimeout); });
            QScopedPointer<VYRItemTryLocker> handle;
            if (target != "B")
                handle.reset(new VYRItemTryLocker(inbox->findChild("kept.txt"), false, 1000, false,
                                                  ItemLockOwner::makeToken()));
            // A failed write is reported by an exception that carries the reason, where the
            // refusals in the other tests only answer false.
            try {
                moved = m_root->moveItem("A/docs", target);
            } catch (const VYRException &e) {
                message = e.message();
            }
        }
        // The disturbances are taken away before the first check, as a failing one would leave
        // them to the tests that follow.
        VYRCrypto::setRandomSource(nullptr);
        if (failure == "full")
            QFile::remove(filler);
        if (failure == "index") {
            // The old bytes are put back because the test itself removed them; the fresh loads
            // below need an index to read.
            QVERIFY(QDir(indexDat).removeRecursively());
            QVERIFY(writeText(indexDat, newIndex));
        }
        QVERIFY(!moved);
        QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        QVERIFY2(message.contains("docs"), qPrintable(message));

        // In memory: back in the old vault, readable, and gone from the new one.
        QCOMPARE(m_root->getItemByPath("A/docs"), static_cast<VYRItem *>(docs));
        QCOMPARE(docs->parentContainer(), static_cast<VYRItemContainer *>(a));
        // In a replacing row there is a docs in the target after all, but it must be the old one,
        // which its file shows.
        QCOMPARE(m_root->itemExists(target + "/docs"), replacing);
        if (replacing)
            QCOMPARE(contentOf(m_root->getItemByPath(target + "/docs/old.txt")), QByteArray("the one replaced"));
        for (auto it = contents.cbegin(); it != contents.cend(); ++it)
            QCOMPARE(contentOf(m_root->getItemByPath("A/" + it.key())), it.value());
        // No encrypted original is missing in the old vault, and no copy is left over in the new
        // one.
        QCOMPARE(vaultFiles(a->getPhysicalPath()), oldFiles);
        QCOMPARE(vaultFiles(b->getPhysicalPath()), newFiles);

        // On the disk as it was left, and after both vaults saved again.
        const auto checkFreshLoads = [&] {
            VYRVault oldFromDisk(nullptr, QString(), a->getPhysicalPath(), 3, a->getKey());
            oldFromDisk.setVersion(a->getVersion());
            QCOMPARE(oldFromDisk.load(), 0);
            for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
                VYRItemContainer *in = &oldFromDisk;
                const QStringList parts = it.key().split('/');
                // Goes through the folders only: for docs/sub/four.txt it steps into docs and sub,
                // and the last part is looked up as the file. A missing folder ends the loop with
                // null.
                for (int i = 0; i + 1 < parts.size() && in; ++i) {
                    in = qobject_cast<VYRItemContainer *>(in->findChild(parts.at(i)));
                    // Each folder has an index of its own and comes unloaded from its parent's, so
                    // it is loaded before the next name is looked up.
                    if (in && !in->isLoaded())
                        QCOMPARE(in->load(), 0);
                }
                QVERIFY2(in, qPrintable(it.key()));
                QCOMPARE(contentOf(in->findChild(parts.last())), it.value());
            }
            oldFromDisk.unload();
            VYRVault newFromDisk(nullptr, QString(), b->getPhysicalPath(), 2, b->getKey());
            newFromDisk.setVersion(b->getVersion());
            QCOMPARE(newFromDisk.load(), 0);
            auto *loadedInbox = qobject_cast<VYRItemContainer *>(newFromDisk.findChild("inbox"));
            QVERIFY(loadedInbox);
            QCOMPARE(loadedInbox->load(), 0);
            QCOMPARE(contentOf(loadedInbox->findChild("kept.txt")), QByteArray("already there"));
            // The target holds what it held: the folder it was to replace, or nothing of that name.
            VYRItemContainer *loadedTarget = target == "B" ? static_cast<VYRItemContainer *>(&newFromDisk) : loadedInbox;
            // The inbox alone, or also the docs that was to be replaced; kept.txt and docs count
            // in the same way in the inbox.
            QCOMPARE(newFromDisk.getCount(), 1 + (replacing && target == "B" ? 1 : 0));
            QCOMPARE(loadedInbox->getCount(), 1 + (replacing && target != "B" ? 1 : 0));
            auto *old = qobject_cast<VYRItemContainer *>(loadedTarget->findChild("docs"));
            QCOMPARE(old != nullptr, replacing);
            if (old) {
                QCOMPARE(old->load(), 0);
                QCOMPARE(old->getCount(), 1);
                QCOMPARE(contentOf(old->findChild("old.txt")), QByteArray("the one replaced"));
            }
            newFromDisk.unload();
        };
        checkFreshLoads();
        // A failed check inside the lambda leaves only the lambda, so the test has to ask for
        // itself whether to go on.
        if (QTest::currentTestFailed())
            return;
        // Saving again would write out whatever the undone move had left wrong in memory, so the
        // disk is checked a second time.
        QCOMPARE(a->save(), 0);
        QCOMPARE(b->save(), 0);
        QCOMPARE(vaultFiles(b->getPhysicalPath()), newFiles);
        checkFreshLoads();
        if (replacing && !QTest::currentTestFailed()) {
            // Once the new vault can be written, the move replaces the folder
            // there, whose files go with the save that no longer names them.
            const QString oldContent =
                static_cast<VYRFile *>(m_root->getItemByPath(target + "/docs/old.txt"))->getFullPhysicalFileName();
            // The path of the old file was taken before this, since the item can no longer be
            // reached through the tree afterwards.
            QVERIFY(m_root->moveItem("A/docs", target));
            QCOMPARE(m_root->getItemByPath(target + "/docs"), static_cast<VYRItem *>(docs));
            QVERIFY(!m_root->itemExists(target + "/docs/old.txt"));
            QCOMPARE(b->save(), 0);
            QVERIFY(!QFileInfo::exists(oldContent));
            for (auto it = contents.cbegin(); it != contents.cend(); ++it)
                QCOMPARE(contentOf(m_root->getItemByPath(target + "/" + it.key())), it.value());
        }
        // Done here and not left to init(), so that the vaults are let go before the small disk
        // below them is unmounted.
        m_root->unloadChildren();
    }

    void vaultInfoFromVersionFile()
    {
        VYRVault *vault = m_root->addVault("Versioned", folder("versioned"), 2, VYRKey());
        QCOMPARE(vault->saveVaultVersion(), 0);
        QUuid id;
        QString name = "untouched";
        int cipherId = -1;
        // Needs no key: the id, name and cipher of a vault can be read before it is opened.
        QCOMPARE(VYRFileSystem::getVaultInfo(vault->getVersionFileName(), id, name, cipherId), 0);
        QCOMPARE(id, vault->getId());
        QCOMPARE(name, QString("Versioned"));
        QCOMPARE(cipherId, 2);

        QUuid none;
        QString kept = "kept";
        int keptCipher = 7;
        QCOMPARE(VYRFileSystem::getVaultInfo(m_base + "/missing/version.dat", none, kept, keptCipher), 1);
        // Six bytes are too few for what the file has to hold. As with the missing file the answer
        // is 1, and the caller's name and cipher keep their values.
        QVERIFY(writeText(m_base + "/short/version.dat", QByteArray(6, '\0')));
        QCOMPARE(VYRFileSystem::getVaultInfo(m_base + "/short/version.dat", none, kept, keptCipher), 1);
        QCOMPARE(kept, QString("kept"));
        QCOMPARE(keptCipher, 7);
    }
};

// Runs without a window system. The include after it brings in the generated code for the test
// class, which is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_filesystem.moc"
