/*
 * Tests the hand-over of a file list from a second start to the running program over a Unix-domain
 * socket: the static InstanceChannel::handOver connects and sends, and a listening InstanceChannel
 * emits filesRequested with the list. The channel answers through this thread's event loop, so the
 * helpers run each blocking client call on another thread and pump events with QTest::qWait until
 * it ends. The cases cover names with awkward characters, the socket's permissions, a second
 * listener, a socket left behind, broken or oversized requests, listeners of other users and
 * connections that stay silent.
 */
#include "../support/stranger_listener.h"
#include "shell/instance_channel.h"

#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

// Hands the files over from another thread, so that this one can answer.
bool handOverWhileAnswering(const QStringList& files, const QString& path)
{
    // std::launch::async forces a separate thread; handOver blocks for up to 5000 ms waiting for
    // the answer.
    auto result = std::async(
        std::launch::async, [files, path] { return InstanceChannel::handOver(files, path, 5000); });
    // A zero-timeout poll with events pumped every 5 ms; calling result.get() straight away would
    // block this thread, the channel could never answer, and handOver would time out and return
    // false.
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    // get() returns handOver's result and rethrows anything it threw.
    return result.get();
}

// Writes raw bytes to the socket and closes it, as a broken or hostile client would.
void sendRaw(const QString& path, const QByteArray& bytes)
{
    // A raw socket instead of handOver, so the bytes arrive exactly as given, without any framing
    // handOver adds.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray local = QFile::encodeName(path);
    // No terminating NUL is copied; the zero-initialised address supplies it when the path is
    // shorter than sun_path.
    memcpy(address.sun_path, local.constData(), size_t(local.size()));
    // On failure QVERIFY returns from this void helper and marks the test failed.
    QVERIFY(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0);
    // Sending runs on another thread because a 2 MiB payload can fill the socket buffer and block
    // until the channel reads, which needs this thread's event loop.
    auto sending = std::async(std::launch::async, [fd, bytes] {
        for (qsizetype sent = 0; sent < bytes.size();) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a
            // SIGPIPE that would end the test process.
            const ssize_t n =
                ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            // The channel may drop the connection before everything is sent, for example on the
            // oversized request; the loop then stops instead of spinning.
            if (n <= 0)
                break;
            sent += n;
        }
        ::close(fd);
    });
    while (sending.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    // Extra time for the channel to handle the close, so the caller's spy count is final.
    QTest::qWait(50);
}

} // namespace

class TestInstanceChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filesReachTheRunningProgram_data()
    {
        QTest::addColumn<QStringList>("files");
        // An empty list still counts as a request and must reach the program once.
        QTest::newRow("none: come to the front") << QStringList();
        QTest::newRow("two, with Czech letters and blanks") << QStringList{
            QStringLiteral("/home/a/stránka.htm"), QStringLiteral("/home/a/my page.html")};
        // The list must come back unchanged, so none of these characters may split or join names.
        QTest::newRow("newlines, colons and commas in names")
            << QStringList{QStringLiteral("/home/a/radek\nzlom.htm"),
                           QStringLiteral("/home/a/radek"), QStringLiteral("/home/a/3:b,\n\n.htm")};
    }
    void filesReachTheRunningProgram()
    {
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.socket"));
        // Nothing listens yet, so the hand-over fails within its 500 ms.
        QVERIFY(!InstanceChannel::handOver(files, path, 500));
        InstanceChannel channel;
        QVERIFY(channel.listen(path));
        // Only this user may connect.
        struct stat made = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &made), 0);
        // Masking with 077 keeps the group and other permission bits; zero means only the owner
        // may use the socket.
        QCOMPARE(made.st_mode & 077, 0u);
        QSignalSpy requested(&channel, &InstanceChannel::filesRequested);
        QVERIFY(handOverWhileAnswering(files, path));
        QCOMPARE(requested.size(), 1);
        // The first argument of the first emission must equal the sent list, in order.
        QCOMPARE(requested.first().first().toStringList(), files);
    }

    void aSecondProgramDoesNotListen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.socket"));
        InstanceChannel first;
        QVERIFY(first.listen(path));
        InstanceChannel second;
        // The second listen on the same path fails while the first channel lives, and requests
        // still go to the first.
        QVERIFY(!second.listen(path));
        QSignalSpy requested(&first, &InstanceChannel::filesRequested);
        QVERIFY(handOverWhileAnswering({QStringLiteral("/a.htm")}, path));
        QCOMPARE(requested.size(), 1);
    }

    // A socket left by a program that ended badly is taken over; the socket goes with
    // the program that made it.
    void aLeftSocketIsTakenOverAndRemovedAtTheEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.socket"));
        {
            // Binding and closing without unlinking leaves a socket file with nobody listening, as
            // a program that ended badly would.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            const QByteArray local = QFile::encodeName(path);
            memcpy(address.sun_path, local.constData(), size_t(local.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            ::close(fd);
        }
        QVERIFY(QFile::exists(path));
        {
            InstanceChannel channel;
            // Listening must succeed over the file left behind.
            QVERIFY(channel.listen(path));
            QVERIFY(handOverWhileAnswering({}, path));
        }
        // The channel was destroyed at the end of the block above, and the test expects its socket
        // file gone with it.
        QVERIFY(!QFile::exists(path));
    }

    // A request that never ends, or one far too large, opens nothing and does not stop the
    // channel from serving the next one.
    void brokenRequestsOpenNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One name and a newline with the connection then closed, expected to give no whole
        // request.
        QTest::newRow("cut short") << QByteArray("/a.htm\n");
        QTest::newRow("too large") << QByteArray(2 * 1024 * 1024, 'a');
    }
    void brokenRequestsOpenNothing()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.socket"));
        InstanceChannel channel;
        QVERIFY(channel.listen(path));
        QSignalSpy requested(&channel, &InstanceChannel::filesRequested);
        sendRaw(path, bytes);
        // Neither broken request may emit filesRequested.
        QCOMPARE(requested.size(), 0);
        // The same channel must still serve a proper request afterwards.
        QVERIFY(handOverWhileAnswering({QStringLiteral("/b.htm")}, path));
        QCOMPARE(requested.size(), 1);
    }

    // Files go only to a program of the same user, through a folder nobody else may
    // write into: a stranger's listener gets nothing and the start goes on alone.
    void strangersGetNothing_data()
    {
        QTest::addColumn<bool>("sharedFolder");
        QTest::newRow("another user's program in a folder of ours") << false;
        QTest::newRow("a folder everyone may write into") << true;
    }
    void strangersGetNothing()
    {
        QFETCH(bool, sharedFolder);
        // Running a listener as another user needs an effective uid of 0, so other users skip this
        // test.
        if (::geteuid() != 0)
            QSKIP("only root runs a listener as another user");
        QTemporaryDir dir(QStringLiteral("/tmp/tagomat-channel-XXXXXX"));
        QVERIFY(dir.isValid());
        // 01777 makes the folder writable by everyone with the sticky bit; 0755 lets only its
        // owner write.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), sharedFolder ? 01777 : 0755),
                 0);
        const QString path = dir.filePath(QStringLiteral("t.socket"));
        StrangerListener stranger;
        QVERIFY(stranger.start(path, {}, !sharedFolder));
        // The hand-over must fail within 2000 ms in both setups.
        QVERIFY(!InstanceChannel::handOver({QStringLiteral("/home/a/tajné.htm")}, path, 2000));
        // Gives a late delivery time to show up before the stranger is checked.
        QTest::qWait(100);
        QVERIFY(!stranger.received());
        // Nor does this program listen in a folder that others may write into.
        if (sharedFolder) {
            InstanceChannel channel;
            QVERIFY(!channel.listen(dir.filePath(QStringLiteral("own.socket"))));
        }
    }

    // A connection that brings no whole request is closed after a short time.
    void idleConnectionsAreClosed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.socket"));
        InstanceChannel channel;
        QVERIFY(channel.listen(path));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray local = QFile::encodeName(path);
        memcpy(address.sun_path, local.constData(), size_t(local.size()));
        QVERIFY(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0);
        // Two bytes that leave the request unfinished, with the connection kept open.
        QVERIFY(::send(fd, "5:", 2, MSG_NOSIGNAL) == 2);
        char byte = 0;
        // With MSG_DONTWAIT, recv returns 0 only once the channel has closed the connection and -1
        // while it is still open, so this polls for the close for up to 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(::recv(fd, &byte, 1, MSG_DONTWAIT) == 0, 5000);
        ::close(fd);
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instance_channel.moc"
