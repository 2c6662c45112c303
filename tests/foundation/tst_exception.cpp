/*
 * Checks the exception type and its message table: a code selects a fixed message, while a text
 * given by the caller gets code 1. Table codes are thrown and caught as std::exception to compare
 * code, message and what() together, where what() must return UTF-8. Copies must keep their own
 * text, and codes without an entry fall back to the general message.
 */
#include "vyrexception.h"

#include <QtTest>
#include <memory>

class TestException : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void freeText();
    void copyOutlivesOriginal();
    void codesOutsideTable();
};

void TestException::table_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // The index is the code, so an inserted or moved line shifts the expected message of the codes
    // after it. The null entry holds place 6, a code that codesOutsideTable covers.
    const char *texts[] = {
        "No error.",
        "General error.",
        "Disk is full.",
        "The filename contains characters that are not allowed on all platforms and cannot be copied.",
        "File already exists.",
        "It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.",
        nullptr,
        "Unable to copy the file.",
        "The item was not found.",
        "Destination directory does not exist.",
        "Invalid pointer.",
        "Vault is write protected.",
        "Wrong key.",
        "Item is locked by another thread.",
        "Cannot write data to disk.",
        "Cannot read data from disk.",
        "Action cancelled.",
        "Vault not found.",
        "Encryption error.",
        "Access denied.",
        "File not found.",
    };
    for (int code = 0; code <= 20; ++code) {
        if (!texts[code])
            continue;
        QTest::addRow("%d", code) << code << QString::fromLatin1(texts[code]);
    }
    QCOMPARE(ErrorCode::ItemLocked, 13);
    QCOMPARE(ErrorCode::FileNotFound, 20);
}

void TestException::table()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    try {
        throw VYRException(code);
    } catch (const std::exception &e) {
        const auto &v = dynamic_cast<const VYRException &>(e);
        QCOMPARE(v.code(), code);
        QCOMPARE(v.message(), message);
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void TestException::freeText()
{
    const QString text = QStringLiteral("cannot open file for read /tmp/x/äöü \u20ac.txt");
    VYRException e(text);
    QCOMPARE(e.code(), 1);
    QCOMPARE(e.message(), text);
    QCOMPARE(QString::fromUtf8(e.what()), text);
}

void TestException::copyOutlivesOriginal()
{
    std::unique_ptr<VYRException> original(new VYRException(QStringLiteral("gone \u00e9")));
    VYRException copy(*original);
    // With the original gone, what() on the copy would read freed memory if it pointed into a
    // buffer of the original.
    original.reset();
    QCOMPARE(copy.code(), 1);
    QCOMPARE(QString::fromUtf8(copy.what()), QStringLiteral("gone \u00e9"));
}

void TestException::codesOutsideTable()
{
    // Never passed by the system; they must not read outside the table.
    for (int code : {-1, 6, 21, 1000}) {
        // 6 is the gap inside the table; the others lie below and above it. code() still returns
        // the number as given.
        VYRException e(code);
        QCOMPARE(e.code(), code);
        QCOMPARE(e.message(), QStringLiteral("General error."));
    }
}

QTEST_GUILESS_MAIN(TestException)
#include "tst_exception.moc"
