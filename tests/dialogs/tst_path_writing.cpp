#include "core/fragments/path_writing.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <QStandardPaths>
#include <QTest>

using Tagomat::SettingsStore;
using Tagomat::writtenPath;

namespace {

const QString WindowsName = QStringLiteral("C:\\web\\img\\a.gif");

void writeMode(const QString& mode, const QString& prefix)
{
    SettingsStore::write(Tagomat::Settings::Section::Nastaveni, Tagomat::Settings::Key::RelCestAn,
                         mode);
    SettingsStore::write(Tagomat::Settings::Section::Nastaveni, Tagomat::Settings::Key::RelCest,
                         prefix);
}

} // namespace

class TestPathWriting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { SettingsStore::deleteAll(); }

    void rule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");

        // The table for C:\web\img\a.gif; an absent key reads as "".
        QTest::newRow("own prefix ..") << WindowsName << "Ano11"
                                       << ".."
                                       << "../web/img/a.gif";
        QTest::newRow("own prefix empty equals relative") << WindowsName << "Ano11"
                                                          << ""
                                                          << "/web/img/a.gif";
        QTest::newRow("local") << WindowsName << "Ano22"
                               << ".."
                               << "file:///C:\\web\\img\\a.gif";
        QTest::newRow("relative") << WindowsName << "Ano33"
                                  << ".."
                                  << "/web/img/a.gif";
        QTest::newRow("absent key") << WindowsName << ""
                                    << ".."
                                    << "file:///C:\\web\\img\\a.gif";

        // The prefix goes in front as it is, with no separator of its own.
        QTest::newRow("own prefix is a web address") << WindowsName << "Ano11"
                                                     << "http://www.example.com"
                                                     << "http://www.example.com/web/img/a.gif";
        // An old or damaged entry, and one differing only in letter case, are not modes.
        QTest::newRow("unknown mode") << WindowsName << "Ano55"
                                      << ".."
                                      << "file:///C:\\web\\img\\a.gif";
        QTest::newRow("mode in other case") << WindowsName << "ano33"
                                            << ""
                                            << "file:///C:\\web\\img\\a.gif";

        // Network names have no drive: only the slashes change.
        QTest::newRow("UNC relative") << "\\\\server\\share\\a.gif"
                                      << "Ano33"
                                      << ""
                                      << "//server/share/a.gif";
        QTest::newRow("UNC own prefix") << "\\\\server\\share\\a.gif"
                                        << "Ano11"
                                        << ".."
                                        << "..//server/share/a.gif";
        QTest::newRow("UNC local") << "\\\\server\\share\\a.gif"
                                   << "Ano22"
                                   << ""
                                   << "file:///\\\\server\\share\\a.gif";

        // Drive removal: only the first colon counts, a colon in front is no drive, and
        // nothing is removed when no slash follows the drive letter.
        QTest::newRow("second colon kept") << "D:\\a:b\\c.htm"
                                           << "Ano33"
                                           << ""
                                           << "/a:b/c.htm";
        QTest::newRow("colon first") << ":\\web\\a.gif"
                                     << "Ano33"
                                     << ""
                                     << ":/web/a.gif";
        QTest::newRow("drive without slash") << "C:a.gif"
                                             << "Ano33"
                                             << ""
                                             << "C:a.gif";
        QTest::newRow("windows name with slashes") << "C:/web/a.gif"
                                                   << "Ano33"
                                                   << ""
                                                   << "/web/a.gif";

        // Names from this system's file chooser: the path is complete and never converted.
        QTest::newRow("posix local") << "/home/u/a.gif"
                                     << "Ano22"
                                     << ".."
                                     << "file:///home/u/a.gif";
        QTest::newRow("posix absent key") << "/home/u/a.gif"
                                          << ""
                                          << ""
                                          << "file:///home/u/a.gif";
        QTest::newRow("posix unknown mode") << "/home/u/a.gif"
                                            << "Ano55"
                                            << ""
                                            << "file:///home/u/a.gif";
        QTest::newRow("posix relative") << "/home/u/a.gif"
                                        << "Ano33"
                                        << ".."
                                        << "/home/u/a.gif";
        QTest::newRow("posix own prefix") << "/home/u/a.gif"
                                          << "Ano11"
                                          << ".."
                                          << "../home/u/a.gif";
        // A colon and a backslash are ordinary characters of a POSIX name.
        QTest::newRow("posix colon and backslash") << "/mnt/c:/obr\\á.gif"
                                                   << "Ano33"
                                                   << ""
                                                   << "/mnt/c:/obr\\á.gif";
        QTest::newRow("posix colon local") << "/mnt/c:/a.gif"
                                           << "Ano22"
                                           << ""
                                           << "file:///mnt/c:/a.gif";
    }
    void rule()
    {
        QFETCH(QString, path);
        QFETCH(QString, mode);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        QCOMPARE(writtenPath(path, mode, prefix), expected);
    }

    // The overload reads both keys from the settings store; absent, nothing is rewritten
    // but the file: prefix.
    void storeAbsentKey()
    {
        QCOMPARE(writtenPath(WindowsName), QStringLiteral("file:///C:\\web\\img\\a.gif"));
        QCOMPARE(writtenPath(QStringLiteral("/home/u/a.gif")),
                 QStringLiteral("file:///home/u/a.gif"));
    }

    void storeOwnPrefix()
    {
        writeMode(QStringLiteral("Ano11"), QStringLiteral(".."));
        QCOMPARE(writtenPath(WindowsName), QStringLiteral("../web/img/a.gif"));
    }

    // A prefix left in the store from an earlier choice is not used by other modes.
    void storePrefixOnlyInOwnMode()
    {
        writeMode(QStringLiteral("Ano33"), QStringLiteral(".."));
        QCOMPARE(writtenPath(WindowsName), QStringLiteral("/web/img/a.gif"));
    }

    // A change in the program settings applies to the very next chosen file.
    void storeReadEveryTime()
    {
        writeMode(QStringLiteral("Ano33"), QString());
        QCOMPARE(writtenPath(WindowsName), QStringLiteral("/web/img/a.gif"));
        writeMode(QStringLiteral("Ano22"), QString());
        QCOMPARE(writtenPath(WindowsName), QStringLiteral("file:///C:\\web\\img\\a.gif"));
    }
};

QTEST_GUILESS_MAIN(TestPathWriting)
#include "tst_path_writing.moc"
