// Whether the desktop can show a web page: the launcher reports success as
// soon as it starts, so the program asks first whether a browser is there.

#include "shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each row describes a desktop in a few words, and the test builds that desktop in a temporary
// folder before it asks for a browser. The words are searched for inside the string, so no word
// may contain another by accident.
class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void webBrowser_data();
    void webBrowser();
};

namespace {
// Makes missing parent folders first. With executable set, the mode becomes read and execute for
// the owner alone; a failure there also returns false.
bool write(const QString &path, const QByteArray &text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return false;
    f.close();
    return !executable || f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

// Puts an environment variable back at the end of a scope, also when a failed check returns early.
// Whether it was set is kept apart from its value, so an unset variable does not come back as an
// empty one.
class ScopedEnv
{
public:
    explicit ScopedEnv(const char *name) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {}
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers pass literals.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};
} // namespace

void TestShell::webBrowser_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("browser");
    QTest::newRow("nothing") << "" << false;
    // A browser named in the environment does not count without the launcher that would start it.
    QTest::newRow("no launcher, $BROWSER set") << "nolauncher browser-env" << false;
    QTest::newRow("$BROWSER") << "browser-env" << true;
    QTest::newRow("https association, installed") << "association desktop" << true;
    // An association alone is not enough: the desktop entry it names must exist and, as the next
    // row shows, must not be hidden.
    QTest::newRow("https association, not installed") << "association" << false;
    QTest::newRow("https association, hidden") << "association hidden" << false;
    QTest::newRow("a browser the launcher falls back on") << "fallback" << true;
}

void TestShell::webBrowser()
{
    QFETCH(QString, setup);
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    QDir().mkpath(bin);
    // All seven variables are saved before the first one is changed.
    ScopedEnv path("PATH"), browser("BROWSER"), dataHome("XDG_DATA_HOME"), dataDirs("XDG_DATA_DIRS"),
        configHome("XDG_CONFIG_HOME"), configDirs("XDG_CONFIG_DIRS"), desktop("XDG_CURRENT_DESKTOP");
    // With the temporary folder as the whole search path, no launcher or browser of the host can
    // be found.
    qputenv("PATH", QFile::encodeName(bin));
    qunsetenv("BROWSER");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("datadirs")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("configdirs")));
    if (!setup.contains("nolauncher"))
        QVERIFY(write(bin + "/xdg-open", "#!/bin/sh\nexit 0\n", true));
    // No program called surf is created, so the row expecting true rests on the variable alone.
    if (setup.contains("browser-env"))
        qputenv("BROWSER", "surf");
    if (setup.contains("association"))
        QVERIFY(write(dir.filePath("config/mimeapps.list"),
                      "[Default Applications]\nx-scheme-handler/https=web.desktop\n"));
    // Both words write the same file; "hidden" decides its contents.
    if (setup.contains("desktop") || setup.contains("hidden"))
        QVERIFY(write(dir.filePath("data/applications/web.desktop"),
                      setup.contains("hidden") ? "[Desktop Entry]\nHidden=true\n"
                                               : "[Desktop Entry]\nType=Application\nExec=web %u\n"));
    if (setup.contains("fallback"))
        QVERIFY(write(bin + "/x-www-browser", "#!/bin/sh\nexit 0\n", true));
    // QTEST reads the expected value from the column by its name. A QFETCH of it would clash with
    // the local variable called browser.
    QTEST(Platform::hasWebBrowser(), "browser");
}

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
