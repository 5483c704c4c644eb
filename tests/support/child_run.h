#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the current test function (and data row) of the running test program again
// in a child process that is changed before it starts: another user without root's
// rights, or a limit on the size of files it may write. The child has a home folder
// of its own and sees ChildMark in its environment, so the function runs its body
// there instead of starting another child.
namespace ChildRun {

inline constexpr char ChildMark[] = "TAGOMAT_TEST_CHILD";
inline constexpr uid_t Nobody = 65534;

// What is changed in the child; the changes combine.
enum Change : int
{
    None = 0,
    OtherUser = 1,     // uid and gid 65534, no supplementary groups (when run by root)
    FileSizeLimit = 2, // RLIMIT_FSIZE at fileSizeLimit, SIGXFSZ ignored (writes fail with EFBIG)
};

inline bool isChild()
{
    return qEnvironmentVariableIsSet(ChildMark);
}

// True when the test must go on in a child: root is no user whose rights can be
// taken away, so the body runs again as another user.
inline bool needsOtherUser()
{
    return ::geteuid() == 0 && !isChild();
}

// True when the given changes need a child that is not running yet.
inline bool mustRerun(int change)
{
    if (isChild())
        return false;
    return (change & FileSizeLimit) || ((change & OtherUser) && needsOtherUser());
}

// True when any user may run the program at path: every folder above it may be
// passed and the file read and run by others.
inline bool runnableByOthers(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    struct stat st
    {};
    if (::stat(QFile::encodeName(at).constData(), &st) != 0 || (st.st_mode & 05) != 05)
        return false;
    while (at != QLatin1String("/")) {
        at = QFileInfo(at).absolutePath();
        if (::stat(QFile::encodeName(at).constData(), &st) != 0 || !(st.st_mode & 01))
            return false;
    }
    return true;
}

struct Result
{
    int exitCode = -1;
    QByteArray output;
};

// `extra` adds to the child's environment (what the parent prepared for it).
inline Result rerun(int change, const QProcessEnvironment& extra = {}, rlim_t fileSizeLimit = 4096)
{
    Result result;
    QTemporaryDir home;
    if (!home.isValid() || ::chown(QFile::encodeName(home.path()).constData(), Nobody, Nobody))
        return result;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildMark), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(extra);

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec; both changes survive the exec.
    // Only root can become another user; any other user is one already.
    const bool otherUser = (change & OtherUser) && ::geteuid() == 0;
    // Runs in the child between fork and exec; the changes survive the exec.
    child.setChildProcessModifier([change, otherUser, fileSizeLimit] {
        if (change & FileSizeLimit) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(126);
        }
        if (otherUser &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(126);
    });
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(tag);
    // A build folder other users cannot reach (below /root): the child runs a copy.
    QString program = QCoreApplication::applicationFilePath();
    if (otherUser && !runnableByOthers(program)) {
        const QString copy = home.filePath(QFileInfo(program).fileName());
        if (!QFile::copy(program, copy) ||
            !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::ExeOther))
            return result;
        program = copy;
    }
    child.start(program, {function});
    child.waitForFinished(120000);
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.output = child.readAll();
    return result;
}

} // namespace ChildRun

// Runs the rest of the test function in a child changed as given (with more
// environment), and ends the function here with the child's verdict. The child was
// changed so that the test can run there: a skip in it is a failure.
#define RUN_IN_CHILD_WITH(change, extra)                                                           \
    do {                                                                                           \
        const ChildRun::Result childResult = ChildRun::rerun(change, extra);                       \
        QVERIFY2(childResult.exitCode == 0 && !childResult.output.contains("\nSKIP   : "),         \
                 childResult.output.constData());                                                  \
        return;                                                                                    \
    } while (false)
#define RUN_IN_CHILD(change) RUN_IN_CHILD_WITH(change, QProcessEnvironment())
