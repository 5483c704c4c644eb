// The real program started with files: they open once its window is shown, a second
// start hands its files to the running program and ends, a socket left by a crashed
// program is taken over. Files opened are seen in the recent-files list it stores.
#include "../support/stranger_listener.h"
#include "../support/test_files.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int StartTimeout = 30000;

} // namespace

class TestInstances : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QList<QProcess*> m_running;
    // Without a runtime folder: the temporary folder the program is given instead.
    QString m_temporaryFolder;

    QString path(const QString& name) const
    {
        return m_home.filePath(QStringLiteral("site/") + name);
    }
    QString runtimeFolder() const { return m_home.filePath(QStringLiteral("run")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"),
                   m_home.filePath(QStringLiteral(".local/share")));
        if (m_temporaryFolder.isEmpty()) {
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        } else {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("TMPDIR"), m_temporaryFolder);
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":test"));
        return env;
    }

    QProcess* start(const QStringList& arguments)
    {
        auto* process = new QProcess(this);
        process->setProcessEnvironment(environment());
        process->setWorkingDirectory(m_home.filePath(QStringLiteral("site")));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(TAGOMAT_BINARY), arguments);
        m_running << process;
        return process;
    }

    // Read from the file itself: QSettings would keep an earlier reading of a file
    // changed twice within its time stamp's resolution. A reading may catch the file
    // half-written, so callers wait for what they expect.
    QStringList recentFiles() const
    {
        QFile ini(m_home.filePath(QStringLiteral(".config/Tagomat/Tagomat.ini")));
        QStringList files;
        if (!ini.open(QIODevice::ReadOnly))
            return files;
        for (const QByteArray& line : ini.readAll().split('\n'))
            if (line.toLower().startsWith("poslotsoub"))
                files << QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
        return files;
    }

    bool waitForRecent(const QString& file, int timeoutMs = StartTimeout) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (recentFiles().contains(file))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    QString socketPath() const { return runtimeFolder() + QStringLiteral("/tagomat-_test.socket"); }

private Q_SLOTS:
    void init()
    {
        m_temporaryFolder.clear();
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("site"))));
        QVERIFY(QDir().mkpath(runtimeFolder()));
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral(".config/Tagomat"))));
        // No tip of the day: its window is not part of what is tested here.
        TestFiles::write(m_home.filePath(QStringLiteral(".config/Tagomat/Tagomat.ini")),
                         "[nastaveni]\ntip=0\n");
    }
    void cleanup()
    {
        for (QProcess* process : std::as_const(m_running)) {
            process->kill();
            process->waitForFinished(5000);
            delete process;
        }
        m_running.clear();
    }

    // Names with blanks and Czech letters open; a missing one goes the open command's
    // way (its message, and the recent-files list keeps the name).
    void filesOnTheCommandLineOpen()
    {
        TestFiles::write(path(QStringLiteral("a b.htm")), "<P>a</P>");
        TestFiles::write(path(QStringLiteral("žluťoučký kůň.htm")), "<P>ž</P>");
        QProcess* first =
            start({QStringLiteral("a b.htm"), path(QStringLiteral("žluťoučký kůň.htm")),
                   QStringLiteral("chybí.htm")});
        QVERIFY(first->waitForStarted());
        QVERIFY(waitForRecent(path(QStringLiteral("chybí.htm"))));
        QVERIFY2(waitForRecent(path(QStringLiteral("a b.htm"))),
                 qPrintable(recentFiles().join(";")));
        QVERIFY(waitForRecent(path(QStringLiteral("žluťoučký kůň.htm"))));
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Names after "--" are files even when Qt would take them for its own options.
    void namesLikeQtOptionsAfterDoubleDash()
    {
        TestFiles::write(path(QStringLiteral("-reverse")), "<P>r</P>");
        TestFiles::write(path(QStringLiteral("-style")), "<P>s</P>");
        QProcess* first =
            start({QStringLiteral("--"), QStringLiteral("-reverse"), QStringLiteral("-style")});
        QVERIFY(first->waitForStarted());
        QVERIFY2(waitForRecent(path(QStringLiteral("-reverse"))),
                 qPrintable(recentFiles().join(";")));
        QVERIFY(waitForRecent(path(QStringLiteral("-style"))));
    }

    // A second start hands its files to the running program and ends at once.
    void secondStartHandsOver()
    {
        TestFiles::write(path(QStringLiteral("one.htm")), "<P>1</P>");
        TestFiles::write(path(QStringLiteral("two.htm")), "<P>2</P>");
        QProcess* first = start({QStringLiteral("one.htm")});
        QVERIFY(waitForRecent(path(QStringLiteral("one.htm"))));
        QVERIFY(QFile::exists(socketPath()));

        QProcess* second = start({QStringLiteral("two.htm")});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(waitForRecent(path(QStringLiteral("two.htm")), 10000));
        QCOMPARE(first->state(), QProcess::Running);

        // --new-instance starts a program of its own.
        QProcess* own = start({QStringLiteral("--new-instance")});
        QVERIFY(!own->waitForFinished(3000));
        QCOMPARE(own->state(), QProcess::Running);
    }

    // A socket file nobody listens on (a crashed program's) is taken over.
    void staleSocketIsTakenOver()
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath());
        qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFile::exists(socketPath()));

        TestFiles::write(path(QStringLiteral("one.htm")), "<P>1</P>");
        TestFiles::write(path(QStringLiteral("two.htm")), "<P>2</P>");
        QProcess* first = start({QStringLiteral("one.htm")});
        QVERIFY(waitForRecent(path(QStringLiteral("one.htm"))));
        QProcess* second = start({QStringLiteral("two.htm")});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(waitForRecent(path(QStringLiteral("two.htm")), 10000));
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Without a runtime folder the program keeps its socket in a folder of its own in
    // the temporary folder; names travel whole, a newline included: the running program
    // opens "radek⏎zlom.htm", not the unrelated file "radek".
    void withoutARuntimeFolderNamesTravelWhole()
    {
        QTemporaryDir temporary;
        m_temporaryFolder = temporary.path();
        TestFiles::write(path(QStringLiteral("one.htm")), "<P>1</P>");
        TestFiles::write(path(QStringLiteral("radek")), "unrelated");
        TestFiles::write(path(QStringLiteral("radek\nzlom.htm")), "<P>2</P>");
        QProcess* first = start({QStringLiteral("one.htm")});
        QVERIFY(waitForRecent(path(QStringLiteral("one.htm"))));
        QProcess* second = start({QStringLiteral("radek\nzlom.htm")});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        // The settings file writes the newline as "\n".
        QVERIFY2(waitForRecent(path(QStringLiteral("radek\\nzlom.htm")), 10000),
                 qPrintable(recentFiles().join(";")));
        QVERIFY(!recentFiles().contains(path(QStringLiteral("radek"))));
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Another user's listeners where the socket would go in a shared temporary folder
    // get no file: the program starts on its own and opens its files itself.
    void strangersInTheSharedFolderGetNothing()
    {
        if (::geteuid() != 0)
            QSKIP("only root runs a listener as another user");
        QTemporaryDir shared(QStringLiteral("/tmp/tagomat-shared-XXXXXX"));
        QVERIFY(shared.isValid());
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        m_temporaryFolder = shared.path();
        const QString uid = QString::number(::getuid());
        const QString runtime = shared.filePath(QStringLiteral("runtime-root"));
        const QString own = shared.filePath(QStringLiteral("tagomat-") + uid);
        StrangerListener inRuntime;
        StrangerListener inOwn;
        StrangerListener inShared;
        QVERIFY(inRuntime.start(runtime + QStringLiteral("/tagomat-_test.socket"), {runtime}));
        QVERIFY(inOwn.start(own + QStringLiteral("/tagomat-_test.socket"), {own}));
        QVERIFY(inShared.start(shared.filePath(QStringLiteral("tagomat-_test.socket"))));

        TestFiles::write(path(QStringLiteral("one.htm")), "<P>1</P>");
        QProcess* first = start({QStringLiteral("one.htm")});
        QVERIFY(waitForRecent(path(QStringLiteral("one.htm"))));
        QCOMPARE(first->state(), QProcess::Running);
        QVERIFY(!inRuntime.received());
        QVERIFY(!inOwn.received());
        QVERIFY(!inShared.received());
    }
};

QTEST_GUILESS_MAIN(TestInstances)
#include "tst_instances.moc"
