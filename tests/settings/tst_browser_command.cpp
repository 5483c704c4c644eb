#include "core/views/browser_command.h"
#include "platform/browser_launcher.h"
#include "platform/messages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::BrowserCommand;

namespace {

// Programs that "exist" for the command tests: a fixed set, so the result does not
// depend on what is installed.
QString knownPrograms(const QString& name)
{
    static const QStringList known = {QStringLiteral("firefox"), QStringLiteral("xdg-open"),
                                      QStringLiteral("/opt/b/browser")};
    if (!known.contains(name))
        return {};
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/usr/bin/") + name;
}

QString noOpener(const QString& name)
{
    return name == QLatin1String("xdg-open") ? QString() : knownPrograms(name);
}

} // namespace

class TestBrowserCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void commandFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QString target = QStringLiteral("http://localhost/a~tmp.php");
        QTest::newRow("target appended") << "firefox"
                                         << "/usr/bin/firefox" << QStringList{target};
        QTest::newRow("placeholder")
            << "firefox --new-tab %s --x"
            << "/usr/bin/firefox" << QStringList{"--new-tab", target, "--x"};
        // Entries whose program is missing are passed over.
        QTest::newRow("first missing") << "nonexistent %s:/opt/b/browser"
                                       << "/opt/b/browser" << QStringList{target};
        QTest::newRow("quoted arguments")
            << "firefox \"--a b\" %%s"
            << "/usr/bin/firefox" << QStringList{"--a b", "%s", target};
        QTest::newRow("desktop opener without the variable")
            << ""
            << "/usr/bin/xdg-open" << QStringList{target};
    }
    void commandFromTheEnvironment()
    {
        QFETCH(QString, browser);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const BrowserCommand c = Tagomat::defaultBrowserCommand(
            browser, QStringLiteral("http://localhost/a~tmp.php"), knownPrograms);
        QCOMPARE(c.program, program);
        QCOMPARE(c.arguments, arguments);
    }

    void noBrowserGivesNoCommand()
    {
        const BrowserCommand c = Tagomat::defaultBrowserCommand(QStringLiteral("missing"),
                                                                QStringLiteral("x"), noOpener);
        QVERIFY(c.program.isEmpty());
    }

    // The real start: BROWSER names a script that writes down what it was given.
    void startsTheBrowserWithTheTarget()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("browser.sh"));
        const QString record = dir.filePath(QStringLiteral("record.txt"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/record.txt\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        qputenv("BROWSER", script.toLocal8Bit());
        const QString target = QStringLiteral("/tmp/a b/index.htm_tmp");
        QVERIFY(Tagomat::BrowserLauncher::openInDefaultBrowser(nullptr, target));
        QTRY_VERIFY(QFileInfo(record).size() > 0);
        QFile r(record);
        QVERIFY(r.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(r.readAll()), target);
        qunsetenv("BROWSER");
    }

    void missingBrowserIsReported()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("the desktop could open a real browser");
        QTemporaryDir emptyPath;
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        qputenv("BROWSER", "no-such-browser");
        QStringList notices;
        Tagomat::Messages::setResponder([&notices](const Tagomat::Messages::Request& r) {
            notices << r.text;
            return Tagomat::Messages::Answer::Ok;
        });
        QVERIFY(
            !Tagomat::BrowserLauncher::openInDefaultBrowser(nullptr, QStringLiteral("http://x/")));
        Tagomat::Messages::setResponder({});
        qputenv("PATH", oldPath);
        qunsetenv("BROWSER");
        QCOMPARE(notices, QStringList{QStringLiteral("Chyba modul DP-1")});
    }
};

QTEST_MAIN(TestBrowserCommand)
#include "tst_browser_command.moc"
