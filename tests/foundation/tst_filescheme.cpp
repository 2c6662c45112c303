#include "aesvector.h"
#include "vyrcrypto.h"
#include "vyrkey.h"

#include <QRandomGenerator>
#include <QtTest>

// The two paths of the multi-layer file scheme (AES on 256-bit registers,
// counter-mode passes) must give the same bytes for every key, nonce,
// position and length, in place and from one buffer into another, and
// touch nothing beside the bytes they were given.
namespace {

constexpr int kGuard = 48;

QByteArray randomBytes(QRandomGenerator &rng, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

} // namespace

class TestFileScheme : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { AesVector::setEnabled(true); }

    void vectorMatchesPortable_data();
    void vectorMatchesPortable();
};

void TestFileScheme::vectorMatchesPortable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("length");
    struct Row { qint64 position; int length; };
    constexpr qint64 kRun = 1024 * 16; // bytes of a 1024-block run
    const Row rows[] = {
        {0, 0}, {0, 1}, {0, 15}, {0, 16}, {0, 17}, {0, 127}, {0, 128}, {0, 129}, {0, 255},
        {1, 1}, {15, 1}, {15, 2}, {7, 16}, {9, 17}, {3, 125}, {5, 200}, {513, 4096},
        {10, 4}, {16, 496}, // header fields
        {0, 512 * 16}, {0, 512 * 16 + 1}, {8, 512 * 16}, // either side of the small-buffer form
        {kRun - 5, 40}, {1000 * 16 + 3, 100 * 16}, {2 * kRun - 1, int(kRun) + 2},
        {3 * kRun + 16, 5 * int(kRun) + 7},
        {16 * ((qint64(1) << 32) - 3) + 5, 200}, // block numbers across 32 bits
        {(qint64(1) << 62) + 3, 1000},
        {517, 70001}, {0, (3 << 20) + 4099}, {11, 5 << 20},
    };
    for (int id = 2; id <= 4; ++id)
        for (const Row &r : rows)
            QTest::addRow("id %d at %lld, %d bytes", id, r.position, r.length)
                << id << r.position << r.length;
}

void TestFileScheme::vectorMatchesPortable()
{
    QFETCH(int, id);
    QFETCH(qint64, position);
    QFETCH(int, length);
    if (!AesVector::enabled())
        QSKIP("this processor has no AES on 256-bit registers");
    QRandomGenerator rng(quint32(qHash(QByteArray(QTest::currentDataTag()))));
    const VYRKey key = VYRKey::fromBytes(randomBytes(rng, VYRKey::Size));
    const QByteArray nonce = randomBytes(rng, 8);
    const QByteArray original = randomBytes(rng, kGuard + length + kGuard);

    AesVector::setEnabled(false);
    QByteArray expected = original;
    QCOMPARE(VYRCrypto::applyFileScheme(expected.data() + kGuard, length, position,
                                        nonce.constData(), id, key), 0);
    AesVector::setEnabled(true);
    if (length >= 16) // a shorter keystream may be all zeros by chance
        QVERIFY(expected != original);

    QByteArray inPlace = original;
    QCOMPARE(VYRCrypto::applyFileScheme(inPlace.data() + kGuard, length, position,
                                        nonce.constData(), id, key), 0);
    QCOMPARE(inPlace, expected);

    const QByteArray input = original;
    const QByteArray filler = randomBytes(rng, original.size());
    QByteArray out = filler;
    QCOMPARE(VYRCrypto::applyFileScheme(input.constData() + kGuard, out.data() + kGuard, length,
                                        position, nonce.constData(), id, key), 0);
    QCOMPARE(out.mid(kGuard, length), expected.mid(kGuard, length));
    QCOMPARE(out.left(kGuard), filler.left(kGuard));
    QCOMPARE(out.right(kGuard), filler.right(kGuard));
    QCOMPARE(input, original);
}

QTEST_GUILESS_MAIN(TestFileScheme)
#include "tst_filescheme.moc"
