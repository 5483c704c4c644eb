// Download and upload of a 50 MB file through the program's FTP session against pyftpdlib
// on 127.0.0.1, beside the curl command on the same file and server, in MB/s (median of
// three runs each). curl makes a new connection for every transfer.
//   bench_ftp_transfer [megabytes]

#include "../tests/support/ftp_servers.h"
#include "platform/ftp_session.h"

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Tagomat;

namespace {

constexpr int Runs = 3;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Measures wall time in seconds for one transfer, or returns -1 when the transfer reports failure;
// rate() then turns any non-positive time into 0 MB/s.
double seconds(const std::function<bool()>& run)
{
    QElapsedTimer timer;
    timer.start();
    if (!run())
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// -s hides curl's progress output while -S still prints errors, and --noproxy "*" keeps proxy
// settings from rerouting the local server; it counts as a success only if curl ends within 300000
// ms (five minutes) with exit code 0.
bool runCurl(const QStringList& args)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               QStringList{QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--noproxy"),
                           QStringLiteral("*"), QStringLiteral("-u"),
                           QStringLiteral("tester:heslo")} +
                   args);
    return curl.waitForFinished(300000) && curl.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A missing or non-numeric argument never goes below 1 MB: atoi("x") gives 0, which std::max
    // raises to 1.
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QTemporaryDir root;
    QTemporaryDir local;
    {
        QFile big(root.filePath(QStringLiteral("velky.bin")));
        if (!big.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 7919) >> 3);
        for (int i = 0; i < megabytes; ++i)
            big.write(block);
    }
    TestServer server;
    if (!server.startFtp(QStringLiteral("plain"), root.path())) {
        std::fprintf(stderr, "the FTP server did not start: %s\n", qPrintable(server.output()));
        return 1;
    }
    const QString base = QStringLiteral("ftp://127.0.0.1:%1/").arg(server.port());
    FtpSession session;
    FtpLogin login;
    login.server = QStringLiteral("127.0.0.1:%1").arg(server.port());
    login.user = QStringLiteral("tester");
    login.password = QStringLiteral("heslo");
    // Every later get and put on this session relies on this login; the benchmark ends with 1 if
    // it fails.
    if (!session.connect(login).ok())
        return 1;

    const QString down = local.filePath(QStringLiteral("dolu.bin"));
    const QString up = root.filePath(QStringLiteral("nahoru.bin"));
    QList<double> ownGet, ownPut, ownFreshPut, curlGet, curlPut;
    // Within a run the order matters: curl's upload sends the file curl has just downloaded to the
    // same local path, and removing "up" leaves no file of that name on the server before each
    // upload.
    for (int i = 0; i < Runs; ++i) {
        ownGet << seconds(
            [&] { return session.get(QStringLiteral("/velky.bin"), down, true).ok(); });
        // Right after the download on the same connection, and on a new connection.
        ownPut << seconds(
            [&] { return session.put(down, QStringLiteral("/nahoru.bin"), true).ok(); });
        QFile::remove(up);
        FtpSession fresh;
        fresh.connect(login);
        ownFreshPut << seconds(
            [&] { return fresh.put(down, QStringLiteral("/nahoru.bin"), true).ok(); });
        QFile::remove(down);
        QFile::remove(up);
        curlGet << seconds([&] {
            return runCurl({QStringLiteral("-o"), down, base + "velky.bin"});
        });
        curlPut << seconds([&] {
            return runCurl({QStringLiteral("-T"), down, base + "nahoru.bin"});
        });
        QFile::remove(up);
    }
    // Megabytes per second, e.g. 50 MB in 0.5 s gives 100 MB/s.
    const auto rate = [megabytes](double s) { return s > 0 ? megabytes / s : 0.0; };
    std::printf("%d MB over FTP on 127.0.0.1 (pyftpdlib), median of %d runs, MB/s:\n", megabytes,
                Runs);
    // The ratio is curl's time over the program's time, so above 1 means the program was faster:
    // curl 1.0 s and the program 0.5 s print 2.00.
    std::printf("  download: Tagomat %.1f, curl %.1f (ratio %.2f)\n", rate(median(ownGet)),
                rate(median(curlGet)), median(curlGet) / median(ownGet));
    std::printf(
        "  upload after the download, same connection: Tagomat %.1f, curl %.1f (ratio %.2f)\n",
        rate(median(ownPut)), rate(median(curlPut)), median(curlPut) / median(ownPut));
    // The fresh-connection upload is set against the same curl upload, since curl connects anew
    // for every transfer.
    std::printf("  upload on a new connection: Tagomat %.1f, curl %.1f (ratio %.2f)\n",
                rate(median(ownFreshPut)), rate(median(curlPut)),
                median(curlPut) / median(ownFreshPut));
    return 0;
}
