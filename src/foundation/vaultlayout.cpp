/*
 * Turns ids, versions and generations into vault path strings by plain concatenation, and
 * recognises the same names again with anchored patterns. Builders and recognisers have to stay in
 * step: a changed name format needs the matching pattern changed too. A save's temporary goes from
 * a builder here to installedName, which maps it back to its target. Only the two checks at the
 * end look at the disk.
 */
#include "vaultlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Brendle {

namespace {

QString hexName(const QUuid &id)
{
    // Id128 gives 32 lower-case hex digits without braces or hyphens, the form the patterns below
    // expect.
    return id.toString(QUuid::Id128);
}

const QString &vaultFileNames(int i)
{
    // The index is not checked, so kVaultFileCount must equal the number of names listed here.
    static const QString names[] = {VaultLayout::indexName(), VaultLayout::versionName(),
                                    VaultLayout::keyChainName()};
    return names[i];
}
constexpr int kVaultFileCount = 3;

} // namespace

bool VaultLayout::hasFolder() const
{
    return QDir::isAbsolutePath(m_folder);
}

QString VaultLayout::file(const QString &relative) const
{
    return m_folder + QLatin1Char('/') + relative;
}

QString VaultLayout::relativeOf(const QString &path) const
{
    // The slash belongs to the prefix: with the folder /a/v, the path /a/v2/x is not taken for one
    // below it.
    const QString prefix = m_folder + QLatin1Char('/');
    return path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
}

QString VaultLayout::syncStateName(const QUuid &peer)
{
    return hexName(peer) + QStringLiteral(".sync");
}

QString VaultLayout::journalName(quint64 generation)
{
    return QStringLiteral("journal.") + QString::number(generation);
}

bool VaultLayout::isJournalName(const QString &name, quint64 *generation)
{
    // Decimal without a leading zero, so one generation has one name.
    static const QRegularExpression pattern(QStringLiteral("^journal\\.([1-9][0-9]{0,18})$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    // At most 19 digits get here, and 9999999999999999999 still fits in 64 bits. The name
    // journal.0 has already been refused by the pattern.
    const quint64 g = m.captured(1).toULongLong(&ok);
    if (!ok)
        return false;
    if (generation)
        *generation = g;
    return true;
}

QString VaultLayout::contentFile(const QUuid &id) const
{
    const QString name = hexName(id);
    return m_folder + QLatin1Char('/') + name.left(2) + QLatin1Char('/') + name;
}

QString VaultLayout::folderOf(const QString &belowPath)
{
    const int file = belowPath.lastIndexOf(QLatin1Char('/'));
    // For /v/ab/0123 the slashes found are at 5 and 2, leaving /v. The test for file > 0 matters
    // because a start of -1 would make lastIndexOf search from the end again.
    const int folder = file > 0 ? belowPath.lastIndexOf(QLatin1Char('/'), file - 1) : -1;
    return folder > 0 ? belowPath.left(folder) : QString();
}

QString VaultLayout::folderIndexFile(const QUuid &id, int version) const
{
    const QString name = hexName(id);
    const QString folder = version < 3 ? name.left(2) : indexFolderName();
    return m_folder + QLatin1Char('/') + folder + QLatin1Char('/') + name;
}

QString VaultLayout::folderIndexTemporary(const QString &indexPath)
{
    return indexPath + QLatin1String(".tmp");
}

QString VaultLayout::newIndexTemporary() const
{
    // toString() without a format keeps braces and hyphens, which tells this temporary from a
    // folder index's in installedName.
    return m_folder + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".tmp");
}

QString VaultLayout::installedName(const QString &relativeTemporary)
{
    static const QRegularExpression folderIndex(
        QStringLiteral("^((?:[0-9a-f]{2}|idx)/[0-9a-f]{32})\\.tmp$"));
    static const QRegularExpression vaultIndex(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\.tmp$"));
    const QRegularExpressionMatch m = folderIndex.match(relativeTemporary);
    // A folder index temporary carries its target's name, so dropping .tmp is enough; the random
    // name of the other kind says nothing, hence the fixed answer.
    if (m.hasMatch())
        return m.captured(1);
    if (vaultIndex.match(relativeTemporary).hasMatch())
        return indexName();
    return QString();
}

bool VaultLayout::isRemovableName(const QString &relative)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-9a-f]{2}|idx)/[0-9a-f]{32}$"));
    return pattern.match(relative).hasMatch();
}

bool VaultLayout::isFolderIndexName(QLatin1String name)
{
    // Asked for every entry of the folder at each look: no pattern.
    if (name.size() != 32)
        return false;
    for (const char c : name) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool VaultLayout::isOwnTemporary(const QString &name, bool inIndexFolder)
{
    static const QRegularExpression top(QStringLiteral(
        "^(?:\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}"
        "|(?:synclist\\.dat|[0-9a-f]{32}\\.sync)\\.[0-9a-f]{32})\\.tmp$"));
    static const QRegularExpression idx(QStringLiteral("^[0-9a-f]{32}\\.tmp$"));
    return (inIndexFolder ? idx : top).match(name).hasMatch();
}

bool VaultLayout::holdsVaultFiles() const
{
    // One file is enough here: a folder with only keychain.dat gives true, but false in
    // holdsEveryVaultFile.
    for (int i = 0; i < kVaultFileCount; ++i) {
        if (QFileInfo::exists(file(vaultFileNames(i))))
            return true;
    }
    return false;
}

bool VaultLayout::holdsEveryVaultFile() const
{
    for (int i = 0; i < kVaultFileCount; ++i) {
        if (!QFileInfo::exists(file(vaultFileNames(i))))
            return false;
    }
    return true;
}

} // namespace Brendle
