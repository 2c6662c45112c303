/*
 * Exercises the WindowsUtils helpers, and the signature and platform code behind them, on real
 * files in one temporary folder. Qt Test runs the private slots in the order they are declared,
 * after initTestCase has fixed the time zone that the date tests rely on. The signature tests
 * create keys, write a program with its ".sig" file beside it and compare the numeric result of
 * the check. The test for opening files points the process at a private desktop setup and records
 * the URLs that would have been opened. Environment changes last until the process ends, so a slot
 * added later inherits them.
 */
#include "buildconfig.h"
#include "signaturecheck.h"
#include "testkey.h"
#include "trustedsigningkeys.h"
#include "windowsutils.h"
#ifdef VYR_TEST_SIGNING_PEM
#include "testsigningkeys.h"
#endif

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>
#include <sys/stat.h>

namespace {

// Creates missing parent folders and replaces old content, so a test can write the same path again
// to change a file. A short write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file and an empty one both give an empty array, so compare the result with
// non-empty content.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Stands in for the program that would open a file. QDesktopServices calls the slot by its name,
// hence the QObject base and the meta-object code.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Renaming this slot also means changing the "open" string given to setUrlHandler.
    void open(const QUrl &url) { urls << url; }
};

class tst_WindowsUtils : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and deleted with the object. Each test uses its own file or folder names
    // so that leftovers of one can't sway another.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A zone with daylight saving time, so both offsets are crossed.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library take up the changed TZ value before a test converts a time.
        tzset();
    }

    void architecture()
    {
        QCOMPARE(WindowsUtils::is64BitWindows(), QSysInfo::currentCpuArchitecture() != "i386");
    }

    // The rows cover the +1 and +2 hour offsets, times before the Unix epoch and times beyond
    // 32-bit seconds. Their milliseconds are not zero, so a conversion that dropped the fraction
    // would fail.
    void fileTimesRoundTrip_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("winter") << QDateTime(QDate(2023, 1, 15), QTime(10, 20, 30, 456));
        QTest::newRow("summer") << QDateTime(QDate(2023, 7, 1), QTime(23, 59, 59, 999));
        QTest::newRow("before 1970") << QDateTime(QDate(1950, 3, 3), QTime(3, 4, 5, 6));
        QTest::newRow("far future") << QDateTime(QDate(2199, 12, 31), QTime(0, 0, 0, 1));
        // In Berlin 02:30 occurs twice on 29 October 2023, when the clock goes back, but only once
        // on the 30th, so this row has a single right answer.
        QTest::newRow("day after the clock change") << QDateTime(QDate(2023, 10, 30), QTime(2, 30, 0, 500));
    }
    void fileTimesRoundTrip()
    {
        QFETCH(QDateTime, time);
        const FILETIME ft = WindowsUtils::qDateTimeToFileTime(time);
        const QDateTime back = WindowsUtils::fileTimeToQDateTime(&ft);
        QCOMPARE(back, time);
        // QDateTime equality compares instants, so a UTC result would pass the line above; the
        // time spec needs its own check.
        QCOMPARE(back.timeSpec(), Qt::LocalTime);
        QCOMPARE(back.time().msec(), time.time().msec());
    }

    void fileTimeValues()
    {
        // 1970-01-01 00:00 UTC is 01:00 in Berlin; 116444736000000000 ticks after 1601.
        const FILETIME epoch = WindowsUtils::qDateTimeToFileTime(QDateTime(QDate(1970, 1, 1), QTime(1, 0)));
        // The gap from 1601 to 1970 is 134774 days, or 11644473600 seconds; at ten million ticks
        // of 100 ns per second that gives this number.
        QCOMPARE(Platform::fileTimeValue(epoch), Q_UINT64_C(116444736000000000));
        // The fields count as local time, whatever zone the value carries.
        const FILETIME utcFields = WindowsUtils::qDateTimeToFileTime(QDateTime(QDate(1970, 1, 1), QTime(1, 0), Qt::UTC));
        // Had the UTC zone been honoured, the result would be one hour, or 36000000000 ticks,
        // larger.
        QCOMPARE(Platform::fileTimeValue(utcFields), Q_UINT64_C(116444736000000000));

        QVERIFY(WindowsUtils::fileTimeToQDateTime(nullptr).isNull());
        // The first value that no longer fits a signed 64-bit integer; it must give a null date
        // rather than wrap to a negative time.
        const FILETIME tooLarge = Platform::fileTimeFromValue(Q_UINT64_C(0x8000000000000000));
        QVERIFY(WindowsUtils::fileTimeToQDateTime(&tooLarge).isNull());
    }

    void setsFileTimes()
    {
        const QString path = m_dir.path() + "/times.txt";
        QVERIFY(writeBytes(path, "x"));
        const QDateTime modified(QDate(2021, 6, 5), QTime(4, 3, 2, 123));
        const QDateTime created(QDate(2020, 1, 1), QTime(0, 0));
        QVERIFY(WindowsUtils::setFileTimes(path, created, modified));
        const QFileInfo info(path);
        QCOMPARE(info.lastModified(), modified);
        // The access time is set from the modified time as well, not from the created one.
        QCOMPARE(info.lastRead(), modified);
        QVERIFY(!WindowsUtils::setFileTimes(m_dir.path() + "/missing.txt", created, modified));
        // The file exists here, so it is the invalid modified time alone that makes the call fail.
        QVERIFY(!WindowsUtils::setFileTimes(path, created, QDateTime()));
    }

    void machineId()
    {
        const QString good = m_dir.path() + "/machine-id";
        const QString bad = m_dir.path() + "/bad-machine-id";
        QVERIFY(writeBytes(good, "0123456789ABCDEF0123456789abcdef\n"));
        QVERIFY(writeBytes(bad, "not an id\n"));
        // Candidates are tried in order and one without a valid id is passed over. The accepted id
        // loses its newline and is put in lower case.
        QCOMPARE(WindowsUtils::getMachineGuid({bad, good}), QString("0123456789abcdef0123456789abcdef"));
        QCOMPARE(WindowsUtils::getMachineGuid({bad, m_dir.path() + "/none"}), QString());
        const QString live = WindowsUtils::getMachineGuid();
        // A machine may have no id, so empty is a valid answer; anything else must have the full
        // 32 characters.
        QVERIFY(live.isEmpty() || live.size() == 32);
        QCOMPARE(WindowsUtils::getMachineGuid(), live); // stable
    }

    // A folder target becomes an entry of type Link, and the ".lnk" name asked for turns into
    // ".desktop" on disk. The folder that will hold the shortcut is created first because
    // CreateShortcut doesn't do it.
    void shortcutToAFolder()
    {
        const QString target = m_dir.path() + "/My Protected Documents";
        QVERIFY(QDir().mkpath(target));
        const QString link = m_dir.path() + "/Desktop/My Protected Documents.lnk";
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QCOMPARE(WindowsUtils::CreateShortcut(target, QString(), link, "My Protected Documents", 0, QString(),
                                              target + "vault.ico", 0),
                 0);
        const QString written = m_dir.path() + "/Desktop/My Protected Documents.desktop";
        QCOMPARE(WindowsUtils::shortcutFileName(link), written);
        const QString text = QString::fromUtf8(readBytes(written));
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Link\n"));
        // The URL is percent-encoded, so the spaces in the folder name appear as %20, while the
        // Name line keeps them.
        QVERIFY(text.contains("\nURL=" + QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded) + "\n"));
        QVERIFY(text.contains("\nName=My Protected Documents\n"));
        QVERIFY(text.contains("\nIcon=" + target + "vault.ico\n"));
        // An empty working directory leaves the key out instead of writing an empty one.
        QVERIFY(!text.contains("Path="));
        QVERIFY(QFileInfo(written).isExecutable());
    }

    // The target is a plain file without the execute bit, yet it gets an Application entry: being
    // a file rather than a folder is enough.
    void shortcutToAProgram()
    {
        const QString target = m_dir.path() + "/bin/my tool";
        QVERIFY(writeBytes(target, "#!/bin/sh\n"));
        const QString link = m_dir.path() + "/Desktop/tool.desktop";
        QCOMPARE(WindowsUtils::CreateShortcut(target, "--open \"a b\" 100%", link, QString(), 1, "/work dir",
                                              QString("icon.png"), -1),
                 0);
        const QString text = QString::fromUtf8(readBytes(link));
        QVERIFY(text.contains("\nType=Application\n"));
        // A single % starts a field code in an Exec line, so 100% is written as 100%%. The target
        // is quoted for its space, while the quotes already in the arguments stay as they are.
        QVERIFY2(text.contains("\nExec=\"" + target + "\" --open \"a b\" 100%%\n"), qPrintable(text));
        QVERIFY(text.contains("\nPath=/work dir\n"));
        QVERIFY(!text.contains("Icon=")); // a negative index leaves the icon unset
        QVERIFY(!text.contains("Comment="));
        // The parent folder doesn't exist, so the call returns 1 instead of creating it.
        QCOMPARE(WindowsUtils::CreateShortcut(target, QString(), m_dir.path() + "/no/such/folder/x.lnk", QString(), 0,
                                              QString(), QString(), 0),
                 1);
        // Inside the quotes both $ and the backslash get a backslash in front: a$b\c becomes
        // "a\$b\\c".
        QCOMPARE(Platform::quoteDesktopExecArgument("a$b\\c"), QString("\"a\\$b\\\\c\""));
    }

    // The results keep the causes apart: 0 for a signature that verifies, 1 for no signature file,
    // 3 for a signature that is there but not accepted, 4 for a missing program.
    void signatures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("signed") << "signed" << 0;
        QTest::newRow("no signature file") << "unsigned" << 1;
        QTest::newRow("tampered file") << "tampered" << 3;
        QTest::newRow("another key") << "foreign" << 3;
        QTest::newRow("cut signature") << "short" << 3;
        QTest::newRow("no trusted key") << "nokeys" << 3;
        QTest::newRow("trusted key of another type") << "ec" << 3;
        QTest::newRow("missing file") << "missing" << 4;
        // Genuine signatures that vouch for another file than the one asked for.
        QTest::newRow("signed as a package, asked as an installer") << "package" << 3;
        QTest::newRow("signed as an older version") << "older" << 3;
        QTest::newRow("signature of the bare file") << "bare" << 3;
    }
    // Each row starts from a correctly signed file and spoils one thing. The order matters: the
    // signature is made over the original content before the file is altered.
    void signatures()
    {
        QFETCH(QString, kind);
        QFETCH(int, result);
        // Static, so the key pairs are made once and serve all rows.
        static const TestKey vendor;
        static const TestKey stranger;
        QVERIFY(vendor.isValid() && stranger.isValid());
        // A folder per kind keeps the ".sig" file of one row from being found by another.
        const QString exe = m_dir.path() + "/sig/" + kind + "/vyrbrendle";
        // The literal is split because E is a hex digit and would otherwise be read as part of the
        // \x7f escape.
        const QByteArray content = QByteArray("\x7f" "ELF program ") + kind.toUtf8();
        QList<QByteArray> trusted{vendor.publicPem()};
        if (kind != "missing")
            QVERIFY(writeBytes(exe, content));
        const TestKey &signer = kind == "foreign" ? stranger : vendor;
        QByteArray signature = kind == "bare"      ? signer.sign(content)
                               : kind == "package" ? signer.signRelease(content, "package", "7.1.2")
                               : kind == "older"   ? signer.signRelease(content, "installer", "7.1.1")
                                                   : signer.signRelease(content, "installer", "7.1.2");
        // Checked before the cut below, so the "short" row is known to hold 63 bytes, one too few.
        QCOMPARE(signature.size(), 64);
        if (kind == "short")
            signature.chop(1);
        if (kind != "unsigned" && kind != "missing")
            QVERIFY(writeBytes(exe + ".sig", signature));
        if (kind == "tampered")
            QVERIFY(writeBytes(exe, content + "!"));
        if (kind == "nokeys")
            trusted.clear();
        if (kind == "ec") {
            const TestKey ec("EC");
            QVERIFY(ec.isValid());
            trusted = {ec.publicPem()};
        }
        // The question is the same for all rows, so "package" and "older" differ from it in just
        // one field of the signed statement.
        QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(exe, "installer", "7.1.2", trusted), result);
    }

    // What is signed can be told apart by kind and version only when
    // neither runs into the next line.
    void statements()
    {
        const QByteArray digest(32, '\x01');
        // The digest is written as hex, so its 32 bytes become 64 characters, and the last line
        // ends with a newline too.
        QCOMPARE(SignatureCheck::statement("installer", "7.0", digest),
                 QByteArray("installer\n7.0\n") + digest.toHex() + '\n');
        // A newline within the version would add a line to the statement, so the result is empty
        // rather than ambiguous.
        QVERIFY(SignatureCheck::statement("installer", "7.0\nx", digest).isEmpty());
        QVERIFY(SignatureCheck::statement("installer", QString(), digest).isEmpty());
        QVERIFY(SignatureCheck::statement(QString(), "7.0", digest).isEmpty());
        // A digest of 31 bytes is refused; only the full SHA-256 length is accepted.
        QVERIFY(SignatureCheck::statement("installer", "7.0", digest.left(31)).isEmpty());
    }

    void trustedKeysAreCompiledIn()
    {
        // The build's own keys are the program's bytes, never a file it reads.
        QList<QByteArray> built;
        for (const VyrEmbeddedKey &key : kVyrTrustedKeys) {
            // An entry with a null pem carries no key and is skipped; the length comes from size,
            // not from a terminator.
            if (key.pem)
                built << QByteArray(key.pem, int(key.size));
        }
        QCOMPARE(SignatureCheck::trustedKeys(), built);

        // A file signed by a key of this run never passes the built-in check.
        const TestKey vendor;
        const QString exe = m_dir.path() + "/sig/build/vyrbrendle";
        QVERIFY(writeBytes(exe, "program"));
        QVERIFY(vendor.signFile(exe, "package", "6.2.36"));
        // Passing the key by hand shows the signature is good, so the 3 on the next line can only
        // come from the built-in key list.
        QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(exe, "package", "6.2.36", {vendor.publicPem()}), 0);
        QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(exe, "package", "6.2.36"), 3);

#ifndef VYR_TEST_SIGNING_PEM
        // The checks above have already run by now; only the part that needs the test signing key
        // is skipped.
        QSKIP("the test build made no signing key (no openssl tool when it was configured)");
#else
        // A key compiled in the same way: the header holds the PEM file's
        // exact bytes, and what its private half signed verifies with them.
        QList<QByteArray> embedded;
        for (const VyrEmbeddedKey &key : kVyrTestSigningKeys) {
            if (key.pem)
                embedded << QByteArray(key.pem, int(key.size));
        }
        QCOMPARE(embedded, QList<QByteArray>{readBytes(VYR_TEST_SIGNING_PEM)});
        // Signed as a release is signed with the tool alone: the statement
        // of the file's kind, version and SHA-256 digest.
        const QString signedFile = m_dir.path() + "/sig/embedded/vyrbrendle";
        const QByteArray program = "\x7f" "ELF signed by the build key";
        QVERIFY(writeBytes(signedFile, program));
        const QString statement = signedFile + ".statement";
        // The statement is spelled out here instead of taken from SignatureCheck, so a change of
        // its format on one side makes the verification fail.
        QVERIFY(writeBytes(statement, "installer\n6.3.0\n"
                                          + QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex() + "\n"));
        QProcess openssl;
        // With -rawin the tool signs the statement itself rather than treating the input as a
        // finished digest.
        openssl.start("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", VYR_TEST_SIGNING_KEY, "-in", statement,
                                  "-out", signedFile + ".sig"});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(signedFile, "installer", "6.3.0", embedded), 0);
        // Same file and signature, but another key is trusted, so acceptance above depended on the
        // embedded key.
        QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(signedFile, "installer", "6.3.0", {vendor.publicPem()}), 3);
#endif
    }

    void opensWithTheAssociatedProgram()
    {
        // A desktop of our own: XDG folders in the fixture.
        const QString home = m_dir.path() + "/xdg";
        // The MIME database itself stays the system's.
        QString mimeFolder;
        // Takes the first data folder with a MIME database, using the standard default folders
        // when the variable is unset. This must happen before XDG_DATA_DIRS is redirected below.
        for (const QString &dir : qEnvironmentVariable("XDG_DATA_DIRS", "/usr/local/share:/usr/share").split(':', Qt::SkipEmptyParts)) {
            if (QFileInfo::exists(dir + "/mime/mime.cache") || QFileInfo::exists(dir + "/mime/packages")) {
                mimeFolder = dir + "/mime";
                break;
            }
        }
        if (mimeFolder.isEmpty())
            QSKIP("no MIME database on this machine");
        QVERIFY(QDir().mkpath(home + "/share"));
        // Only the mime folder is linked in, so file types are recognised as usual while no
        // installed application is visible.
        QVERIFY(QFile::link(mimeFolder, home + "/share/mime"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home + "/etc"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home + "/share"));
        qputenv("XDG_CURRENT_DESKTOP", "");
        UrlCatcher catcher;
        // From here on file URLs reach the catcher instead of starting a program. The handler is
        // removed at the end of the test, before the catcher goes out of scope.
        QDesktopServices::setUrlHandler("file", &catcher, "open");

        const QString text = m_dir.path() + "/docs/note.txt";
        const QString source = m_dir.path() + "/docs/main.c";
        const QString picture = m_dir.path() + "/docs/image.png";
        QVERIFY(writeBytes(text, "hello"));
        QVERIFY(writeBytes(source, "int main(void) { return 0; }\n"));
        QVERIFY(writeBytes(picture, QByteArray::fromHex("89504e470d0a1a0a")));

        // With no application registered the call reports failure and must not hand the URL on.
        QVERIFY(!WindowsUtils::openFileInEditor(text));
        QVERIFY(catcher.urls.isEmpty());

        QVERIFY(writeBytes(home + "/share/applications/editor.desktop",
                           "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\n"));
        // The cache ties text/plain to the desktop file written above, which supplies the command.
        QVERIFY(writeBytes(home + "/share/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=editor.desktop;\n"));
        QVERIFY(WindowsUtils::openFileInEditor(text));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(text)});
        // A C source is a kind of plain text.
        QVERIFY(WindowsUtils::openFileInEditor(source));
        // The editor is registered for text only, so an image still has no program.
        QVERIFY(!WindowsUtils::openFileInEditor(picture));

        // The user's choice names a program that is gone: nothing opens it.
        QVERIFY(writeBytes(home + "/config/mimeapps.list", "[Default Applications]\nimage/png=gone.desktop\n"));
        QVERIFY(!WindowsUtils::openFileInEditor(picture));
        QVERIFY(writeBytes(home + "/data/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=V\nExec=v\n"));
        // Replaces the whole list, so the default naming the absent program is gone and the added
        // association decides.
        QVERIFY(writeBytes(home + "/config/mimeapps.list", "[Added Associations]\nimage/png=viewer.desktop;\n"));
        QVERIFY(WindowsUtils::openFileInEditor(picture));
        // An editor for text files exists, so this fails because the file itself is missing.
        QVERIFY(!WindowsUtils::openFileInEditor(m_dir.path() + "/docs/missing.txt"));
        // The note, the C source and the picture; none of the refused calls added a URL.
        QCOMPARE(catcher.urls.size(), 3);
        QDesktopServices::unsetUrlHandler("file");
    }

    // Setting the hidden or system attribute must leave permissions and content as they were, and
    // a path that doesn't exist must be tolerated. The worker's outcome is judged by the file
    // alone.
    void folderAttributesAreHarmless()
    {
        const QString path = m_dir.path() + "/attr.txt";
        QVERIFY(writeBytes(path, "x"));
        const QFile::Permissions before = QFileInfo(path).permissions();
        setFileAttribute_worker(path, FileAttributeHidden);
        setFileAttribute_worker(m_dir.path() + "/missing", FileAttributeSystem);
        QCOMPARE(QFileInfo(path).permissions(), before);
        QCOMPARE(readBytes(path), QByteArray("x"));
    }
};

// The URL handler stands in for the desktop, so no GUI platform is needed.
QTEST_GUILESS_MAIN(tst_WindowsUtils)
#include "tst_windowsutils.moc"
