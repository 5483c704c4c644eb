/*
 * Checks how Tagomat::defaultBrowserCommand turns a browser variable's value, or the desktop's
 * mimeapps.list associations, into a program and its arguments, and that
 * BrowserLauncher::openInDefaultBrowser starts it. The command tests pass a fixed program lookup
 * (knownPrograms) and a DesktopFolders set built inside a temporary folder, so the result does not
 * depend on what the machine has installed or configured. The launch tests instead set BROWSER and
 * the XDG_* variables and run a shell script that records the arguments it gets. The test then
 * reads those arguments back, polling because the script runs as a separate process.
 */
#include "core/views/browser_command.h"
#include "platform/browser_launcher.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Tagomat::BrowserCommand;
using Tagomat::DesktopFolders;

namespace {

// Programs that "exist" for the command tests: a fixed set, so the result does not
// depend on what is installed.
QString knownPrograms(const QString& name)
{
    // Two bare names and one absolute path. Absolute names are returned unchanged, and bare ones
    // are placed under /usr/bin, so "firefox" gives "/usr/bin/firefox".
    static const QStringList known = {QStringLiteral("firefox"), QStringLiteral("xdg-open"),
                                      QStringLiteral("/opt/b/browser")};
    // An unknown name gives an empty string, which the command treats as a program that is not
    // installed (see the "first missing" row).
    if (!known.contains(name))
        return {};
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/usr/bin/") + name;
}

// QVERIFY in a void helper returns only from this helper, so a failed open is recorded but the
// caller goes on.
void writeText(const QString& path, const QByteArray& text)
{
    // QFile does not create parent folders, so the folder is made first; the entry and
    // mimeapps.list paths are nested several levels deep.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A desktop in a temporary folder: its configuration and data folders, nothing else.
DesktopFolders foldersIn(const QTemporaryDir& dir)
{
    // Each of the four XDG roles gets its own subfolder, and each list has exactly one entry. The
    // helpers below write system files into dataDirs.first().
    DesktopFolders folders;
    folders.configHome = dir.filePath(QStringLiteral("config"));
    folders.configDirs = {dir.filePath(QStringLiteral("etc"))};
    folders.dataHome = dir.filePath(QStringLiteral("data"));
    folders.dataDirs = {dir.filePath(QStringLiteral("share"))};
    return folders;
}

// An installed desktop entry with an Exec line.
void installEntry(const DesktopFolders& folders, const QString& id, const QByteArray& exec)
{
    // The entry goes into the system data folder, not dataHome. The Exec value is pasted in raw,
    // so any quoting in it reaches the parser unchanged.
    writeText(folders.dataDirs.first() + QStringLiteral("/applications/") + id,
              "[Desktop Entry]\nType=Application\nName=X\nExec=" + exec + "\n");
}

// A small program that writes each argument it gets as one line.
QString recordingScript(const QTemporaryDir& dir)
{
    const QString script = dir.filePath(QStringLiteral("browser.sh"));
    // A single redirection covers the whole loop, so each run rewrites record.txt next to the
    // script, found through dirname of $0.
    writeText(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                      "\"$(dirname \"$0\")/record.txt\"\n");
    // Without the owner's execute bit the launcher could not run the script directly.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    return script;
}

QStringList recorded(const QTemporaryDir& dir)
{
    QFile r(dir.filePath(QStringLiteral("record.txt")));
    // A record that does not exist yet reads as an empty list, which lets QTRY_COMPARE keep
    // polling until the script has written it.
    if (!r.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the piece after the final newline; it would also drop an argument that
    // is empty.
    return QString::fromLocal8Bit(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestBrowserCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the user's real settings are not
    // touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void commandFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // A tilde in the address must pass through without being encoded or expanded.
        const QString target = QStringLiteral("http://localhost/a~tmp.php");
        // With no %s in the value, the target is appended as the last argument.
        QTest::newRow("target appended") << "firefox"
                                         << "/usr/bin/firefox" << QStringList{target};
        // %s is replaced where it stands, and the words around it keep their order.
        QTest::newRow("placeholder")
            << "firefox --new-tab %s --x"
            << "/usr/bin/firefox" << QStringList{"--new-tab", target, "--x"};
        // Entries whose program is missing are passed over.
        QTest::newRow("first missing") << "nonexistent %s:/opt/b/browser"
                                       << "/opt/b/browser" << QStringList{target};
        // A double-quoted word stays one argument, and %% becomes a literal %. "%%s" therefore
        // yields "%s" and no placeholder, so the target is appended after it.
        QTest::newRow("quoted arguments")
            << "firefox \"--a b\" %%s"
            << "/usr/bin/firefox" << QStringList{"--a b", "%s", target};
        // A file is given as its file:// address.
        QTest::newRow("file") << "firefox"
                              << "/usr/bin/firefox" << QStringList{"file:///tmp/a%20b/c.htm"};
    }
    void commandFromTheEnvironment()
    {
        QFETCH(QString, browser);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir empty;
        const QString target = QLatin1String(QTest::currentDataTag()) == QLatin1String("file")
                                   ? QStringLiteral("/tmp/a b/c.htm")
                                   : QStringLiteral("http://localhost/a~tmp.php");
        // An empty temporary folder gives desktop folders with no entries, so only the variable
        // can supply a command.
        const BrowserCommand c =
            Tagomat::defaultBrowserCommand(browser, target, foldersIn(empty), knownPrograms);
        QCOMPARE(c.program, program);
        QCOMPARE(c.arguments, arguments);
    }

    // Without the variable, the desktop's default web browser (the handler of https
    // addresses), never the opener of HTML files, which may be an editor; the user's
    // configuration before the system's, an entry that is not installed passed over.
    void desktopDefaultWebBrowser_data()
    {
        // userList and systemList are mimeapps.list contents, and an empty value means the file is
        // not written at all. exec is the Exec line of browser.desktop, and arguments are the
        // expected result.
        QTest::addColumn<QByteArray>("userList");
        QTest::addColumn<QByteArray>("systemList");
        QTest::addColumn<QByteArray>("exec");
        QTest::addColumn<QStringList>("arguments");
        const QByteArray page = "file:///tmp/a%20b/c.htm";
        QTest::newRow("https handler")
            << QByteArray("[Default Applications]\ntext/html=editor.desktop\n"
                          "x-scheme-handler/https=browser.desktop\n")
            << QByteArray() << QByteArray("firefox --new-window %u")
            << QStringList{"--new-window", page};
        // The user's list wins over the system's, and a value ending in ";" is still read as one
        // entry.
        QTest::newRow("user before system")
            << QByteArray("[Default Applications]\nx-scheme-handler/https=browser.desktop;\n")
            << QByteArray("[Default Applications]\nx-scheme-handler/https=editor.desktop\n")
            << QByteArray("firefox %U") << QStringList{page};
        // gone.desktop is not installed, so the next id in the semicolon list is used. An Exec
        // line with no field code gets the address appended.
        QTest::newRow("missing entry passed over")
            << QByteArray("[Default Applications]\n"
                          "x-scheme-handler/https=gone.desktop;browser.desktop\n")
            << QByteArray() << QByteArray("firefox") << QStringList{page};
        // The user's [Added Associations] does not choose the browser, and the system's http
        // handler is used instead. %f gives the local path, not an address, while %i and %c add no
        // argument here.
        QTest::newRow("system list, http handler")
            << QByteArray("[Added Associations]\nx-scheme-handler/https=editor.desktop\n")
            << QByteArray("[Default Applications]\nx-scheme-handler/http=browser.desktop\n")
            << QByteArray("firefox \"--class=a b\" %f %i %c")
            << QStringList{"--class=a b", "/tmp/a b/c.htm"};
    }
    void desktopDefaultWebBrowser()
    {
        QFETCH(QByteArray, userList);
        QFETCH(QByteArray, systemList);
        QFETCH(QByteArray, exec);
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const DesktopFolders folders = foldersIn(dir);
        // Both entries are installed in every row, so choosing the wrong association shows up as
        // "xdg-open" in place of firefox.
        installEntry(folders, QStringLiteral("browser.desktop"), exec);
        installEntry(folders, QStringLiteral("editor.desktop"), "xdg-open %f");
        if (!userList.isEmpty())
            writeText(folders.configHome + QStringLiteral("/mimeapps.list"), userList);
        if (!systemList.isEmpty())
            writeText(folders.dataDirs.first() + QStringLiteral("/applications/mimeapps.list"),
                      systemList);
        // An empty browser value stands for an unset variable, which sends the lookup to the
        // desktop's associations.
        const BrowserCommand c = Tagomat::defaultBrowserCommand(
            QString(), QStringLiteral("/tmp/a b/c.htm"), folders, knownPrograms);
        QCOMPARE(c.program, QStringLiteral("/usr/bin/firefox"));
        QCOMPARE(c.arguments, arguments);
    }

    void noBrowserGivesNoCommand()
    {
        QTemporaryDir dir;
        const DesktopFolders folders = foldersIn(dir);
        // Only an opener of HTML files: no browser.
        installEntry(folders, QStringLiteral("editor.desktop"), "firefox %f");
        writeText(folders.configHome + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\ntext/html=editor.desktop\n");
        // "missing" is not a known program, so the variable gives nothing either.
        const BrowserCommand c = Tagomat::defaultBrowserCommand(
            QStringLiteral("missing"), QStringLiteral("x"), folders, knownPrograms);
        QVERIFY(c.program.isEmpty());
    }

    // The real start: BROWSER names a script that writes down what it was given, or the
    // desktop's default web browser in a temporary XDG configuration is that script.
    void startsTheBrowserWithThePagesAddress_data()
    {
        QTest::addColumn<bool>("fromVariable");
        QTest::newRow("BROWSER") << true;
        QTest::newRow("desktop default") << false;
    }
    void startsTheBrowserWithThePagesAddress()
    {
        QFETCH(bool, fromVariable);
        QTemporaryDir dir;
        // The script and its record.txt share the temporary folder, and that folder is also the
        // root of the desktop folders.
        const QString script = recordingScript(dir);
        const DesktopFolders folders = foldersIn(dir);
        // The script path is quoted in Exec because the temporary folder's path may contain
        // blanks.
        installEntry(folders, QStringLiteral("recorder.desktop"),
                     "\"" + script.toLocal8Bit() + "\" --new-tab %u");
        writeText(folders.configHome + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\nx-scheme-handler/https=recorder.desktop\n");
        // BROWSER holds the bare script path, so the script should get only the address. With
        // BROWSER unset, the desktop entry adds --new-tab.
        if (fromVariable)
            qputenv("BROWSER", script.toLocal8Bit());
        else
            qunsetenv("BROWSER");
        // The launcher reads the real environment, so the temporary folders are handed to it
        // through the XDG variables, one folder per list.
        qputenv("XDG_CONFIG_HOME", folders.configHome.toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", folders.configDirs.first().toLocal8Bit());
        qputenv("XDG_DATA_HOME", folders.dataHome.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", folders.dataDirs.first().toLocal8Bit());
        // The page has a blank in its folder name and a tilde in its file name; the file itself is
        // never created.
        const QString target = dir.filePath(QStringLiteral("a b/index~tmp.htm"));
        const bool started = Tagomat::BrowserLauncher::openInDefaultBrowser(nullptr, target);
        // The variables are removed before any check, so a failed check does not leave them set
        // for the tests that follow.
        for (const char* name :
             {"BROWSER", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qunsetenv(name);
        QVERIFY(started);
        // FullyEncoded turns the blank into %20, which is the form the script is expected to
        // receive.
        const QString address = QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
        QVERIFY(address.startsWith(QLatin1String("file:///")));
        const QStringList expected =
            fromVariable ? QStringList{address} : QStringList{QStringLiteral("--new-tab"), address};
        // The browser runs as its own process, so the record is polled until it matches or the
        // QTRY timeout runs out.
        QTRY_COMPARE(recorded(dir), expected);
    }

    void missingBrowserIsReported()
    {
        // On a real platform the desktop's own opener might start an actual browser, so the test
        // runs only on the offscreen platform.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("the desktop could open a real browser");
        QTemporaryDir emptyPath;
        const QByteArray oldPath = qgetenv("PATH");
        // A PATH holding only an empty folder makes every program name unresolvable.
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        qputenv("BROWSER", "no-such-browser");
        // A desktop that knows no web browser.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qputenv(name, emptyPath.path().toLocal8Bit());
        QStringList notices;
        // The responder collects each message's text and answers Ok, so no message window waits
        // for a user.
        Tagomat::Messages::setResponder([&notices](const Tagomat::Messages::Request& r) {
            notices << r.text;
            return Tagomat::Messages::Answer::Ok;
        });
        QVERIFY(
            !Tagomat::BrowserLauncher::openInDefaultBrowser(nullptr, QStringLiteral("http://x/")));
        // An empty responder removes the capture of the local notices list before that list goes
        // out of scope.
        Tagomat::Messages::setResponder({});
        qputenv("PATH", oldPath);
        for (const char* name :
             {"BROWSER", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qunsetenv(name);
        // Exactly one notice must be shown, with this exact text.
        QCOMPARE(notices, QStringList{QStringLiteral("Chyba modul DP-1")});
    }
};

// QTEST_MAIN creates a QApplication, which the platformName check needs.
QTEST_MAIN(TestBrowserCommand)
#include "tst_browser_command.moc"
