// The replay of the journal of record changes at a load keeps the tree's
// rules whatever an entry sealed with the vault's key says: one name per
// folder (in any case), one place per item, no folder below itself or
// deeper than folders go, names as a name is given now. What would break
// them is left out; the rest of the journal is applied.

#include "appglobals.h"
#include "indexcodec.h"
#include "namelimit.h"
#include "testfiles.h"
#include "treelimits.h"
#include "vaultlayout.h"
#include "vaultrecordjournal.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
using Entries = QList<VaultRecordJournal::Entry>;

// A record as an index holds it.
QByteArray recordOf(int kind, const QString &name, const QUuid &id)
{
    Brendle::IndexCodec::Record r;
    r.kind = kind;
    r.name = name;
    r.id = id;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Brendle::IndexCodec::setFormat(out);
    Brendle::IndexCodec::writeRecord(out, r, 3);
    return bytes;
}

VaultRecordJournal::Entry entryOf(const QList<QUuid> &chain, int kind, const QString &name, const QUuid &id)
{
    VaultRecordJournal::Entry e;
    e.chain = chain;
    e.upserts.append({int(chain.size()), recordOf(kind, name, id)});
    return e;
}

// Every path of the tree below container (folders end in "/"); false when
// a name is there twice in a folder (in any case) or an item twice.
bool walk(VYRItemContainer *container, const QString &path, QSet<QUuid> *ids, QStringList *paths)
{
    container->getCount(); // reads the folder's index
    QSet<QString> names;
    for (VYRItem *child : container->children()) {
        const QString childPath = path + QLatin1Char('/') + child->getName();
        if (names.contains(child->getName().toCaseFolded()) || ids->contains(child->getId())) {
            qWarning() << "twice:" << childPath;
            return false;
        }
        names << child->getName().toCaseFolded();
        *ids << child->getId();
        if (auto *sub = qobject_cast<VYRItemContainer *>(child)) {
            *paths << childPath + QLatin1Char('/');
            if (!walk(sub, childPath, ids, paths))
                return false;
        } else {
            *paths << childPath;
        }
    }
    return true;
}
} // namespace

class TestJournalReplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void replayKeepsTheTreeSound_data();
    void replayKeepsTheTreeSound();
    void replayKeepsTheDepth();
    void changesReplay_data();
    void changesReplay();
    void writesAfterACopy_data();
    void writesAfterACopy();
    void replayLearnsAFolderWithAnIndexOfItsOwn();

private:
    QUuid idOf(const QString &path) const { return m_ids.value(path); }
    // The ids of the saved folders from the vault's child down to path.
    QList<QUuid> chainOf(const QString &path) const
    {
        QList<QUuid> chain;
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (int i = 0; i < parts.size(); ++i)
            chain << idOf(QLatin1Char('/') + QStringList(parts.mid(0, i + 1)).join(QLatin1Char('/')));
        return chain;
    }
    // The entries as the journal over the vault's index.dat, then a load
    // and every path of its tree in *paths; false when a step failed or
    // the tree breaks a rule.
    bool replayed(const Entries &entries, QStringList *paths);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_folder;
    VYRKey m_key = VYRKey::fromBytes(QByteArray(VYRKey::Size, 'r'));
    QHash<QString, QUuid> m_ids; // of the saved tree, by path ("" the vault)
    QStringList m_saved;         // its paths, as walk() gives them
};

void TestJournalReplay::initTestCase()
{
    MountType.store(MountNone);
    VYRLogger::setLevel(LogLevel::Error);
}

void TestJournalReplay::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(m_folder));
    VYRVault vault(nullptr, QStringLiteral("Replay"), m_folder, 1, m_key);
    vault.setVersion(3);
    vault.setId(QUuid::createUuid());
    vault.setLocationType(VaultLocationLocal);
    vault.setLoaded(true);
    m_ids.clear();
    m_ids.insert(QString(), vault.getId());
    const auto add = [&](VYRItemContainer *folder, const QString &path) {
        const QString source = m_dir->filePath(QStringLiteral("src"));
        QVERIFY(TestFiles::writeAll(source, path.toUtf8()));
        VYRFile *file = folder->addFile(source);
        QVERIFY(file);
        file->encrypt(source);
        file->setName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        m_ids.insert(path, file->getId());
    };
    VYRFolder *docs = vault.addFolder(QStringLiteral("Docs"));
    VYRFolder *sub = vault.addFolder(QStringLiteral("Sub"));
    VYRFolder *deep = sub->addFolder(QStringLiteral("Deep"));
    m_ids.insert(QStringLiteral("/Docs"), docs->getId());
    m_ids.insert(QStringLiteral("/Sub"), sub->getId());
    m_ids.insert(QStringLiteral("/Sub/Deep"), deep->getId());
    add(docs, QStringLiteral("/Docs/a.txt"));
    add(docs, QStringLiteral("/Docs/other.txt"));
    add(sub, QStringLiteral("/Sub/b.txt"));
    add(deep, QStringLiteral("/Sub/Deep/c.txt"));
    QCOMPARE(vault.saveVaultVersion(), 0);
    QCOMPARE(vault.save(), 0);
    QSet<QUuid> ids;
    m_saved.clear();
    QVERIFY(walk(&vault, QString(), &ids, &m_saved));
    vault.unload();
}

bool TestJournalReplay::replayed(const Entries &entries, QStringList *paths)
{
    const Brendle::VaultLayout layout(m_folder);
    {
        VaultRecordJournal writer;
        writer.start(layout, m_key, VaultRecordJournal::digestOf(layout.indexFile()), 0);
        for (const VaultRecordJournal::Entry &e : entries) {
            if (writer.append(e) != 0)
                return false;
        }
    }
    VYRVault vault(nullptr, QString(), m_folder, 1, m_key);
    if (vault.readVaultVersion() != 0 || vault.load() != 0)
        return false;
    QSet<QUuid> ids;
    const bool sound = walk(&vault, QString(), &ids, paths);
    vault.unload();
    return sound;
}

void TestJournalReplay::replayKeepsTheTreeSound_data()
{
    // Each row's entries, as "folder|kind|name|id" (the folder a saved
    // one, the id a saved item's path or "new" for one fresh id), after a
    // control entry of a new file in /Sub; then what the load shows besides
    // the saved paths and the control ("-": a saved path it no longer has).
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("added");
    const QString longName = QString(Brendle::MaxNameBytes + 1, QLatin1Char('x'));
    QTest::newRow("a new item, another's name in another case")
        << QStringList{"/Docs|file|A.TXT|new"} << QStringList();
    QTest::newRow("a rename to another child's name in another case")
        << QStringList{"/Docs|file|A.txt|/Docs/other.txt"} << QStringList();
    QTest::newRow("an item of another folder") << QStringList{"/Docs|file|b.txt|/Sub/b.txt"} << QStringList();
    QTest::newRow("an item of a folder no entry reaches")
        << QStringList{"/Docs|file|c.txt|/Sub/Deep/c.txt"} << QStringList();
    QTest::newRow("a folder of another folder")
        << QStringList{"/Docs|folder|Deep|/Sub/Deep"} << QStringList();
    QTest::newRow("a folder moved below itself")
        << QStringList{"/Sub/Deep|folder|Sub|/Sub"} << QStringList();
    QTest::newRow("an item with its folder's id") << QStringList{"/Docs|file|self|/Docs"} << QStringList();
    QTest::newRow("an item with the vault's id") << QStringList{"|folder|vault|"} << QStringList();
    QTest::newRow("one new item put in two folders")
        << QStringList{"/Docs|file|n.txt|new", "/Sub|file|n.txt|new"} << QStringList{"/Docs/n.txt"};
    QTest::newRow("a record of another kind than its item")
        << QStringList{"/Docs|folder|a.txt|/Docs/a.txt"} << QStringList();
    QTest::newRow("a new name longer than a name may be")
        << QStringList{"/Docs|file|" + longName + "|new"} << QStringList();
    QTest::newRow("a rename to a name longer than a name may be")
        << QStringList{"/Docs|file|" + longName + "|/Docs/a.txt"} << QStringList();
    QTest::newRow("the name \".\"") << QStringList{"/Docs|file|.|new"} << QStringList();
    QTest::newRow("the name \"..\"") << QStringList{"/Docs|folder|..|new"} << QStringList();
    QTest::newRow("a name with \"/\"") << QStringList{"/Docs|file|a/b|new"} << QStringList();
    QTest::newRow("a name with NUL") << QStringList{QStringLiteral("/Docs|file|a") + QChar(0) + "b|new"}
                                     << QStringList();
    QTest::newRow("an empty name") << QStringList{"/Docs|file||new"} << QStringList();
    // What keeps the rules is applied: a rename in place, a new folder.
    QTest::newRow("a rename to a free name") << QStringList{"/Docs|file|A2.txt|/Docs/a.txt"}
                                             << QStringList{"/Docs/A2.txt", "-/Docs/a.txt"};
    QTest::newRow("a rename in case alone") << QStringList{"/Docs|file|A.TXT|/Docs/a.txt"}
                                            << QStringList{"/Docs/A.TXT", "-/Docs/a.txt"};
    QTest::newRow("a new folder") << QStringList{"/Sub/Deep|folder|E|new"} << QStringList{"/Sub/Deep/E/"};
}

void TestJournalReplay::replayKeepsTheTreeSound()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, added);
    QHash<QString, QUuid> fresh{{QStringLiteral("new"), QUuid::createUuid()}};
    Entries journal;
    // The control: a new file in a folder the row does not touch first.
    journal << entryOf(chainOf(QStringLiteral("/Sub")), VYRFileClass, QStringLiteral("control"), QUuid::createUuid());
    for (const QString &e : qAsConst(entries)) {
        const QStringList f = e.split(QLatin1Char('|'));
        QCOMPARE(f.size(), 4);
        const int kind = f[1] == QLatin1String("folder") ? VYRFolderClass : VYRFileClass;
        const QUuid id = fresh.contains(f[3]) ? fresh.value(f[3]) : idOf(f[3]);
        QVERIFY(!id.isNull());
        journal << entryOf(chainOf(f[0]), kind, f[2], id);
    }
    QStringList paths;
    QVERIFY(replayed(journal, &paths));
    QStringList expected = m_saved;
    expected << QStringLiteral("/Sub/control");
    for (const QString &path : qAsConst(added)) {
        if (path.startsWith(QLatin1Char('-')))
            expected.removeAll(path.mid(1));
        else
            expected << path;
    }
    paths.sort();
    expected.sort();
    QCOMPARE(paths, expected);
}

void TestJournalReplay::changesReplay_data()
{
    // Entries of changes of the tree as they happened, as
    // "remove|folder|id", "move|folder|kind|name|id|from" (into folder from
    // the folder from) and "over|folder|kind|name|id|replaced" (a rename
    // over the item replaced); ids are saved paths or "new". Then what the
    // load shows besides the saved paths ("-": a saved path it no longer
    // has). An entry that would break the tree is left out whole.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("a removal") << QStringList{"remove|/Docs|/Docs/a.txt"} << QStringList{"-/Docs/a.txt"};
    QTest::newRow("a removal replayed over an index that holds it")
        << QStringList{"remove|/Docs|/Docs/a.txt", "remove|/Docs|/Docs/a.txt"} << QStringList{"-/Docs/a.txt"};
    QTest::newRow("a removal of a folder that holds items") << QStringList{"remove||/Sub"} << QStringList();
    QTest::newRow("a removal of an item of another folder")
        << QStringList{"remove|/Docs|/Sub/b.txt"} << QStringList();
    QTest::newRow("a rename over another file")
        << QStringList{"over|/Docs|file|other.txt|/Docs/a.txt|/Docs/other.txt"} << QStringList{"-/Docs/a.txt"};
    QTest::newRow("a move between folders")
        << QStringList{"move|/Sub|file|a2.txt|/Docs/a.txt|/Docs"} << QStringList{"-/Docs/a.txt", "/Sub/a2.txt"};
    QTest::newRow("a folder moved with what it holds")
        << QStringList{"move|/Docs|folder|Deep|/Sub/Deep|/Sub"}
        << QStringList{"-/Sub/Deep/", "-/Sub/Deep/c.txt", "/Docs/Deep/", "/Docs/Deep/c.txt"};
    QTest::newRow("a move replayed over an index that holds it")
        << QStringList{"move|/Sub|file|a2.txt|/Docs/a.txt|/Docs", "move|/Sub|file|a2.txt|/Docs/a.txt|/Docs"}
        << QStringList{"-/Docs/a.txt", "/Sub/a2.txt"};
    QTest::newRow("a move from a folder that does not hold the item")
        << QStringList{"move|/Sub|file|a2.txt|/Docs/a.txt|/Sub/Deep"} << QStringList();
    QTest::newRow("a move to a name the folder has") << QStringList{"move|/Sub|file|B.TXT|/Docs/a.txt|/Docs"}
                                                    << QStringList();
    QTest::newRow("a folder moved below itself")
        << QStringList{"move|/Sub/Deep|folder|Sub|/Sub|"} << QStringList();
}

void TestJournalReplay::changesReplay()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, changed);
    Entries journal;
    for (const QString &line : qAsConst(entries)) {
        const QStringList f = line.split(QLatin1Char('|'));
        VaultRecordJournal::Entry e;
        if (f[0] == QLatin1String("remove")) {
            e.chain = chainOf(f[1]);
            e.removals << idOf(f[2]);
        } else {
            QCOMPARE(f.size(), 6);
            const int kind = f[2] == QLatin1String("folder") ? VYRFolderClass : VYRFileClass;
            e = entryOf(chainOf(f[1]), kind, f[3], idOf(f[4]));
            if (f[0] == QLatin1String("move"))
                e.moves.append({idOf(f[4]), idOf(f[5])});
            else
                e.removals << idOf(f[5]);
        }
        e.change = true;
        journal << e;
    }
    QStringList paths;
    QVERIFY(replayed(journal, &paths));
    QStringList expected = m_saved;
    for (const QString &path : qAsConst(changed)) {
        if (path.startsWith(QLatin1Char('-')))
            expected.removeAll(path.mid(1));
        else
            expected << path;
    }
    paths.sort();
    expected.sort();
    QCOMPARE(paths, expected);
}

void TestJournalReplay::writesAfterACopy_data()
{
    // An fsync's entry holds a copy of a file's bytes; the file was written
    // after it, and a change entry says so. In the boot that wrote them the
    // content file's newer bytes stay (the kill kept the page cache); after
    // a reboot the copy, which was synced, goes back.
    QTest::addColumn<bool>("sameBoot");
    QTest::addColumn<bool>("copyBack");
    QTest::newRow("the same boot") << true << false;
    QTest::newRow("another boot") << false << true;
}

void TestJournalReplay::writesAfterACopy()
{
    QFETCH(bool, sameBoot);
    QFETCH(bool, copyBack);
    if (sameBoot && VaultRecordJournal::bootId().isEmpty())
        QSKIP("the machine's boot id cannot be read");
    const Brendle::VaultLayout layout(m_folder);
    const QUuid id = idOf(QStringLiteral("/Docs/a.txt"));
    const QString contentFile = layout.contentFile(id);
    QFile f(contentFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    f.close();
    QByteArray copy = now;
    copy[copy.size() - 1] = char(copy.at(copy.size() - 1) ^ 0x55);
    VaultRecordJournal::Entry fsynced = entryOf({idOf(QStringLiteral("/Docs"))}, VYRFileClass,
                                                QStringLiteral("a.txt"), id);
    fsynced.contents.append({id, copy});
    VaultRecordJournal::Entry written = entryOf({idOf(QStringLiteral("/Docs"))}, VYRFileClass,
                                                QStringLiteral("a.txt"), id);
    written.change = true;
    written.written << id;
    written.boot = sameBoot ? VaultRecordJournal::bootId() : QByteArray(16, '\x7f');
    QStringList paths;
    QVERIFY(replayed({fsynced, written}, &paths));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), copyBack ? copy : now);
}

// One entry that makes folders as deep as folders go and one more below
// the deepest: that one is left out, a file there is not.
void TestJournalReplay::replayKeepsTheDepth()
{
#if defined(__SANITIZE_THREAD__)
    QSKIP("a save of a tree this deep holds more nested locks than the thread checker follows");
#endif
    VaultRecordJournal::Entry e;
    for (int level = 0; level < Brendle::MaxFolderDepth; ++level) {
        e.chain << QUuid::createUuid();
        e.upserts.append({level, recordOf(VYRFolderClass, QStringLiteral("d"), e.chain.last())});
    }
    e.upserts.append({Brendle::MaxFolderDepth, recordOf(VYRFolderClass, QStringLiteral("below"), QUuid::createUuid())});
    e.upserts.append({Brendle::MaxFolderDepth, recordOf(VYRFileClass, QStringLiteral("leaf"), QUuid::createUuid())});
    QStringList paths;
    QVERIFY(replayed({e}, &paths));
    const QString deepest = QStringLiteral("/d").repeated(Brendle::MaxFolderDepth);
    QVERIFY(paths.contains(deepest + QStringLiteral("/leaf")));
    QVERIFY(paths.contains(deepest + QLatin1Char('/')));
    QCOMPARE(paths.size(), m_saved.size() + Brendle::MaxFolderDepth + 1);
}

// A folder the journal brings back whose index is in place while the
// vault's index.dat does not name it (a save that put some indexes in
// place and not the vault's): what that index holds is in the tree, and a
// later entry cannot put one of its items in another folder.
void TestJournalReplay::replayLearnsAFolderWithAnIndexOfItsOwn()
{
    const Brendle::VaultLayout layout(m_folder);
    QUuid goneId, itemId;
    QByteArray goneIndex;
    {
        VYRVault vault(nullptr, QString(), m_folder, 1, m_key);
        QCOMPARE(vault.readVaultVersion(), 0);
        QCOMPARE(vault.load(), 0);
        VYRFolder *gone = vault.addFolder(QStringLiteral("Gone"));
        const QString source = m_dir->filePath(QStringLiteral("g"));
        QVERIFY(TestFiles::writeAll(source, "g"));
        VYRFile *file = gone->addFile(source);
        QVERIFY(file);
        file->encrypt(source);
        goneId = gone->getId();
        itemId = file->getId();
        QCOMPARE(vault.save(), 0);
        goneIndex = TestFiles::readAll(layout.folderIndexFile(goneId, 3));
        QVERIFY(!goneIndex.isEmpty());
        QVERIFY(vault.deleteItem(QStringLiteral("Gone")));
        QCOMPARE(vault.save(), 0);
        vault.waitForRemovals();
        vault.unload();
    }
    QVERIFY(TestFiles::writeAll(layout.folderIndexFile(goneId, 3), goneIndex));
    const QList<QUuid> docs{idOf(QStringLiteral("/Docs"))};
    const QList<QUuid> sub{idOf(QStringLiteral("/Sub"))};
    const Entries journal{entryOf(sub, VYRFileClass, QStringLiteral("control"), QUuid::createUuid()),
                          entryOf(docs, VYRFolderClass, QStringLiteral("Gone"), goneId),
                          entryOf(sub, VYRFileClass, QStringLiteral("g2"), itemId)};
    QStringList paths;
    QVERIFY(replayed(journal, &paths));
    QVERIFY2(paths.contains(QStringLiteral("/Docs/Gone/g")), qPrintable(paths.join(' ')));
    QVERIFY(!paths.contains(QStringLiteral("/Sub/g2")));
}

QTEST_GUILESS_MAIN(TestJournalReplay)
#include "tst_journalreplay.moc"
