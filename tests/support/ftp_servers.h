#pragma once

// Servers for the FTP tests, started by the test itself on 127.0.0.1 and a free port:
// pyftpdlib (plain, with TLS, without MLSD, with a climbing name in its listings, or a
// socket that never answers), an HTTP proxy that tunnels to 127.0.0.1, and OpenSSH's sshd
// with a configuration, host key and user key of its own. Each goes when its object does.

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class TestServer
{
public:
    TestServer() = default;
    TestServer(const TestServer&) = delete;
    ~TestServer() { stop(); }

    int port() const { return m_port; }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString output() const { return QString::fromLocal8Bit(m_output); }
    // Everything the server has printed until now (a proxy's tunnels).
    QString readOutput()
    {
        while (m_process.waitForReadyRead(200)) {
            m_output += m_process.readAllStandardOutput();
            m_output += m_process.readAllStandardError();
        }
        m_output += m_process.readAllStandardOutput();
        m_output += m_process.readAllStandardError();
        return output();
    }

    // Ends the server at once (a server that goes away in the middle of a transfer).
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // An FTP server of the given mode (see ftp_test_server.py) over root; returns false
    // when it did not come up.
    bool startFtp(const QString& mode, const QString& root, const QStringList& extra = {})
    {
        QStringList args{QStringLiteral(TAGOMAT_TEST_SUPPORT_DIR "/ftp_test_server.py"),
                         QStringLiteral("--mode"), mode, QStringLiteral("--root"), root};
        args << extra;
        m_process.start(python(), args);
        return readPort();
    }

    // sshd on a free port with a configuration of its own in folder, letting in the
    // current user with the key it makes in home/.ssh (where libcurl looks for it); SFTP
    // starts in startFolder when one is given (else the user's home).
    bool startSsh(const QString& folder, const QString& home, const QString& startFolder = {})
    {
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        if (!QFile::exists(sshd))
            return false;
        QDir().mkpath(home + QStringLiteral("/.ssh"));
        const QString hostKey = folder + QStringLiteral("/host_key");
        const QString userKey = home + QStringLiteral("/.ssh/id_ecdsa");
        QFile::remove(hostKey);
        QFile::remove(userKey);
        if (!keygen({QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ecdsa"),
                     QStringLiteral("-m"), QStringLiteral("PEM"), QStringLiteral("-N"), QString(),
                     QStringLiteral("-f"), hostKey}) ||
            !keygen({QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ecdsa"),
                     QStringLiteral("-m"), QStringLiteral("PEM"), QStringLiteral("-N"), QString(),
                     QStringLiteral("-f"), userKey}))
            return false;
        // libcurl looks for id_rsa by default: the key is named so as well.
        QFile::remove(home + QStringLiteral("/.ssh/id_rsa"));
        QFile::remove(home + QStringLiteral("/.ssh/id_rsa.pub"));
        QFile::copy(userKey, home + QStringLiteral("/.ssh/id_rsa"));
        QFile::copy(userKey + QStringLiteral(".pub"), home + QStringLiteral("/.ssh/id_rsa.pub"));
        QFile::setPermissions(home + QStringLiteral("/.ssh/id_rsa"),
                              QFile::ReadOwner | QFile::WriteOwner);
        const QString authorized = folder + QStringLiteral("/authorized_keys");
        QFile::remove(authorized);
        QFile::copy(userKey + QStringLiteral(".pub"), authorized);
        QDir().mkpath(QStringLiteral("/run/sshd"));
        m_port = freePort();
        const QString config = folder + QStringLiteral("/sshd_config");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("ListenAddress 127.0.0.1\nPort %1\nHostKey %2\n"
                                  "AuthorizedKeysFile %3\nPasswordAuthentication no\n"
                                  "KbdInteractiveAuthentication no\nPubkeyAuthentication yes\n"
                                  "PermitRootLogin prohibit-password\nStrictModes no\n"
                                  "UsePAM no\nSubsystem sftp internal-sftp%4\n"
                                  "PidFile none\nLogLevel ERROR\n")
                       .arg(m_port)
                       .arg(hostKey, authorized,
                            startFolder.isEmpty() ? QString()
                                                  : QStringLiteral(" -d \"%1\"").arg(startFolder))
                       .toLocal8Bit());
        file.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(sshd,
                        {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
        if (!m_process.waitForStarted(5000))
            return false;
        // Listening: a connection is taken.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
            if (probe.waitForConnected(100))
                return true;
            if (!isRunning())
                return false;
            QTest::qWait(50);
        }
        return false;
    }

    // The name of the user the tests run as (whom sshd lets in).
    static QString userName()
    {
        const passwd* entry = getpwuid(getuid());
        return entry ? QString::fromLocal8Bit(entry->pw_name) : QStringLiteral("root");
    }

    // A PEM file with a new self-signed certificate for 127.0.0.1 and its key.
    static bool makeCertificate(const QString& path)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), path,
                       QStringLiteral("-out"), path + QStringLiteral(".crt")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        QFile crt(path + QStringLiteral(".crt"));
        QFile key(path);
        if (!crt.open(QIODevice::ReadOnly) || !key.open(QIODevice::Append))
            return false;
        key.write(crt.readAll());
        return true;
    }

private:
    static QString python()
    {
        // The system's Python, which has pyftpdlib from the distribution.
        return QFile::exists(QStringLiteral("/usr/bin/python3"))
                   ? QStringLiteral("/usr/bin/python3")
                   : QStringLiteral("python3");
    }
    static bool keygen(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral("ssh-keygen"), args);
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }
    static int freePort()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        return server.serverPort();
    }
    bool readPort()
    {
        static const QRegularExpression portLine(QStringLiteral("PORT (\\d+)"));
        for (int i = 0; i < 100 && m_port == 0; ++i) {
            if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning)
                break;
            m_output += m_process.readAllStandardOutput();
            m_output += m_process.readAllStandardError();
            const QRegularExpressionMatch m = portLine.match(QString::fromLatin1(m_output));
            if (m.hasMatch())
                m_port = m.captured(1).toInt();
        }
        return m_port != 0;
    }

    QProcess m_process;
    QByteArray m_output;
    int m_port = 0;
};
