/*
 * Checks that index data written by IndexCodec reads back the same and that damaged data is
 * refused. The helpers build fixed vault fields and three records, indexStream() writes them one
 * after another, frame() packs the stream for a version, and unframe() or a Reader unpacks it
 * again. Versions 1 and 2 store the stream as it is, while version 3 adds a length and
 * compression, so the same damage shows at different stages. The last test compares literal bytes,
 * because a round trip can't notice a layout change made to writer and reader alike.
 */
#include "indexcodec.h"

#include <QtEndian>
#include <QtTest>

using Brendle::IndexCodec;

namespace {
// The tests write these fields and skip over them but never compare them one by one. Their encoded
// length matters, as it marks where the first record begins.
IndexCodec::VaultFields vaultFields()
{
    IndexCodec::VaultFields f;
    f.location = 3;
    f.name = QStringLiteral("Tresor \u00dcber");
    f.created = QDateTime(QDate(2019, 3, 1), QTime(17, 5, 9, 123), Qt::UTC);
    f.modified = QDateTime(QDate(2021, 7, 2), QTime(8, 0, 0, 1), Qt::UTC);
    return f;
}

// The values are picked to expose narrow types: sizes above 4294967295 need more than 32 bits, the
// hash has its top bit set, and the times carry milliseconds. Each value changes with i, so
// records read in the wrong order don't match.
QList<IndexCodec::Record> records()
{
    QList<IndexCodec::Record> list;
    for (int i = 0; i < 3; ++i) {
        IndexCodec::Record r;
        r.kind = i == 1 ? IndexCodec::FolderRecord : IndexCodec::FileRecord;
        r.parentPath = QStringLiteral("Tresor \u00dcber/Docs");
        // The last name holds a character beyond U+FFFF, which takes two UTF-16 units, so a length
        // counted in characters comes out too short.
        r.name = i == 2 ? QStringLiteral("\u65e5\u672c \U0001F600.txt") : QStringLiteral("item %1").arg(i);
        r.id = QUuid(0x12345678u + i, 0x1234, 0x5678, 1, 2, 3, 4, 5, 6, 7, 8);
        r.size = 5000000000LL + i;
        r.diskSize = r.size + 512;
        r.created = StoredDateTime(QDateTime::fromMSecsSinceEpoch(1600000000123LL + i, Qt::UTC));
        r.modified = StoredDateTime(QDateTime::fromMSecsSinceEpoch(1600000999123LL + i, Qt::UTC));
        r.hash = 0xdeadbe00u + i;
        list.append(r);
    }
    return list;
}

// Callers use the length of these bytes as the offset of the first record within the whole stream.
QByteArray vaultFieldBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    IndexCodec::setFormat(out);
    IndexCodec::writeVaultFields(out, vaultFields());
    return bytes;
}

// index.dat's stream: the vault's fields, then the records.
QByteArray indexStream(int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    IndexCodec::setFormat(out);
    IndexCodec::writeVaultFields(out, vaultFields());
    for (const IndexCodec::Record &r : records())
        IndexCodec::writeRecord(out, r, version);
    return bytes;
}

// The first argument is the record read back and the second the one written. Before version 3 the
// hash must read as 0, not as the value written. Records from readRecord() are compared without
// their parent path, hence withParent.
bool sameRecord(const IndexCodec::Record &a, const IndexCodec::Record &b, int version, bool withParent)
{
    return a.kind == b.kind && (!withParent || a.parentPath == b.parentPath) && a.name == b.name && a.id == b.id
           && a.size == b.size && a.diskSize == b.diskSize && a.created.toDateTime() == b.created.toDateTime()
           && a.modified.toDateTime() == b.modified.toDateTime() && a.hash == (version > 2 ? b.hash : 0u);
}
}

class TestIndexCodec : public QObject
{
    Q_OBJECT
private slots:
    void payloads_data();
    void payloads();
    void emptyAndForeignPayloads_data();
    void emptyAndForeignPayloads();
    void recordReadersAgree_data();
    void recordReadersAgree();
    void knownBytes();
};

void TestIndexCodec::payloads_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("framed");  // unframe succeeds
    QTest::addColumn<bool>("readable"); // and every record reads back
    // Four rows for each version. With a flipped bit, version 1 expects framed true and readable
    // false, while version 3 expects false for both because unframe() already refuses it.
    for (int v = 1; v <= 3; ++v) {
        const bool compressed = v >= 3;
        QTest::addRow("v%d good", v) << v << "none" << true << true;
        // Versions 1 and 2 have no frame: the damage shows in the records.
        QTest::addRow("v%d truncated", v) << v << "truncate" << !compressed << false;
        QTest::addRow("v%d bit flipped", v) << v << "flip" << !compressed << false;
        QTest::addRow("v%d byte appended", v) << v << "append" << !compressed << false;
    }
}

void TestIndexCodec::payloads()
{
    QFETCH(int, version);
    QFETCH(QString, damage);
    QFETCH(bool, framed);
    QFETCH(bool, readable);

    const QByteArray stream = indexStream(version);
    QByteArray payload = IndexCodec::frame(stream, version);
    // frame() must hand back the stream unchanged for versions 1 and 2 and must change it for
    // version 3.
    QCOMPARE(payload == stream, version < 3);
    if (damage == QLatin1String("truncate")) {
        // Without a frame, the five missing bytes come from the end of the last record, so the
        // first two still read back and the third fails.
        payload.chop(5);
    } else if (damage == QLatin1String("flip")) {
        // The first record's kind without a frame; inside the deflate data
        // with one.
        const int at = version < 3 ? vaultFieldBytes().size() : payload.size() / 2;
        // Without a frame this turns the first record's kind from 00000001 into 80000001, which is
        // no known kind, so reading stops at the first record.
        payload[at] = char(payload[at] ^ 0x80);
    } else if (damage == QLatin1String("append")) {
        // Without a frame the extra byte is left after the third record. The reader is then not at
        // its end, tries a fourth record and fails.
        payload.append('\0');
    }

    QByteArray plain;
    QCOMPARE(IndexCodec::unframe(payload, version, &plain), framed);
    if (!framed) {
        // A refused payload must leave no partly inflated bytes in the output.
        QVERIFY(plain.isEmpty());
    } else if (damage == QLatin1String("none")) {
        QCOMPARE(plain, stream);
    }

    // Piece by piece, the same bytes and the same verdict.
    IndexCodec::Reader reader(payload, version);
    // more() returns false both at the end of the data and on damage, so the loop stops either way
    // and damaged() has to be asked which it was.
    while (reader.more(7)) {
    }
    const QByteArray pieces(reader.data(), reader.size());
    QCOMPARE(reader.damaged(), !framed);
    if (framed)
        QCOMPARE(pieces, plain);

    if (!framed)
        return;
    StoredBytesReader in(plain.constData(), plain.size());
    bool ok = IndexCodec::skipVaultFields(in);
    const QList<IndexCodec::Record> want = records();
    int count = 0;
    while (ok && !in.atEnd()) {
        IndexCodec::Record r;
        // The count is checked before want[count] is used, so a surplus record ends the loop as a
        // failure and doesn't index past the list.
        ok = IndexCodec::readRecord(in, version, &r) && count < want.size()
             && sameRecord(r, want[count], version, false);
        ++count;
    }
    // Reading without an error is not enough: a stream that ends cleanly after two records must
    // fail as well, hence the count.
    QCOMPARE(ok && count == want.size(), readable);
}

void TestIndexCodec::emptyAndForeignPayloads_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QByteArray>("stream");
    const QByteArray text = QByteArrayLiteral("records");
    QByteArray emptyBlock(8, '\0');
    // Eight bytes in all: the big-endian length 4, then the four zero bytes that stand for
    // compressed empty data.
    emptyBlock[3] = 4; // a QByteArray of four zero bytes
    QTest::newRow("empty stream") << 3 << emptyBlock << true << QByteArray();
    QTest::newRow("framed empty stream") << 3 << IndexCodec::frame(QByteArray(), 3) << true << QByteArray();
    // The size field of the compression is a hint to the inflation, as to
    // qUncompress; the data decides.
    QByteArray zeroSize = IndexCodec::frame(text, 3);
    // Bytes 0 to 3 are the length of the block and bytes 4 to 7 the size that qCompress() puts
    // before its stream; only the second is cleared.
    zeroSize[4] = zeroSize[5] = zeroSize[6] = zeroSize[7] = 0;
    QTest::newRow("size field zero") << 3 << zeroSize << true << text;
    QByteArray zeroSizeDamaged = zeroSize;
    // The third byte from the end lies in the four-byte checksum that closes the zlib stream, so
    // the text inflates correctly and only the checksum gives the damage away.
    zeroSizeDamaged[zeroSize.size() - 3] = char(zeroSizeDamaged[zeroSize.size() - 3] ^ 0x55);
    QTest::newRow("size field zero, damaged data") << 3 << zeroSizeDamaged << false << QByteArray();
    // The block length 3 matches the three bytes that follow, but they are too few for the
    // four-byte size field.
    QTest::newRow("block shorter than its size field") << 3 << QByteArray::fromHex("00000003000000") << false
                                                      << QByteArray();
    QTest::newRow("no block at all") << 3 << QByteArray() << false << QByteArray();
    // QDataStream writes this length for a null QByteArray, which is not the same as an empty one
    // and is refused.
    QTest::newRow("null block") << 3 << QByteArray::fromHex("ffffffff") << false << QByteArray();
    QTest::newRow("version 0") << 0 << text << false << QByteArray();
    // The payload is a valid version 3 one, so only the version number can be the reason for the
    // refusal.
    QTest::newRow("version 4") << 4 << IndexCodec::frame(text, 3) << false << QByteArray();
    QTest::newRow("empty version 2 stream") << 2 << QByteArray() << true << QByteArray();
}

void TestIndexCodec::emptyAndForeignPayloads()
{
    QFETCH(int, version);
    QFETCH(QByteArray, payload);
    QFETCH(bool, framed);
    QFETCH(QByteArray, stream);
    // The output starts with other content, so a call that fails without clearing it is noticed.
    QByteArray plain = "left over";
    QCOMPARE(IndexCodec::unframe(payload, version, &plain), framed);
    QCOMPARE(plain, stream);
    IndexCodec::Reader reader(payload, version);
    while (reader.more(3)) {
    }
    QCOMPARE(reader.damaged(), !framed);
    if (framed)
        QCOMPARE(QByteArray(reader.data(), reader.size()), stream);
}

void TestIndexCodec::recordReadersAgree_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("known");
    for (int v = 1; v <= 3; ++v) {
        QTest::addRow("v%d file", v) << v << qint32(IndexCodec::FileRecord) << true;
        QTest::addRow("v%d folder", v) << v << qint32(IndexCodec::FolderRecord) << true;
        // A record of kind 3 can be written, and the stream reader takes it, but the byte reader
        // must refuse it.
        QTest::addRow("v%d vault kind", v) << v << qint32(3) << false;
    }
}

// The stream reader (version 1 and the vault's head) and the byte reader
// (folder indexes, the backup's check) read one record alike.
void TestIndexCodec::recordReadersAgree()
{
    QFETCH(int, version);
    QFETCH(qint32, kind);
    QFETCH(bool, known);
    // The third record has the name with the two-unit character, which both readers must measure
    // alike.
    IndexCodec::Record r = records().at(2);
    r.kind = kind;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        IndexCodec::setFormat(out);
        IndexCodec::writeRecord(out, r, version);
    }
    QDataStream in(bytes);
    IndexCodec::setFormat(in);
    IndexCodec::Record a;
    // The head must be read first, as it comes first in the stream: 4 bytes of kind, 4 of path
    // length and 32 for the path's 16 characters, so the fields start at offset 40.
    QVERIFY(IndexCodec::readRecordHead(in, &a.kind, &a.parentPath));
    QVERIFY(IndexCodec::readRecordFields(in, version, &a));
    QVERIFY(in.atEnd());
    QVERIFY(sameRecord(a, r, version, true));

    StoredBytesReader bytesIn(bytes.constData(), bytes.size());
    IndexCodec::Record b;
    QCOMPARE(IndexCodec::readRecord(bytesIn, version, &b), known);
    if (known) {
        QVERIFY(bytesIn.atEnd());
        QVERIFY(sameRecord(b, r, version, false));
    }
    // The fields alone, as an item takes new ones through its reader.
    QCOMPARE(IndexCodec::recordFields(r, version), bytes.mid(4 + 4 + 2 * r.parentPath.size()));

    // Cut anywhere, neither reader takes it.
    for (int cut = 1; cut < bytes.size(); cut += 5) {
        // The cuts are at 1, 6, 11 and so on, which puts them at varying places inside the fields.
        // The stream is given a shortened copy of the bytes.
        QDataStream shortIn(bytes.left(cut));
        IndexCodec::setFormat(shortIn);
        IndexCodec::Record c;
        const bool head = IndexCodec::readRecordHead(shortIn, &c.kind, &c.parentPath);
        // The fields are read only when the head was complete; the record may fail at either step
        // but must not pass both.
        QVERIFY(!(head && IndexCodec::readRecordFields(shortIn, version, &c)));
        // This reader gets the full buffer with a smaller length, so it has to respect the length
        // it is given, although more bytes follow in memory.
        StoredBytesReader shortBytes(bytes.constData(), cut);
        QVERIFY(!IndexCodec::readRecord(shortBytes, version, &c));
    }
}

// The layout itself: what a reader of another program would rely on.
void TestIndexCodec::knownBytes()
{
    // The created and modified times are left unset on purpose, because the size check below
    // counts on the encoding of null times.
    IndexCodec::Record r;
    r.kind = IndexCodec::FileRecord;
    r.parentPath = QStringLiteral("V");
    r.name = QStringLiteral("a");
    r.id = QUuid(0x01020304u, 0x0506, 0x0708, 9, 10, 11, 12, 13, 14, 15, 16);
    r.size = 2;
    r.diskSize = 514;
    r.hash = 0x0a0b0c0du;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        IndexCodec::setFormat(out);
        IndexCodec::writeRecord(out, r, 3);
    }
    // Strings are stored as a length in bytes, not characters, followed by big-endian UTF-16, so
    // the single letter V is 00000002 0056. The disk size 514 appears as 0202 at the end.
    const QByteArray head = QByteArray::fromHex("00000001" "00000002" "0056" "00000002" "0061"
                                                "0102030405060708090a0b0c0d0e0f10"
                                                "0000000000000002" "0000000000000202");
    QVERIFY(bytes.startsWith(head));
    // The head is 48 bytes, each null time takes 13 (8 for the date, 4 for the time, 1 for the
    // time spec) and the hash 4, so the record is 48 + 26 + 4 = 78 bytes long.
    QVERIFY(bytes.endsWith(QByteArray::fromHex("0a0b0c0d")));
    // Null times: Qt 5.9's form of QDateTime() twice.
    QCOMPARE(bytes.size(), head.size() + 2 * 13 + 4);

    // A version 3 payload: a big-endian length, then qCompress's own form.
    const QByteArray stream = indexStream(3);
    // The last two arguments reserve 4 bytes in front of the payload and 12 behind it. They must
    // come back as zeros, and they are cut off below before the frame itself is checked.
    const QByteArray payload = IndexCodec::frame(stream, 3, 4, 12);
    QCOMPARE(payload.left(4), QByteArray(4, '\0'));
    QCOMPARE(payload.right(12), QByteArray(12, '\0'));
    const QByteArray framed = payload.mid(4, payload.size() - 16);
    // The length counts only the bytes after it, not its own four.
    QCOMPARE(qFromBigEndian<quint32>(framed.constData()), quint32(framed.size() - 4));
    QCOMPARE(qUncompress(framed.mid(4)), stream);
    QCOMPARE(IndexCodec::frame(stream, 2, 4, 12), QByteArray(4, '\0') + stream + QByteArray(12, '\0'));
}

QTEST_GUILESS_MAIN(TestIndexCodec)
#include "tst_indexcodec.moc"
